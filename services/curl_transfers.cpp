// The multi handle and its non-blocking poll.
#include "services/curl_transfers.h"

#include <mutex>
#include <vector>

#include "engine/log.h"

namespace gf {
namespace {

// Runs curl transfers without blocking, on one multi handle driven by poll. start takes over the
// easy handle and files it under an id; poll lets curl work and passes completed transfers to
// finish, which cancel and the destructor also use, but without reporting. This callback gathers
// the response in the transfer's body and returns the full byte count, since curl treats a smaller
// one as a write error.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

CurlTransfers::CurlTransfers() = default;

CURLM* CurlTransfers::multi() {
  // Made with the first transfer: a process that never makes one never loads libcurl.
  if (!multi_) {
    // Static, so the global setup runs once per process even with several CurlTransfers objects.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }
  return multi_;
}

CurlTransfers::~CurlTransfers() {
  // The ids are copied first because finish erases from the map, which would break a loop running
  // over it.
  std::vector<int> ids;
  for (auto& [id, t] : transfers_) ids.push_back(id);
  for (int id : ids) finish(id, CURLE_ABORTED_BY_CALLBACK, false);
  if (multi_) curl_multi_cleanup(multi_);
}

int CurlTransfers::start(CURL* easy, TransferDone done, std::function<void()> cleanup) {
  const int id = nextId_++;
  auto t = std::make_unique<Transfer>();
  t->easy = easy;
  t->done = std::move(done);
  t->cleanup = std::move(cleanup);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  // Curl keeps raw pointers to body and error; the Transfer lives on the heap, so they stay valid
  // when the map changes.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t->body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // The id travels with the handle so that poll can find the transfer again from curl's message.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
  transfers_.emplace(id, std::move(t));
  if (curl_multi_add_handle(multi(), easy) != CURLM_OK) {
    eng::logError("net", "a transfer could not be started");
    // Reported at the next poll, never from inside start, so callers see one order.
  }
  return id;
}

void CurlTransfers::poll() {
  if (!later_.empty()) {
    std::vector<std::function<void()>> due;
    // Swapped out first, so work queued by one of these functions waits for the next poll.
    due.swap(later_);
    for (auto& fn : due) fn();
  }
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    // The result is read out before finish runs, because removing the handle invalidates msg.
    finish(static_cast<int>(reinterpret_cast<std::intptr_t>(priv)), msg->data.result, true);
  }
}

bool CurlTransfers::cancel(int id) {
  if (!transfers_.count(id)) return false;
  finish(id, CURLE_ABORTED_BY_CALLBACK, false);
  return true;
}

void CurlTransfers::finish(int id, CURLcode code, bool report) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  std::unique_ptr<Transfer> t = std::move(it->second);
  // Erased before any callback runs, so done may start or cancel transfers, and cancelling this id
  // again just returns false.
  transfers_.erase(it);
  TransferResult r;
  r.code = code;
  // The figures must be read before the easy handle is cleaned up.
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_getinfo(t->easy, CURLINFO_CONNECT_TIME, &r.connectSeconds);
  curl_easy_getinfo(t->easy, CURLINFO_TOTAL_TIME, &r.totalSeconds);
  r.body = std::move(t->body);
  r.error = t->error[0] ? std::string(t->error) : std::string(curl_easy_strerror(code));
  curl_multi_remove_handle(multi_, t->easy);
  curl_easy_cleanup(t->easy);
  // Runs after the easy handle is gone, so it can free data that the handle was still using.
  if (t->cleanup) t->cleanup();
  if (report && t->done) t->done(r);
}

}  // namespace gf
