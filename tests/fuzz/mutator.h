// A seeded mutator for the replay of the fuzz targets in the test command: each case is a
// corpus entry changed a few times (bits flipped, bytes set, cut, doubled, spliced with
// another entry, or a token that breaks readers put in), so the same seed always gives
// the same cases.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
 public:
  Mutator(std::vector<std::string> corpus, std::uint64_t seed) : corpus_(std::move(corpus)), rnd_(seed) {
    if (corpus_.empty()) corpus_.push_back({});
  }

  std::string next() {
    std::string s = corpus_[pick(corpus_.size())];
    const int steps = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < steps; ++i) mutate(s);
    return s;
  }

 private:
  // A new string rather than insert(), which g++ 12 warns about wrongly (-Wrestrict).
  static std::string putIn(const std::string& s, std::size_t at, const std::string& piece) {
    std::string out;
    out.reserve(s.size() + piece.size());
    out.append(s, 0, at).append(piece).append(s, at, std::string::npos);
    return out;
  }

  std::size_t pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rnd_() % n); }

  void mutate(std::string& s) {
    static const char* const kTokens[] = {"1e400", "-1", "0", "4294967346", "-9223372036854775809",
                                          "18446744073709551616", "NaN", "\"", "{", "}", "[", "]", ",", ":",
                                          "null", "true", "==", "A", "/", "\\u0000", "-8586237700854775808",
                                          "9223372036854775807", "1e-400", "-0", "\n"};
    switch (pick(7)) {
      case 0:
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
        break;
      case 1:
        if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
        break;
      case 2:
        if (!s.empty()) {
          const std::size_t at = pick(s.size());
          s.erase(at, 1 + pick(std::min<std::size_t>(16, s.size() - at)));
        }
        break;
      case 3:
        if (!s.empty()) {
          const std::size_t at = pick(s.size());
          s = putIn(s, at, s.substr(at, 1 + pick(16)));
        }
        break;
      case 4: {
        const std::string& other = corpus_[pick(corpus_.size())];
        const std::size_t from = pick(other.size() + 1);
        s = putIn(s, pick(s.size() + 1), other.substr(from, pick(64)));
        break;
      }
      case 5:
        s = putIn(s, pick(s.size() + 1), kTokens[pick(std::size(kTokens))]);
        break;
      case 6:
        s.resize(pick(s.size() + 1));  // cut short
        break;
    }
  }

  std::vector<std::string> corpus_;
  std::mt19937_64 rnd_;
};

}  // namespace fuzz
