#include "core/clock_text.h"

#include <ostream>

namespace gf {

void ClockText::writeText() const {
  encodeTimestampInto(at_, text_);
  textStale_ = false;
}

void ClockText::parse() const {
  if (text_.empty()) {
    reading_ = Reading::Empty;
  } else if (const auto t = parseTimestamp(text_)) {
    reading_ = Reading::Instant;
    at_ = *t;
  } else {
    reading_ = Reading::Damaged;
  }
  // A text without the local mark (never written by the game) reads through the zone
  // in force: read again each time, as TZ may change in between.
  parsed_ = text_.empty() || text_[0] == '-';
}

void ClockText::set(Timestamp t) {
  if (t.utcTicks < kMinTicks || t.utcTicks > kMaxTicks) {
    // As the text's writing would: logged and clamped, now rather than when written.
    encodeTimestampInto(t, text_);
    textStale_ = false;
    parsed_ = false;
    return;
  }
  at_ = t;
  reading_ = Reading::Instant;
  parsed_ = true;
  textStale_ = true;
}

std::ostream& operator<<(std::ostream& out, const ClockText& c) { return out << c.text(); }

}  // namespace gf
