#!/usr/bin/env bash
# Fails when a module includes a header of a module above it. The build's per-module
# include roots stop most of these; this also catches an include that names a higher
# folder through the shared source root (tests, app and sim may include anything).
# Usage: scripts/check_layers.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
order=($(sed -n 's/^set(GF_MODULE_ORDER \(.*\))$/\1/p' cmake/Modules.cmake))
if ((${#order[@]} == 0)); then
  echo "check_layers: no GF_MODULE_ORDER in cmake/Modules.cmake" >&2
  exit 2
fi
status=0
for module in "${order[@]}"; do
  [[ -d "$module" ]] || continue
  # file:line:target for every quoted include of a project folder.
  { grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$module" || true; } |
    awk -v module="$module" -v order="${order[*]}" '
      BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
      { split($0, p, ":"); t = p[3]; sub(/.*"/, "", t); sub(/\/$/, "", t)
        if ((t in rank) && rank[t] > rank[module]) {
          printf "%s:%s: %s includes %s, which sits above it (see docs/ARCHITECTURE.md)\n", p[1], p[2], module, t
          bad = 1 } }
      END { exit bad ? 1 : 0 }' >&2 || status=1
done
if ((status == 0)); then echo "check_layers: every module includes only itself and the modules below it"; fi
exit $status
