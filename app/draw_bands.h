// A small pool of drawing threads, made once and woken for each batch of bands: the
// calling thread draws bands too, and `run` returns when every band is drawn. With one
// thread (GF_DRAW_THREADS=1) nothing is started and the bands are drawn in turn.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace app {

// The drawing threads to use: GF_DRAW_THREADS when it is a whole number from 1 to 64,
// else the machine's hardware threads, at most 8. `value`: the variable's text (null
// when unset); `note`: set to a line saying why a value given was not used.
[[nodiscard]] int drawThreadsFor(const char* value, unsigned hardwareThreads, std::string* note);
// The same from the environment (a bad value logged once).
[[nodiscard]] int drawThreadsFromEnvironment();

class BandPool {
 public:
  using Job = void (*)(const void* context, int band);

  // `threads`: those that draw, the caller's included (at least 1).
  explicit BandPool(int threads);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  [[nodiscard]] int threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Calls job(context, band) once for each band in [0, bands), spread over the threads;
  // returns when all are done. One caller at a time.
  void run(int bands, Job job, const void* context) {
    start(bands, job, context);
    finish();
  }
  // The same in two steps: the other threads start on the bands, the caller goes on with
  // its own work, then draws the bands left and waits for all (the context must live
  // until then). A batch started is finished before the next starts.
  void start(int bands, Job job, const void* context);
  void finish();

 private:
  void work();
  // High 32 bits: the batch's number; low 32 bits: the next band to hand out.
  std::atomic<std::uint64_t> ticket_{0};
  std::atomic<Job> job_{nullptr};
  std::atomic<const void*> context_{nullptr};
  std::atomic<int> bands_{0};
  std::atomic<int> done_{0};
  std::atomic<bool> stop_{false};
  int running_ = 0;  // bands of the batch started and not yet finished (the caller's view)
  Job serial_ = nullptr;  // without helper threads: the batch drawn at its finish
  const void* serialContext_ = nullptr;
  std::vector<std::thread> workers_;
};

}  // namespace app
