// JSON content loading with messages that point at the problem.
#include "core/content.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace gf {

// Loads a JSON document and reads typed values out of it, turning a failed check into a
// ContentError. A ContentReader pairs a node with the path that led to it; each at() step returns
// a new reader with a longer path, and the typed getters check the node before converting it.
// Readers refer to the document without copying it, so it must outlive them.
nlohmann::json loadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file.string() + ": cannot be read (missing or unreadable)");
  std::stringstream buffer;
  buffer << in.rdbuf();
  nlohmann::json doc;
  std::string error;
  if (!eng::parseJsonText(buffer.str(), &doc, &error)) throw ContentError(file.string() + ": " + error);
  return doc;
}

// A missing entry and a JSON null both read as "nothing".
void ContentReader::fail(const std::string& expected) const {
  throw ContentError(where_ + ": expected " + expected + ", found " +
                     (node_.is_null() ? std::string("nothing") : std::string(node_.type_name())));
}

ContentReader ContentReader::at(const std::string& key) const {
  // Static because the reader keeps a reference to its node; a local null would be gone once at()
  // returned it.
  static const nlohmann::json kNull;
  if (!node_.is_object()) fail("an object with \"" + key + "\"");
  auto it = node_.find(key);
  ContentReader r(it == node_.end() ? kNull : *it, where_ + "/" + key);
  // Fails through the child reader so that the message carries the missing key's own path, such as
  // "fish.json/price".
  if (it == node_.end()) r.fail("an entry \"" + key + "\"");
  return r;
}

ContentReader ContentReader::at(std::size_t index) const {
  if (!node_.is_array()) fail("an array");
  if (index >= node_.size()) fail("at least " + std::to_string(index + 1) + " entries");
  return ContentReader(node_[index], where_ + "[" + std::to_string(index) + "]");
}

// True for an entry that is present but null; false, without throwing, when the node is not an
// object.
bool ContentReader::has(const std::string& key) const { return node_.is_object() && node_.contains(key); }

std::size_t ContentReader::size() const {
  if (!node_.is_array()) fail("an array");
  return node_.size();
}

// A number written with a fraction, even 3.0, is refused rather than rounded.
int ContentReader::integer() const {
  if (!node_.is_number_integer()) fail("an integer");
  // Read as it is written: a value beyond 32 bits would otherwise wrap to a small one
  // (a price of 4294967346 to 50) and pass every later check.
  const bool fits = node_.is_number_unsigned()
                        ? node_.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                        : node_.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              node_.get<std::int64_t>() <= std::numeric_limits<int>::max();
  // Thrown directly because fail() would name only the node's type, not the offending value.
  if (!fits) throw ContentError(where_ + ": expected an integer within 32 bits, found " + node_.dump());
  return node_.get<int>();
}

float ContentReader::number() const {
  if (!node_.is_number()) fail("a number");
  const auto value = node_.get<float>();
  // A value such as 1e39 is a valid double but becomes infinity as a float.
  if (!std::isfinite(value)) throw ContentError(where_ + ": expected a number a float can hold, found " + node_.dump());
  return value;
}

bool ContentReader::boolean() const {
  if (!node_.is_boolean()) fail("true or false");
  return node_.get<bool>();
}

std::string ContentReader::text() const {
  if (!node_.is_string()) fail("a text");
  return node_.get<std::string>();
}

// Zero means any length, so this cannot demand an empty array.
void ContentReader::checkArray(std::size_t expectedSize) const {
  if (!node_.is_array()) fail(expectedSize ? "an array of " + std::to_string(expectedSize) + " entries" : "an array");
  if (expectedSize && node_.size() != expectedSize)
    throw ContentError(where_ + ": expected " + std::to_string(expectedSize) + " entries, found " +
                       std::to_string(node_.size()));
}

std::vector<int> ContentReader::integers(std::size_t expectedSize) const {
  checkArray(expectedSize);
  std::vector<int> out;
  // Going through at(i) puts the index in the path: a bad third entry is reported at "[2]".
  for (std::size_t i = 0; i < node_.size(); ++i) out.push_back(at(i).integer());
  return out;
}

std::vector<float> ContentReader::numbers(std::size_t expectedSize) const {
  checkArray(expectedSize);
  std::vector<float> out;
  for (std::size_t i = 0; i < node_.size(); ++i) out.push_back(at(i).number());
  return out;
}

std::vector<std::string> ContentReader::strings(std::size_t expectedSize) const {
  checkArray(expectedSize);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < node_.size(); ++i) out.push_back(at(i).text());
  return out;
}

}  // namespace gf
