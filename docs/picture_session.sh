# Sourced by the picture scripts (make_screenshots.sh, make_gallery.sh): checks that the
# built game, runner and art are there, starts a private Xvfb on a free display with the
# software renderer and no sound, and stops it on exit. Expects `build` (the build
# folder) and `tag` (the script's name for messages); sets `game`, `sim` and `work`
# (a scratch folder removed on exit).
game=$build/app/glimmerfin
sim=$build/sim/glimmerfin-sim
for tool in "$game" "$sim"; do
  [[ -x $tool ]] || { echo "$tag: $tool is missing; build it first" >&2; exit 1; }
done
[[ -f $build/assets/manifest.json ]] || { echo "$tag: no art in $build/assets; build the assets target" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "$tag: Xvfb is missing (Debian package xvfb)" >&2; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "$tag: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
