// Prepared pixel files: a 64-byte header, then the rows. The header names the pixel
// format and the PNG the pixels were decoded from (its size and hash), and checks
// itself, so a stale, cut-short or damaged file is refused before it is mapped.
#include "app/pixel_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

namespace app {
namespace {

constexpr char kMagic[8] = {'G', 'F', 'P', 'I', 'X', 'E', 'L', '1'};
constexpr std::uint32_t kMaxSide = 16384;

struct Header {
  char magic[8];
  std::uint32_t width, height, format, pitch;
  std::uint64_t pngSize, pngHash;
  std::uint64_t check;  // contentHash of the bytes above
  std::uint8_t reserved[16];
};
static_assert(sizeof(Header) == 64, "the header is 64 bytes on every compiler");

std::uint64_t headerCheck(const Header& h) { return contentHash(&h, offsetof(Header, check)); }

// A file descriptor closed on every way out.
struct Fd {
  int fd = -1;
  explicit Fd(const std::filesystem::path& p) : fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

// The size and hash of a whole file (mapped, not copied); false when it cannot be read.
bool fileHash(const std::filesystem::path& file, std::uint64_t& size, std::uint64_t& hash) {
  Fd f(file);
  struct stat st {};
  if (f.fd < 0 || ::fstat(f.fd, &st) != 0) return false;
  size = static_cast<std::uint64_t>(st.st_size);
  if (size == 0) {
    hash = contentHash(nullptr, 0);
    return true;
  }
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, f.fd, 0);
  if (data == MAP_FAILED) return false;
  hash = contentHash(data, size);
  ::munmap(data, size);
  return true;
}

// Reads and checks the prepared file of `png` against it. `refused` stays empty when
// there is no prepared file at all.
bool checkedHeader(const Fd& f, const std::filesystem::path& png, Header& h, std::uint64_t& fileSize,
                   std::string* refused) {
  auto refuse = [&](const std::string& why) {
    if (refused) *refused = why;
    return false;
  };
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return refuse("cannot be read");
  fileSize = static_cast<std::uint64_t>(st.st_size);
  if (fileSize < sizeof(Header) || ::pread(f.fd, &h, sizeof h, 0) != static_cast<ssize_t>(sizeof h))
    return refuse("cut short before the end of its header");
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return refuse("not a prepared pixel file");
  if (h.check != headerCheck(h)) return refuse("damaged header");
  if (h.format != SDL_PIXELFORMAT_RGB888 && h.format != SDL_PIXELFORMAT_ARGB8888) return refuse("unknown pixel format");
  if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide || h.pitch != h.width * 4)
    return refuse("impossible size " + std::to_string(h.width) + "x" + std::to_string(h.height));
  const std::uint64_t expected = sizeof(Header) + static_cast<std::uint64_t>(h.pitch) * h.height;
  if (fileSize != expected)
    return refuse(fileSize < expected ? "cut short (" + std::to_string(fileSize) + " of " + std::to_string(expected) +
                                            " bytes)"
                                      : "longer than its pixels");
  std::uint64_t pngSize = 0, pngHash = 0;
  if (!fileHash(png, pngSize, pngHash)) return refuse("its PNG cannot be read");
  if (pngSize != h.pngSize || pngHash != h.pngHash) return refuse("made from another version of its PNG");
  return true;
}

// Mapped files and the surfaces over them. The list holds a reference to each surface,
// so a mapping outlives every copy of the surface the game still has.
struct Mapping {
  SDL_Surface* surface;
  void* base;
  std::size_t length;
};
std::mutex mappingsMutex;
std::vector<Mapping>& mappings() {
  static std::vector<Mapping> list;
  return list;
}

}  // namespace

std::filesystem::path pixelFileFor(const std::filesystem::path& png) {
  std::filesystem::path p = png;
  return p.replace_extension(".pixels");
}

