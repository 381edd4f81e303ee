#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine, builds every target and runs every test
# (the window test starts its own Xvfb). CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
# Every option spelled out: a build folder left by play.sh (no tests) must not narrow this.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DGF_BUILD_TESTS=ON -DGF_BUILD_BENCH=ON \
  -DGF_BUILD_APP=ON -DGF_BUILD_ART=ON -DGF_SANITIZE=OFF -DGF_TEST_ONLY=
cmake --build build
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
