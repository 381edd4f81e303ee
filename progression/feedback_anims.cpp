// The feedback animations: stepped fills, the coin burst, the typewriter.
#include "progression/feedback_anims.h"

#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

// Characters of a UTF-8 text (continuation bytes are not counted).
int characterCount(const std::string& s) {
  int n = 0;
  // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80. The two bytes C3
  // A9 of "é" therefore count as one character.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// A hidden bar queues the amount instead of starting a routine; OnEnable starts the queued ones.
void UIFillerAnim::StartAnim(float amnt) {
  if (!gameObject().activeInHierarchy()) {
    pending_.push_back(amnt);
    return;
  }
  StartCoroutine(Fill(amnt));
}

void UIFillerAnim::OnEnable() {
  std::vector<float> pending;
  // Emptying the member before starting anything makes each queued amount run once.
  pending.swap(pending_);
  for (float amnt : pending) StartCoroutine(Fill(amnt));
}

eng::Routine UIFillerAnim::Fill(float amnt) {
  const eng::ObjRef self = object();
  for (;;) {
    // Looked up again after every wait, since the bar may be gone by then.
    eng::GameObject* o = self.get();
    eng::Image* image = o ? o->get<eng::Image>() : nullptr;
    if (!image || image->fillAmount() >= amnt || image->fillAmount() >= 1) co_return;
    // Whole steps may pass the target slightly: from 0 towards 0.12 the fill goes 0.05, 0.10, 0.15
    // and stops.
    image->setFillAmount(image->fillAmount() + kStep);
    co_await eng::wait(kStepSeconds);
  }
}

void coinsEffect::OnEnable() {
  if (gameObject().childCount() < kMaxCoins)
    eng::logWarn("feedback", "coin burst " + gameObject().name() + " has fewer than ten coins");
  StartCoroutine(Burst());
}

eng::Routine coinsEffect::Burst() {
  const eng::ObjRef self = object();
  shown_ = 0;
  for (int i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(false);
  // The upper bound is exclusive, so the + 1 makes ten coins possible.
  const int n = random().range(kMinCoins, kMaxCoins + 1);
  for (int i = 0; i < n; ++i) {
    co_await eng::wait(kCoinSeconds);
    eng::GameObject* o = self.get();
    if (!o) co_return;
    // With too few children the burst still keeps its timing and reaches its end.
    if (i < o->childCount()) o->child(i)->setActive(true);
    ++shown_;
  }
  co_await eng::wait(kHoldSeconds);
  if (TextCounter* counter = textCounter(world())) counter->IndicateCoins();
  if (eng::GameObject* o = self.get()) o->setActive(false);
}

void modifiedtypwriter::OnEnable() {
  val_ = 0;
  // A reveal still running from an earlier showing would write the same limit and timer as the new
  // one.
  if (running_.value != 0) StopCoroutine(running_);
  running_ = StartCoroutine(Reveal());
}

eng::Routine modifiedtypwriter::Reveal() {
  const eng::ObjRef self = object();
  timer_ = 0;
  if (auto* t = gameObject().get<eng::Text>()) t->maxVisibleCharacters = 0;
  co_await eng::nextFrame();
  for (;;) {
    eng::GameObject* o = self.get();
    eng::Text* text = o ? o->get<eng::Text>() : nullptr;
    if (!text) co_return;
    const int length = characterCount(text->text);
    // The end is seen one frame after the limit passes the length. With 3 characters the limit
    // reaches 4, then is cut back to 3 and `Next` is shown.
    if (length < text->maxVisibleCharacters) {
      text->maxVisibleCharacters = length;
      if (eng::GameObject* next = Next.get()) next->setActive(true);
      co_return;
    }
    timer_ += clock().deltaTime;
    // A delay of zero or less makes the whole text due at once and avoids dividing by zero.
    const int due = delayBetweenSymbols > 0 ? static_cast<int>(timer_ / delayBetweenSymbols) : length + 1;
    eng::GameObject* sourceObject = audioSourceForTypeEffect.get();
    auto* source = sourceObject ? sourceObject->get<eng::AudioSource>() : nullptr;
    // Sounds follow changes of the limit, so a slow frame that reveals several characters plays
    // one clip.
    if (!typeSoundEffects.empty() && source && text->maxVisibleCharacters != due) {
      const int pick = random().range(0, static_cast<int>(typeSoundEffects.size()));
      source->PlayOneShot(typeSoundEffects[static_cast<std::size_t>(pick)]);
    }
    text->maxVisibleCharacters = due;
    ++val_;
    co_await eng::nextFrame();
  }
}

}  // namespace gf
