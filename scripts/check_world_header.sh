#!/usr/bin/env bash
# Fails when a game module includes the world's own header. engine/world.h changes with
# the engine's insides and is for the engine, the Game process (which makes and steps the
# world) and the drivers; the modules call engine/world_calls.h and their components'
# accessors, so an edit to the world rebuilds little (bench/rebuild_share.sh).
# Usage: scripts/check_world_header.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
order=($(sed -n 's/^set(GF_MODULE_ORDER \(.*\))$/\1/p' cmake/Modules.cmake))
if ((${#order[@]} == 0)); then
  echo "check_world_header: no GF_MODULE_ORDER in cmake/Modules.cmake" >&2
  exit 2
fi
# The Game process: it owns the world, steps it and feeds it the runner's taps.
allowed=(core/game.cpp core/scripted_input.cpp)
status=0
for module in "${order[@]}"; do
  [[ "$module" == engine || ! -d "$module" ]] && continue
  while IFS=: read -r file line _; do
    [[ -z "$file" ]] && continue
    [[ " ${allowed[*]} " == *" $file "* ]] && continue
    echo "$file:$line: includes engine/world.h; call the world through engine/world_calls.h" \
      "(see docs/ARCHITECTURE.md, \"Headers that keep rebuilds small\")" >&2
    status=1
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/world\.h"' "$module" || true)
done
if ((status == 0)); then echo "check_world_header: no game module includes engine/world.h"; fi
exit $status
