// The UI toolkit: what each builder makes by default, which widgets take a tap and
// which let it through, the modal panel's shape, and the show/hide/set-text helpers on
// missing and destroyed objects.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "tests/engine/test_world.h"
#include "ui/widgets.h"

namespace {

// Builds widgets under one canvas, taps screen points or calls the show, hide and setText helpers,
// and reads the objects back. Fields that a def leaves alone are part of the check, since several
// expectations are about the builders' defaults. The canvas is created in the world of t, so t
// must stay declared before it.
class WidgetsTest : public ::testing::Test {
 protected:
  enginetest::TestWorld t;
  eng::World& world() { return t.world; }
  eng::GameObject* canvas = t.world.create("Canvas");
};

TEST_F(WidgetsTest, AButtonRunsItsOperationThenItsFunctionAndWearsItsLabel) {
  std::vector<std::string> journal;
  eng::GameObject* target = world().create("Target");
  auto* rec = target->add<enginetest::Recorder>(&journal, "target");
  gf::ui::ButtonDef def;
  def.name = "BuyBtn";
  def.pos = {100, -300, 0};
  def.target = target->ref();
  def.op = "Add";
  def.arg = 5;
  def.label = "Buy";
  int taps = 0;
  def.onTap = [&] {
    // taps still holds the count of earlier taps here, so the first tap expects a sum of 5 * (0 +
    // 1) = 5 and the second 10. If the function ran first, it would see 0 and 5.
    EXPECT_EQ(rec->sum, 5 * (taps + 1)) << "the operation runs first";
    ++taps;
  };
  eng::Button* b = gf::ui::button(world(), canvas, def);
  t.frames(1);

  ASSERT_EQ(world().find("Canvas/BuyBtn"), &b->gameObject());
  const eng::GameObject& o = b->gameObject();
  EXPECT_EQ(o.get<eng::Image>()->sprite, "UI/button_green");
  EXPECT_EQ(o.transform().size.y, 130) << "a thumb-sized default";
  const eng::Text* caption = world().find("Canvas/BuyBtn/Label")->get<eng::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "Buy");
  EXPECT_TRUE(caption->bold);
  EXPECT_EQ(caption->gameObject().transform().size.x, 400) << "the caption covers the button";

  // The default size is 400 by 130, which reaches 200 sideways and 65 up from the centre, so an
  // offset of (150, 50) is still inside.
  EXPECT_TRUE(world().tapAt({100 + 150, -300 + 50})) << "a tap near the button's corner";
  EXPECT_EQ(rec->sum, 5);
  EXPECT_EQ(taps, 1);
  // The caption lies over the button's centre, so this tap works only if the text lets it through.
  EXPECT_TRUE(world().tapAt({100, -300})) << "a tap on the caption reaches the button";
  EXPECT_EQ(rec->sum, 10);
  EXPECT_EQ(taps, 2);
}

TEST_F(WidgetsTest, PicturesAndTextsLetTapsThroughWhileABlockerStopsThem) {
  int taps = 0;
  gf::ui::ButtonDef def;
  def.onTap = [&] { ++taps; };
  gf::ui::button(world(), canvas, def);
  // Drawn after the button, so on top of it.
  gf::ui::ImageDef picture;
  // The picture is larger than the default button and hides it fully, so the tap at the centre has
  // to pass through it.
  picture.size = {600, 600};
  eng::Image* over = gf::ui::image(world(), canvas, picture);
  gf::ui::text(world(), canvas, {});
  t.frames(1);
  EXPECT_FALSE(over->raycastTarget);
  EXPECT_TRUE(world().tapAt({0, 0}));
  EXPECT_EQ(taps, 1) << "decoration over a button must not steal its tap";

  eng::Button* blocker = gf::ui::tapBlocker(world(), canvas, {});
  // tapAt returns true because the blocker took the tap, so the unchanged count below is what
  // shows that the button was not reached.
  EXPECT_TRUE(world().tapAt({0, 0})) << "the blocker uses the tap";
  EXPECT_TRUE(world().tapAt({500, 900})) << "it covers the screen by default";
  EXPECT_EQ(taps, 1);
  // Hiding takes the blocker out of the tap's way, and the same point reaches the button again.
  gf::ui::hide(&blocker->gameObject());
  EXPECT_TRUE(world().tapAt({0, 0}));
  EXPECT_EQ(taps, 2);
}

