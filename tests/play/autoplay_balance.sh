#!/bin/sh
# The pace of the whole game, paid from earnings only (no videos, no gems): the first purchase
# within 30 s, never more than 60 s between purchases in the first ten minutes and never more
# than 4 minutes later, in either shelter, and every pad of the first bought after 45 to 90
# minutes. The second shelter is bought from what it earns itself. All in game time, which a
# seed makes the same on every machine.
set -eu
autoplay="$1"
line=$("$autoplay" --seed 1 --minutes 180 --stuck-seconds 300 --no-offers --until-bought | tail -n 1)
echo "$line" | jq -c '{balance, completed_at, purchases, errors, stuck}'
fail() {
  echo "$1" >&2
  exit 1
}
[ "$(echo "$line" | jq -r .errors)" = "0" ] || fail "errors were logged"
echo "$line" | jq -e '.completed_at.FlopHouse2 != null' > /dev/null || fail "the second shelter was not bought out"
balance=$(echo "$line" | jq -c .balance)
check() {
  echo "$balance" | jq -e "$1" > /dev/null || fail "$2: $balance"
}
check '.first_purchase >= 0 and .first_purchase <= 30' "the first purchase came after 30 s"
check '.longest_wait_first_10_min <= 60' "a wait of more than 60 s between purchases in the first ten minutes"
check '.longest_wait_later <= 240' "a wait of more than 4 minutes between purchases"
check '.first_shelter_complete >= 2700 and .first_shelter_complete <= 5400' \
  "the first shelter was not complete after 45 to 90 minutes"
