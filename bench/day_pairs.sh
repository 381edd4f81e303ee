#!/usr/bin/env bash
# The simulated day of 1,000 fish (BM_DayOf1000Fish) of one or more builds, run in turns
# so a busy host slows them alike, then each build's fastest, median and slowest day:
#
#   bench/day_pairs.sh /tmp/old/build build          # 7 rounds
#   ROUNDS=15 bench/day_pairs.sh /tmp/old/build build
#
# The day is bound by the processor and its caches, so other programs on the host move
# it by a factor of two; compare builds measured in one run, never across runs.
set -euo pipefail

rounds=${ROUNDS:-7}
(($# > 0)) || { echo "usage: bench/day_pairs.sh BUILD_DIR [BUILD_DIR...]" >&2; exit 2; }
for b in "$@"; do
  [[ -x "$b/bench/aquarium_bench" ]] || { echo "day_pairs: $b/bench/aquarium_bench missing (build with GF_BUILD_BENCH)" >&2; exit 2; }
done

declare -A times
for ((r = 1; r <= rounds; ++r)); do
  for b in "$@"; do
    # "BM_DayOf1000Fish/iterations:1   4.62 s   4.61 s   1": the wall time, in seconds.
    t=$("$b/bench/aquarium_bench" --benchmark_filter='BM_DayOf1000Fish' 2>/dev/null |
      awk '/^BM_DayOf1000Fish/ { print ($3 == "s" ? $2 : $3 == "ms" ? $2 / 1000 : $2) }')
    [[ -n "$t" ]] || { echo "day_pairs: $b gave no figure" >&2; exit 1; }
    times[$b]+="$t "
    echo "round $r  $b  $t s"
  done
done
for b in "$@"; do
  src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$b/CMakeCache.txt" 2>/dev/null || true)
  commit=$(git -C "${src:-$b/..}" log -1 --format='%h' 2>/dev/null || echo '?')
  echo "${times[$b]}" | tr ' ' '\n' | grep . | sort -g |
    awk -v b="$b" -v c="$commit" '{ t[NR] = $1 } END {
      printf "%s (%s): fastest %.2f s, median %.2f s, slowest %.2f s over %d days\n", b, c, t[1], t[int((NR + 1) / 2)], t[NR], NR }'
done
