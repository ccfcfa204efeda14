#!/usr/bin/env bash
# Installs a built tree into a fresh prefix and checks what a player gets: the game finds its
# content from any working folder, also once the whole prefix is moved, starts without an error,
# and the desktop finds a valid menu entry and a square PNG icon for it.
set -euo pipefail
build="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cmake --install "$build" --prefix "$folder/prefix" > "$folder/install.log"
mkdir "$folder/elsewhere"
cd "$folder/elsewhere"

failed=0
fail() { echo "$1"; failed=1; }

run() {
  local prefix="$1"
  "$prefix/bin/shelter" --check-content > /dev/null || fail "the game under $prefix found no sound content"
  if ! "$prefix/bin/shelter" --headless --frames 30 --seed 1 --data-dir "$folder/data" 2> "$folder/log.txt"; then
    cat "$folder/log.txt"
    fail "the game under $prefix did not run"
  elif grep -q '^\[error\]' "$folder/log.txt"; then
    grep '^\[error\]' "$folder/log.txt"
    fail "the game under $prefix logged errors"
  fi
}

run "$folder/prefix"
mv "$folder/prefix" "$folder/moved"
run "$folder/moved"

entry="$folder/moved/share/applications/shelter.desktop"
if [ ! -f "$entry" ]; then
  fail "no desktop entry was installed"
elif command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
for size in 48 128 256; do
  icon="$folder/moved/share/icons/hicolor/${size}x${size}/apps/shelter.png"
  shape=$(identify -format '%m %wx%h' "$icon" 2> /dev/null || true)
  [ "$shape" = "PNG ${size}x${size}" ] || fail "the ${size}px icon is \"$shape\", not a ${size}x${size} PNG"
done

if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
