#!/usr/bin/env bash
# Draws the contact sheets in docs/ with scripted play's screenshots: one frame per backdrop
# with the dialogue panel and a portrait over it, and one of every portrait and look.
# Needs ImageMagick (Debian's imagemagick) for the montage.
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/midnight-whistle
[ -x "$game" ] || make build
command -v montage >/dev/null || { echo "contact_sheet: needs ImageMagick's montage" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

speakers=(Sophia Chris Anna Lily Adam groundskeeper withers player player_chris)
declare -A scene=(
  [0]="the parents' house" [1]="the hometown bar" [2]="the road" [3]="the mountainside at night"
  [4]="the closing card" [8]="the mountain view" [9]="the lodge grounds" [10]="the cabin outside"
  [11]="the cabin living room" [12]="the bedroom and hallway" [13]="the peak and the hole"
  [14]="inside the mine shaft" [15]="the lodge diner" [16]="the resort bar")

{
  echo "open myroom_chapter_01"
  echo "tap"
  echo "tick"
  i=0
  for b in 0 1 2 3 4 8 9 10 11 12 13 14 15 16; do
    who=${speakers[$((i % ${#speakers[@]}))]}
    echo "set backdrop $b"
    echo "set character \"$who\""
    echo "set dialogue \"Backdrop $b: ${scene[$b]}.\""
    echo "screenshot $out/backdrop_$(printf %02d "$b").png"
    i=$((i + 1))
  done
  for who in "${speakers[@]}"; do
    echo "set backdrop 4"
    echo "set character \"$who\""
    echo "set dialogue \"Speaker id: $who\""
    echo "screenshot $out/portrait_$who.png"
  done
  for look in 0 1 2 3 4 5 6 7; do
    echo "set player_look $look"
    echo "set player_name \"Look $look\""
    echo "set character \"player\""
    echo "set dialogue \"The player, look $look\""
    echo "screenshot $out/look_$look.png"
  done
} | "$game" --headless --save-dir "$out/save" --seed 1 | grep error && exit 1

looks=$(grep -c '^spr_npc_player ' assets/pictures/manifest.txt)
montage "$out"/backdrop_*.png -tile 7x -geometry 400x640+6+6 -background '#101018' -define png:exclude-chunks=date,time docs/contact-sheet-backdrops.png
montage "$out"/portrait_*.png $(for l in $(seq 0 $((looks - 1))); do echo "$out/look_$l.png"; done) \
  -tile 7x -geometry 400x640+6+6 -background '#101018' -define png:exclude-chunks=date,time docs/contact-sheet-portraits.png
echo "wrote docs/contact-sheet-backdrops.png and docs/contact-sheet-portraits.png"
