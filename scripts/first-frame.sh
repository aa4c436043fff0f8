#!/usr/bin/env bash
# The window's first frame beside a bare SDL program that makes the same
# window and renderer and presents once: each program prints how long after
# its start its first frame was shown; runs alternate and the medians are
# compared, with the machine's sound (none here: no device) and with SDL's
# dummy sound device. Run under a display, e.g. xvfb-run -a bash scripts/first-frame.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
game=./build/tolvane
bare=./build/bare-sdl
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

figure() { grep -o 'first frame shown [0-9.]* ms' | grep -o '[0-9.]*' | head -1; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

for sound in "" dummy; do
  g=() b=()
  for ((i = 0; i < runs; i++)); do
    g+=("$(SDL_AUDIODRIVER=$sound "$game" --gallery --frames 1 --save "$save/save.db" 2>&1 | figure)")
    b+=("$("$bare" first-frame 2>&1 | figure)")
  done
  gm=$(printf '%s\n' "${g[@]}" | median)
  bm=$(printf '%s\n' "${b[@]}" | median)
  echo "sound ${sound:-as the machine has it}: first frame ${gm} ms, bare SDL ${bm} ms, ratio $(awk -v a="$gm" -v b="$bm" 'BEGIN{printf "%.2f", a/b}') (medians of $runs)"
done
