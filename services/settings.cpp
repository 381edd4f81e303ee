// Reading and checking the settings file.
#include "services/settings.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace gf {
namespace {

using nlohmann::json;

// Reads settings one by one and collects errors instead of stopping. A missing or wrong value
// leaves its target untouched, so the default stays and the remaining settings are still read.
class Reader {
 public:
  Reader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

  void text(const json& obj, const std::string& where, const char* key, std::string& out) {
    if (!obj.contains(key)) return;
    const json& v = obj[key];
    if (v.is_string()) out = v.get<std::string>();
    else fault(where + key, "expected a text");
  }
  void flag(const json& obj, const std::string& where, const char* key, bool& out) {
    if (!obj.contains(key)) return;
    const json& v = obj[key];
    if (v.is_boolean()) out = v.get<bool>();
    else fault(where + key, "expected true or false");
  }
  // The range is checked as long long before narrowing to int. A port of 70000 is reported and the
  // old value kept; 587.0 is refused too, as JSON reads it as a fraction and not an integer.
  void number(const json& obj, const std::string& where, const char* key, int& out, int lo, int hi) {
    if (!obj.contains(key)) return;
    const json& v = obj[key];
    if (v.is_number_integer() && v.get<long long>() >= lo && v.get<long long>() <= hi)
      out = v.get<int>();
    else
      fault(where + key, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  // Reports keys the game does not know (a misspelt key would otherwise do nothing).
  void known(const json& obj, const std::string& where, std::initializer_list<const char*> keys) {
    // Only reports: an unknown key doesn't keep the known ones from being read.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool ok = false;
      for (const char* k : keys) ok = ok || it.key() == k;
      if (!ok) fault(where + it.key(), "unknown setting");
    }
  }
  // The object under `key`, or null (with an error when it is not an object).
  const json* section(const json& obj, const char* key) {
    // A missing section is no error, and its settings keep their defaults. The pointer returned
    // points into the document, so it is valid only as long as that lives.
    if (!obj.contains(key)) return nullptr;
    if (obj[key].is_object()) return &obj[key];
    fault(key, "expected an object { ... }");
    return nullptr;
  }
  // The place joins section and key, so a bad port under mail shows as "mail.port" after the file
  // name.
  void fault(const std::string& place, const std::string& what) {
    errors_.push_back(file_ + ": at \"" + place + "\": " + what);
  }

 private:
  std::string file_;
  // Refers to the caller's list, which must outlive the reader.
  std::vector<std::string>& errors_;
};

// The file wins: a variable is looked up only where the file left the value empty. An unset
// variable leaves it empty.
void fillSecretsFromEnvironment(Settings& s) {
  if (s.mail.password.empty())
    if (const char* p = std::getenv("GLIMMERFIN_MAIL_PASSWORD")) s.mail.password = p;
  if (s.social.token.empty())
    if (const char* t = std::getenv("GLIMMERFIN_SOCIAL_TOKEN")) s.social.token = t;
}

}  // namespace

// A missing file isn't an error: found stays false and the defaults come back. Each way out fills
// the secrets first, so they can come from the environment even when the file is absent or broken.
SettingsLoad loadSettings(const std::filesystem::path& file) {
  SettingsLoad load;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    fillSecretsFromEnvironment(load.settings);
    return load;
  }
  // Set before parsing, so a file that exists but can't be parsed counts as found and comes back
  // with an error.
  load.found = true;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const std::string name = file.string();
  json doc;
  // Not json::parse: a number beyond a double (1e400) throws past its parse_error.
  if (std::string error; !eng::parseJsonText(text, &doc, &error)) {
    load.errors.push_back(name + ": " + error);
    fillSecretsFromEnvironment(load.settings);
    return load;
  }
  Reader r(name, load.errors);
  Settings& s = load.settings;
  if (!doc.is_object()) {
    r.fault("(top)", "expected an object { ... }");
    fillSecretsFromEnvironment(s);
    return load;
  }
  // These names must be kept in step with the reads below. A setting that is read but not listed
  // would still load, yet be reported as unknown.
  r.known(doc, "", {"remoteConfig", "storePage", "privacyPage", "termsPage", "makerPage", "probeAddress", "online",
                    "memoryMegabytes", "adNetworks", "social", "mail"});
  r.text(doc, "", "remoteConfig", s.remoteConfig);
  r.text(doc, "", "storePage", s.storePage);
  r.text(doc, "", "privacyPage", s.privacyPage);
  r.text(doc, "", "termsPage", s.termsPage);
  r.text(doc, "", "makerPage", s.makerPage);
  r.text(doc, "", "probeAddress", s.probeAddress);
  r.flag(doc, "", "online", s.online);
  // 0 is allowed because installServices takes it as a request to measure the memory. The upper
  // bound is 16777216 MB.
  r.number(doc, "", "memoryMegabytes", s.memoryMegabytes, 0, 1 << 24);
  if (const json* ads = r.section(doc, "adNetworks")) {
    r.known(*ads, "adNetworks.", {"video", "mediation", "listed"});
    r.text(*ads, "adNetworks.", "video", s.adNetworks.video);
    r.text(*ads, "adNetworks.", "mediation", s.adNetworks.mediation);
    r.text(*ads, "adNetworks.", "listed", s.adNetworks.listed);
  }
  if (const json* social = r.section(doc, "social")) {
    r.known(*social, "social.", {"apiBase", "token", "loginAddress"});
    r.text(*social, "social.", "apiBase", s.social.apiBase);
    r.text(*social, "social.", "token", s.social.token);
    r.text(*social, "social.", "loginAddress", s.social.loginAddress);
  }
  if (const json* mail = r.section(doc, "mail")) {
    r.known(*mail, "mail.", {"server", "port", "account", "password", "caFile"});
    r.text(*mail, "mail.", "server", s.mail.server);
    // 0 is refused here, unlike for the memory figure, because a usable TCP port starts at 1.
    r.number(*mail, "mail.", "port", s.mail.port, 1, 65535);
    r.text(*mail, "mail.", "account", s.mail.account);
    r.text(*mail, "mail.", "password", s.mail.password);
    r.text(*mail, "mail.", "caFile", s.mail.caFile);
  }
  // Runs after the mail and social sections, since it fills only what they left empty.
  fillSecretsFromEnvironment(s);
  return load;
}

}  // namespace gf
