#!/usr/bin/env bash
# The frame and start-up figures of one or more builds, measured one after the other in
# the same run so they compare (for example a build of an older commit beside this one):
#
#   bench/measure.sh build                      # this build
#   bench/measure.sh /tmp/old/build build       # before and after
#
# For each build folder: the frame benchmark (the anchor, then median and p99 of the
# demo tank and of the game's tank at 0, 100, 300 and 1,000 fish); the window program
# under Xvfb on the software renderer, straight into a stored tank of 100 and of 1,000
# fish (frame times, launch to first frame, peak memory; RUNS runs each); and a
# simulated day of 1,000 fish in the headless runner. The build folders need the bench
# programs (GF_BUILD_BENCH) and the window (GF_BUILD_APP).
#
# Environment: GF_BENCH_DISPLAY (default :12) is the Xvfb display started and stopped
# here; RUNS (default 5) window runs per tank; FRAMES (default 600) frames per run;
# SKIP_DAY=1 leaves out the simulated day (about 20 s per build before it was fast).
set -euo pipefail

display=${GF_BENCH_DISPLAY:-:12}
runs=${RUNS:-5}
frames=${FRAMES:-600}
(($# > 0)) || { echo "usage: bench/measure.sh BUILD_DIR [BUILD_DIR...]" >&2; exit 2; }
for b in "$@"; do
  for p in bench/frame_bench bench/bench_tank_save bench/aquarium_bench app/glimmerfin; do
    [[ -x "$b/$p" ]] || { echo "measure: $b/$p missing (build with the app and the benchmarks)" >&2; exit 2; }
  done
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/gf-measure.XXXXXX")
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
sleep 1

for b in "$@"; do
  # The commit of the source the build was made from (not of the folder it sits in).
  src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$b/CMakeCache.txt" 2>/dev/null || true)
  echo "=== $b ($(git -C "${src:-$b/..}" log -1 --format='%h %s' 2>/dev/null || echo 'no commit'))"
  echo "--- frame benchmark (software renderer on a 1080x1920 dummy window; fish:-1 is the demo tank)"
  "$b/bench/frame_bench" --benchmark_filter='BM_Anchor|BM_Frame' --benchmark_counters_tabular=true 2>&1 |
    grep -E '^(BM_|-|Benchmark)' || true
  for fish in 100 1000; do
    echo "--- window under Xvfb, fishscene with $fish stored fish, $frames frames x $runs runs"
    for ((r = 1; r <= runs; ++r)); do
      save="$scratch/save-$fish-$r"
      "$b/bench/bench_tank_save" "$save" "$fish"
      # The launch time (bash's clock, no process forked to read it): the start figure
      # then counts the loader's work before main too.
      launched=${EPOCHREALTIME/[.,]/}000
      GF_LAUNCH_NS=$launched DISPLAY=$display SDL_AUDIODRIVER=dummy "$b/app/glimmerfin" --headless --window 1080x1920 --save-dir "$save" \
        --scene fishscene --frames "$frames" --seed 1 2>/dev/null | tr '\n' ' '
      echo
      rm -rf "$save"
    done
  done
  if [[ "${SKIP_DAY:-0}" != 1 ]]; then
    echo "--- headless runner, a day of 1,000 fish at the default step (bench/day_pairs.sh runs builds in turns)"
    "$b/bench/aquarium_bench" --benchmark_filter='BM_DayOf1000Fish' 2>&1 | grep -E '^BM_' || true
  fi
done
