#!/bin/sh
# The whole game from an empty data folder: the autoplayer buys every pad of both shelters and
# comes back to the first, with no error logged and without getting stuck. On the way it must
# have put incidents right, won a timed event, had the recycler make boxes and a truck paid, and
# seen the game's screens. A second run on its own folder quits and starts the game again every
# few game minutes: it must complete too, and pay the same price for every pad.
#
# Only the money is helped: the first shelter starts with enough to buy it quickly. Incidents,
# events and screens come as the game brings them: the second shelter, once bought, is played on
# for 35 game minutes (an incident every ten, the timed events between them) before going home.
set -eu
autoplay="$1"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/whole" "$folder/restarted"

play() {
  "$autoplay" --seed 5 --minutes 240 --stuck-seconds 180 --start-money 100000 --linger 35 --until-bought --data-dir "$@" |
    tail -n 1
}
whole=$(play "$folder/whole")
restarted=$(play "$folder/restarted" --restart-every 3)
echo "whole:     $whole"
echo "restarted: $restarted"

fail() {
  echo "$1" >&2
  exit 1
}
check_complete() {
  name="$1"
  line="$2"
  [ "$(echo "$line" | jq -r .errors)" = "0" ] || fail "the $name run logged errors"
  [ "$(echo "$line" | jq -r .stuck)" = "false" ] || fail "the $name run got stuck"
  [ "$(echo "$line" | jq -r .shelter)" = "FlopHouse1" ] || fail "the $name run did not end back in the first shelter"
  for shelter in FlopHouse1 FlopHouse2; do
    [ "$(echo "$line" | jq "(.completed_at | has(\"$shelter\"))")" = "true" ] || fail "the $name run did not buy all of $shelter"
  done
}
check_complete whole "$whole"
check_complete restarted "$restarted"
[ "$(echo "$restarted" | jq .restarts)" -gt 0 ] || fail "the restarted run was never restarted"
for counter in incidents_resolved events_won boxes_made trucks_paid screens_seen; do
  [ "$(echo "$whole" | jq .$counter)" -gt 0 ] || fail "the whole run has no $counter"
done
[ "$(echo "$whole" | jq -S -c .prices)" = "$(echo "$restarted" | jq -S -c .prices)" ] ||
  fail "the restarted run paid other prices"
