// The social network over its HTTP API (the settings' "social.apiBase"): log-in with the
// settings' token or through the browser with a redirect back to a loopback address the
// game listens on, log-out, a link post ("me/feed") and a photo post ("me/photos", a
// multipart form with "image" and "message"). The token stays in memory: it is never
// logged or stored in the save.
#pragma once
#include <functional>
#include <string>

#include "services/curl_transfers.h"

namespace gf {

inline constexpr const char* kShareTitle = "Amazing Games";
inline constexpr const char* kShareDescription = "Check these super Games i love them";
inline constexpr const char* kPhotoMessage = "Write description here";
inline constexpr double kBrowserLoginSeconds = 300;  // the loopback waits this long for the browser

struct FormList;

using SocialDone = std::function<void(bool ok, const std::string& why)>;
// Hands an address to the browser; false when none could be opened.
using BrowserOpener = std::function<bool(const std::string& address)>;

class SocialClient {
 public:
  SocialClient() = default;
  ~SocialClient();
  SocialClient(const SocialClient&) = delete;
  SocialClient& operator=(const SocialClient&) = delete;

  void configure(std::string apiBase, std::string settingsToken, std::string loginAddress);
  [[nodiscard]] bool loggedIn() const { return !token_.empty(); }
  [[nodiscard]] bool waitingForBrowser() const { return listener_ >= 0; }
  // Logs in: the settings' token at once, else the browser's log-in page with a
  // loopback redirect ("redirect_uri"); the token arrives at the next polls. False when
  // neither is possible (logged).
  bool logIn(const BrowserOpener& open);
  void logOut();
  // Posts a link with the title and description; `done` reports at a later poll.
  void shareLink(CurlTransfers& transfers, const std::string& link, const std::string& picture, SocialDone done);
  // Posts a PNG as "image" (file name "ScreenShot.png") with "message".
  void postPhoto(CurlTransfers& transfers, const std::string& png, SocialDone done);
  // Moves the browser log-in on (accepts the redirect without blocking).
  void poll();
  // A share asked for while logged out (`Share()` notes it and posts nothing).
  bool shareWanted = false;
  // Called each time a log-in succeeds (the quests count it).
  std::function<void()> onLoggedIn;

 private:
  void post(CurlTransfers& transfers, const std::string& path, const FormList& form, SocialDone done);
  void stopListening();
  std::string apiBase_, settingsToken_, loginAddress_, token_;
  int listener_ = -1;
  int client_ = -1;
  std::string request_;
  double listenStarted_ = 0;
};

}  // namespace gf
