// Remote configuration: fetched without blocking, cached, served from the cache or the
// defaults when the server is away or sends nonsense, read from a file.
#include <gtest/gtest.h>

#include <climits>

#include "services/remote_config.h"
#include "tests/services/network_fixture.h"

namespace {

// Feeds the remote configuration from a local HTTP server, a closed port, plain files and literal
// text, and checks both the values and the source they are said to come from. A network test calls
// begin() and then polls the shared transfers until fetching() turns false; only then is the
// outcome of the fetch settled. The cache file lies in the scratch folder, so a second
// configuration object in the same test can play the next run.
class RemoteConfigTest : public nettest::NetworkTest {
 protected:
  std::filesystem::path cache() const { return dir_ / gf::kRemoteConfigCacheName; }
};

TEST_F(RemoteConfigTest, AFetchedConfigurationIsUsedAndCachedForTheNextRun) {
  auto server = httpServer({{"/config.json", {{"status", 200}, {"body", R"({"ReviewGame": true, "pingThreshold": 250})"}}}});
  ASSERT_GT(server->port(), 0);
  gf::RemoteConfig config;
  config.begin(server->address("http", "/config.json"), cache(), transfers_);
  EXPECT_TRUE(config.fetching()) << "begin returns before the answer";
  // Nothing has polled the transfers yet, so the server's true cannot have arrived.
  EXPECT_FALSE(config.getBool(gf::remote::kReviewGame)) << "the defaults serve meanwhile";
  ASSERT_TRUE(pollUntil([&] { return !config.fetching(); }));
  EXPECT_EQ(config.source(), gf::RemoteConfig::Source::Network);
  EXPECT_TRUE(config.getBool(gf::remote::kReviewGame));
  EXPECT_EQ(config.getInt(gf::remote::kPingThreshold), 250);

  // The next run, offline: the cache serves.
  const std::string away = "http://127.0.0.1:" + std::to_string(testsupport::closedLocalPort()) + "/config.json";
  gf::RemoteConfig next;
  next.begin(away, cache(), transfers_);
  // The cache written by the first object is in use straight after begin(), before the fetch has
  // had a chance to fail.
  EXPECT_EQ(next.source(), gf::RemoteConfig::Source::Cache);
  ASSERT_TRUE(pollUntil([&] { return !next.fetching(); }));
  // Read again after the fetch has ended: the failure must not throw away the cached value.
  EXPECT_TRUE(next.getBool(gf::remote::kReviewGame));
}

TEST_F(RemoteConfigTest, ABadAnswerKeepsWhatWasThere) {
  writeFile(cache(), R"({"ping": true})");
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  // Each answer fails for its own reason: the first has a valid body but status 500, the second
  // does not parse, and the third is valid JSON but not an object.
  const Case cases[] = {{"server error", 500, "{}"}, {"not JSON", 200, "<html>"}, {"an array", 200, "[1,2]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto server = httpServer({{"/c", {{"status", c.status}, {"body", c.body}}}});
    gf::RemoteConfig config;
    // Has to exist before begin(), so that a message logged at any point of the fetch is captured.
    eng::LogCapture log;
    config.begin(server->address("http", "/c"), cache(), transfers_);
    ASSERT_TRUE(pollUntil([&] { return !config.fetching(); }));
    EXPECT_TRUE(config.getBool(gf::remote::kPing));
    EXPECT_EQ(config.source(), gf::RemoteConfig::Source::Cache);
    EXPECT_TRUE(log.contains("remote configuration"));
    EXPECT_EQ(readFile(cache()), R"({"ping": true})") << "the cache is not replaced by a bad answer";
  }
}

TEST_F(RemoteConfigTest, AFileIsReadAtOnceAndAMissingOneLeavesTheDefaults) {
  writeFile(dir_ / "remote.json", R"({"link": "https://example.test/game", "PriorityVideo": 2})");
  gf::RemoteConfig config;
  config.begin((dir_ / "remote.json").string(), cache(), transfers_);
  // No polling comes before this check: a file is read within begin() itself.
  EXPECT_EQ(config.source(), gf::RemoteConfig::Source::File);
  EXPECT_EQ(config.getText(gf::remote::kLink), "https://example.test/game");
  EXPECT_EQ(config.getInt(gf::remote::kVideoPriority), 2);

  gf::RemoteConfig none;
  none.begin((dir_ / "missing.json").string(), {}, transfers_);
  EXPECT_EQ(none.source(), gf::RemoteConfig::Source::Defaults);
  EXPECT_FALSE(none.has(gf::remote::kLink));
}

TEST(RemoteConfigValues, ValuesReadLeniently) {
  gf::RemoteConfig config;
  ASSERT_TRUE(config.setFromText(
      R"({"t": true, "one": 1, "text": "true", "zero": 0, "s": "7", "big": 1e12, "neg": -1e12, "bad": "x", "f": 2.9})",
      gf::RemoteConfig::Source::File, "test"));
  EXPECT_TRUE(config.getBool("t"));
  EXPECT_TRUE(config.getBool("one"));
  EXPECT_TRUE(config.getBool("text"));
  EXPECT_FALSE(config.getBool("zero"));
  EXPECT_FALSE(config.getBool("missing"));
  EXPECT_EQ(config.getInt("s"), 7);
  // 1e12 is far above INT_MAX (2147483647 with a 32-bit int), so the result stops at the limit;
  // -1e12 stops at INT_MIN in the same way.
  EXPECT_EQ(config.getInt("big"), INT_MAX) << "saturates, never wraps";
  EXPECT_EQ(config.getInt("neg"), INT_MIN);
  EXPECT_EQ(config.getInt("bad"), 0);
  // The fraction is cut off, not rounded: 2.9 gives 2.
  EXPECT_EQ(config.getInt("f"), 2);
  // Leniency does not extend to texts: the number 1 is not turned into "1" but reads as an empty
  // text.
  EXPECT_EQ(config.getText("one"), "");
}

}  // namespace
