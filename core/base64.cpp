// Table-driven Base64: every vector read and written goes through here.
#include "core/base64.h"

#include <array>

namespace gf::base64 {
namespace {

// Turns bytes into Base64 text and back, three bytes to four characters at a time. Encoding packs
// each group into a 24-bit number and looks up its 6-bit pieces here; decoding runs the same steps
// backwards through a table derived from this alphabet. The pointer versions do the work on the
// caller's memory, and the string and vector versions only size a buffer around them.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

// Starts with every entry invalid, so "=" and any other character outside the alphabet is refused
// by the lookup itself.
constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<std::uint8_t, 256> kDecode = makeDecodeTable();

// The cast matters: a plain char may be signed, and a byte above 127 would then index before the
// table.
std::uint8_t sextet(char c) { return kDecode[static_cast<unsigned char>(c)]; }

}  // namespace

void encodeTo(std::span<const std::uint8_t> bytes, char* out) {
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n >= 3; n -= 3, p += 3, out += 4) {
    // Bytes 1, 2, 3 give v = 66051, whose pieces 0, 16, 8, 3 are written as "AQID".
    const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = kAlphabet[(v >> 6) & 63];
    out[3] = kAlphabet[v & 63];
  }
  if (n == 0) return;
  // One or two bytes remain; p[1] is read only when it exists. A single 255 becomes "/w==".
  const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (n == 2 ? std::uint32_t{p[1]} << 8 : 0);
  out[0] = kAlphabet[v >> 18];
  out[1] = kAlphabet[(v >> 12) & 63];
  out[2] = n == 2 ? kAlphabet[(v >> 6) & 63] : '=';
  out[3] = '=';
}

std::string encode(std::span<const std::uint8_t> bytes) {
  std::string text(encodedSize(bytes.size()), '\0');
  encodeTo(bytes, text.data());
  return text;
}

// On failure, groups decoded before the bad one are already in `out`.
std::optional<std::size_t> decodeTo(std::string_view text, std::uint8_t* out) {
  const std::size_t n = text.size();
  if (n % 4 != 0) return std::nullopt;
  if (n == 0) return 0;
  // Reading n - 2 is fine because n is at least 4 here. An "=" elsewhere is not counted as fill
  // and fails the lookup.
  const std::size_t fill = text[n - 1] != '=' ? 0 : text[n - 2] != '=' ? 1 : 2;
  const std::size_t full = n / 4 - (fill ? 1 : 0);  // groups without fill
  const char* s = text.data();
  std::uint8_t* o = out;
  for (std::size_t g = 0; g < full; ++g, s += 4, o += 3) {
    const std::uint8_t a = sextet(s[0]), b = sextet(s[1]), c = sextet(s[2]), d = sextet(s[3]);
    if ((a | b | c | d) & 0xC0) return std::nullopt;  // kInvalid has the top bits set
    const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
    o[0] = static_cast<std::uint8_t>(v >> 16);
    o[1] = static_cast<std::uint8_t>(v >> 8);
    o[2] = static_cast<std::uint8_t>(v);
  }
  if (fill) {
    const std::uint8_t a = sextet(s[0]), b = sextet(s[1]);
    const std::uint8_t c = fill == 1 ? sextet(s[2]) : 0;
    if ((a | b | c) & 0xC0) return std::nullopt;
    const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6);
    *o++ = static_cast<std::uint8_t>(v >> 16);
    if (fill == 1) *o++ = static_cast<std::uint8_t>(v >> 8);
  }
  return static_cast<std::size_t>(o - out);
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
  // An upper bound, cut to the real count below.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
  const auto n = decodeTo(text, bytes.data());
  if (!n) return std::nullopt;
  bytes.resize(*n);
  return bytes;
}

}  // namespace gf::base64
