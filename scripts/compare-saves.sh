#!/usr/bin/env bash
# Plays the same seeded walks into a new save with two builds of the programs
# and compares the saves' dumps byte for byte: a change that must not touch the
# save format shows here. Two saves: a few walks with a change of career, and a
# whole playthrough followed by end-game walks. Usage: scripts/compare-saves.sh OLD_BUILD_DIR [NEW_BUILD_DIR]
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
  # A whole seeded playthrough to the end of the content, then end-game walks
  # on its second map (ammunition, drops and quests at every step).
  "$sim" --save "$save.play" --write --play --hours 1000 --seed 21 >/dev/null
  "$sim" --save "$save.play" --write --map 2 --walks 20 --seed 22 >/dev/null
  "$1/tolvane-save" --save "$save.play" dump
}

play "$old" "$work/old.db" >"$work/old.json"
play "$new" "$work/new.db" >"$work/new.json"
if cmp -s "$work/old.json" "$work/new.json"; then
  keys=$(python3 -c '
import json, sys
text, d, at, n = open(sys.argv[1]).read(), json.JSONDecoder(), 0, 0
while text[at:].strip():
    value, at = d.raw_decode(text, at + len(text[at:]) - len(text[at:].lstrip()))
    n += len(value)
print(n)' "$work/new.json")
  echo "same: $(wc -c <"$work/new.json") bytes, $keys keys"
else
  echo "the saves differ:"
  diff <(tr ',' '\n' <"$work/old.json") <(tr ',' '\n' <"$work/new.json") | head -40
  exit 1
fi
