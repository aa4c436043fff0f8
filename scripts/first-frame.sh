#!/usr/bin/env bash
# The window's first frame beside a bare SDL program (build/bare-sdl) that makes
# the same window on the same renderer and presents once. Both are timed from
# the moment this script runs them: the wall clock is read just before each
# program is started, and each program prints the wall clock at which its first
# frame was shown, so loading the program and its libraries counts on both
# sides. The two run in turn, RUNS pairs; the medians of each and the median of
# the pairs' ratios are printed.
#
# Pairs: the lobby of a played save (made by tolvane-sim) on SDL's software
# renderer (what the game keeps once it found OpenGL drawing in software, as
# on this machine) and on OpenGL (SDL_RENDER_DRIVER=opengl on both sides), the
# login page of a first start (no save, no settings file: the OpenGL driver is
# asked of another run of the game while the first frames are drawn by SDL's
# software renderer) and the gallery. Then the resident memory after the first frame of a
# first start and of a later start (the settings file kept).
# Run under a display, e.g. xvfb-run -a bash scripts/first-frame.sh [RUNS];
# GAME=path/to/tolvane (with DATA=its data folder if not beside it) measures
# another build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
game=${GAME:-./build/tolvane}
data=()
if [[ -n "${DATA:-}" ]]; then data=(--data "$DATA"); fi
bare=./build/bare-sdl
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# Milliseconds from the start of the command to its first frame; "-" without one.
since_start() {
  local t0=$EPOCHREALTIME out shown
  out=$("$@" 2>&1) || true
  shown=$(grep -o 'wall clock [0-9.]* s' <<<"$out" | grep -o '[0-9.]*' | head -1)
  if [[ -z "$shown" ]]; then echo -; else awk -v a="$t0" -v b="$shown" 'BEGIN {printf "%.1f", (b - a) * 1000}'; fi
}

./build/tolvane-sim --save "$work/played/save.db" --write --map 1 --walks 2 --seed 1 >/dev/null
mkdir -p "$work/gallery"
# The first starts leave the settings file with the renderer's finding.
"$game" "${data[@]}" --save "$work/played/save.db" --frames 1 >/dev/null 2>&1 || true
"$game" "${data[@]}" --gallery --save "$work/gallery/save.db" --frames 1 >/dev/null 2>&1 || true

pair() {  # label bare-arguments -- game-environment... -- game-arguments...
  local label=$1
  shift
  local bare_args=() env_args=() game_args=()
  while [[ $1 != -- ]]; do bare_args+=("$1") && shift; done
  shift
  while [[ $1 != -- ]]; do env_args+=("$1") && shift; done
  shift
  game_args=("$@")
  local g=() b=() r=()
  for ((i = 0; i < runs; i++)); do
    if [[ $label == *"first start"* ]]; then rm -rf "$work/fresh" && mkdir "$work/fresh"; fi
    local gt bt
    gt=$(since_start env "${env_args[@]}" "$game" "${data[@]}" "${game_args[@]}" --frames 1)
    bt=$(since_start env "${env_args[@]}" "$bare" first-frame "${bare_args[@]}")
    [[ $gt == - || $bt == - ]] && continue
    g+=("$gt") b+=("$bt") r+=("$(awk -v a="$gt" -v b="$bt" 'BEGIN {printf "%.3f", a / b}')")
  done
  if ((${#r[@]} == 0)); then
    echo "$label: no first frame shown"
    return
  fi
  printf '%s: first frame %s ms, bare SDL %s ms, ratio %.2f (medians of %d pairs, from exec)\n' "$label" \
    "$(printf '%s\n' "${g[@]}" | median)" "$(printf '%s\n' "${b[@]}" | median)" \
    "$(printf '%s\n' "${r[@]}" | median)" "${#r[@]}"
}

pair "lobby of a played save, software renderer" --software -- SDL_AUDIODRIVER= -- --save "$work/played/save.db"
pair "lobby of a played save, OpenGL" -- SDL_RENDER_DRIVER=opengl -- --save "$work/played/save.db"
pair "login page, first start on this machine, software renderer while OpenGL is asked apart" --software -- \
  SDL_AUDIODRIVER= -- --save "$work/fresh/save.db"
pair "gallery, software renderer" --software -- SDL_AUDIODRIVER= -- --gallery --save "$work/gallery/save.db"

# Resident memory after the first frame: a first start (a fresh folder) and a
# later one (the same folder again, its settings file kept).
resident() { "$game" "${data[@]}" "$@" --frames 1 2>&1 | grep -o '[0-9]* KB resident' | grep -o '[0-9]*' | head -1; }
first=() later=()
for ((i = 0; i < 5; i++)); do
  rm -rf "$work/mem" && mkdir "$work/mem"
  first+=("$(resident --save "$work/mem/save.db")")
  later+=("$(resident --save "$work/mem/save.db")")
done
fm=$(printf '%s\n' "${first[@]}" | median)
lm=$(printf '%s\n' "${later[@]}" | median)
echo "resident after the first frame: first start $((fm / 1024)) MB, later start $((lm / 1024)) MB, ratio" \
  "$(awk -v a="$fm" -v b="$lm" 'BEGIN {printf "%.2f", a / b}') (medians of 5)"
