// Feedback mail against a local SMTP server with STARTTLS and a test certificate
// authority: sent when all is right; refused for a wrong password, an untrusted
// certificate or a server without STARTTLS; the form's toasts; the password never logged.
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "services/feedback_mail.h"
#include "services/services_process.h"
#include "tests/services/network_fixture.h"
#include "ui/toast.h"

namespace {

// Sends feedback mail to a local SMTP server process and reads back what that server accepted.
// MailTest calls the sending function directly with settings that work, then spoils one thing at a
// time. FeedbackFormTest puts the form's component in a small world and checks what the player
// sees. Server and tests share the folder dir_, which holds the certificates and the list of
// received mails.
constexpr const char* kUser = "feedback@glimmerfin.test";
// Given to the server as the password to accept, and later searched for in the log, so it has to
// be a text that would not turn up there by chance.
constexpr const char* kPassword = "s3cret-Pa55";

class MailTest : public nettest::NetworkTest {
 protected:
  // The mode decides whether the server offers STARTTLS ("starttls") or not ("plain"); user and
  // password are the login it accepts.
  std::unique_ptr<testsupport::LocalServer> smtpServer(const char* mode) {
    return std::make_unique<testsupport::LocalServer>(
        nettest::kServers + "smtp_server.py", std::vector<std::string>{dir_.string(), mode, kUser, kPassword});
  }
  gf::MailSettings settings(int port) const {
    gf::MailSettings s;
    s.server = "127.0.0.1";
    s.port = port;
    s.account = kUser;
    s.password = kPassword;
    // The test authority has to be named explicitly, because the system's own list does not know
    // it.
    s.caFile = (dir_ / "ca.pem").string();
    return s;
  }
  struct Result {
    bool done = false;
    bool sent = false;
    std::string why;
  };
  // Uses the account as both sender and recipient, then polls until the callback has reported. The
  // result keeps the reason as well, so a failed send can be explained.
  Result send(const gf::MailSettings& s, const std::string& body = "The clownfish is lovely") {
    Result r;
    gf::sendMail(transfers_, s, {s.account, s.account, gf::kFeedbackSubject, body},
                 [&](bool sent, const std::string& why) { r = {true, sent, why}; });
    EXPECT_TRUE(pollUntil([&] { return r.done; }, 20));
    return r;
  }
  // One JSON object per line. If no mail has arrived and the file does not exist, the stream fails
  // to open and the list is simply empty.
  std::vector<nlohmann::json> mails() const {
    std::vector<nlohmann::json> all;
    std::ifstream in(dir_ / "mail.jsonl");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) all.push_back(nlohmann::json::parse(line));
    return all;
  }
};

TEST_F(MailTest, FeedbackIsSentOverStartTlsToTheFeedbackAccount) {
  auto server = smtpServer("starttls");
  ASSERT_GT(server->port(), 0);
  const Result r = send(settings(server->port()), "Line one\nLine two");
  EXPECT_TRUE(r.sent) << r.why;
  const auto all = mails();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]["from"], kUser);
  EXPECT_EQ(all[0]["to"][0], kUser);
  const std::string content = all[0]["content"];
  EXPECT_NE(content.find("Subject: Glimmerfin Game"), std::string::npos);
  // The line feed typed by the player must arrive as the CR LF that mail requires.
  EXPECT_NE(content.find("Line one\r\nLine two"), std::string::npos);
}

