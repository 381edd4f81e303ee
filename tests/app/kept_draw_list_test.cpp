// A renderer that has drawn many frames (its draw list kept from frame to frame) draws
// a changed world pixel for pixel as a renderer drawing it for the first time: objects
// moved, given another parent, re-ordered, hidden and shown, re-tinted, re-sorted,
// made and destroyed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "tests/app/software_target.h"

namespace {

// Draws the same world with two renderers and compares their pixels. One lives through the whole
// test and carries its state from frame to frame; the other is built anew for each comparison and
// so has nothing old to reuse. The changes pile up on one world, so each step starts from what the
// earlier ones left, and a failure names the step after which the pictures parted.
class KeptDrawListTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_Init(0); }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override {
    eng::setLogToStderr(false);
    ui_ = world_.create("Ui");
    ui_->add<eng::Canvas>();
    panel_ = world_.create("Panel", ui_);
    panel_->transform().localPosition() = {-120, 200, 0};
    // The offset and the uneven scale make a stale parent transform show in the pixels of the
    // panel's boxes.
    panel_->transform().localScale = {1.5f, 1.25f, 1};
    for (int i = 0; i < 6; ++i) {
      // Boxes 0 to 2 hang under the scaled panel, 3 to 5 straight under the canvas.
      eng::GameObject* o = world_.create("Box" + std::to_string(i), i < 3 ? panel_ : ui_);
      o->transform().localPosition() = {static_cast<float>(i * 70 - 200), static_cast<float>(i * 45 - 100), 0};
      // Within a group the boxes are 70 by 45 units apart but 160 by 120 in size, so neighbours
      // overlap and a wrong order shows.
      o->transform().size = {160, 120};
      auto* img = o->add<eng::Image>();
      // The partly clear colours let a covered box shine through, so order matters to the blended
      // pixels as well.
      img->color = eng::Color{0.15f * static_cast<float>(i), 1 - 0.15f * static_cast<float>(i), 0.5f, 0.75f};
      boxes_.push_back(o);
    }
  }

  // The frame as the kept renderer draws it, against a renderer new to this world.
  void expectSameAsFresh(const std::string& step) {
    SCOPED_TRACE(step);
    kept_.renderer->draw(world_, kept_.box);
    // Presenting carries out the drawing SDL has queued, which has to happen before the surface is
    // read.
    SDL_RenderPresent(kept_.sdl);
    testsupport::SoftwareTarget fresh(def_);
    fresh.renderer->draw(world_, fresh.box);
    SDL_RenderPresent(fresh.sdl);
    const SDL_Surface *a = kept_.surface, *b = fresh.surface;
    // Rows are compared one at a time, and only their four bytes per pixel, because the bytes from
    // there to the pitch are padding.
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
      differing += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                               static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows that differ";
  }

  eng::ManualWallClock clock_{0};
  eng::World world_{eng::WorldConfig{1, &clock_, nullptr}};
  // Both targets are built from this, so size and blending cannot differ; it is declared before
  // kept_, which needs it.
  const testsupport::SoftwareTargetDef def_{.width = 270, .height = 480, .blend = true};
  testsupport::SoftwareTarget kept_{def_};
  eng::GameObject *ui_ = nullptr, *panel_ = nullptr;
  std::vector<eng::GameObject*> boxes_;
};

TEST_F(KeptDrawListTest, AChangedWorldDrawsAsARendererNewToIt) {
  // Unchanged frames come first, so that plain reuse is tested and the kept renderer has a past
  // before anything changes.
  for (int i = 0; i < 5; ++i) {
    world_.step(1.0f / 60);
    expectSameAsFresh("unchanged frame " + std::to_string(i));
  }
  auto image = [&](int i) { return boxes_[static_cast<std::size_t>(i)]->get<eng::Image>(); };
  // The order of the entries counts: box 2 is hidden before it is shown, box 5 is switched off
  // before its canvas step turns it on, and box 1 is destroyed last because boxes_ still holds its
  // pointer.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a box moved", [&] { boxes_[1]->transform().localPosition().x += 55.5f; }},
      {"its parent moved and scaled",
       [&] {
         // Boxes 0 to 2 move on screen although their own transforms are not touched.
         panel_->transform().localPosition().y -= 80;
         panel_->transform().localScale = {0.75f, 1.5f, 1};
       }},
      {"a box given another parent", [&] { boxes_[4]->setParent(panel_); }},
      {"boxes re-ordered", [&] { boxes_[0]->setSiblingIndex(5); }},
      {"a box hidden", [&] { boxes_[2]->setActive(false); }},
      {"the box shown again", [&] { boxes_[2]->setActive(true); }},
      {"a box re-tinted", [&] { image(3)->color = eng::Color{1, 0.2f, 0.1f, 0.9f}; }},
      {"a box switched off", [&] { image(5)->setEnabled(false); }},
      {"a canvas in front", [&] {
         boxes_[5]->add<eng::Canvas>()->sortingOrder = -3;
         image(5)->setEnabled(true);
       }},
      {"a box made", [&] {
         // The new box joins the panel at its present scale, so its 90 by 90 units cover 67.5 by
         // 135 of the canvas.
         eng::GameObject* o = world_.create("New", panel_);
         o->transform().size = {90, 90};
         o->add<eng::Image>()->color = eng::Color{1, 1, 0, 1};
       }},
      {"a box destroyed", [&] { world_.destroy(boxes_[1]); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    // The world steps once before the two draws and not between them, so both renderers see the
    // same state.
    world_.step(1.0f / 60);
    expectSameAsFresh(name);
  }
}

}  // namespace
