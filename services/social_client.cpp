// Social posts over HTTP and the browser log-in's loopback listener.
#include "services/social_client.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "engine/log.h"
#include "services/http_request.h"

namespace gf {

struct FormList {
  std::vector<FormField> fields;
};

namespace {

double nowSeconds() { return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count(); }

// Leaves letters, digits and - _ . ~ as they are and turns each other byte into % and two hex
// digits, so "1:5/c" becomes "1%3A5%2Fc".
std::string escape(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

// The value of `name` in the query of a request line "GET /callback?a=b&c=d HTTP/1.1".
std::string queryValue(const std::string& requestLine, const std::string& name) {
  const auto q = requestLine.find('?');
  if (q == std::string::npos) return {};
  const auto end = requestLine.find(' ', q);
  // For "GET /callback?a=b&c=d HTTP/1.1" this keeps "a=b&c=d"; asking for "c" skips the pair "a=b"
  // and returns "d".
  const std::string query = requestLine.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
  std::size_t at = 0;
  while (at <= query.size()) {
    const auto amp = query.find('&', at);
    const std::string pair = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
    // The match must start the pair, so a search for "token" does not pick up "access_token=...".
    if (pair.rfind(name + "=", 0) == 0) return pair.substr(name.size() + 1);
    if (amp == std::string::npos) break;
    at = amp + 1;
  }
  return {};
}

}  // namespace

SocialClient::~SocialClient() { stopListening(); }

void SocialClient::configure(std::string apiBase, std::string settingsToken, std::string loginAddress) {
  apiBase_ = std::move(apiBase);
  // Paths such as "me/feed" are appended directly, so the base must end in a slash; an empty base
  // stays empty because the posts test for that.
  if (!apiBase_.empty() && apiBase_.back() != '/') apiBase_ += '/';
  settingsToken_ = std::move(settingsToken);
  loginAddress_ = std::move(loginAddress);
}

bool SocialClient::logIn(const BrowserOpener& open) {
  if (!settingsToken_.empty()) {
    token_ = settingsToken_;
    eng::logInfo("social", "logged in with the settings' token");
    if (onLoggedIn) onLoggedIn();
    return true;
  }
  if (loginAddress_.empty()) {
    eng::logWarn("social", "no token and no log-in page in the settings; cannot log in");
    return false;
  }
  // Drops an earlier wait first, or its descriptors would be overwritten and leak.
  stopListening();
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // The port stays 0, so the system picks a free one at bind, and getsockname then writes it back
  // into `a` for the redirect address.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    eng::logWarn("social", "cannot listen on a loopback port for the browser log-in");
    stopListening();
    return false;
  }
  const std::string redirect = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/callback";
  // A page address that already has a query takes the redirect as a further parameter; otherwise
  // '?' starts one.
  const char join = loginAddress_.find('?') == std::string::npos ? '?' : '&';
  listenStarted_ = nowSeconds();
  if (!open(loginAddress_ + join + "redirect_uri=" + escape(redirect))) {
    eng::logWarn("social", "the browser could not be opened for the log-in");
    stopListening();
    return false;
  }
  eng::logInfo("social", "waiting for the browser log-in on " + redirect);
  return true;
}

void SocialClient::logOut() {
  token_.clear();
  // Without this a redirect arriving after the log-out would log the player in again.
  stopListening();
  eng::logInfo("social", "logged out");
}

// Can be called in any state: descriptors of -1 are skipped, and the reset to -1 makes a second
// call close nothing and waitingForBrowser() false.
void SocialClient::stopListening() {
  if (client_ >= 0) ::close(client_);
  if (listener_ >= 0) ::close(listener_);
  client_ = listener_ = -1;
  request_.clear();
}

void SocialClient::poll() {
  if (listener_ < 0) return;
  if (nowSeconds() - listenStarted_ > kBrowserLoginSeconds) {
    eng::logWarn("social", "the browser log-in did not come back in time");
    stopListening();
    return;
  }
  if (client_ < 0) {
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client_ < 0) return;
  }
  char buf[2048];
  // A negative result, as when no data has come yet, falls through: the test for the end of the
  // headers then ends this poll and the next one tries again.
  const ssize_t n = ::recv(client_, buf, sizeof buf, 0);
  if (n > 0) request_.append(buf, static_cast<std::size_t>(n));
  if (n == 0 || request_.size() > 16384) {  // closed early or nonsense: wait for another
    ::close(client_);
    client_ = -1;
    request_.clear();
    return;
  }
  if (request_.find("\r\n\r\n") == std::string::npos) return;
  const std::string line = request_.substr(0, request_.find("\r\n"));
  std::string token = queryValue(line, "access_token");
  if (token.empty()) token = queryValue(line, "token");
  const std::string page = token.empty() ? "Log-in failed. You can close this page."
                                         : "Logged in. You can go back to Glimmerfin.";
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                            std::to_string(page.size()) + "\r\n\r\n" + page;
  [[maybe_unused]] const ssize_t sent = ::send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
  stopListening();
  if (token.empty()) {
    eng::logWarn("social", "the browser log-in came back without a token");
    return;
  }
  // Set before the callback, so that loggedIn() is already true when it runs.
  token_ = token;
  eng::logInfo("social", "logged in through the browser");
  if (onLoggedIn) onLoggedIn();
}

void SocialClient::post(CurlTransfers& transfers, const std::string& path, const FormList& form, SocialDone done) {
  HttpRequest request;
  request.url = apiBase_ + path;
  request.method = "POST";
  request.headers.push_back("Authorization: Bearer " + token_);
  request.form = form.fields;
  // Captures copies, because the answer can come after this function has returned. Statuses 200 to
  // 299 count as success, so 204 passes and 404 fails.
  startHttp(transfers, request, [done, path](const TransferResult& r) {
    if (!r.ok()) {
      done(false, r.error);
    } else if (r.status < 200 || r.status >= 300) {
      done(false, path + " answered HTTP " + std::to_string(r.status));
    } else {
      done(true, {});
    }
  });
}

void SocialClient::shareLink(CurlTransfers& transfers, const std::string& link, const std::string& picture,
                             SocialDone done) {
  if (apiBase_.empty()) {
    done(false, "no social API address in the settings");
    return;
  }
  FormList form;
  form.fields.push_back({"link", link, {}, {}});
  if (!picture.empty()) form.fields.push_back({"picture", picture, {}, {}});
  form.fields.push_back({"name", kShareTitle, {}, {}});
  form.fields.push_back({"description", kShareDescription, {}, {}});
  post(transfers, "me/feed", form, std::move(done));
}

void SocialClient::postPhoto(CurlTransfers& transfers, const std::string& png, SocialDone done) {
  if (apiBase_.empty()) {
    done(false, "no social API address in the settings");
    return;
  }
  FormList form;
  form.fields.push_back({"image", png, "ScreenShot.png", "image/png"});
  form.fields.push_back({"message", kPhotoMessage, {}, {}});
  post(transfers, "me/photos", form, std::move(done));
}

}  // namespace gf
