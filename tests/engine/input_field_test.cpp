// Text fields: a tap begins an edit (the begin-edit event), typing while focused, the
// character limit counted in characters, and the edit ending on Enter or a tap elsewhere.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/engine/test_world.h"

namespace {
using enginetest::TestWorld;

struct Field {
  eng::InputField* input = nullptr;
  eng::Text* shown = nullptr;
  std::vector<std::string> events;
};

void makeField(eng::World& w, const char* name, eng::Vec3 at, Field* f) {
  eng::GameObject* o = w.create(name);
  o->transform().localPosition() = at;
  o->transform().size = {300, 80};
  o->add<eng::Image>();
  f->shown = w.create("Text", o)->add<eng::Text>();
  f->input = o->add<eng::InputField>();
  f->input->textComponent = eng::CompRef<eng::Text>(f->shown->gameObject().ref());
  f->input->placeholder = "your name";
  f->input->characterLimit = 5;
  f->input->onBeginEdit.push_back({{}, {}, {}, [f] { f->events.push_back("begin:" + f->input->text); }});
  f->input->onEndEdit.push_back({{}, {}, {}, [f] { f->events.push_back("end:" + f->input->text); }});
}

TEST(InputField, ATapBeginsAnEditTypingFillsItAndATapElsewhereEndsIt) {
  TestWorld t;
  Field a, b;
  makeField(t.world, "A", {0, 0, 0}, &a);
  makeField(t.world, "B", {0, 300, 0}, &b);
  t.frames(1);
  EXPECT_EQ(a.shown->text, "your name");
  a.input->type("ignored");  // not focused
  EXPECT_EQ(a.input->text, "");

  ASSERT_TRUE(t.world.tapAt({0, 0}));
  EXPECT_EQ(eng::focusedInputField(t.world), a.input);
  t.world.tapAt({0, 0});  // a second tap on the same field is no new edit
  a.input->type("h\xC3\xA9llo world\n");  // UTF-8, cut at five characters, no control bytes
  EXPECT_EQ(a.input->text, "h\xC3\xA9llo");
  EXPECT_EQ(a.shown->text, "h\xC3\xA9llo|");
  a.input->erase();
  a.input->erase();
  a.input->erase();
  a.input->erase();
  EXPECT_EQ(a.input->text, "h") << "the two-byte character goes whole";

  t.world.tapAt({0, 300});  // the other field: the first one's edit ends
  EXPECT_EQ(eng::focusedInputField(t.world), b.input);
  EXPECT_EQ(a.shown->text, "h");
  t.world.tapAt({400, -600});  // nothing there
  EXPECT_EQ(eng::focusedInputField(t.world), nullptr);
  EXPECT_EQ(a.events, (std::vector<std::string>{"begin:", "end:h"}));
  EXPECT_EQ(b.events, (std::vector<std::string>{"begin:", "end:"}));
}

TEST(InputField, HidingAFieldMidEditKeepsWhatWasTyped) {
  TestWorld t;
  Field a;
  makeField(t.world, "A", {0, 0, 0}, &a);
  t.frames(1);
  a.input->beginEdit();
  a.input->type("Bob");
  a.input->gameObject().setActive(false);
  EXPECT_EQ(eng::focusedInputField(t.world), nullptr);
  EXPECT_EQ(a.events, (std::vector<std::string>{"begin:", "end:Bob"}));
}

}  // namespace
