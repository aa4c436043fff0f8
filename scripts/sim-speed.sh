#!/usr/bin/env bash
# Simulated seconds per wall second of tolvane-sim for an end-game player:
# a save made by `tolvane-sim --play` (a whole seeded playthrough, as the
# content stands), then 200 fresh walks of that save on each map, in memory
# and written back to a copy of the save file. Whole program runs (start-up
# included), median of RUNS; the CPU time (user + system) is printed beside
# the wall time, which a busy machine stretches. Also the playthrough's own
# time. Usage: scripts/sim-speed.sh [BUILD_DIR [RUNS [MAPS]]] (MAPS: "1 2 3").
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}
maps=${3:-"1 2 3 4 5 6 7 8"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# Runs the command; prints "wall cpu" seconds and leaves its output in $work/out.
timed() {
  local TIMEFORMAT='%R %U %S' t
  t=$({ time "$@" >"$work/out" 2>&1; } 2>&1 | tail -1)
  awk '{printf "%s %.3f\n", $1, $2 + $3}' <<<"$t"
}

read -r wall cpu < <(timed "$build/tolvane-sim" --play --hours 1000 --seed 1 --save "$work/end.db" --write)
echo "--play --hours 1000 (seed 1): $wall s wall, $cpu s CPU; $(tail -1 "$work/out")"

for map in $maps; do
  for store in memory file; do
    rates=() cpus=() simulated=
    for ((i = 0; i < runs; i++)); do
      cp "$work/end.db" "$work/walk.db"
      args=(--save "$work/walk.db" --map "$map" --walks 200 --fresh-walks --seed 1)
      if [[ $store == file ]]; then args+=(--write); fi
      read -r wall cpu < <(timed "$build/tolvane-sim" "${args[@]}") || true
      simulated=$(grep -o 'in [0-9.]* simulated s' "$work/out" | grep -o '[0-9.]*' || true)
      if [[ -z "$simulated" ]]; then break; fi
      rates+=("$(awk -v s="$simulated" -v w="$wall" 'BEGIN {printf "%.0f", s / w}')")
      cpus+=("$(awk -v s="$simulated" -v c="$cpu" 'BEGIN {printf "%.0f", s / (c > 0 ? c : 0.001)}')")
    done
    if [[ -z "$simulated" ]]; then
      echo "map $map: not played ($(head -1 "$work/out"))"
      continue 2
    fi
    printf 'map %s, %s store: %s simulated s per wall s, %s per CPU s (median of %d; %s simulated s a run)\n' \
      "$map" "$store" "$(printf '%s\n' "${rates[@]}" | median)" "$(printf '%s\n' "${cpus[@]}" | median)" "$runs" \
      "$simulated"
  done
done
