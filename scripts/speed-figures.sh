#!/usr/bin/env bash
# Every speed figure of the game beside its yardstick, in one run: the
# simulator's speed, a fresh walk's fixed cost, record sets against bare
# SQLite, table loading, gallery frames against bare SDL, the first frame and
# an idle window's CPU (the last two under xvfb-run when there is no display).
# Usage: scripts/speed-figures.sh [OLD_BUILD_DIR] - with an older build, its
# simulator speed is printed too and the saves of both are compared.
set -euo pipefail
cd "$(dirname "$0")/.."
old=${1:-}
quick=(--benchmark_min_time=0.3)
# Pairs whose two sides must see the same machine: repeated, interleaved, medians.
paired=(--benchmark_min_time=0.2 --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true)

echo "== simulator: 200 fresh walks on map 1"
bash scripts/sim-speed.sh build 5
if [[ -n "$old" ]]; then
  echo "-- the same with $old"
  bash scripts/sim-speed.sh "$old" 5
  echo "== saves of the same seeded walks, $old against this build"
  bash scripts/compare-saves.sh "$old" build
fi
echo "== fight and a fresh walk's fixed cost"
./build/bench_FightBench "${quick[@]}" 2>/dev/null | grep '^BM_'
echo "== record sets: a frame of 20 updates beside 20 bare SQLite upserts; 10,000 creates"
./build/bench_RecordSetFrameBench "${paired[@]}" 2>/dev/null | grep 'median' | sort
echo "== the whole check of a save of 5,000 items at a start (goal: 20 ms)"
./build/bench_SaveCheckBench "${quick[@]}" 2>/dev/null | grep '^BM_'
echo "== table load beside reading and parsing the same file"
./build/bench_TableBench "${paired[@]}" 2>/dev/null | grep 'median' | sort
echo "== gallery frames beside bare SDL drawing the same list"
./build/bench_FrameBench "${quick[@]}" 2>/dev/null | grep '^BM_'
echo "== the gear page with 85 and 5,000 items beside bare SDL drawing the same visible list"
./build/bench_GearFrameBench "${quick[@]}" 2>/dev/null | grep -E '^(Gear|Lobby|Bare)'
display=()
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then display=(xvfb-run -a); fi
echo "== first frame beside a bare SDL window"
"${display[@]}" bash scripts/first-frame.sh 15
echo "== idle window beside a bare SDL_WaitEvent loop"
"${display[@]}" bash scripts/idle-cpu.sh
echo "== the gear page from exec: the lobby's first frame with 85 and 5,000 items, an idle gear page"
"${display[@]}" bash scripts/gear-figures.sh
