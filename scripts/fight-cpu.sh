#!/usr/bin/env bash
# The CPU a fight in the window costs: the game watching a walk on a late
# road (map 8, its effects on the screen) at 1x and 4x, beside a bare SDL
# program drawing that fight's draw list 60 times a second
# (tools/yardstick/bare-sdl-list.cpp), all on SDL's software renderer. The
# player is an end-game one (a save made by `tolvane-sim --play`), so the walk
# goes on for the whole measure. Each program runs 5 s to settle, then its
# CPU time (user + system, from /proc) over the next 20 s is printed as a
# share of one core, and the game's beside the bare program's.
# Run under a display, e.g. xvfb-run -a bash scripts/fight-cpu.sh [MAP]
set -euo pipefail
cd "$(dirname "$0")/.."
map=${1:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software

# shellcheck source=scripts/lib/cpu-share.sh
source scripts/lib/cpu-share.sh
share() {  # prints the CPU share (percent of a core) of command... over 20 s after 5 s
  "$@" >/dev/null 2>&1 &
  cpu_percent $!
}

./build/tolvane-sim --play --hours 1000 --seed 1 --save "$work/end.db" --write >/dev/null
for speed in 1 4; do
  cp "$work/end.db" "$work/game.db"
  cp "$work/end.db" "$work/bare.db"
  game=$(share ./build/tolvane --save "$work/game.db" --walk "$map,$speed")
  bare=$(share ./build/bare-sdl-list "$work/bare.db" "$map" "$speed" 40)
  awk -v g="$game" -v b="$bare" -v s="$speed" -v m="$map" \
    'BEGIN { printf "fight on map %s at %sx, 20 s: the game %.1f %% of a core, bare SDL drawing its list at 60 fps %.1f %% (%.2f x)\n", m, s, g, b, (b > 0 ? g / b : 0) }'
done
