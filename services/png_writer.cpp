// A minimal PNG encoder: IHDR, one IDAT of stored deflate blocks, IEND.
#include "services/png_writer.h"

#include <array>
#include <fstream>
#include <system_error>

namespace gf {
namespace {

// Encodes an RGB frame as PNG bytes and writes them through a temporary file. encodePng lays out
// the rows, wraps them in a zlib stream of stored blocks and passes the pieces to chunk(), which
// adds the length and the CRC. The CRC table is built at first use and kept for later calls.
const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t crc(const std::string& data, std::size_t from) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < data.size(); ++i)
    c = crcTable()[(c ^ static_cast<std::uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, as PNG lengths and the zlib checksum need: 258 is written as 0, 0,
// 1, 2.
void put32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

void chunk(std::string& png, const char* type, const std::string& data) {
  put32(png, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because a chunk's CRC covers its type and data but not its
  // length.
  const std::size_t start = png.size();
  png += type;
  png += data;
  put32(png, crc(png, start));
}

}  // namespace

std::string encodePng(const FrameImage& image) {
  if (!image.valid()) return {};
  const std::size_t row = static_cast<std::size_t>(image.width) * 3;
  std::string raw;
  raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw += '\0';  // filter: none
    raw.append(reinterpret_cast<const char*>(image.rgb.data()) + static_cast<std::size_t>(y) * row, row);
  }
  std::string z;
  // The zlib header: deflate with a 32 KB window. Read together the bytes are 30721, a multiple of
  // 31 as zlib requires.
  z += '\x78';
  z += '\x01';
  // A stored block gives its length in 16 bits, so this is the largest one. 100000 raw bytes
  // become blocks of 65535 and 34465, and only the second carries the final flag.
  constexpr std::size_t kBlock = 65535;
  for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
    const std::size_t n = std::min(kBlock, raw.size() - at);
    const bool last = at + n >= raw.size();
    z += static_cast<char>(last ? 1 : 0);
    // Deflate wants the length low byte first, unlike put32, followed by its complement as a
    // check.
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>((n >> 8) & 0xFF);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    if (last) break;
  }
  // The Adler-32 of the unpacked bytes; reducing at each step keeps both sums below 65521, so they
  // cannot overflow.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  put32(ihdr, static_cast<std::uint32_t>(image.width));
  put32(ihdr, static_cast<std::uint32_t>(image.height));
  ihdr += '\x08';  // 8 bits per channel
  ihdr += '\x02';  // RGB
  ihdr += std::string(3, '\0');
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  return png;
}

bool writePng(const FrameImage& image, const std::filesystem::path& file, std::string* why) {
  const std::string bytes = encodePng(image);
  if (bytes.empty()) {
    if (why) *why = "no picture to write";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    if (why) *why = "cannot make " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  // Beside the target, so the rename stays within one folder and swaps the file in whole.
  const auto temp = file.string() + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      if (why) *why = "cannot write " + temp;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The message is built before remove() overwrites ec.
    if (why) *why = "cannot replace " + file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace gf
