#!/usr/bin/env bash
# What a frame of the 1,000-fish day costs, counted instead of timed, so builds compare on
# any host however busy (valgrind's cachegrind; Debian package valgrind):
#
#   bench/day_count.sh build                 # 2 simulated hours
#   HOURS=1 bench/day_count.sh /tmp/old/build build
#
# For each build: instructions, first-level data misses and misses of a 1 MB last-level
# cache per frame of `run` at the default step (0.1 s), with the launch taken out (a
# second run of the same save plays one minute only). Each build plays the same save.
set -euo pipefail

hours=${HOURS:-2}
(($# > 0)) || { echo "usage: bench/day_count.sh BUILD_DIR [BUILD_DIR...]" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "day_count: valgrind is needed (apt-get install valgrind)" >&2; exit 2; }
for b in "$@"; do
  for p in bench/bench_tank_save sim/glimmerfin-sim; do
    [[ -x "$b/$p" ]] || { echo "day_count: $b/$p missing (build with GF_BUILD_BENCH)" >&2; exit 2; }
  done
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/gf-daycount.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
"$1/bench/bench_tank_save" "$scratch/save" 1000
now=$(date '+%Y-%m-%d %H:%M:%S')
for length in 1m "$((hours * 60 + 1))m"; do
  printf 'now %s\nlaunch fishscene\ncall Tank/BgForMovement/SuppliesBackup FeedFishes\nrun %s\n' "$now" "$length" \
    >"$scratch/$length.gfs"
done

# "==123== I   refs:      2,432,752,441": the count after the label, without commas.
count() { sed -n "s/^==[0-9]*== $2 *\([0-9,]*\).*/\1/p" "$1" | tr -d , | head -1; }
play() {
  rm -rf "$scratch/run" && cp -r "$scratch/save" "$scratch/run"
  valgrind --tool=cachegrind --cache-sim=yes --LL=1048576,16,64 --cachegrind-out-file=/dev/null \
    "$1/sim/glimmerfin-sim" --save-dir "$scratch/run" "$scratch/$2.gfs" >/dev/null 2>"$scratch/log"
  echo "$(count "$scratch/log" 'I *refs:') $(count "$scratch/log" 'D1 *misses:') $(count "$scratch/log" 'LL misses:')"
}
frames=$((hours * 36000))
for b in "$@"; do
  read -r i0 d0 l0 < <(play "$b" 1m)
  read -r i1 d1 l1 < <(play "$b" "$((hours * 60 + 1))m")
  src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$b/CMakeCache.txt" 2>/dev/null || true)
  commit=$(git -C "${src:-$b/..}" log -1 --format='%h' 2>/dev/null || echo '?')
  awk -v b="$b" -v c="$commit" -v f="$frames" -v i="$((i1 - i0))" -v d="$((d1 - d0))" -v l="$((l1 - l0))" 'BEGIN {
    printf "%s (%s): %.0f instructions, %.1f first-level data misses, %.1f misses of 1 MB a frame\n", b, c, i / f, d / f, l / f }'
done
