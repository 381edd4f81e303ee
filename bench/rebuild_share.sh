#!/usr/bin/env bash
# How much of a clean build a one-file change rebuilds, for two commits in one run.
#
# Each commit is unpacked with `git archive` into a scratch folder and built from
# nothing (configure + build, every target, as the test command builds it). Then each
# watched file is touched in turn and the rebuild is timed. Printed per commit: the
# clean build's wall and CPU seconds and compile steps, and per touched file the
# rebuild's wall and CPU seconds, compile steps and compile seconds (ninja's log), and its
# share of the clean build; "clean step time" is the share of the clean build's compile
# seconds that went to the steps the touch ran again, the figure least moved by other
# work on the machine.
#
# Usage: bench/rebuild_share.sh [BEFORE [AFTER]]     (default: 681f4a1 HEAD)
# Environment: JOBS (parallel jobs, default 8), KEEP=1 keeps the scratch folder,
#              GAME_CPP (the game source touched, default aquarium/fish_save.cpp).
# The machine should be otherwise idle: CPU seconds are steadier than wall seconds
# when it is not.
set -euo pipefail
# Bash reads a script as it runs: run from a private copy, so an edit or a checkout of
# this file during the long run cannot break it.
if [[ -z "${GF_REBUILD_SHARE_COPY:-}" ]]; then
  copy="$(mktemp "${TMPDIR:-/tmp}/gf-rebuild-share-script.XXXXXX")"
  cp "$0" "$copy"
  GF_REBUILD_SHARE_COPY="$copy" GF_REBUILD_SHARE_ROOT="$(cd "$(dirname "$0")/.." && pwd)" exec bash "$copy" "$@"
fi
trap 'rm -f "$GF_REBUILD_SHARE_COPY"' EXIT
cd "$GF_REBUILD_SHARE_ROOT"
before="${1:-681f4a1}"
after="${2:-HEAD}"
jobs="${JOBS:-8}"
game_cpp="${GAME_CPP:-aquarium/fish_save.cpp}"
watched=(engine/world.h engine/store.h "$game_cpp")

scratch="$(mktemp -d "${TMPDIR:-/tmp}/gf-rebuild-share.XXXXXX")"
cleanup() { rm -f "$GF_REBUILD_SHARE_COPY"; [[ "${KEEP:-0}" == 1 ]] || rm -rf "$scratch"; }
trap cleanup EXIT

# Sets CHILD_CPU to the CPU seconds used by the finished children of this shell so far
# (user + system). `times` must run in this shell: inside a command substitution it
# would report a fresh subshell's children, none.
child_cpu() {
  times >"$scratch/times"
  CHILD_CPU="$(tail -n 1 "$scratch/times" |
    awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] }
           printf "%.1f", t }')"
}

# Runs a build in build folder $out and sets WALL and CPU to its wall and CPU seconds,
# STEPS to the compile steps it ran (a dry run cannot tell: the glob check re-runs CMake
# first) and STEP_TIME to the seconds its compile steps took, summed from ninja's log
# (steadier than wall seconds when other builds share the machine).
measure() {
  local cpu0 t0 logged
  child_cpu
  cpu0="$CHILD_CPU"
  logged="$( [[ -f "$out/.ninja_log" ]] && wc -l <"$out/.ninja_log" || echo 0)"
  t0="$(date +%s.%N)"
  "$@" >"$scratch/step.log" 2>&1 || { cat "$scratch/step.log" >&2; exit 1; }
  WALL="$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')"
  child_cpu
  CPU="$(awk -v a="$cpu0" -v b="$CHILD_CPU" 'BEGIN { printf "%.1f", b - a }')"
  STEPS="$(grep -c 'Building C' "$scratch/step.log" || true)"
  tail -n +"$((logged + 1))" "$out/.ninja_log" | grep -v '^#' >"$scratch/steps.ninja" || true
  STEP_TIME="$(awk -F '\t' '$4 ~ /\.o$/ { t += $2 - $1 } END { printf "%.1f", t / 1000 }' "$scratch/steps.ninja")"
  cat "$scratch/step.log" >>"$scratch/log"
}

# The seconds the clean build (its steps saved in $1) spent on the compile steps the last
# build ran again: the rebuild's weight free of how busy the machine was during it.
clean_time_of_rebuilt() {
  awk -F '\t' 'NR == FNR { if ($4 ~ /\.o$/) clean[$4] = $2 - $1; next }
                $4 in clean { t += clean[$4] } END { printf "%.1f", t / 1000 }' "$1" "$scratch/steps.ninja"
}

share() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

configure() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGF_BUILD_TESTS=ON \
    -DGF_BUILD_BENCH=ON -DGF_BUILD_APP=ON -DGF_BUILD_ART=ON -DGF_SANITIZE=OFF -DGF_TEST_ONLY=
}

report=()
for rev in "$before" "$after"; do
  commit="$(git rev-parse --short "$rev")"
  src="$scratch/$commit/src"
  out="$scratch/$commit/build"
  mkdir -p "$src"
  git archive "$commit" | tar -x -C "$src"
  echo "rebuild_share: $rev ($commit): clean build with $jobs jobs" >&2
  clean() { configure "$src" "$out" && cmake --build "$out" -j "$jobs"; }
  measure clean
  clean_wall="$WALL" clean_cpu="$CPU" clean_steps="$STEPS" clean_step_time="$STEP_TIME"
  cp "$scratch/steps.ninja" "$scratch/$commit/clean.ninja"
  report+=("$(printf '%-9s %-32s %7s s %7s s %5s steps %8s s' "$commit" "clean build" "$clean_wall" "$clean_cpu" \
    "$clean_steps" "$clean_step_time")")
  echo "${report[-1]}" >&2
  for file in "${watched[@]}"; do
    if [[ ! -e "$src/$file" ]]; then
      report+=("$(printf '%-9s %-32s (not in this commit)' "$commit" "touch $file")")
      continue
    fi
    touch "$src/$file"
    measure cmake --build "$out" -j "$jobs"
    rebuilt_clean="$(clean_time_of_rebuilt "$scratch/$commit/clean.ninja")"
    report+=("$(printf '%-9s %-32s %7s s %7s s %5s steps %8s s   share: wall %s, cpu %s, steps %s, step time %s, clean step time %s' \
      "$commit" "touch $file" "$WALL" "$CPU" "$STEPS" "$STEP_TIME" "$(share "$WALL" "$clean_wall")" \
      "$(share "$CPU" "$clean_cpu")" "$(share "$STEPS" "$clean_steps")" "$(share "$STEP_TIME" "$clean_step_time")" \
      "$(share "$rebuilt_clean" "$clean_step_time")")")
    echo "${report[-1]}" >&2
  done
done

printf '%-9s %-32s %9s %9s %11s %10s\n' commit step wall cpu compiles 'step time'
printf '%s\n' "${report[@]}"
