#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine, builds the game and starts its window.
# Extra arguments go to the game (for example --window 720x1280 or --save-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DGF_BUILD_APP=ON -DGF_BUILD_ART=ON -DGF_SANITIZE=OFF
# The prepared pixel files make the start several times faster (README "Measuring speed").
cmake --build build --target glimmerfin assets pixel_files
exec build/app/glimmerfin "$@"
