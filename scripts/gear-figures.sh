#!/usr/bin/env bash
# The gear page's figures from exec, with saves of 85 and 5,000 items (made by
# tolvane-sim --equip from every item of the table but the ammunition): the
# lobby's first frame (each program's own report, medians of RUNS runs, the
# two saves alternating) and the CPU an idle gear page costs (opened with a
# click through xdotool, left alone 5 s, then 20 s measured from /proc),
# beside the bare SDL_WaitEvent loop. Run under a display, e.g.
# xvfb-run -a bash scripts/gear-figures.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

make_save() {  # items file
  python3 - "$1" >"$dir/profile$1.txt" <<'PY'
import json, sys
n = int(sys.argv[1])
ids = [r["itemId"] for r in json.load(open("data/Json/ItemTableData.json")) if r["itemId"] // 100000 != 7]
print("--equip " + ",".join(str(ids[(i * 7) % len(ids)]) for i in range(n)))
PY
  ./build/tolvane-sim --save "$dir/save$1.db" --write --map 1 --km 1 --walks 1 --seed 1 --name Ayla \
    --profile "$dir/profile$1.txt" >/dev/null
}
figure() { grep -o 'first frame shown [0-9.]* ms' | grep -o '[0-9.]*' | head -1; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

for n in 85 5000; do make_save "$n"; done
./build/tolvane --save "$dir/save85.db" --frames 1 >/dev/null 2>&1 || true  # settles the settings files
./build/tolvane --save "$dir/save5000.db" --frames 1 >/dev/null 2>&1 || true
a=() b=()
for ((i = 0; i < runs; i++)); do
  a+=("$(./build/tolvane --save "$dir/save85.db" --frames 1 2>&1 | figure)")
  b+=("$(./build/tolvane --save "$dir/save5000.db" --frames 1 2>&1 | figure)")
done
am=$(printf '%s\n' "${a[@]}" | median)
bm=$(printf '%s\n' "${b[@]}" | median)
echo "lobby first frame: 85 items ${am} ms, 5,000 items ${bm} ms, ratio $(awk -v a="$bm" -v b="$am" 'BEGIN{printf "%.2f", a/b}') (medians of $runs)"

# shellcheck source=scripts/lib/cpu-share.sh
source scripts/lib/cpu-share.sh
idle() {  # name command...
  local name=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  if [[ $name == *gear* ]]; then
    # The lobby's gear button, at the window's 540 x 960 (the page is 1080 x 1920).
    local win
    win=$(xdotool search --sync --pid "$pid" | head -1)
    xdotool mousemove --window "$win" 144 492 click 1
  fi
  cpu_share "$name" "$pid"
}
idle "idle gear page, 85 items" ./build/tolvane --save "$dir/save85.db"
idle "idle gear page, 5,000 items" ./build/tolvane --save "$dir/save5000.db"
idle "bare SDL_WaitEvent" ./build/bare-sdl idle 60
