// Builds many keys of one family member ("Type7", "Fed7", "pos7") in one reused buffer:
// the save writes a dozen keys per fish under one number, so the number's digits are
// made once per fish and no key allocates after the first.
#pragma once
#include <charconv>
#include <string>
#include <string_view>

namespace gf::key {

class Builder {
 public:
  // The suffix of the keys that follow: a record number...
  void number(int n) {
    const auto end = std::to_chars(digits_, digits_ + sizeof digits_, n).ptr;
    suffix_ = std::string_view(digits_, static_cast<std::size_t>(end - digits_));
  }
  // ... or an object's name, which must outlive the keys built with it.
  void name(std::string_view name) { suffix_ = name; }

  // prefix + suffix; valid until the next call.
  const std::string& operator()(std::string_view prefix) {
    text_.assign(prefix);
    text_.append(suffix_);
    return text_;
  }

 private:
  char digits_[12] = {};
  std::string_view suffix_;
  std::string text_;
};

}  // namespace gf::key
