#!/usr/bin/env bash
# Every speed figure of the game beside its yardstick, in one run (about five
# minutes): the simulator on every map for an end-game save, a fresh walk's
# fixed cost and the fight loop, record sets against bare SQLite, table
# loading, gallery and fight frames against bare SDL drawing the same list,
# the first frame against a bare SDL window on the same renderer (timed from
# exec on both sides), the first start's memory, an idle window's CPU and the
# screenshot tour (the window figures under xvfb-run when there is no display).
# docs/speed.md says what each yardstick does.
# Usage: scripts/speed-figures.sh [OLD_BUILD_DIR] - with an older build, its
# simulator speed is printed too and the saves of both are compared.
set -euo pipefail
cd "$(dirname "$0")/.."
old=${1:-}
quick=(--benchmark_min_time=0.3)
# Pairs whose two sides must see the same machine: repeated, interleaved, medians.
paired=(--benchmark_min_time=0.2 --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== simulator: an end-game save (--play), 200 fresh walks on each map; goal >= 100,000 simulated s per wall s"
bash scripts/sim-speed.sh build 3
if [[ -n "$old" ]]; then
  echo "-- the same with $old"
  bash scripts/sim-speed.sh "$old" 3
  echo "== saves of the same seeded walks and playthrough, $old against this build"
  bash scripts/compare-saves.sh "$old" build
fi
echo "== fight loop and a fresh walk's fixed cost"
./build/bench_FightBench "${quick[@]}" 2>/dev/null | grep '^BM_'
echo "== record sets: a frame of 20 updates beside 20 bare SQLite upserts; 10,000 creates"
./build/bench_RecordSetFrameBench "${paired[@]}" 2>/dev/null | grep 'median' | sort
echo "== the whole check of a save of 5,000 items at a start (goal: 20 ms)"
./build/bench_SaveCheckBench "${quick[@]}" 2>/dev/null | grep '^BM_'
echo "== table load beside reading and parsing the same file"
./build/bench_TableBench "${paired[@]}" 2>/dev/null | grep 'median' | sort
echo "== gallery frames beside bare SDL drawing the same list with the same pictures and text textures"
./build/bench_FrameBench "${paired[@]}" 2>/dev/null | grep 'median'
echo "== fight frame beside bare SDL drawing the same list"
./build/bench_FightFrameBench "${paired[@]}" 2>/dev/null | grep 'median'
echo "== the gear page with 85 and 5,000 items beside bare SDL drawing the same visible list"
./build/bench_GearFrameBench "${quick[@]}" 2>/dev/null | grep -E '^(Gear|Lobby|Bare)'

display=()
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then display=(xvfb-run -a); fi
echo "== first frame beside a bare SDL window on the same renderer, both timed from exec; goal <= 1.3"
"${display[@]}" bash scripts/first-frame.sh 15
echo "== idle window beside a bare SDL_WaitEvent loop"
"${display[@]}" bash scripts/idle-cpu.sh
echo "== a fight in the window (map 8, 1x and 4x) beside bare SDL drawing its list at 60 fps; goal <= 1.3"
"${display[@]}" bash scripts/fight-cpu.sh
echo "== the gear page from exec: the lobby's first frame with 85 and 5,000 items, an idle gear page"
"${display[@]}" bash scripts/gear-figures.sh

echo "== screenshot tour (every screen in seven languages, --jobs ${TOUR_JOBS:-5} processes); goal <= 6 s"
tours=()
for i in 1 2 3; do
  rm -rf "$work/tour"
  TIMEFORMAT='%R %U %S'
  t=$({ time ./build/tolvane --screenshot-tour "$work/tour" --jobs "${TOUR_JOBS:-5}" >/dev/null 2>&1; } 2>&1 | tail -1)
  tours+=("$(awk '{print $1}' <<<"$t")")
  cpu=$(awk '{print $2 + $3}' <<<"$t")
done
pngs=$(find "$work/tour" -name '*.png' | wc -l)
echo "screenshot tour: $(printf '%s\n' "${tours[@]}" | sort -g | sed -n 2p) s wall (median of 3; last run $cpu s CPU)" \
  "for $pngs pictures"
