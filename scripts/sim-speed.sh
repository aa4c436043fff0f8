#!/usr/bin/env bash
# Simulated seconds per wall second of tolvane-sim: 200 fresh walks on map 1,
# in memory and written back to a save file, whole program runs (start-up
# included), median of RUNS. Usage: scripts/sim-speed.sh [BUILD_DIR [RUNS]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

measure() {  # label extra-args...
  local label=$1
  shift
  local rates=() out t0 t1 simulated
  for ((i = 0; i < runs; i++)); do
    rm -f "$work"/save.db*
    t0=$(date +%s.%N)
    out=$("$build/tolvane-sim" --map 1 --walks 200 --fresh-walks --seed 1 "$@")
    t1=$(date +%s.%N)
    simulated=$(grep -o 'in [0-9.]* simulated s' <<<"$out" | grep -o '[0-9.]*')
    rates+=("$(awk -v s="$simulated" -v a="$t0" -v b="$t1" 'BEGIN {printf "%.0f", s / (b - a)}')")
  done
  echo "$label: $(printf '%s\n' "${rates[@]}" | median) simulated s per wall s (median of $runs; ${simulated} simulated s a run)"
}

measure "memory store"
measure "file store" --save "$work/save.db" --write
