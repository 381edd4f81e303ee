#!/usr/bin/env bash
# Renders the gallery: every screen of docs/screens/screens.txt with the real game under
# Xvfb into docs/screens/NAME.png (360x640). Each screen gets a fresh save, prepared
# with the headless runner from its `save` lines; the window then starts in the
# screen's scene, presses its `do` controls at their moments and takes the picture at
# `shot`. A control path that does not resolve fails the run. Builds nothing: build the
# targets glimmerfin, glimmerfin-sim and assets first.
# Usage: docs/make_gallery.sh [BUILD_DIR] [NAME...]   (default: build, every screen)
#   GALLERY_JOBS=N   screens rendered at once (default 4)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
only=("$@")
list=$root/docs/screens/screens.txt
jobs=${GALLERY_JOBS:-4}
tag=make_gallery
source "$root/docs/picture_session.sh"

# `now -2d` (also h, m, s) in a save line: that long before the moment the screen is made.
expand_now() {
  local line=$1
  if [[ $line =~ ^now\ -([0-9]+)([dhms])$ ]]; then
    local unit
    case ${BASH_REMATCH[2]} in d) unit=day ;; h) unit=hour ;; m) unit=minute ;; s) unit=second ;; esac
    line="now $(date -d "-${BASH_REMATCH[1]} $unit" '+%Y-%m-%d %H:%M:%S')"
  fi
  printf '%s\n' "$line"
}

render() {  # name scene shot; the save lines and do steps in $work/NAME.save, .do
  local name=$1 scene=$2 shot=$3 dir=$work/$1
  mkdir -p "$dir/save"
  if [[ -s $work/$name.save ]]; then
    while IFS= read -r line; do expand_now "$line"; done <"$work/$name.save" >"$dir/prep.gfs"
    "$sim" --save-dir "$dir/save" --seed 1 "$dir/prep.gfs" >"$dir/sim.log" 2>&1 ||
      { echo "make_gallery: $name: the save did not prepare:" >&2; cat "$dir/sim.log" >&2; return 1; }
  fi
  local args=(--save-dir "$dir/save" --window 360x640 --seed 1 --headless --screenshot "$root/docs/screens/$name.png"
              --after "$shot")
  [[ $scene != - ]] && args+=(--scene "$scene")
  while IFS= read -r step; do args+=(--do "$step"); done <"$work/$name.do"
  "$game" "${args[@]}" >"$dir/game.log" 2>&1 || { echo "make_gallery: $name: the game failed:" >&2; cat "$dir/game.log" >&2; return 1; }
  if grep -q "error: --do" "$dir/game.log"; then
    echo "make_gallery: $name: a step did not reach its control:" >&2
    grep "error: --do" "$dir/game.log" >&2
    return 1
  fi
  echo "make_gallery: wrote docs/screens/$name.png"
}

# Read the list into one job per screen.
names=() scenes=() shots=()
name=
while IFS= read -r raw || [[ -n $raw ]]; do
  line=${raw%%#*}
  line=$(sed 's/[[:space:]]*$//' <<<"$line")
  [[ -z $line ]] && continue
  read -r verb rest <<<"$line"
  case $verb in
    screen)
      read -r name scene <<<"$rest"
      names+=("$name"); scenes+=("$scene"); shots+=("")
      : >"$work/$name.save"; : >"$work/$name.do" ;;
    save) printf '%s\n' "$rest" >>"$work/$name.save" ;;
    do) printf '%s\n' "$rest" >>"$work/$name.do" ;;
    shot) shots[${#shots[@]}-1]=$rest ;;
    *) echo "make_gallery: $list: unknown line: $raw" >&2; exit 1 ;;
  esac
done <"$list"

mkdir -p "$root/docs/screens"
failed=0
running=0
for i in "${!names[@]}"; do
  if ((${#only[@]})); then
    wanted=0
    for o in "${only[@]}"; do [[ $o == "${names[$i]}" ]] && wanted=1; done
    ((wanted)) || continue
  fi
  [[ -n ${shots[$i]} ]] || { echo "make_gallery: ${names[$i]} has no shot line" >&2; exit 1; }
  render "${names[$i]}" "${scenes[$i]}" "${shots[$i]}" &
  if ((++running >= jobs)); then
    wait -n || failed=1
    ((running--))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  ((running--))
done
exit $failed
