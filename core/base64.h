// Standard Base64 (A–Z, a–z, 0–9, "+", "/", "=" fill) for the saved vectors.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gf::base64 {

// Characters of the encoded form of n bytes, fill included.
[[nodiscard]] constexpr std::size_t encodedSize(std::size_t n) { return (n + 2) / 3 * 4; }

// Writes encodedSize(bytes.size()) characters to `out`.
void encodeTo(std::span<const std::uint8_t> bytes, char* out);
[[nodiscard]] std::string encode(std::span<const std::uint8_t> bytes);

// Decodes into `out` (room for text.size() / 4 * 3 bytes) and returns the byte count,
// or nullopt when the text is not Base64: a length that is not a multiple of 4, a
// character outside the alphabet, or "=" anywhere but in the last two places.
[[nodiscard]] std::optional<std::size_t> decodeTo(std::string_view text, std::uint8_t* out);
[[nodiscard]] std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace gf::base64