TEST_F(MailTest, AWrongPasswordAnUntrustedCertificateOrNoStartTlsIsRefused) {
  auto tls = smtpServer("starttls");
  ASSERT_GT(tls->port(), 0);
  struct Case {
    const char* name;
    std::function<void(gf::MailSettings&)> change;
  };
  // Each row changes one setting of a working set, so a refusal can only come from that change.
  // Clearing caFile leaves only the system's authorities, which did not issue the test
  // certificate.
  const Case cases[] = {
      {"wrong password", [](gf::MailSettings& s) { s.password = "wrong"; }},
      {"untrusted certificate", [this](gf::MailSettings& s) { s.caFile = (dir_ / "other_ca.pem").string(); }},
      {"the system's authorities only", [](gf::MailSettings& s) { s.caFile.clear(); }},
      {"no password set", [](gf::MailSettings& s) { s.password.clear(); }},
      {"nobody listening", [](gf::MailSettings& s) { s.port = testsupport::closedLocalPort(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gf::MailSettings s = settings(tls->port());
    c.change(s);
    const Result r = send(s);
    EXPECT_FALSE(r.sent);
    // A refusal must also carry a reason, not just a false.
    EXPECT_FALSE(r.why.empty());
  }
  EXPECT_TRUE(mails().empty());
}

TEST_F(MailTest, AServerWithoutStartTlsIsRefused) {
  auto plain = smtpServer("plain");
  ASSERT_GT(plain->port(), 0);
  // Password and authority are right here; the missing STARTTLS alone must stop the mail before it
  // is handed over.
  const Result r = send(settings(plain->port()));
  EXPECT_FALSE(r.sent);
  EXPECT_TRUE(mails().empty()) << "nothing goes over a connection without TLS";
}

// The form in a world: the toasts, the cleared field, the password kept out of the log.
class FeedbackFormTest : public MailTest {
 protected:
  void SetUp() override {
    MailTest::SetUp();
    // An empty scene gives the form a place to live; the load is deferred, so it has to be flushed
    // before objects are created.
    world_.scenes().add("room", [](eng::World&) {});
    world_.loadScene("room");
    world_.flushDeferred();
    eng::GameObject* form = world_.create("Feedback");
    // Kept inactive while its references are set, so that a test can store a player name first and
    // then activate a fully wired form.
    form->setActive(false);
    mail_ = form->add<gf::FeedbackMail>();
    eng::GameObject* input = world_.create("Input", form);
    input_ = input->add<eng::InputField>();
    mail_->inputFieldRef = input->ref();
    eng::GameObject* name = world_.create("Name", form);
    name_ = name->add<eng::Text>();
    mail_->userName = name->ref();
  }
  // The form sends through the world's own transfers, not the fixture's transfers_, so those are
  // the ones to move forward during a wait.
  void tick() override { gf::services(world_).transfers->poll(); }
  bool sendFromForm() {
    // Waits for the list of toasts to grow. Looking only at the last toast could mistake an
    // earlier one for this answer. True means that an answer came, whether the mail was sent or
    // refused.
    const std::size_t before = world_.context<gf::ToastLog>().shown.size();
    mail_->SendEmail();
    return pollUntil([&] { return world_.context<gf::ToastLog>().shown.size() > before; }, 20);
  }

  eng::ManualWallClock clock_{0};
  std::unique_ptr<eng::Store> store_ = eng::Store::inMemory();
  // Declared after the clock and the store because it is given pointers to both and must be
  // destroyed before them.
  eng::World world_{eng::WorldConfig{1, &clock_, store_.get()}};
  gf::FeedbackMail* mail_ = nullptr;
  eng::InputField* input_ = nullptr;
  eng::Text* name_ = nullptr;
};

TEST_F(FeedbackFormTest, TheFormShowsTheNameAndAnswersWithAToast) {
  auto server = smtpServer("starttls");
  ASSERT_GT(server->port(), 0);
  // Set before the form becomes active, since that is when the name is copied into the text.
  store_->setString("playerName", "Mira");
  mail_->gameObject().setActive(true);
  EXPECT_EQ(name_->text, "Mira");

  gf::services(world_).settings.mail = settings(server->port());
  // The input field is still empty here. The settings are already valid, so only the empty text
  // can be what holds the mail back.
  mail_->SendEmail();
  EXPECT_TRUE(world_.context<gf::ToastLog>().shown.empty()) << "empty feedback: nothing, not even a toast";

  // Covers both sends below, so the log is searched after a successful login and after a refused
  // one.
  eng::LogCapture log;
  input_->text = "More fish please";
  ASSERT_TRUE(sendFromForm());
  EXPECT_EQ(world_.context<gf::ToastLog>().last(), "Thanks for your feedback..");
  EXPECT_EQ(input_->text, "") << "a sent text is cleared";
  ASSERT_EQ(mails().size(), 1u);
  EXPECT_EQ(std::string(mails()[0]["content"]).find("Mira"), std::string::npos) << "the name is not sent";

  // Changed in the running services: the next send has to pick up the current settings.
  gf::services(world_).settings.mail.password = "wrong";
  input_->text = "Again";
  ASSERT_TRUE(sendFromForm());
  EXPECT_EQ(world_.context<gf::ToastLog>().last(), "Service Not Available, Try Late");
  // Keeping the text lets the player try again without retyping it.
  EXPECT_EQ(input_->text, "Again") << "an unsent text stays";
  EXPECT_FALSE(log.contains(kPassword));
  EXPECT_FALSE(log.contains("wrong"));
}

}  // namespace
