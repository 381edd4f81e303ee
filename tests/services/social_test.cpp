// The social client against a local HTTP server: the link post and the photo post as
// the server receives them, a failing server, and the browser log-in's loopback redirect.
#include <gtest/gtest.h>

#include <regex>

#include "services/http_request.h"
#include "services/social_client.h"
#include "tests/services/network_fixture.h"

namespace {

// Runs the social client against a local HTTP server that logs the requests it receives, and lets
// the test play the browser during a log-in. Posts travel through the shared transfers and report
// to a callback, which fills a Result that the test polls for. The client also has to be polled
// itself, which the fixture does on every round of pollUntil.
class SocialTest : public nettest::NetworkTest {
 protected:
  // The log-in test needs both polls: transfers_ moves the test's own request, while the client's
  // side of the redirect is served from here. Without it the page would never be answered.
  void tick() override { social_.poll(); }
  struct Result {
    bool done = false, ok = false;
    std::string why;
  };
  // The callback keeps a reference to r, so r must live until the post has been answered. It sets
  // done on failure too, which lets a test wait for either outcome.
  gf::SocialDone into(Result& r) {
    return [&r](bool ok, const std::string& why) { r = {true, ok, why}; };
  }
  gf::SocialClient social_;
};

TEST_F(SocialTest, ALinkPostAndAPhotoPostReachTheApiAsForms) {
  auto server = httpServer();
  ASSERT_GT(server->port(), 0);
  // The base address has no slash at its end, yet the server must see /v1/me/feed.
  social_.configure(server->address("http", "/v1"), "tok-123", "");
  // The opener answers false, so this log-in can succeed only through the token already
  // configured.
  ASSERT_TRUE(social_.logIn([](const std::string&) { return false; }));
  ASSERT_TRUE(social_.loggedIn());

  Result link, photo;
  social_.shareLink(transfers_, "https://store.example.test/glimmerfin", "https://cdn.example.test/p.png", into(link));
  ASSERT_TRUE(pollUntil([&] { return link.done; }));
  EXPECT_TRUE(link.ok) << link.why;
  // The length is given explicitly: 8 signature bytes and 14 of text make 22. The line ends and
  // the byte above 127 must reach the server unchanged.
  const std::string png("\x89PNG\r\n\x1a\n-picture-bytes", 22);
  social_.postPhoto(transfers_, png, into(photo));
  ASSERT_TRUE(pollUntil([&] { return photo.done; }));
  EXPECT_TRUE(photo.ok) << photo.why;

  const auto got = requests();
  // The first post was waited for before the second began, so the order in the log is fixed.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]["method"], "POST");
  EXPECT_EQ(got[0]["path"], "/v1/me/feed");
  EXPECT_EQ(got[0]["headers"]["authorization"], "Bearer tok-123");
  EXPECT_EQ(got[0]["form"]["link"]["text"], "https://store.example.test/glimmerfin");
  EXPECT_EQ(got[0]["form"]["picture"]["text"], "https://cdn.example.test/p.png");
  EXPECT_EQ(got[0]["form"]["name"]["text"], "Amazing Games");
  EXPECT_EQ(got[0]["form"]["description"]["text"], "Check these super Games i love them");

  EXPECT_EQ(got[1]["path"], "/v1/me/photos");
  EXPECT_EQ(got[1]["form"]["image"]["filename"], "ScreenShot.png");
  EXPECT_EQ(got[1]["form"]["image"]["type"], "image/png");
  // The server logs the file's bytes as Base64, so the 22 bytes appear as 32 characters.
  EXPECT_EQ(got[1]["form"]["image"]["data"], "iVBORw0KGgotcGljdHVyZS1ieXRlcw==");
  EXPECT_EQ(got[1]["form"]["message"]["text"], "Write description here");
}

TEST_F(SocialTest, AFailingOrMissingServerIsReported) {
  auto server = httpServer({{"/v1/me/photos", {{"status", 401}, {"body", "{\"error\": \"bad token\"}"}}}});
  struct Case {
    const char* name;
    std::string base;
  };
  const Case cases[] = {
      {"refused token", server->address("http", "/v1/")},
      {"nobody listening", "http://127.0.0.1:" + std::to_string(testsupport::closedLocalPort()) + "/v1/"},
      {"no address set", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    social_.configure(c.base, "tok", "");
    Result r;
    social_.postPhoto(transfers_, "png", into(r));
    // The callback has to come in all three cases, even when there is no address to send to.
    ASSERT_TRUE(pollUntil([&] { return r.done; }));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.why.empty());
  }
}

TEST_F(SocialTest, TheBrowserLogInComesBackThroughTheLoopbackRedirect) {
  // The empty token forces the log-in through the browser page given as the last argument.
  social_.configure("http://127.0.0.1:1/", "", "https://social.example.test/login?app=glimmerfin");
  std::string opened;
  ASSERT_TRUE(social_.logIn([&](const std::string& address) {
    opened = address;
    return true;
  }));
  EXPECT_FALSE(social_.loggedIn());
  EXPECT_TRUE(social_.waitingForBrowser());
  std::smatch m;
  // The redirect address is percent-encoded inside the login page's query (%3A is a colon, %2F a
  // slash). It is joined with & because the page already has a query, and the captured digits are
  // the port the client listens on.
  ASSERT_TRUE(std::regex_search(opened, m, std::regex(R"(&redirect_uri=http%3A%2F%2F127\.0\.0\.1%3A(\d+)%2Fcallback)")))
      << opened;
  // The browser follows the redirect with the token.
  gf::HttpRequest back;
  // Another parameter comes first, so the token has to be found by its name and not by its
  // position.
  back.url = "http://127.0.0.1:" + m[1].str() + "/callback?state=x&access_token=from-browser";
  bool answered = false;
  std::string page;
  gf::startHttp(transfers_, back, [&](const gf::TransferResult& r) {
    answered = true;
    page = r.body;
  });
  ASSERT_TRUE(pollUntil([&] { return answered; }));
  EXPECT_NE(page.find("Logged in"), std::string::npos);
  EXPECT_TRUE(social_.loggedIn());
  EXPECT_FALSE(social_.waitingForBrowser());
  social_.logOut();
  EXPECT_FALSE(social_.loggedIn());
}

}  // namespace
