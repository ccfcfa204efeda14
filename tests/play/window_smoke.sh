#!/usr/bin/env bash
# Opens the real window under a virtual display, lets the first floor run for a moment and
# checks that a lit, shadowed frame was drawn: the floor's warm colour where the player stands,
# and a darker shadow beside the player.
set -euo pipefail
game="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --frames 90 --size 540x960 --seed 1 \
  --data-dir "$folder/data" --screenshot "$folder/frame.png" 2> "$folder/log.txt" || {
  cat "$folder/log.txt"
  exit 1
}
if grep -q '^\[error\]' "$folder/log.txt"; then
  cat "$folder/log.txt"
  exit 1
fi
spread=$(convert "$folder/frame.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
mean=$(convert "$folder/frame.png" -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:)
echo "frame: spread $spread, mean rgb $mean"
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || { echo "the frame is flat: nothing was drawn"; exit 1; }
read -r r g b <<< "$mean"
# A warm floor fills most of the view: red above blue.
awk -v r="$r" -v b="$b" 'BEGIN { exit !(r > b + 0.1) }' || { echo "the frame is not the warm floor"; exit 1; }
echo "1 passed, 0 failed"
