#!/usr/bin/env bash
# The window's first frame beside a bare SDL program that makes the same
# window and renderer and presents once: each program prints how long after
# its start its first frame was shown; runs alternate and the medians are
# compared, for the gallery with the machine's sound (none here: no device)
# and with SDL's dummy sound device, and for the lobby of a save that has
# played (made by tolvane-sim). The window's settings file beside the save
# remembers a software OpenGL driver after the first start; the first start
# on a machine (no settings file yet, a fresh folder each run) is measured
# apart. Run under a display, e.g. xvfb-run -a bash scripts/first-frame.sh [RUNS];
# GAME=path/to/tolvane (with DATA=its data folder if not beside it) measures
# another build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
game=${GAME:-./build/tolvane}
data=()
if [[ -n "${DATA:-}" ]]; then data=(--data "$DATA"); fi
bare=./build/bare-sdl
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

figure() { grep -o 'first frame shown [0-9.]* ms' | grep -o '[0-9.]*' | head -1; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

./build/tolvane-sim --save "$save/played.db" --write --map 1 --walks 2 --seed 1 >/dev/null
"$game" "${data[@]}" --gallery --save "$save/save.db" --frames 1 >/dev/null 2>&1 || true  # settles the settings file

compare() {  # label sound game-arguments...
  local label=$1 sound=$2
  shift 2
  local g=() b=()
  for ((i = 0; i < runs; i++)); do
    if [[ $label == *"first start"* ]]; then rm -rf "$save/fresh" && mkdir "$save/fresh"; fi
    g+=("$(SDL_AUDIODRIVER=$sound "$game" "${data[@]}" "$@" --frames 1 2>&1 | figure)")
    b+=("$("$bare" first-frame 2>&1 | figure)")
  done
  local gm bm
  gm=$(printf '%s\n' "${g[@]}" | median)
  bm=$(printf '%s\n' "${b[@]}" | median)
  echo "$label: first frame ${gm} ms, bare SDL ${bm} ms, ratio $(awk -v a="$gm" -v b="$bm" 'BEGIN{printf "%.2f", a/b}') (medians of $runs)"
}

compare "gallery, first start on this machine" "" --gallery --save "$save/fresh/save.db"
compare "gallery, sound as the machine has it" "" --gallery --save "$save/save.db"
compare "gallery, SDL's dummy sound device" dummy --gallery --save "$save/save.db"
compare "lobby, sound as the machine has it" "" --save "$save/played.db"
