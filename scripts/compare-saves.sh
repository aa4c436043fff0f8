#!/usr/bin/env bash
# Plays the same seeded walks into a new save with two builds of the programs
# and compares the saves' dumps byte for byte: a change that must not touch the
# save format shows here. Usage: scripts/compare-saves.sh OLD_BUILD_DIR [NEW_BUILD_DIR]
# (each holding tolvane-sim and tolvane-save; NEW defaults to ./build).
set -euo pipefail
old=${1:?usage: $0 OLD_BUILD_DIR [NEW_BUILD_DIR]}
new=${2:-"$(dirname "$0")/../build"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # build-dir save
  local sim="$1/tolvane-sim" save="$2"
  # A new character, then more walks on the same save, a change of career with
  # skills and gear, and a long walk that fills the inventory.
  "$sim" --save "$save" --write --map 1 --walks 30 --seed 11 --name Ayla >/dev/null
  "$sim" --save "$save" --write --map 1 --walks 30 --seed 12 >/dev/null
  "$sim" --save "$save" --write --map 1 --walks 10 --seed 13 --career 200000 --career-level 5 --skills all:3 >/dev/null
  "$sim" --save "$save" --write --map 1 --walks 5 --seed 14 --km 100 --max-hours 3 >/dev/null
  "$1/tolvane-save" --save "$save" dump
}

play "$old" "$work/old.db" >"$work/old.json"
play "$new" "$work/new.db" >"$work/new.json"
if cmp -s "$work/old.json" "$work/new.json"; then
  keys=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))))' "$work/new.json")
  echo "same: $(wc -c <"$work/new.json") bytes, $keys keys"
else
  echo "the saves differ:"
  diff <(tr ',' '\n' <"$work/old.json") <(tr ',' '\n' <"$work/new.json") | head -40
  exit 1
fi
