// The libFuzzer entry of one target, chosen when built (GF_FUZZ_TARGET); built only by
// scripts/fuzz.sh with clang.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Target* target = fuzz::findTarget(GF_FUZZ_TARGET);
  if (!target) fuzz::broken(GF_FUZZ_TARGET, "the target exists");
  target->run(data, size);
  return 0;
}
