// Store values as the runner prints them: get's KEY=VALUE and dump's JSON object.
#pragma once
#include <string>

#include "engine/store.h"

namespace gf::sim {

// Ints as integers, floats always with a decimal point or exponent, texts as they are.
[[nodiscard]] std::string formatStoreValue(const eng::StoreValue* value);
// The whole store as one JSON object sorted by key (texts as JSON strings).
[[nodiscard]] std::string dumpStoreJson(const eng::Store& store);
// A float in the shortest form that reads back to the same value, always marked as a
// float ("3.0", "0.1", "1e+30"); NaN and infinities as JSON can't hold them: null.
[[nodiscard]] std::string formatFloat(float value, bool forJson);

}  // namespace gf::sim
