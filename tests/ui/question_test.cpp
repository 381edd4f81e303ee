// The toolkit's question panel: the answers sit in one centred row along the bottom, each
// runs its own operation on the question's target (its own root unless told), and the
// words take the colour asked for a light panel picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "tests/engine/test_world.h"
#include "ui/confirm_question.h"

namespace {

// Builds questions with one, two and three answers through buildQuestion, reads back their words
// and the layout of the row, then shows each question and taps its answers. Members are
// initialised in declaration order, so t must stay above canvas, which is created in its world.
class QuestionTest : public ::testing::Test {
 protected:
  enginetest::TestWorld t;
  eng::GameObject* canvas = t.world.create("Canvas");
};

TEST_F(QuestionTest, AnswersFormACentredRowAndEachRunsItsOperationOnTheTarget) {
  struct Case {
    int answers;
    bool ownRoot;  // no target given: the answers act on the question itself
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.answers);
    eng::GameObject* target = t.world.create("Target");
    gf::QuestionDef def;
    def.name = "Ask" + std::to_string(c.answers);
    def.title = "Really?";
    def.message = "Words";
    def.wordsColor = eng::Color::rgba8(40, 52, 70);
    if (!c.ownRoot) def.target = target->ref();
    for (int i = 0; i < c.answers; ++i)
      def.answers.push_back({.name = "A" + std::to_string(i), .label = "L" + std::to_string(i), .op = "Ping"});
    const gf::Question q = gf::buildQuestion(t.world, canvas, def);
    ASSERT_NE(q.root, nullptr);
    EXPECT_FALSE(q.root->activeSelf()) << "hidden until asked";
    ASSERT_NE(q.title, nullptr);
    EXPECT_EQ(q.title->text, "Really?");
    EXPECT_EQ(q.message->text, "Words");
    EXPECT_EQ(q.message->color.r, def.wordsColor.r);
    EXPECT_EQ(q.title->color.r, def.wordsColor.r);
    ASSERT_EQ(q.answers.size(), static_cast<std::size_t>(c.answers));
    // The recorder sits on whichever object the answers should act on, so an operation sent to the
    // other one leaves the journal without its entry.
    std::vector<std::string> journal;
    (c.ownRoot ? q.root : target)->add<enginetest::Recorder>(&journal, "t");

    float sum = 0;
    for (int i = 0; i < c.answers; ++i) {
      const eng::GameObject& a = q.answers[static_cast<std::size_t>(i)]->gameObject();
      EXPECT_EQ(a.name(), "A" + std::to_string(i)) << "in the def's order";
      EXPECT_EQ(a.find("Label")->get<eng::Text>()->text, "L" + std::to_string(i));
      if (i > 0) {
        EXPECT_GT(a.transform().localPosition().x,
                  q.answers[static_cast<std::size_t>(i) - 1]->gameObject().transform().localPosition().x);
      }
      EXPECT_LT(a.transform().localPosition().y, 0) << "along the bottom";
      sum += a.transform().localPosition().x;
    }
    // With centres 380 apart, two answers sit at -190 and 190 and three at -380, 0 and 380, so the
    // sum is zero for each count.
    EXPECT_NEAR(sum, 0, 0.01) << "the row is centred";

    // A hidden panel takes no taps, so the question must be shown before its answers are tried.
    q.root->setActive(true);
    t.frames(1);
    for (eng::Button* b : q.answers) {
      const eng::Vec3 at = b->gameObject().transform().localPosition();
      // A local position can serve as the tap point because the canvas and the question both sit
      // at the origin.
      EXPECT_TRUE(t.world.tapAt({at.x, at.y}));
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "t:Ping"), c.answers) << "each answer reached the target";
  }
}

}  // namespace
