// Loading content files: JSON read once at start-up and checked. A problem is a
// ContentError whose message names the file, the place in it and what was expected.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gf {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads and parses a JSON file; throws ContentError naming the file on any problem (the
// line and column for JSON it cannot read, 1e400 included).
[[nodiscard]] nlohmann::json loadJsonFile(const std::filesystem::path& file);

// Checked access into a content document, keeping track of where it is for messages:
//   ContentReader r(json, "fish.json");
//   auto names = r.at("namesFish").strings(expectedCount);
class ContentReader {
 public:
  ContentReader(const nlohmann::json& node, std::string where) : node_(node), where_(std::move(where)) {}
  [[nodiscard]] ContentReader at(const std::string& key) const;
  [[nodiscard]] ContentReader at(std::size_t index) const;
  [[nodiscard]] bool has(const std::string& key) const;
  [[nodiscard]] std::size_t size() const;  // of an array
  [[nodiscard]] int integer() const;  // refuses what 32 bits cannot hold
  [[nodiscard]] float number() const;  // refuses what a float cannot hold
  [[nodiscard]] bool boolean() const;
  [[nodiscard]] std::string text() const;
  // Arrays; expectedSize 0 accepts any length.
  [[nodiscard]] std::vector<int> integers(std::size_t expectedSize = 0) const;
  [[nodiscard]] std::vector<float> numbers(std::size_t expectedSize = 0) const;
  [[nodiscard]] std::vector<std::string> strings(std::size_t expectedSize = 0) const;
  [[nodiscard]] const nlohmann::json& json() const { return node_; }
  [[nodiscard]] const std::string& where() const { return where_; }
  [[noreturn]] void fail(const std::string& expected) const;

 private:
  void checkArray(std::size_t expectedSize) const;
  const nlohmann::json& node_;
  std::string where_;
};

}  // namespace gf
