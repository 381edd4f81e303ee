// The process's network transfers: libcurl easy handles run by one multi handle that
// the frame polls, so no network call ever blocks the frame. Each transfer reports once
// through its callback, on the frame thread, from poll().
#pragma once
#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gf {

struct TransferResult {
  CURLcode code = CURLE_OK;  // the transport's outcome
  long status = 0;           // the HTTP or SMTP reply code, when there was one
  std::string body;          // what the server sent (HTTP)
  std::string error;         // curl's message for a failed transfer
  double connectSeconds = 0;  // time to the connection
  double totalSeconds = 0;
  [[nodiscard]] bool ok() const { return code == CURLE_OK; }
};

using TransferDone = std::function<void(const TransferResult&)>;

class CurlTransfers {
 public:
  CurlTransfers();
  ~CurlTransfers();
  CurlTransfers(const CurlTransfers&) = delete;
  CurlTransfers& operator=(const CurlTransfers&) = delete;

  // Takes ownership of `easy` (set up by the caller, without a write function) and of
  // `cleanup` (run after the transfer, for lists and forms the handle points at). Returns
  // an id for cancel().
  int start(CURL* easy, TransferDone done, std::function<void()> cleanup = {});
  // Runs `fn` at the next poll, for an answer known at once that must still arrive the
  // way a transfer's does (never from inside the call that asked).
  void later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
  // Moves every transfer on without waiting; finished ones report.
  void poll();
  // Ends a transfer without reporting; false when it already ended.
  bool cancel(int id);
  [[nodiscard]] std::size_t active() const { return transfers_.size() + later_.size(); }

 private:
  struct Transfer {
    CURL* easy = nullptr;
    TransferDone done;
    std::function<void()> cleanup;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
  };
  void finish(int id, CURLcode code, bool report);
  [[nodiscard]] CURLM* multi();
  CURLM* multi_ = nullptr;  // made with the first transfer
  std::unordered_map<int, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::function<void()>> later_;
  int nextId_ = 1;
};

// Whole seconds of a steady clock, for time-outs measured in elapsed time.
using SteadyClock = std::chrono::steady_clock;

}  // namespace gf
