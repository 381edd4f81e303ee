// Prepared pixel files: a big picture's decoded pixels, written by the build next to its
// PNG ("Tank/0.png" -> "Tank/0.pixels") in the format the window draws from, so the
// game maps them instead of decoding the PNG (the 3240x1920 tank takes about 100 ms to
// inflate, its mapping well under one). Each file records the size and a hash of the
// PNG it was made from; a file that does not match its PNG, or is damaged, is refused
// with the reason and the PNG is decoded instead.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace app {

// The prepared pixel file beside a PNG.
[[nodiscard]] std::filesystem::path pixelFileFor(const std::filesystem::path& png);

// A 64-bit hash of bytes (four interleaved multiply-xor lanes over 8-byte words, so
// megabytes hash at memory speed).
[[nodiscard]] std::uint64_t contentHash(const void* data, std::size_t size);

// Writes the pixels of `picture` (32 bits a pixel, as decoded from `png`) as the
// prepared file of `png`: to a temporary name, then renamed over the old one. False
// with a message on failure.
bool writePixelFile(const SDL_Surface* picture, const std::filesystem::path& png, std::string* error);

// True when `png` has a prepared file that matches it (header, sizes, the PNG's size
// and hash): what the build checks before writing a file again.
[[nodiscard]] bool pixelFileCurrent(const std::filesystem::path& png);

// The prepared pixels of `png` as a surface whose pixels are a private mapping of the
// file (copy-on-write: nothing ever reaches the file). Null when there is no prepared
// file (`refused` left empty: the normal case for small pictures) or when it is
// refused (`refused` says why). Safe to call from several threads at once.
//
// The surface is freed like any other (SDL_FreeSurface); its mapping is let go by
// releaseUnusedPixelFiles once the last reference is gone.
[[nodiscard]] SDL_Surface* mapPixelFile(const std::filesystem::path& png, std::string* refused);

// Unmaps the files whose surfaces nobody holds any more; returns how many are still
// mapped. Call now and then (and after freeing pictures) on the thread that frees them.
std::size_t releaseUnusedPixelFiles();

}  // namespace app
