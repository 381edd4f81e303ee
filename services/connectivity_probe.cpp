// The connectivity probe over libcurl: connect-only for tcp://, HEAD for http(s)://.
#include "services/connectivity_probe.h"

#include <cmath>

#include "engine/log.h"
#include "services/http_request.h"

namespace gf {

// Checks whether the configured address answers fast enough and gives all waiting callers one
// shared result. A check starts a curl transfer, or marks a failed answer as pending when the
// address is unusable; either the transfer's callback or poll then leads to answer, which judges
// the time and empties the waiting list. The transfers must be polled as well as this object, and
// this object must outlive a running transfer, whose callback holds a pointer to it.
void InternetConnectivity::CheckInternetConnection(const std::string& address, CurlTransfers& transfers,
                                                   ProbeDone done) {
  waiting_.push_back(std::move(done));
  // A caller arriving during a check has only its callback queued; its address is not looked at.
  if (checking()) return;
  started_ = SteadyClock::now();
  // With timeOut at 2.0 this gives 2250 ms, so poll normally ends the check first, at 2 seconds.
  const long limitMs = std::lround(static_cast<double>(timeOut) * 1000.0) + 250;  // a backstop only
  CURL* easy = nullptr;
  if (address.rfind("tcp://", 0) == 0) {
    easy = curl_easy_init();
    // A connect-only transfer to the host and port: done once the TCP connection stands.
    curl_easy_setopt(easy, CURLOPT_URL, ("http://" + address.substr(6) + "/").c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limitMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limitMs);
    transfer_ = transfers.start(easy, [this](const TransferResult& r) {
      // Cleared before answering, so that a callback can start a new check at once.
      transfer_ = 0;
      if (!r.ok()) eng::logInfo("probe", "no connection: " + r.error);
      answer(r.ok(), r.ok() ? static_cast<int>(std::lround(r.connectSeconds * 1000)) : -1);
    });
    return;
  }
  if (isHttpAddress(address)) {
    HttpRequest request;
    request.url = address;
    request.method = "HEAD";
    request.timeoutMs = limitMs;
    request.connectTimeoutMs = limitMs;
    transfer_ = startHttp(transfers, request, [this](const TransferResult& r) {
      transfer_ = 0;
      if (!r.ok()) eng::logInfo("probe", "no answer: " + r.error);
      answer(r.ok(), r.ok() ? static_cast<int>(std::lround(r.totalSeconds * 1000)) : -1);
    });
    return;
  }
  eng::logWarn("probe", address.empty() ? "no probe address is set (settings file); the network counts as unreachable"
                                        : "the probe address \"" + address + "\" is neither tcp:// nor http(s)://");
  pendingAnswer_ = true;
}

void InternetConnectivity::poll(CurlTransfers& transfers) {
  if (pendingAnswer_) {
    pendingAnswer_ = false;
    answer(false, -1);
    return;
  }
  if (transfer_ == 0) return;
  const double elapsed = std::chrono::duration<double>(SteadyClock::now() - started_).count();
  if (elapsed >= timeOut) {
    transfers.cancel(transfer_);
    transfer_ = 0;
    eng::logInfo("probe", "no answer within " + std::to_string(timeOut) + " s");
    // A cancelled transfer does not run its callback, so the waiting callers are answered here.
    answer(false, -1);
  }
}

void InternetConnectivity::answer(bool finished, int pingMs) {
  const double elapsed = std::chrono::duration<double>(SteadyClock::now() - started_).count();
  // Elapsed time is tested again because a finished transfer may be noticed late. With ping at
  // 400, a round trip of 399 ms passes and 400 does not.
  const bool available = finished && elapsed < timeOut && pingMs >= 0 && pingMs < ping;
  std::vector<ProbeDone> waiting;
  // Swapping first lets a callback queue a new check without disturbing this loop or receiving
  // this answer.
  waiting.swap(waiting_);
  for (auto& done : waiting) done(available, pingMs);
}

}  // namespace gf
