// The toast object and its fade.
#include "ui/toast.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace gf {
namespace {

constexpr int kToastSortingOrder = 1000;  // above every panel and advert
constexpr eng::Color kBackColor{0.08f, 0.08f, 0.1f, 0.85f};

// Builds the toast's root, background and label once. showToast() finds the root by
// kToastObjectName and the label by "Text", so those names must stay in step.
eng::GameObject* makeToastObject(eng::World& world) {
  eng::GameObject* root = eng::create(world, kToastObjectName);
  root->dontDestroyOnLoad();
  auto* canvas = root->add<eng::Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kToastSortingOrder;
  root->transform().localPosition() = {0, kToastY, 0};
  root->transform().size = {900, 170};  // two lines of text
  auto* back = root->add<eng::Image>();
  back->color = kBackColor;
  back->raycastTarget = false;  // a toast never takes a tap
  eng::GameObject* label = eng::create(world, "Text", root);
  label->transform().size = {860, 160};
  auto* text = label->add<eng::Text>();
  text->color = eng::Color::white();
  text->fontSize = 42;
  root->add<ToastFade>();
  return root;
}

}  // namespace

void showToast(eng::World& world, const std::string& text, float y) {
  eng::context<ToastLog>(world).shown.push_back(text);
  eng::logInfo("toast", text);
  if (eng::activeSceneName(world).empty()) return;
  eng::GameObject* root = nullptr;
  // A root already marked for destruction is passed over, because a toast put on it would vanish
  // with it.
  for (eng::GameObject* r : eng::roots(world))
    if (r->name() == kToastObjectName && !r->destroyPending()) root = r;
  if (!root) root = makeToastObject(world);
  if (auto* t = root->find("Text")) t->get<eng::Text>()->text = text;
  root->transform().localPosition() = {0, y, 0};  // every toast says where: the object is shared
  // The fade switches the object off when it ends, so a reused toast has to be switched on again.
  root->setActive(true);
  if (auto* fade = root->get<ToastFade>()) fade->restart();
}

void ToastFade::restart() {
  age_ = 0;
  // Applied at once, so a toast that replaces a half-faded one starts at full strength without
  // waiting for the next Update().
  apply();
}

void ToastFade::Update() {
  age_ += clock().unscaledDeltaTime;  // a toast fades in real time, also when paused
  apply();
}

void ToastFade::apply() {
  // With 2.5 s of hold and 0.5 s of fade, age 2.75 gives 1 - 0.25 / 0.5 = 0.5, and age 3 gives 0.
  // A long frame can take it below 0, which the next test also catches.
  const float alpha = age_ <= kToastSeconds ? 1.0f : 1.0f - (age_ - kToastSeconds) / kToastFadeSeconds;
  if (alpha <= 0) {
    gameObject().setActive(false);
    return;
  }
  // 0.85 repeats the alpha of kBackColor, so the two must change together. At half fade the
  // background has 0.425.
  if (auto* back = gameObject().get<eng::Image>()) back->color.a = 0.85f * alpha;
  if (auto* label = gameObject().find("Text"))
    if (auto* text = label->get<eng::Text>()) text->color.a = alpha;
}

}  // namespace gf
