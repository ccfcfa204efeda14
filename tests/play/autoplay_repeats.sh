#!/bin/sh
# Plays three minutes twice with one seed: both runs must succeed and end in the same state, and
# the first must have bought pads, delivered items and taken a video and a gem offer.
set -eu
autoplay="$1"
first=$("$autoplay" --seed 7 --minutes 3 | tail -n 1)
second=$("$autoplay" --seed 7 --minutes 3 | tail -n 1)
echo "first:  $first"
echo "second: $second"
sum() { echo "$1" | sed -n 's/.*"checksum":"\([0-9a-f]*\)".*/\1/p'; }
if [ -z "$(sum "$first")" ] || [ "$(sum "$first")" != "$(sum "$second")" ]; then
  echo "the two runs ended in different states" >&2
  exit 1
fi
for counter in pads_bought items_delivered videos_watched gem_offers_taken; do
  value=$(echo "$first" | sed -n "s/.*\"$counter\":\([0-9]*\).*/\1/p")
  if [ -z "$value" ] || [ "$value" -eq 0 ]; then
    echo "the first run has no $counter" >&2
    exit 1
  fi
done
