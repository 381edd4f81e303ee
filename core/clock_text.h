// A clock of the game kept both as its stored text and as the instant it reads as, each
// worked out from the other only when asked. A fish's life pass reads and moves its
// clocks every minute as numbers; the text is written out when the clock is saved,
// shown or compared, so a full tank's minute costs no text building and no parsing.
//
// It reads and assigns like the std::string it stands for: the text is exactly the one
// stored (a damaged text is kept as it is, never rewritten).
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "core/timestamp.h"

namespace gf {

class ClockText {
 public:
  ClockText() = default;
  ClockText(std::string text) : text_(std::move(text)) {}  // NOLINT: stands for the text
  ClockText(const char* text) : text_(text) {}             // NOLINT
  ClockText& operator=(std::string text) {
    text_ = std::move(text);
    textStale_ = false;
    parsed_ = false;
    return *this;
  }
  ClockText& operator=(const char* text) { return *this = std::string(text); }

  // The stored text (written from the instant first when that was set last).
  [[nodiscard]] const std::string& text() const {
    if (textStale_) writeText();
    return text_;
  }
  operator const std::string&() const { return text(); }  // NOLINT
  operator std::string_view() const { return text(); }    // NOLINT
  [[nodiscard]] bool empty() const { return !textStale_ && text_.empty(); }

  // What the clock reads as. Empty: no clock (now, to the calculator); Damaged: a text
  // that is not a timestamp (logged and counted as now by whoever reads it).
  enum class Reading { Empty, Damaged, Instant };
  [[nodiscard]] Reading reading() const {
    if (!parsed_) parse();
    return reading_;
  }
  [[nodiscard]] Timestamp instant() const {  // with Reading::Instant
    if (!parsed_) parse();
    return at_;
  }
  // Sets the instant, clamped to the years a timestamp holds (logged as the text's
  // writing logs it); the text follows when asked for.
  void set(Timestamp t);

  friend bool operator==(const ClockText& a, const ClockText& b) { return a.text() == b.text(); }
  friend bool operator==(const ClockText& a, const std::string& b) { return a.text() == b; }
  friend bool operator==(const ClockText& a, const char* b) { return a.text() == b; }
  friend std::ostream& operator<<(std::ostream& out, const ClockText& c);

 private:
  void writeText() const;
  void parse() const;

  mutable std::string text_;
  mutable bool textStale_ = false;  // the instant was set; text_ not written yet
  mutable bool parsed_ = false;     // reading_ and at_ hold what text_ reads as
  mutable Reading reading_ = Reading::Empty;
  mutable Timestamp at_;
};

}  // namespace gf
