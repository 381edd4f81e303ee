// The store's in-memory rules: kinds and defaults, what counts as a change, and when
// tick() flushes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/store.h"

namespace {

using eng::Store;
using eng::ValueKind;

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(Store, WritesAreSeenAtOnceAndMissingKeysReadAsDefaults) {
  auto store = Store::inMemory();
  store->setInt("Gems", 50);
  store->setFloat("LifeNumber3", 2.5f);
  store->setString("playerName", "Ada");

  EXPECT_EQ(store->getInt("Gems"), 50);
  EXPECT_EQ(store->getFloat("LifeNumber3"), 2.5f);
  EXPECT_EQ(store->getString("playerName"), "Ada");
  EXPECT_EQ(store->kindOf("Gems"), ValueKind::Int);
  EXPECT_EQ(store->kindOf("LifeNumber3"), ValueKind::Float);
  EXPECT_EQ(store->kindOf("playerName"), ValueKind::Text);

  EXPECT_FALSE(store->hasKey("coins"));
  EXPECT_EQ(store->getInt("coins"), 0);
  EXPECT_EQ(store->getInt("coins", 7), 7);
  EXPECT_EQ(store->getFloat("coins"), 0.0f);
  EXPECT_EQ(store->getString("coins"), "");
  EXPECT_EQ(store->getString("playerName2", "USER"), "USER");
  EXPECT_EQ(store->kindOf("coins"), std::nullopt);
  EXPECT_EQ(store->find("coins"), nullptr);
  // Keys are case-sensitive.
  EXPECT_FALSE(store->hasKey("gems"));
}

TEST(Store, AValueOfAnotherKindReadsAsTheDefault) {
  auto store = Store::inMemory();
  store->setInt("i", 5);
  store->setFloat("f", 1.5f);
  store->setString("s", "7");

  EXPECT_EQ(store->getFloat("i"), 0.0f);
  EXPECT_EQ(store->getString("i", "d"), "d");
  EXPECT_EQ(store->getInt("f"), 0);
  EXPECT_EQ(store->getString("f"), "");
  EXPECT_EQ(store->getInt("s", -1), -1);
  EXPECT_EQ(store->getFloat("s", 9.0f), 9.0f);

  // Writing another kind replaces the value and its kind.
  store->setString("i", "now text");
  EXPECT_EQ(store->kindOf("i"), ValueKind::Text);
  EXPECT_EQ(store->getInt("i"), 0);
}

TEST(Store, OnlyRealChangesAreUnflushed) {
  auto store = Store::inMemory();
  store->setInt("a", 1);
  store->setFloat("b", 0.0f);
  store->setString("c", "x");
  EXPECT_EQ(store->unflushedCount(), 3u);
  ASSERT_TRUE(store->flush());
  EXPECT_EQ(store->unflushedCount(), 0u);

  store->setInt("a", 1);
  store->setFloat("b", 0.0f);
  store->setString("c", "x");
  store->deleteKey("never-there");
  EXPECT_EQ(store->unflushedCount(), 0u);

  // Floats compare by their bits: -0 is a change from +0, NaN is no change from itself.
  store->setFloat("b", -0.0f);
  EXPECT_EQ(store->unflushedCount(), 1u);
  EXPECT_EQ(bits(store->getFloat("b")), bits(-0.0f));
  store->setFloat("n", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(store->flush());
  store->setFloat("n", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store->unflushedCount(), 0u);

  // The same number under another kind is a change.
  store->setFloat("a", 1.0f);
  EXPECT_EQ(store->unflushedCount(), 1u);
}

TEST(Store, DeletesAreChangesAndAllIsSortedByKey) {
  auto store = Store::inMemory();
  store->setInt("b", 2);
  store->setInt("a", 1);
  store->setInt("C", 3);
  ASSERT_TRUE(store->flush());

  store->deleteKey("a");
  EXPECT_FALSE(store->hasKey("a"));
  EXPECT_EQ(store->unflushedCount(), 1u);

  std::vector<std::string> keys;
  for (const auto& [key, value] : store->all()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"C", "b"}));

  store->deleteAll();
  EXPECT_TRUE(store->all().empty());
  EXPECT_EQ(store->unflushedCount(), 3u);  // a, b and C all differ from the last flush
}

// Readers that look every frame skip their lookups while the change count stands still:
// every change of contents must move it, and nothing else may need to.
TEST(Store, EveryChangeOfContentsMovesTheChangeCount) {
  auto store = Store::inMemory();
  store->setInt("a", 1);
  store->setFloat("b", 0.0f);
  store->setString("c", "x");
  ASSERT_TRUE(store->flush());
  const struct {
    const char* what;
    std::function<void(Store&)> act;
    bool changes;
  } cases[] = {
      {"the same int", [](Store& s) { s.setInt("a", 1); }, false},
      {"another int", [](Store& s) { s.setInt("a", 2); }, true},
      {"the same number as a float", [](Store& s) { s.setFloat("a", 2.0f); }, true},
      {"-0 over +0", [](Store& s) { s.setFloat("b", -0.0f); }, true},
      {"the same text", [](Store& s) { s.setString("c", "x"); }, false},
      {"another text", [](Store& s) { s.setString("c", "y"); }, true},
      {"a new key", [](Store& s) { s.setInt("d", 0); }, true},
      {"a delete", [](Store& s) { s.deleteKey("d"); }, true},
      {"a delete of a missing key", [](Store& s) { s.deleteKey("d"); }, false},
      {"a flush", [](Store& s) { ASSERT_TRUE(s.flush()); }, false},
      {"reads", [](Store& s) { (void)s.getInt("a"); (void)s.hasKey("zz"); }, false},
      {"an empty key", [](Store& s) { s.setInt("", 5); }, false},
      {"deleting everything", [](Store& s) { s.deleteAll(); }, true},
      {"deleting everything again", [](Store& s) { s.deleteAll(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = store->changeCount();
    c.act(*store);
    EXPECT_EQ(store->changeCount() != before, c.changes);
  }
}

TEST(Store, TickFlushesOnceTheOldestChangeIsASecondOld) {
  auto store = Store::inMemory();
  store->tick(10.0);
  store->setInt("a", 1);  // made after the tick at 10.0
  store->tick(10.5);
  store->setInt("b", 2);  // does not restart the wait
  store->tick(10.99);
  EXPECT_EQ(store->unflushedCount(), 2u);
  store->tick(11.0);
  EXPECT_EQ(store->unflushedCount(), 0u);

  // A change made while no tick ran for long is flushed at the next tick.
  store->setInt("c", 3);
  store->tick(25.0);
  EXPECT_EQ(store->unflushedCount(), 0u);
}

TEST(Store, ARequestedFlushHappensAtTheNextTick) {
  auto store = Store::inMemory();
  store->tick(0.0);
  store->setInt("Gems", 60);
  store->requestFlush();
  EXPECT_EQ(store->unflushedCount(), 1u);  // not before the tick
  store->tick(0.016);
  EXPECT_EQ(store->unflushedCount(), 0u);

  // A request with nothing to write is used up, not kept for a later change.
  store->requestFlush();
  store->tick(0.032);
  store->setInt("Gems", 70);
  store->tick(0.048);
  EXPECT_EQ(store->unflushedCount(), 1u);
}

TEST(Store, AnInMemoryStoreHasNoFile) {
  auto store = Store::inMemory();
  EXPECT_TRUE(store->filePath().empty());
  store->setInt("a", 1);
  EXPECT_TRUE(store->flush());
}

}  // namespace
