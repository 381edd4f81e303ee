#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments, N times (default 1000), and
# checks after each kill that the save opens whole and nothing was lost or paid twice.
#   scripts/kill_loop.sh [N]       (builds the test program in ./build first)
# The test command runs the same loop 50 times.
set -euo pipefail
cd "$(dirname "$0")/.."
cycles="${1:-1000}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DGF_BUILD_TESTS=ON
fi
cmake --build build --target kill_loop_tests
GF_KILL_CYCLES="$cycles" GF_KILL_VERBOSE=1 build/tests/kill_loop_tests
