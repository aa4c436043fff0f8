#!/usr/bin/env bash
# The CPU an idle window costs: the gallery and the lobby, left alone, beside a bare SDL
# program that waits in SDL_WaitEvent. Each runs 5 s to settle, then its CPU
# time (user + system, from /proc) over the next 20 s is printed as a share of
# one core. Run under a display, e.g. xvfb-run -a bash scripts/idle-cpu.sh
set -euo pipefail
cd "$(dirname "$0")/.."
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

idle() {  # name command...
  local name=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$! hz
  hz=$(getconf CLK_TCK)
  sleep 5
  local t0 w0 t1 w1
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  w0=$(date +%s.%N)
  sleep 20
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  w1=$(date +%s.%N)
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v w0="$w0" -v w1="$w1" -v hz="$hz" -v n="$name" \
    'BEGIN { printf "%s: %.2f CPU s in %.1f s, %.2f %% of a core\n", n, (b - a) / hz, w1 - w0, (b - a) / hz / (w1 - w0) * 100 }'
}

idle "idle gallery" ./build/tolvane --gallery --save "$save/save.db"
./build/tolvane-sim --save "$save/played.db" --write --map 1 --walks 2 --seed 1 >/dev/null
idle "idle lobby" ./build/tolvane --save "$save/played.db"
idle "bare SDL_WaitEvent" ./build/bare-sdl idle 60
