// Delayed and repeating calls by name, cancel, messages and button wiring.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/engine/test_world.h"

using enginetest::Recorder;
using enginetest::TestWorld;

// Counts a Recorder's journaled Ping calls as TestWorld time passes, 0.1 s per default frame, then
// reaches its Add operation by message and by button tap. Each test builds its own world, so
// scheduled calls cannot leak between tests.
TEST(Invoke, DelayedRepeatingAndCancelled) {
  TestWorld t;
  std::vector<std::string> j;
  auto* r = t.world.create("x")->add<Recorder>(&j, "x");
  r->Invoke("Ping", 0.5f);
  r->Invoke("Ping", 0.5f);  // a second call schedules a second run
  t.frames(4);
  EXPECT_EQ(std::count(j.begin(), j.end(), "x:Ping"), 0);
  t.frames(1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "x:Ping"), 2);

  j.clear();
  r->InvokeRepeating("Ping", 0.1f, 1.0f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  t.frames(31);  // 3.1 s: at 0.1, 1.1, 2.1, 3.1
  EXPECT_EQ(std::count(j.begin(), j.end(), "x:Ping"), 4);
  r->CancelInvoke("Ping");
  EXPECT_FALSE(r->IsInvoking("Ping"));
  // Two more seconds would reach the runs due at 4.1 and 5.1, so an unchanged count shows that the
  // repeat is gone.
  t.frames(20);
  EXPECT_EQ(std::count(j.begin(), j.end(), "x:Ping"), 4);
}

TEST(Invoke, KeepsRunningOnInactiveObjectAndEndsWithTheComponent) {
  TestWorld t;
  std::vector<std::string> j;
  auto* o = t.world.create("x");
  auto* r = o->add<Recorder>(&j, "x");
  r->Invoke("Ping", 0.2f);
  o->setActive(false);
  t.frames(3);
  EXPECT_EQ(std::count(j.begin(), j.end(), "x:Ping"), 1);
  o->setActive(true);
  r->Invoke("Ping", 0.2f);
  t.world.destroy(o);
  // Half a second passes the 0.2 s delay, so a surviving call would have raised the count to 2.
  t.frames(5);
  EXPECT_EQ(std::count(j.begin(), j.end(), "x:Ping"), 1);
}

TEST(Invoke, MessagesAndButtonsUseTheSameOperationTable) {
  TestWorld t;
  auto* o = t.world.create("target");
  auto* r = o->add<Recorder>();
  EXPECT_EQ(o->sendMessage("Add", 5), 1);
  EXPECT_EQ(o->sendMessage("Missing"), 0);
  auto* b = t.world.create("btn")->add<eng::Button>();
  b->addHandler(o->ref(), "Add", 2);
  EXPECT_TRUE(t.world.tapObject(b->gameObject()));
  b->interactable = false;
  EXPECT_FALSE(t.world.tapObject(b->gameObject()));
  // 5 from the message plus 2 from the first tap; the refused tap would have made it 9.
  EXPECT_EQ(r->sum, 7);
}
