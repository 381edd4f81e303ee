#!/usr/bin/env bash
# Runs every libFuzzer target for SECONDS each (default 60), starting from the corpus in
# tests/fuzz/corpus, in a build of its own (build-fuzz, clang with ASan and UBSan).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Findings go to build-fuzz/findings/<target>-crash-*; replay one with
#   build-fuzz/tests/fuzz_<target> build-fuzz/findings/<target>-crash-...
# The test command replays the same targets over the corpus and a seeded mutator
# (tests/fuzz/fuzz_replay_test.cpp), without clang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(timestamp vector content level settings store); fi

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  # Debian's clang and its runtime libraries (libFuzzer) for this script only.
  as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends clang libclang-rt-dev
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DGF_FUZZ=ON -DGF_TEST_ONLY=fuzz -DGF_BUILD_TESTS=ON -DGF_BUILD_BENCH=OFF \
  -DGF_BUILD_APP=OFF -DGF_BUILD_ART=OFF -DGF_SANITIZE=OFF
cmake --build build-fuzz -j8 --target "${targets[@]/#/fuzz_}" glimmerfin-sim

mkdir -p build-fuzz/findings
status=0
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  cp -n tests/fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  if [[ "$t" == store && ! -f "$corpus/real-save" ]]; then
    # A save as the game writes it, made by the runner rather than kept as a binary.
    save=$(mktemp -d)
    printf 'set FishNumber int 1\nset Type1 int 3\nset TotalLife1 text -8586237700854775808\n' |
      build-fuzz/sim/glimmerfin-sim --save-dir "$save" - >/dev/null 2>&1 || true
    [[ -f "$save/glimmerfin.db" ]] && cp "$save/glimmerfin.db" "$corpus/real-save"
    rm -rf "$save"
  fi
  echo "fuzz: $t for ${seconds}s"
  if ! build-fuzz/tests/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/findings/$t-" "$corpus"; then
    echo "fuzz: $t found a fault; see build-fuzz/findings/" >&2
    status=1
  fi
done
exit $status