std::uint64_t contentHash(const void* data, std::size_t size) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t lane[4] = {0xcbf29ce484222325ULL, 0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL, 0x165667b19e3779f9ULL};
  const auto* p = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32)
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, p + i + 8 * k, 8);
      lane[k] = (lane[k] ^ w) * kPrime;
    }
  // The last 0..31 bytes, a zero-padded word at a time, into the lanes in turn.
  for (int k = 0; i < size; ++k, i += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, p + i, std::min<std::size_t>(8, size - i));
    lane[k] = (lane[k] ^ w) * kPrime;
  }
  std::uint64_t h = lane[0];
  h = (h ^ lane[1]) * kPrime;
  h = (h ^ lane[2]) * kPrime;
  h = (h ^ lane[3]) * kPrime;
  h ^= size;
  // A final mix so that every input bit reaches every output bit.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

bool writePixelFile(const SDL_Surface* picture, const std::filesystem::path& png, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  const Uint32 format = picture->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
    return fail("only 32-bit XRGB and ARGB pictures are prepared");
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.width = static_cast<std::uint32_t>(picture->w);
  h.height = static_cast<std::uint32_t>(picture->h);
  h.format = format;
  h.pitch = h.width * 4;
  if (!fileHash(png, h.pngSize, h.pngHash)) return fail("cannot read " + png.string());
  h.check = headerCheck(h);
  const std::filesystem::path target = pixelFileFor(png);
  std::filesystem::path temporary = target;
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    const auto* rows = static_cast<const char*>(picture->pixels);
    for (int y = 0; y < picture->h && out; ++y) out.write(rows + static_cast<std::ptrdiff_t>(y) * picture->pitch, h.pitch);
    out.close();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temporary, ec);
      return fail("cannot write " + temporary.string());
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return fail("cannot rename " + temporary.string() + " to " + target.string());
  }
  return true;
}

bool pixelFileCurrent(const std::filesystem::path& png) {
  Fd f(pixelFileFor(png));
  if (f.fd < 0) return false;
  Header h{};
  std::uint64_t size = 0;
  return checkedHeader(f, png, h, size, nullptr);
}

SDL_Surface* mapPixelFile(const std::filesystem::path& png, std::string* refused) {
  if (refused) refused->clear();
  Fd f(pixelFileFor(png));
  if (f.fd < 0) {
    if (errno != ENOENT && refused) *refused = std::string("cannot be opened: ") + std::strerror(errno);
    return nullptr;
  }
  Header h{};
  std::uint64_t size = 0;
  if (!checkedHeader(f, png, h, size, refused)) return nullptr;
  // Mapped in whole at once (on a decoding helper, not when the first frame draws it);
  // read-only while that happens, or every page would be copied for writing.
  void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, f.fd, 0);
  // Then writable but private: a stray write changes this process's copy of a page only.
  if (base != MAP_FAILED && ::mprotect(base, size, PROT_READ | PROT_WRITE) != 0) {
    ::munmap(base, size);
    base = MAP_FAILED;
  }
  if (base == MAP_FAILED) {
    if (refused) *refused = std::string("cannot be mapped: ") + std::strerror(errno);
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<char*>(base) + sizeof(Header),
                                                      static_cast<int>(h.width), static_cast<int>(h.height), 32,
                                                      static_cast<int>(h.pitch), h.format);
  if (!s) {
    ::munmap(base, size);
    if (refused) *refused = std::string("no surface: ") + SDL_GetError();
    return nullptr;
  }
  ++s->refcount;  // the list's own
  std::lock_guard<std::mutex> lock(mappingsMutex);
  mappings().push_back({s, base, static_cast<std::size_t>(size)});
  return s;
}

std::size_t releaseUnusedPixelFiles() {
  std::lock_guard<std::mutex> lock(mappingsMutex);
  auto& list = mappings();
  for (auto it = list.begin(); it != list.end();) {
    if (it->surface->refcount > 1) {
      ++it;
      continue;
    }
    SDL_FreeSurface(it->surface);
    ::munmap(it->base, it->length);
    it = list.erase(it);
  }
  return list.size();
}

}  // namespace app
