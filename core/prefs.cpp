// Flags and vectors in the store.
#include "core/prefs.h"

#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "core/base64.h"
#include "engine/log.h"

namespace gf {
namespace {

constexpr std::size_t kVectorBytes = 13;
constexpr std::uint8_t kFloatArray = 0;
// Texts up to this length decode on the stack; longer ones are rare (damaged or made
// by another tool) and go to the heap.
constexpr std::size_t kStackText = 64;

// Little-endian whatever the host's order, so the text is the same on every device.
void putFloat(std::uint8_t* out, float f) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float getFloat(const std::uint8_t* in) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= std::uint32_t{in[i]} << (8 * i);
  return std::bit_cast<float>(bits);
}

DecodedVector fromBytes(const std::uint8_t* bytes, std::size_t n) {
  // A length of 0 fails here too: 0 - 1 is no multiple of 4.
  if (n == 0 || (n - 1) % 4 != 0) return {{}, VectorFault::Corrupt};
  if (bytes[0] != kFloatArray) return {{}, VectorFault::WrongKind, bytes[0]};
  if (n < kVectorBytes) return {};  // fewer than three floats
  return {{getFloat(bytes + 1), getFloat(bytes + 5), getFloat(bytes + 9)}};
}

}  // namespace

bool writeFlag(eng::Store& store, const std::string& key, bool value) {
  store.setInt(key, value ? 1 : 0);
  return true;
}

bool readFlag(const eng::Store& store, const std::string& key) { return store.getInt(key, 0) == 1; }

std::string encodeVector(eng::Vec3 v) {
  std::array<std::uint8_t, kVectorBytes> bytes{};
  bytes[0] = kFloatArray;
  putFloat(&bytes[1], v.x);
  putFloat(&bytes[5], v.y);
  putFloat(&bytes[9], v.z);
  return base64::encode(bytes);
}

DecodedVector decodeVector(std::string_view text) {
  if (text.size() <= kStackText) {
    std::array<std::uint8_t, kStackText / 4 * 3> bytes;
    const auto n = base64::decodeTo(text, bytes.data());
    return n ? fromBytes(bytes.data(), *n) : DecodedVector{{}, VectorFault::Corrupt};
  }
  const auto bytes = base64::decode(text);
  return bytes ? fromBytes(bytes->data(), bytes->size()) : DecodedVector{{}, VectorFault::Corrupt};
}

std::string arrayKindName(std::uint8_t kind) {
  static constexpr const char* kNames[] = {"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion",
                                           "Color"};
  return kind < std::size(kNames) ? kNames[kind] : std::to_string(kind);
}

bool writeVector(eng::Store& store, const std::string& key, eng::Vec3 v) {
  store.setString(key, encodeVector(v));
  return true;
}

eng::Vec3 readVector(const eng::Store& store, const std::string& key) {
  const eng::StoreValue* stored = store.find(key);
  if (!stored) return {};
  // A value of another kind reads as the empty text, which is corrupt like any other.
  const std::string* text = std::get_if<std::string>(stored);
  const DecodedVector decoded = decodeVector(text ? std::string_view(*text) : std::string_view());
  switch (decoded.fault) {
    case VectorFault::None: break;
    case VectorFault::Corrupt: eng::logWarn("prefs", "Corrupt preference file for " + key); break;
    case VectorFault::WrongKind:
      eng::logWarn("prefs", key + " is not a " + arrayKindName(decoded.kind) + " array");
      break;
  }
  return decoded.value;
}

eng::Vec3 readFiniteVector(const eng::Store& store, const std::string& key) {
  const eng::Vec3 v = readVector(store, key);
  // NaN or infinity decodes faithfully but places nothing anywhere: an object there is
  // never drawn again, and the value would be saved back.
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
    eng::logWarn("prefs", key + " holds a number that is not finite; read as (0, 0, 0)");
    return {};
  }
  return v;
}

}  // namespace gf
