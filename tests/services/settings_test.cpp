// The settings file: read in full, checked with errors naming the file and the place,
// defaults where it cannot be read, secrets from the environment.
#include <gtest/gtest.h>

#include <cstdlib>

#include "services/settings.h"
#include "tests/services/network_fixture.h"

namespace {

// Writes a settings file into the scratch folder, loads it and checks the three parts of the
// result: whether a file was found, the list of errors and the settings themselves. A fault in one
// field leaves the other fields readable, whereas text that does not parse, or a top level that is
// not an object, yields no values from the file.
class SettingsTest : public nettest::NetworkTest {
 protected:
  std::filesystem::path file() const { return dir_ / gf::kSettingsFileName; }
};

TEST_F(SettingsTest, AFullFileIsRead) {
  writeFile(file(), R"({
    "remoteConfig": "https://config.example.test/glimmerfin.json",
    "storePage": "https://store.example.test/glimmerfin",
    "privacyPage": "https://maker.example.test/privacy",
    "termsPage": "https://maker.example.test/terms",
    "makerPage": "https://store.example.test/maker",
    "probeAddress": "tcp://127.0.0.1:9",
    "online": false,
    "memoryMegabytes": 1024,
    "adNetworks": {"video": "http://127.0.0.1:1/video"},
    "social": {"apiBase": "http://127.0.0.1:1/api/", "token": "abc"},
    "mail": {"server": "mail.example.test", "account": "fish@example.test", "password": "pw", "port": 2587}
  })");
  const gf::SettingsLoad load = gf::loadSettings(file());
  EXPECT_TRUE(load.found);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(load.errors.empty()) << load.errors.front();
  const gf::Settings& s = load.settings;
  EXPECT_EQ(s.privacyPage, "https://maker.example.test/privacy");
  EXPECT_FALSE(s.online);
  EXPECT_EQ(s.memoryMegabytes, 1024);
  EXPECT_EQ(s.adNetworks.video, "http://127.0.0.1:1/video");
  EXPECT_EQ(s.social.token, "abc");
  EXPECT_EQ(s.mail.port, 2587);
  EXPECT_EQ(s.mail.password, "pw");
}

TEST_F(SettingsTest, EachFaultIsNamedWithTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* place;  // in the error
    const char* kept;   // a field that still reads
  };
  const Case cases[] = {
      {"{\n  \"storePage\": \"s\",\n  \"privacyPage\": }", "line 3, column 18", ""},
      {"{\"storePage\": \"s\",\n \"memoryMegabytes\": 1e400}", "line 2, column 21: number overflow parsing '1e400'", ""},
      {R"({"storePage": "s", "privacyPage": 7})", "at \"privacyPage\": expected a text", "s"},
      {R"({"storePage": "s", "online": "yes"})", "at \"online\": expected true or false", "s"},
      {R"({"storePage": "s", "mail": {"port": 70000}})", "at \"mail.port\": expected a whole number", "s"},
      {R"({"storePage": "s", "mail": []})", "at \"mail\": expected an object", "s"},
      {R"({"storePage": "s", "privacyPgae": "p"})", "at \"privacyPgae\": unknown setting", "s"},
      {R"(["storePage"])", "at \"(top)\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    writeFile(file(), c.text);
    const gf::SettingsLoad load = gf::loadSettings(file());
    // Exactly one error per case: a fault must not set off further ones.
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find(file().string()), std::string::npos) << load.errors[0];
    EXPECT_NE(load.errors[0].find(c.place), std::string::npos) << load.errors[0];
    EXPECT_EQ(load.settings.storePage, c.kept);
    // The default port holds in every case; 70000 is above the highest port, 65535, and is
    // dropped, not clamped or wrapped.
    EXPECT_EQ(load.settings.mail.port, gf::kMailPort);
  }
}

TEST_F(SettingsTest, NoFileMeansNoServerAndSecretsMayComeFromTheEnvironment) {
  ::setenv("GLIMMERFIN_MAIL_PASSWORD", "from-env", 1);
  // The folder is empty, so there is no file to load. The variable is set only around this call,
  // which keeps it out of other tests.
  const gf::SettingsLoad load = gf::loadSettings(file());
  ::unsetenv("GLIMMERFIN_MAIL_PASSWORD");
  EXPECT_FALSE(load.found);
  // A missing file is not a fault; it shows only in found being false, and the password is still
  // taken from the environment.
  EXPECT_TRUE(load.errors.empty());
  EXPECT_TRUE(load.settings.remoteConfig.empty());
  EXPECT_TRUE(load.settings.mail.server.empty());
  EXPECT_TRUE(load.settings.probeAddress.empty());
  EXPECT_EQ(load.settings.mail.password, "from-env");
}

}  // namespace
