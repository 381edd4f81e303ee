// Flags and vectors as the game stores them.
//
// A flag is the int 1 or 0; only exactly 1 reads true. A vector (x, y, z) is the
// Base64 text of a 13-byte block: byte 0 the array kind (0, floats), then x, y, z as
// little-endian IEEE-754 singles — always 20 characters ending in "==". Both forms are
// read by other tools, so they are kept bit for bit.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/store.h"

namespace gf {

// Stores 1 or 0; always reports true.
bool writeFlag(eng::Store& store, const std::string& key, bool value);
// True only when the key holds the int 1 (missing, 0, 2 or another kind read false).
[[nodiscard]] bool readFlag(const eng::Store& store, const std::string& key);

inline constexpr std::size_t kVectorTextLength = 20;

[[nodiscard]] std::string encodeVector(eng::Vec3 v);

enum class VectorFault {
  None,
  Corrupt,    // not Base64, or the decoded length minus 1 is not a multiple of 4
  WrongKind,  // byte 0 names an array of something other than floats
};

struct DecodedVector {
  eng::Vec3 value;  // (0, 0, 0) unless fault is None and at least three floats followed
  VectorFault fault = VectorFault::None;
  std::uint8_t kind = 0;  // byte 0 of the block, for the WrongKind message
};

// Decodes without logging; see readVector for what the faults mean to the game.
[[nodiscard]] DecodedVector decodeVector(std::string_view text);

// Name of an array kind in byte 0 of a stored array, as the log names it: 0 "Float",
// 1 "Int32", 2 "Bool", 3 "String", 4 "Vector2", 5 "Vector3", 6 "Quaternion",
// 7 "Color"; any other byte by its decimal value.
[[nodiscard]] std::string arrayKindName(std::uint8_t kind);

// Stores the 20-character text; always reports true.
bool writeVector(eng::Store& store, const std::string& key, eng::Vec3 v);
// (0, 0, 0) when missing. A damaged text also reads as (0, 0, 0) and logs
// "Corrupt preference file for <key>" or "<key> is not a <kind name> array".
[[nodiscard]] eng::Vec3 readVector(const eng::Store& store, const std::string& key);
// readVector for a position or a scale: a vector holding NaN or infinity is logged
// ("<key> holds a number that is not finite") and reads as (0, 0, 0).
[[nodiscard]] eng::Vec3 readFiniteVector(const eng::Store& store, const std::string& key);

}  // namespace gf
