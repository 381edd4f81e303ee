// The game's settings file, "settings.json" in the save folder: where the outside
// services are (remote configuration, pages, social API, mail server and account, the
// connectivity probe, the other advert networks). Every field is optional; nothing is
// built in, so a game with no file reaches no server at all. Secrets may also come from
// the environment (GLIMMERFIN_MAIL_PASSWORD, GLIMMERFIN_SOCIAL_TOKEN) and are never
// logged, stored in the save or shown.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gf {

inline constexpr const char* kSettingsFileName = "settings.json";
inline constexpr int kMailPort = 587;

struct MailSettings {
  std::string server;    // host name of the SMTP server (port 587, STARTTLS required)
  int port = kMailPort;  // for a local test server only; the game's mail goes to 587
  std::string account;   // sends and receives the feedback
  std::string password;  // secret
  std::string caFile;    // extra trusted certificate authority (PEM); empty: the system's
};

struct SocialSettings {
  std::string apiBase;   // the social API's base address ("https://graph.example/v1/")
  std::string token;     // an access token; secret
  std::string loginAddress;  // the browser log-in page; the game adds its loopback redirect
};

struct AdNetworkSettings {
  std::string video;      // the video network's address; empty: unavailable
  std::string mediation;  // the mediation network's address; empty: unavailable
  std::string listed;     // the listed network's address (never shown)
};

struct Settings {
  std::string remoteConfig;  // a file path or an http(s) address; empty: defaults only
  std::string storePage;     // this game's page in the store
  std::string privacyPage;
  std::string termsPage;
  std::string makerPage;     // the maker's page of games
  std::string probeAddress;  // "tcp://host:port" or an http(s) address for a HEAD
  bool online = true;        // false: the game acts as with no network at all
  int memoryMegabytes = 0;   // 0: the system's memory; a figure tests the low-memory rule
  AdNetworkSettings adNetworks;
  SocialSettings social;
  MailSettings mail;
};

struct SettingsLoad {
  Settings settings;
  std::vector<std::string> errors;  // each names the file and the place; none: all good
  bool found = false;               // the file exists
};

// Reads `file`. A missing file gives the defaults; a malformed one gives the defaults
// for what could not be read, with one error per fault. Environment secrets fill the
// password and token the file leaves empty.
[[nodiscard]] SettingsLoad loadSettings(const std::filesystem::path& file);

}  // namespace gf
