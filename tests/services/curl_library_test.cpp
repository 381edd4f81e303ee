// libcurl is loaded by the first transfer, not when the program starts: a game that
// starts into the aquarium without an outside server never loads it, and the first
// transfer loads it and runs as before.
#include <gtest/gtest.h>
#include <curl/curl.h>

#include "engine/clock.h"
#include "game/assembly.h"
#include "services/curl_transfers.h"
#include "tests/support/loaded_library.h"
#include "tests/support/local_server.h"
#include "tests/support/run_frames.h"
#include "tests/support/scratch_save.h"

namespace {

bool curlLoaded() { return testsupport::libraryMapped("libcurl.so.4"); }

TEST(CurlLibraryTest, TheFirstTransferLoadsLibcurlAndNothingBefore) {
  if (curlLoaded()) GTEST_SKIP() << "an earlier test in this process made a transfer";
  testsupport::ScratchSave save{"gf-curl"};
  eng::ManualWallClock clock{1'700'000'000'000'000};
  gf::GameConfig config;
  config.saveDir = save.dir();
  config.wallClock = &clock;
  std::string why;
  auto game = gf::createGame(config, &why);
  ASSERT_NE(game, nullptr) << why;
  ASSERT_TRUE(game->launch(gf::kFishScene));
  testsupport::runFrames(*game, clock, 2);
  EXPECT_FALSE(curlLoaded()) << "the aquarium's start loaded libcurl without a transfer";

  gf::CurlTransfers transfers;
  transfers.poll();
  EXPECT_FALSE(curlLoaded());
  CURL* easy = curl_easy_init();
  ASSERT_NE(easy, nullptr);
  EXPECT_TRUE(curlLoaded());
  const std::string url = "http://127.0.0.1:" + std::to_string(testsupport::closedLocalPort()) + "/";
  EXPECT_EQ(curl_easy_setopt(easy, CURLOPT_URL, url.c_str()), CURLE_OK);        // a pointer
  EXPECT_EQ(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 2000L), CURLE_OK);  // a long
  bool done = false;
  gf::TransferResult result;
  transfers.start(easy, [&](const gf::TransferResult& r) {
    done = true;
    result = r;
  });
  for (int i = 0; i < 400 && !done; ++i) {
    transfers.poll();
    ::usleep(5000);
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(result.code, CURLE_COULDNT_CONNECT) << result.error;
  game->quit();
}

}  // namespace
