#!/usr/bin/env bash
# Kills real play at random moments and checks that nothing saved is lost. The autoplayer plays
# the real game on one data folder, and is killed outright (SIGKILL) after a random while; each
# run goes on from what the last one saved. After every kill each JSON file of the folder must
# parse, the game must start on the folder, and every pad ever saved as bought must still be
# saved as bought, before and after that start.
#
# Usage: killed.sh AUTOPLAY SHELTER. SHELTER_KILLS sets the number of kills (default 6);
# SHELTER_KILL_SEED makes the moments repeat.
set -euo pipefail
autoplay="$1"
game="$2"
kills="${SHELTER_KILLS:-6}"
RANDOM="${SHELTER_KILL_SEED:-1}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
data="$folder/data"
mkdir -p "$data"
bought="$folder/bought"
: > "$bought"

fail() {
  echo "after kill $1: $2" >&2
  ls -la "$data" >&2
  exit 1
}

# Every "<pad>isBuyed" key saved as "True", as "<file> <key>" lines.
bought_now() {
  for file in "$data"/*Data.json; do
    [ -e "$file" ] || continue
    jq -r --arg file "$(basename "$file")" '.Data as $d | [range($d.keys | length)]
      | map(select(($d.keys[.] | endswith("isBuyed")) and $d.values[.] == "True"))
      | .[] | "\($file) \($d.keys[.])"' "$file"
  done | sort -u
}

check_folder() {
  local kill="$1" when="$2"
  for file in "$data"/*.json; do
    [ -e "$file" ] || continue
    jq empty "$file" 2> /dev/null || fail "$kill" "$(basename "$file") does not parse ($when)"
  done
  local lost
  lost=$(comm -23 "$bought" <(bought_now))
  [ -z "$lost" ] || fail "$kill" "pads saved as bought are no longer ($when): $lost"
}

killed_in_play=0
for ((kill = 1; kill <= kills; ++kill)); do
  # Between a twentieth of a second (still booting) and three seconds (minutes of play).
  delay=$(awk -v r=$((RANDOM % 2950)) 'BEGIN { print (r + 50) / 1000 }')
  "$autoplay" --seed "$kill" --minutes 30 --stuck-seconds 600 --data-dir "$data" > /dev/null 2>&1 &
  player=$!
  sleep "$delay"
  if kill -KILL "$player" 2> /dev/null; then killed_in_play=$((killed_in_play + 1)); fi
  wait "$player" 2> /dev/null || true
  check_folder "$kill" "as killed"
  bought_now | sort -u -m - "$bought" > "$folder/merged"
  mv "$folder/merged" "$bought"

  "$game" --headless --frames 30 --seed "$kill" --data-dir "$data" > "$folder/log.txt" 2>&1 ||
    { cat "$folder/log.txt" >&2; fail "$kill" "the game did not start"; }
  check_folder "$kill" "after the game started again"
done
[ "$killed_in_play" -gt 0 ] || { echo "no run was still playing when it was killed" >&2; exit 1; }
echo "$kills kills ($killed_in_play while running), $(wc -l < "$bought") pads bought, none lost"
