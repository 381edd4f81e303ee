// PNG encoding of an RGB frame, with no library: stored (uncompressed) deflate blocks
// inside a zlib stream. Screenshots are rare and small enough that size does not matter,
// and the game needs no image library below the window.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "services/frame_read_back.h"

namespace gf {

// The PNG file's bytes; empty for an invalid image.
[[nodiscard]] std::string encodePng(const FrameImage& image);
// Writes the PNG beside the target and renames it over, so a failed write never leaves
// half a file; false (with `why`) when the folder or file cannot be written.
[[nodiscard]] bool writePng(const FrameImage& image, const std::filesystem::path& file, std::string* why);

}  // namespace gf
