#!/usr/bin/env bash
# The CPU an idle window costs: the gallery and the lobby, left alone, beside a bare SDL
# program that waits in SDL_WaitEvent. Each runs 5 s to settle, then its CPU
# time (user + system, from /proc) over the next 20 s is printed as a share of
# one core. Run under a display, e.g. xvfb-run -a bash scripts/idle-cpu.sh
set -euo pipefail
cd "$(dirname "$0")/.."
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# shellcheck source=scripts/lib/cpu-share.sh
source scripts/lib/cpu-share.sh

idle() {  # name command...
  local name=$1
  shift
  "$@" >/dev/null 2>&1 &
  cpu_share "$name" $!
}

idle "idle gallery" ./build/tolvane --gallery --save "$save/save.db"
./build/tolvane-sim --save "$save/played.db" --write --map 1 --walks 2 --seed 1 >/dev/null
idle "idle lobby" ./build/tolvane --save "$save/played.db"
idle "bare SDL_WaitEvent" ./build/bare-sdl idle 60
