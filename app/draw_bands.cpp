// The drawing threads. A batch is published in one word (its number, its band count and
// the next band to hand out), so a thread claims a band with one compare-and-swap and a
// thread that woke late for a finished batch can claim nothing of the next one.
#include "app/draw_bands.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <mutex>

#include "engine/log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app {
namespace {

constexpr int kMostThreads = 64;
constexpr int kDefaultThreads = 8;
constexpr std::uint64_t kNext = 0xffff, kBandsShift = 16, kBatchShift = 32;
// Checks of the ticket before a thread with nothing to do sleeps: a frame's batches come
// close together (the bands before and after a drawing the renderer must do itself).
constexpr int kSpins = 2000;

void pause() {
#if defined(__SSE2__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

int drawThreadsFor(const char* value, unsigned hardwareThreads, std::string* note) {
  const int fallback = std::clamp(static_cast<int>(hardwareThreads), 1, kDefaultThreads);
  if (!value) return fallback;
  const std::string_view text(value);
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error == std::errc() && end == text.data() + text.size() && n >= 1 && n <= kMostThreads) return n;
  if (note)
    *note = "GF_DRAW_THREADS \"" + std::string(text) + "\" is not a whole number from 1 to " +
            std::to_string(kMostThreads) + "; drawing with " + std::to_string(fallback) + " threads";
  return fallback;
}

int drawThreadsFromEnvironment() {
  std::string note;
  const int n = drawThreadsFor(std::getenv("GF_DRAW_THREADS"), std::thread::hardware_concurrency(), &note);
  static std::once_flag logged;
  if (!note.empty()) std::call_once(logged, [&] { eng::logWarn("render", note); });
  return n;
}

BandPool::BandPool(int threads) {
  const int helpers = std::clamp(threads, 1, kMostThreads) - 1;
  workers_.reserve(static_cast<std::size_t>(helpers));
  for (int i = 0; i < helpers; ++i) workers_.emplace_back([this] { work(); });
}

BandPool::~BandPool() {
  finish();
  stop_.store(true, std::memory_order_release);
  ticket_.fetch_add(std::uint64_t{1} << kBatchShift, std::memory_order_acq_rel);
  ticket_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void BandPool::start(int bands, Job job, const void* context) {
  finish();
  if (bands <= 0) return;
  running_ = std::min<int>(bands, static_cast<int>(kNext));
  if (workers_.empty()) {
    serial_ = job;
    serialContext_ = context;
    return;
  }
  job_.store(job, std::memory_order_relaxed);
  context_.store(context, std::memory_order_relaxed);
  done_.store(0, std::memory_order_relaxed);
  const std::uint64_t batch = (ticket_.load(std::memory_order_relaxed) >> kBatchShift) + 1;
  ticket_.store(batch << kBatchShift | static_cast<std::uint64_t>(running_) << kBandsShift, std::memory_order_release);
  ticket_.notify_all();
}

void BandPool::finish() {
  const int bands = running_;
  if (bands == 0) return;
  running_ = 0;
  if (workers_.empty()) {
    for (int b = 0; b < bands; ++b) serial_(serialContext_, b);
    return;
  }
  // This thread draws the bands not taken yet.
  const Job job = job_.load(std::memory_order_relaxed);
  const void* context = context_.load(std::memory_order_relaxed);
  std::uint64_t v = ticket_.load(std::memory_order_acquire);
  while ((v & kNext) < static_cast<std::uint64_t>(bands)) {
    if (ticket_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
      job(context, static_cast<int>(v & kNext));
      done_.fetch_add(1, std::memory_order_release);
      ++v;
    }
  }
  for (int spins = 0; done_.load(std::memory_order_acquire) < bands; ++spins) {
    if (spins < kSpins) pause();
    else std::this_thread::yield();
  }
}

void BandPool::work() {
  std::uint64_t v = ticket_.load(std::memory_order_acquire);
  for (;;) {
    if (stop_.load(std::memory_order_acquire)) return;
    const std::uint64_t bands = v >> kBandsShift & kNext;
    if ((v & kNext) < bands) {
      // Read before the claim: a claim that succeeds proves the batch unfinished, so
      // these are still its job and context.
      const Job job = job_.load(std::memory_order_relaxed);
      const void* context = context_.load(std::memory_order_relaxed);
      if (ticket_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
        job(context, static_cast<int>(v & kNext));
        done_.fetch_add(1, std::memory_order_release);
        v = ticket_.load(std::memory_order_acquire);
      }
      continue;
    }
    // Nothing to claim: wait for the next batch (or the stop).
    const std::uint64_t seen = v;
    for (int spins = 0; spins < kSpins && v == seen; ++spins) {
      pause();
      v = ticket_.load(std::memory_order_acquire);
    }
    if (v == seen) {
      ticket_.wait(seen, std::memory_order_acquire);
      v = ticket_.load(std::memory_order_acquire);
    }
  }
}

}  // namespace app
