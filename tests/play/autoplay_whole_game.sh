#!/bin/sh
# The whole game from an empty data folder: the autoplayer buys every pad of both shelters and
# comes back to the first, with no error logged and without getting stuck. A second run on its
# own folder, played at the same time, quits and starts the game again every few game minutes:
# it must complete too, and pay the same price for every pad. Between them they must have put
# right every kind of incident, won a timed event, had the recycler make boxes and a truck
# paid; the first must have played every timed event and seen the game's screens.
#
# Only the money and the rhythm of trouble are helped. The first shelter starts with enough to
# buy it quickly; the second is bought from its earnings and played on for a while once it is
# complete. The scheduler's cycle is shortened through the remote configuration, as a live game
# could be tuned: an incident a minute into each cycle, a timed event at its end.
set -eu
autoplay="$1"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/whole" "$folder/restarted"

play() {
  out="$1"
  shift
  "$autoplay" --seed 5 --minutes 120 --stuck-seconds 180 --start-money 100000 --linger 100 --until-bought \
    --remote IncidentManagerConfig_IncidentDelay=60 --remote IncidentManagerConfig_EventInterval=120 \
    --data-dir "$@" >"$out" 2>"$out.log" || true
}
play "$folder/whole.json" "$folder/whole" &
play "$folder/restarted.json" "$folder/restarted" --restart-every 3 &
wait
whole=$(tail -n 1 "$folder/whole.json")
restarted=$(tail -n 1 "$folder/restarted.json")
echo "whole:     $whole"
echo "restarted: $restarted"

fail() {
  echo "$1" >&2
  for run in whole restarted; do
    echo "--- what the $run run logged, last lines:" >&2
    tail -n 20 "$folder/$run.json.log" >&2
  done
  exit 1
}
field() { echo "$1" | jq -r "$2"; }
check_complete() {
  name="$1"
  line="$2"
  [ -n "$line" ] || fail "the $name run reported nothing"
  [ "$(field "$line" .errors)" = "0" ] || fail "the $name run logged errors"
  [ "$(field "$line" .stuck)" = "false" ] || fail "the $name run got stuck"
  [ "$(field "$line" .shelter)" = "FlopHouse1" ] || fail "the $name run did not end back in the first shelter"
  for shelter in FlopHouse1 FlopHouse2; do
    [ "$(field "$line" "(.completed_at | has(\"$shelter\"))")" = "true" ] || fail "the $name run did not buy all of $shelter"
  done
}
check_complete whole "$whole"
check_complete restarted "$restarted"
[ "$(field "$restarted" .restarts)" -gt 0 ] || fail "the restarted run was never restarted"
# What the two runs met between them: each restart begins a cycle of trouble, so the restarted
# run meets incidents at a pace of its own, while its timed events are cut short by the restarts.
both() { echo $(($(field "$whole" "$1 // 0") + $(field "$restarted" "$1 // 0"))); }
for kind in Fire FoodFight RoomAnarchy QueueFight SmellyHobo TrashCanDrop; do
  [ "$(both ".incidents.$kind")" -gt 0 ] || fail "neither run put right a $kind incident"
done
for event in emergency pandemic stage; do
  [ "$(field "$whole" ".events_played.$event // 0")" -gt 0 ] || fail "the whole run played no $event event"
done
for counter in events_won boxes_made trucks_paid; do
  [ "$(both ".$counter")" -gt 0 ] || fail "neither run has $counter"
done
# The screens that come up in such a run: those its buttons open, the level-up window and the
# offer banner; and the offline income, which greets the restarted run.
for screen in Shop_Main_popup DailyTasksTable PlayerLeveling_Main_popup LevelUp_popup BannerProposal; do
  [ "$(field "$whole" "(.screens | index(\"$screen\")) != null")" = "true" ] || fail "the whole run never saw $screen"
done
[ "$(field "$restarted" '(.screens | index("OfflineIncome_popup")) != null')" = "true" ] ||
  fail "the restarted run never saw the offline income"
[ "$(echo "$whole" | jq -S -c .prices)" = "$(echo "$restarted" | jq -S -c .prices)" ] ||
  fail "the restarted run paid other prices"
