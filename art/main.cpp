// artgen: draws every sprite and synthesizes every sound of the game into an asset folder.
// Usage: artgen --out DIR [--stamp FILE] [--threads N] [--only PREFIX]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "art/jobs.h"

namespace {

// Turns the command line into settings, gathers the modules' jobs into one list and works through
// it on a pool of threads that share one sink. The list is filtered and sorted before the threads
// start, because the workers read it without a lock. All threads are joined before the error text
// is read, the sink finished and the counts printed. The exit code is 2 for bad arguments, 1 for a
// failure and 0 otherwise.
struct Options {
  std::string out;
  std::string stamp;
  std::string only;
  // 0 lets main take the hardware's thread count; atoi also gives 0 for text that is not a number.
  unsigned threads = 0;
};

// A flag that ends the line without its value falls through to the last branch and fails, as an
// unknown flag does. A repeated flag keeps its last value.
bool parse(int argc, char** argv, Options& opt) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue) opt.out = argv[++i];
    else if (a == "--stamp" && hasValue) opt.stamp = argv[++i];
    else if (a == "--only" && hasValue) opt.only = argv[++i];
    else if (a == "--threads" && hasValue) opt.threads = static_cast<unsigned>(std::atoi(argv[++i]));
    else return false;
  }
  return !opt.out.empty();
}

art::JobList allJobs() {
  art::JobList jobs;
  art::addFishJobs(jobs);
  art::addEffectJobs(jobs);
  art::addEggJobs(jobs);
  art::addSupplyJobs(jobs);
  art::addVisualJobs(jobs);
  art::addDecorJobs(jobs);
  art::addTankJobs(jobs);
  art::addIconJobs(jobs);
  art::addUiJobs(jobs);
  art::addWheelJobs(jobs);
  art::addTurtleJobs(jobs);
  art::addShooterJobs(jobs);
  art::addSoundJobs(jobs);
  art::addMusicJobs(jobs);
  return jobs;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::fprintf(stderr, "usage: artgen --out DIR [--stamp FILE] [--threads N] [--only PREFIX]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  art::JobList jobs = allJobs();
  // rfind from position 0 can only match at the start, so "Music/" keeps Music/0 to Music/5.
  if (!opt.only.empty())
    std::erase_if(jobs, [&](const art::ArtJob& j) { return j.name.rfind(opt.only, 0) != 0; });
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const art::ArtJob& a, const art::ArtJob& b) { return a.cost > b.cost; });

  try {
    art::AssetSink sink(opt.out);
    std::atomic<size_t> nextJob{0};
    std::mutex errorMutex;
    std::string firstError;
    auto worker = [&] {
      // fetch_add gives each index to exactly one worker. A failed job does not stop the others.
      for (size_t i; (i = nextJob.fetch_add(1)) < jobs.size();) {
        try {
          jobs[i].run(sink);
        } catch (const std::exception& e) {
          std::lock_guard lock(errorMutex);
          if (firstError.empty()) firstError = jobs[i].name + ": " + e.what();
        }
      }
    };
    unsigned n = opt.threads ? opt.threads : std::max(1u, std::thread::hardware_concurrency());
    // With no jobs left n becomes 0: no thread starts and the worker call below returns at once.
    n = std::min<unsigned>(n, static_cast<unsigned>(jobs.size()));
    std::vector<std::thread> pool;
    // Counting from 1 leaves a share for the main thread, so n = 8 starts seven threads.
    for (unsigned t = 1; t < n; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    if (!firstError.empty()) {
      std::fprintf(stderr, "[art] failed: %s\n", firstError.c_str());
      return 1;
    }
    if (opt.only.empty()) sink.finish();
    const auto stats = sink.stats();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[art] %zu jobs on %u threads: %d files written, %d unchanged, %.2f s\n",
                jobs.size(), n, stats.written, stats.unchanged, seconds);
    // Written last, so a run that failed above leaves the stamp untouched.
    if (!opt.stamp.empty()) {
      std::ofstream stamp(opt.stamp, std::ios::trunc);
      stamp << "artgen " << stats.written << " written\n";
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "[art] %s\n", e.what());
    return 1;
  }
  return 0;
}
