#!/bin/sh
# Two hours of game time in the first shelter with money to buy everything at once: the
# autoplayer buys every pad, admits hobos at the reception pads and cleans the stations. At the
# end no hobo may stand still for good, no queue or station be blocked for good, and the zones
# must still be paying into their money stacks.
set -eu
autoplay="$1"
line=$("$autoplay" --seed 1 --minutes 120 --start-money 5000 --stay | tail -n 1)
echo "$line"
field() { echo "$line" | sed -n "s/.*\"$1\":\([a-z0-9]*\).*/\1/p"; }
fail() {
  echo "$1" >&2
  exit 1
}
[ "$(field stuck)" = "false" ] || fail "the player had nothing to do for too long"
[ "$(field errors)" = "0" ] || fail "errors were logged"
for counter in bots_stuck queues_blocked stations_blocked; do
  [ "$(field $counter)" = "0" ] || fail "$counter is $(field $counter)"
done
[ "$(field recent_income)" -gt 0 ] || fail "no income in the last ten minutes"
