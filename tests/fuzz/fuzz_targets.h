// The fuzz targets: functions that take any bytes and must neither crash, hang nor break
// what they promise (a decoded value encodes back to itself, a damaged save still opens
// and writes). libFuzzer runs them (scripts/fuzz.sh) and the test command replays each
// over its corpus and a seeded mutator (fuzz_replay_test.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
  const char* name;  // also the corpus folder: tests/fuzz/corpus/<name>
  void (*run)(const std::uint8_t* data, std::size_t size);
  int replayCases;   // mutated cases the test command runs after the corpus
};

// Every target, in a fixed order.
[[nodiscard]] const std::vector<Target>& targets();
[[nodiscard]] const Target* findTarget(std::string_view name);

// A broken promise: names the target's rule and aborts, so both libFuzzer and the
// replay test report the input that broke it.
[[noreturn]] void broken(const char* target, const char* rule);

}  // namespace fuzz
