// bench_tank_save DIR FISH: writes a save of FISH living adults (the benchmarks' stored
// tank) into DIR on the real clock, so `glimmerfin --save-dir DIR --scene fishscene`
// starts straight into that tank. Used by bench/measure.sh.
#include <charconv>
#include <cstdio>
#include <string>

#include "bench/aquarium_scenario.h"

int main(int argc, char** argv) {
  int fish = -1;
  const std::string count = argc == 3 ? argv[2] : "";
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), fish);
  if (argc != 3 || ec != std::errc{} || end != count.data() + count.size() || fish < 0) {
    std::fprintf(stderr, "usage: bench_tank_save DIR FISH\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  eng::SystemWallClock clock;
  aquariumbench::prepareSave(argv[1], clock, fish);
  return 0;
}
