#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine, builds every target and runs every test
# (the window test starts its own Xvfb). CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
