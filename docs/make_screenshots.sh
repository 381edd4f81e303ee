#!/usr/bin/env bash
# Makes the README's screenshots with the real game under Xvfb: the first start, in
# the walk-through (docs/screenshot-start.png), the tank a day after the last session
# (docs/screenshot-day-later.png), a shooter level in play (docs/screenshot-level.png),
# a level's booster panel, lamp offer and win screen (docs/screenshot-booster.png,
# -offer.png, -win.png), a furnished tank (docs/screenshot-furnished.png) and the tank
# shop (docs/screenshot-tanks.png), 360x640 each. Builds nothing: build the targets
# glimmerfin, glimmerfin-sim and assets first.
# Usage: docs/make_screenshots.sh [BUILD_DIR]      (default: build)
#   SHOT_AFTER=SECONDS   how long each run plays before its screenshot (default 6)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
after=${SHOT_AFTER:-6}
tag=make_screenshots
source "$root/docs/picture_session.sh"

shoot() {  # save folder, picture, [more game flags]
  local save=$1 picture=$2
  shift 2
  "$game" --save-dir "$save" --window 360x640 --seed 1 --headless --screenshot "$picture" --after "$after" "$@" \
    >"$work/game.log" 2>&1 || { cat "$work/game.log" >&2; exit 1; }
  echo "make_screenshots: wrote $picture"
}

# A new player: the game's normal start on an empty save, the turtle's walk-through.
shoot "$work/start" "$root/docs/screenshot-start.png"

# A player back after a day: a new game two days ago (past the walk-through), a second session yesterday with a
# few more fish (the supply clocks start with the second session), then a day away. The
# save is prepared with the headless runner; the window game then starts on the real
# clock, a day later: hungry fish and fungus on the glass.
"$sim" --save-dir "$work/day" --seed 1 >"$work/sim.log" 2>&1 <<SCRIPT || { cat "$work/sim.log" >&2; exit 1; }
now $(date -d '-2 day' '+%Y-%m-%d %H:%M:%S')
set tt int 1
launch
run 2m
tap Canvas/Panels/MainPage/PrivacyPanel/AcceptBtn
quit
wait 1d
launch fishscene
run 5s
call Tank/BgForMovement/fishInstiator InstFish 3
call Tank/BgForMovement/fishInstiator InstFish 9
call Tank/BgForMovement/fishInstiator InstFish 26
run 1m
quit
SCRIPT
shoot "$work/day" "$root/docs/screenshot-day-later.png"

