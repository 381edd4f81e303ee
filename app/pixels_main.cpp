// glimmerfin-pixels: writes the prepared pixel files of an asset folder's big pictures
// (app/pixel_file.h), decoded by the same code the game decodes PNGs with. Run by the
// build after the art is drawn; a file that still matches its PNG is left as it is,
// and the files of pictures that are gone or no longer big are removed.
//
//   glimmerfin-pixels ASSET_DIR [MIN_PIXELS]   (default 400000: the full-screen pictures
//                                               and the big panels)
#include <SDL.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/picture.h"
#include "app/pixel_file.h"

namespace {

constexpr std::uint64_t kDefaultMinPixels = 400'000;

// Width x height from a PNG's header chunk, without decoding; 0 when unreadable.
std::uint64_t pngPixels(const std::filesystem::path& png) {
  unsigned char head[24] = {};
  std::ifstream in(png, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return 0;
  auto be32 = [&](int at) {
    return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
           static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
  };
  return static_cast<std::uint64_t>(be32(16)) * be32(20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: glimmerfin-pixels ASSET_DIR [MIN_PIXELS]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::uint64_t minPixels = kDefaultMinPixels;
  if (argc == 3) {
    const std::string text = argv[2];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), minPixels);
    if (ec != std::errc{} || end != text.data() + text.size()) {
      std::fprintf(stderr, "glimmerfin-pixels: MIN_PIXELS must be a whole number, not \"%s\"\n", argv[2]);
      return 2;
    }
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "glimmerfin-pixels: %s is not a folder\n", dir.c_str());
    return 1;
  }
  // The list first: the walk must not meet the files it writes.
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  if (ec) {
    std::fprintf(stderr, "glimmerfin-pixels: cannot walk %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  int written = 0, current = 0, removed = 0, failed = 0;
  for (const std::filesystem::path& file : files) {
    if (file.extension() == ".pixels") {
      std::filesystem::path png = file;
      png.replace_extension(".png");
      if (!std::filesystem::exists(png, ec) || pngPixels(png) < minPixels) removed += std::filesystem::remove(file, ec);
      continue;
    }
    if (file.extension() != ".png" || pngPixels(file) < minPixels) continue;
    if (app::pixelFileCurrent(file)) {
      ++current;
      continue;
    }
    SDL_Surface* picture = app::decodePicture(file);
    std::string why = "cannot decode it";
    if (picture && app::writePixelFile(picture, file, &why)) {
      ++written;
    } else {
      std::fprintf(stderr, "glimmerfin-pixels: %s: %s\n", file.c_str(), why.c_str());
      ++failed;
    }
    SDL_FreeSurface(picture);
  }
  std::printf("prepared pixel files in %s: %d written, %d current, %d removed\n", dir.c_str(), written, current,
              removed);
  return failed ? 1 : 0;
}
