#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine, builds every target with warnings as
# errors and runs every test (the window test starts its own Xvfb). CI runs exactly this,
# then the same again with --sanitize.
#
# Usage: scripts/test.sh             build in ./build (Release) and run the suite
#        scripts/test.sh --sanitize  build in ./build-asan under AddressSanitizer and
#                                    UndefinedBehaviorSanitizer and run the suite there
# GF_JOBS=N sets how many compile jobs and test processes run at once (default: the
# number of cores), e.g. GF_JOBS=8 on a machine shared with others.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
type=Release
sanitize=OFF
case "${1:-}" in
  "") ;;
  --sanitize) dir=build-asan; type=RelWithDebInfo; sanitize=ON ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
jobs=${GF_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "scripts/test.sh: GF_JOBS must be a whole number of jobs, at least 1 (got '$jobs')" >&2
  exit 2
fi
scripts/deps.sh --tests
# Every option spelled out: a build folder left by play.sh (no tests) must not narrow this.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DGF_BUILD_TESTS=ON -DGF_BUILD_BENCH=ON \
  -DGF_BUILD_APP=ON -DGF_BUILD_ART=ON -DGF_SANITIZE="$sanitize" -DGF_WERROR=ON -DGF_TEST_ONLY=
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