TEST_F(WidgetsTest, APanelStartsHiddenDimsTheScreenAndSwallowsMissedTaps) {
  int under = 0;
  gf::ui::ButtonDef below;
  below.name = "Below";
  // A panel 900 high reaches from -450 to 450, so this button lies outside the panel's picture and
  // only the dimmer can cover it.
  below.pos = {0, 800, 0};
  below.onTap = [&] { ++under; };
  gf::ui::button(world(), canvas, below);

  gf::ui::PanelDef def;
  def.name = "PauseMenu";
  def.title = "PAUSED";
  def.size = {860, 900};
  gf::ui::Panel p = gf::ui::panel(world(), canvas, def);
  int resumed = 0;
  gf::ui::ButtonDef resume;
  resume.name = "ResumeBtn";
  resume.onTap = [&] { ++resumed; };
  // The button goes under the root after the panel is built, so it is drawn over the picture and
  // takes the tap at the centre.
  gf::ui::button(world(), p.root, resume);
  t.frames(1);

  EXPECT_FALSE(p.root->activeSelf());
  EXPECT_EQ(p.picture->gameObject().path(), "Canvas/PauseMenu/Panel");
  ASSERT_NE(p.title, nullptr);
  EXPECT_EQ(p.title->text, "PAUSED");
  EXPECT_TRUE(p.title->bold);
  EXPECT_GT(p.title->gameObject().transform().localPosition().y, 0) << "the title sits in the panel's upper half";
  // Half the panel's height of 900 is 450, so the title's centre must lie below the top edge.
  EXPECT_LT(p.title->gameObject().transform().localPosition().y, 450);
  EXPECT_TRUE(world().tapAt({0, 800}));
  EXPECT_EQ(under, 1) << "a hidden panel takes nothing";

  ASSERT_TRUE(gf::ui::show(*canvas, "PauseMenu", true));
  // The result is left unchecked on purpose of the count below: what matters is that the covered
  // button does not run.
  world().tapAt({0, 800});
  EXPECT_EQ(under, 1) << "the dimmer is hit, not the button below it";
  EXPECT_TRUE(world().tapAt({0, 0}));
  EXPECT_EQ(resumed, 1);

  gf::ui::PanelDef plain;
  plain.name = "Plain";
  // Without a title the builder makes no text object and returns null, so callers must test the
  // pointer before using it.
  EXPECT_EQ(gf::ui::panel(world(), canvas, plain).title, nullptr);
  EXPECT_EQ(world().find("Canvas/Plain/Title"), nullptr);
}

TEST_F(WidgetsTest, ADefCanBuildHiddenAndFilled) {
  gf::ui::ImageDef bar;
  bar.name = "LifeBar";
  bar.fill = eng::FillMethod::Horizontal;
  // A value above 1 is given so that the clamp to 1.0 can be seen.
  bar.fillAmount = 1.7f;
  bar.shown = false;
  eng::Image* img = gf::ui::image(world(), canvas, bar);
  EXPECT_FALSE(img->gameObject().activeSelf());
  EXPECT_EQ(img->fillMethod, eng::FillMethod::Horizontal);
  EXPECT_EQ(img->fillAmount(), 1.0f) << "fill is clamped";

  gf::ui::TextDef words;
  words.text = "12";
  words.align = eng::TextAlign::Left;
  words.wrap = false;
  eng::Text* txt = gf::ui::text(world(), canvas, words);
  EXPECT_TRUE(txt->gameObject().activeSelf());
  // The def sets no colour, so this reads the default.
  EXPECT_EQ(txt->color, eng::Color::white());
  EXPECT_EQ(txt->align, eng::TextAlign::Left);
  EXPECT_FALSE(txt->wrap);
}

TEST_F(WidgetsTest, HelpersChangeWhatExistsAndReportWhatDoesNot) {
  eng::Text* txt = gf::ui::text(world(), canvas, {});
  eng::GameObject* o = &txt->gameObject();
  const eng::ObjRef ref = o->ref();

  // "Text" is the name a text gets when its def gives none.
  EXPECT_TRUE(gf::ui::setText(*canvas, "Text", "one"));
  EXPECT_EQ(txt->text, "one");
  EXPECT_TRUE(gf::ui::setText(eng::CompRef<eng::Text>(ref), "two"));
  EXPECT_EQ(txt->text, "two");
  gf::ui::hide(ref);
  EXPECT_FALSE(o->activeSelf());
  gf::ui::show(ref);
  EXPECT_TRUE(o->activeSelf());

  EXPECT_FALSE(gf::ui::setText(*canvas, "Missing", "x"));
  EXPECT_FALSE(gf::ui::show(*canvas, "Missing", true));
  // The cast chooses the overload, because a bare nullptr would fit more than one pointer type.
  EXPECT_FALSE(gf::ui::setText(static_cast<eng::Text*>(nullptr), "x"));
  EXPECT_FALSE(gf::ui::setText(canvas, "x")) << "an object without a Text";
  gf::ui::show(static_cast<eng::GameObject*>(nullptr), true);

  // From here on o and txt must not be used. The handle may still be tested, since it turns false
  // once its object is gone.
  world().destroy(o);
  t.frames(1);
  ASSERT_FALSE(ref);
  EXPECT_FALSE(gf::ui::setText(eng::CompRef<eng::Text>(ref), "late"));
  gf::ui::show(ref);  // a dead handle is ignored
}

}  // namespace
