// `InternetConnectivity`, the connectivity probe: a TCP connect ("tcp://host:port") or
// an HTTP HEAD (an http(s) address) to the configured address, never ICMP. It answers
// available when it finished within `timeOut` seconds of elapsed time (a steady clock,
// not added-up frame times, so a slow frame cannot stretch it) and the round trip was
// under `ping` milliseconds. One check at a time; a second caller waits for the same
// answer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/curl_transfers.h"

namespace gf {

using ProbeDone = std::function<void(bool available, int pingMs)>;

class InternetConnectivity {
 public:
  float timeOut = 2.0f;  // seconds
  int ping = 400;        // round-trip limit, milliseconds ("pingThreshold" replaces it)

  // Starts a check of `address` (empty: answers unavailable at the next poll, logged);
  // `done` runs from poll() with the answer and the round trip in milliseconds (-1
  // when nothing came back).
  void CheckInternetConnection(const std::string& address, CurlTransfers& transfers, ProbeDone done);
  // Ends a check that ran past `timeOut`; the transfers themselves are polled elsewhere.
  void poll(CurlTransfers& transfers);
  [[nodiscard]] bool checking() const { return transfer_ != 0 || pendingAnswer_; }

 private:
  void answer(bool available, int pingMs);
  std::vector<ProbeDone> waiting_;
  int transfer_ = 0;
  bool pendingAnswer_ = false;  // an answer known at the start, given at the next poll
  SteadyClock::time_point started_;
};

}  // namespace gf