# A furnished tank: a player at level 30 who bought the coral reef tank, four fish and
# six decorations and plants (three of them grown, one mirrored) a moment ago; then the
# tank shop on the deep ocean tank, the one after it.
"$sim" --save-dir "$work/furnished" --seed 1 >"$work/sim.log" 2>&1 <<SCRIPT || { cat "$work/sim.log" >&2; exit 1; }
now $(date '+%Y-%m-%d %H:%M:%S')
launch fishscene
run 5s
set Gems int 20000
set levelShowNo int 30
set isdeco int 1
set disead int 1
set instagrow int 1
set feds int 1
set fungus int 1
set issupply int 1
call Tank/BgForMovement/fishInstiator InstFish 3
call Tank/BgForMovement/fishInstiator InstFish 5
call Tank/BgForMovement/fishInstiator InstFish 9
call Tank/BgForMovement/fishInstiator InstFish 20
tap Canvas/HUD/ShopButton
tap Canvas/Panels/Shop/Tabs/TankTab
run 1s
tap Canvas/Panels/Shop/Pages/Tanks/Next
tap Canvas/Panels/Shop/Pages/Tanks/PriceTag/Buy
tap Canvas/Panels/Shop/Tabs/DecoTab
call Canvas/Panels/Shop/Pages/Decorations/Catalogue PreviewImageData 1
call Canvas/Panels/Shop/Pages/Decorations/Catalogue BuyDecoration
call Canvas/Panels/Shop/Pages/Decorations/Catalogue PreviewImageData 3
call Canvas/Panels/Shop/Pages/Decorations/Catalogue BuyDecoration
call Canvas/Panels/Shop/Pages/Decorations/Catalogue PreviewImageData 13
call Canvas/Panels/Shop/Pages/Decorations/Catalogue BuyDecoration
call Canvas/Panels/Shop/Pages/Decorations/Catalogue PreviewImageData 25
call Canvas/Panels/Shop/Pages/Decorations/Catalogue BuyDecoration
call Canvas/Panels/Shop/Pages/Decorations/Catalogue PreviewImageData 27
call Canvas/Panels/Shop/Pages/Decorations/Catalogue BuyDecoration
call Canvas/Panels/Shop/Pages/Decorations/Catalogue PreviewImageData 33
call Canvas/Panels/Shop/Pages/Decorations/Catalogue BuyDecoration
tap Canvas/Panels/MsgsPanel/decorationGot/Close
tap Canvas/Panels/Shop/Close
run 2s
tap Tank/BgForMovement/DecoBackup/1
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Tank/BgForMovement/DecoBackup/3
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Tank/BgForMovement/DecoBackup/4
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Bigger
tap Canvas/Panels/DecoPanel/Flip
tap Canvas/Panels/DecoPanel/Close
run 2s
quit
SCRIPT
shoot "$work/furnished" "$root/docs/screenshot-furnished.png"
shoot "$work/furnished" "$root/docs/screenshot-tanks.png" --do "2.5 tap Canvas/HUD/ShopButton" \
  --do "3 tap Canvas/Panels/Shop/Tabs/TankTab" --do "3.5 tap Canvas/Panels/Shop/Pages/Tanks/Next" \
  --do "4 tap Canvas/Panels/Shop/Pages/Tanks/Next"

# A level in play: past its tips, two shots fired and the next one being aimed.
after=10
shoot "$work/level" "$root/docs/screenshot-level.png" --scene game \
  --do "1.5 tap Canvas/PlayMenu/PlayBtn" --do "5 tap Canvas/TutorialPages/OkBtn" \
  --do "6 tap Canvas/TutorialMenu/OkBtn" --do "7 call boxCatapult Shoot 62" \
  --do "8.5 call boxCatapult Shoot 118" --do "9.5 call boxCatapult Aim 84"

# A level's shop panels and its win screen, each on a prepared save: the booster panel,
# the lamp offer, and level 1 won by the bot's shots (the win screen after its entrance).
level_save() {  # folder, level file, level counter
  "$sim" --save-dir "$1" >"$work/sim.log" 2>&1 <<SCRIPT || { cat "$work/sim.log" >&2; exit 1; }
set Lauched1 int 1
set tt int 1
set Lifes int 5
set Gems int 60
set coins int 2
set levelShowNo int $3
set OpenLevel int $2
SCRIPT
}
after=8
level_save "$work/boost" 9 6
shoot "$work/boost" "$root/docs/screenshot-booster.png" --scene game \
  --do "1.5 tap Canvas/PlayMenu/PlayBtn" --do "5 tap Canvas/TargetPanel" --do "6.5 tap Canvas/Boosters/Boost1"
level_save "$work/offer" 25 30
shoot "$work/offer" "$root/docs/screenshot-offer.png" --scene game \
  --do "1.5 tap Canvas/PlayMenu/PlayBtn" --do "6.5 tap Canvas/Lamps/Lamp2/Plus"
level_save "$work/win" 1 6
shots=()
for i in $(seq 0 24); do shots+=(--do "$((7 + i * 2)).5 call boxCatapult AutoShot"); done
after=60
shoot "$work/win" "$root/docs/screenshot-win.png" --scene game \
  --do "1.5 tap Canvas/PlayMenu/PlayBtn" --do "5 tap Canvas/TutorialPages/OkBtn" "${shots[@]}"
