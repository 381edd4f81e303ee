// The connectivity probe against local servers: one that answers, a closed port and one
// that accepts and never answers, over a TCP connect and an HTTP HEAD.
#include <gtest/gtest.h>

#include "services/connectivity_probe.h"
#include "tests/services/network_fixture.h"

namespace {

// Runs the connectivity probe over real local sockets. check() starts one probe, then polls until
// its callback has delivered an answer, with tick() moving the probe and its transfers forward
// during the wait. Tests change the probe's time-out and round-trip limit directly; the fixture is
// new for each test, so such changes do not carry over.
class ProbeTest : public nettest::NetworkTest {
 protected:
  void tick() override { probe_.poll(transfers_); }
  struct Answer {
    // Tells "answered: unavailable" apart from "no answer yet", which would otherwise look the
    // same.
    bool given = false;
    bool available = false;
    int pingMs = 0;
  };
  Answer check(const std::string& address) {
    Answer a;
    probe_.CheckInternetConnection(address, transfers_, [&](bool available, int pingMs) {
      a = {true, available, pingMs};
    });
    EXPECT_TRUE(pollUntil([&] { return a.given; }));
    return a;
  }
  gf::InternetConnectivity probe_;
};

TEST_F(ProbeTest, AnAnsweringServerIsAvailableWithItsRoundTrip) {
  auto server = httpServer();
  ASSERT_GT(server->port(), 0);
  for (const std::string scheme : {"tcp", "http"}) {
    SCOPED_TRACE(scheme);
    const Answer a = check(server->address(scheme, scheme == "tcp" ? "" : "/ping"));
    EXPECT_TRUE(a.available);
    EXPECT_GE(a.pingMs, 0);
    EXPECT_LT(a.pingMs, probe_.ping);
  }
  ASSERT_FALSE(requests().empty());
  // The tcp round makes no HTTP request, so the last recorded one comes from the http round.
  EXPECT_EQ(requests().back()["method"], "HEAD");
}

TEST_F(ProbeTest, ClosedPortsSilentServersAndMissingAddressesAreUnavailable) {
  auto silent = silentServer();
  ASSERT_GT(silent->port(), 0);
  const std::string closed = "127.0.0.1:" + std::to_string(testsupport::closedLocalPort());
  // Short, so that the silent server's row ends soon; each check may take at most 0.6 + 1.0 = 1.6
  // seconds.
  probe_.timeOut = 0.6f;
  struct Case {
    std::string address;
    bool available;
  };
  // An empty address and an unknown scheme must still reach the callback with false; a caller
  // waiting for an answer would otherwise hang.
  const Case cases[] = {
      {"tcp://" + closed, false},
      {"http://" + closed + "/", false},
      {silent->address("http"), false},  // connects, then no answer within the time-out
      {silent->address("tcp", ""), true},  // a TCP connect is all the tcp probe asks
      {"", false},
      {"ftp://127.0.0.1/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const auto before = std::chrono::steady_clock::now();
    const Answer a = check(c.address);
    EXPECT_EQ(a.available, c.available);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_LT(took, probe_.timeOut + 1.0) << "the time-out is elapsed time";
  }
}

TEST_F(ProbeTest, ARoundTripOverTheLimitIsUnavailable) {
  auto server = httpServer({{"/slow", {{"status", 200}, {"delay", 0.3}}}});
  ASSERT_GT(server->port(), 0);
  // The server waits 0.3 seconds, about 300 ms. That is over a limit of 100 and under 5000, so the
  // same reply is first unavailable and then available.
  probe_.ping = 100;
  EXPECT_FALSE(check(server->address("http", "/slow")).available);
  probe_.ping = 5000;
  EXPECT_TRUE(check(server->address("http", "/slow")).available);
}

TEST_F(ProbeTest, TwoCallersOfOneCheckGetTheSameAnswer) {
  auto server = httpServer();
  int answers = 0;
  // The second call comes before any polling, while the first check is still pending. It joins
  // that check: two callbacks run, but the server sees one request.
  for (int i = 0; i < 2; ++i)
    probe_.CheckInternetConnection(server->address("http"), transfers_, [&](bool available, int) {
      EXPECT_TRUE(available);
      ++answers;
    });
  EXPECT_TRUE(pollUntil([&] { return answers == 2; }));
  EXPECT_EQ(requests().size(), 1u);
}

}  // namespace
