#!/usr/bin/env bash
# Takes the AppStream screenshots (packaging/screenshots/) from the screenshot tour:
# the English shots of the lobby, a boss fight, the gear, the map and the careers,
# at half the canvas (540 x 960) and reduced to a palette. Run after a screen changes.
set -euo pipefail
cd "$(dirname "$0")/.."
tour=$(mktemp -d)
trap 'rm -rf "$tour"' EXIT
./build/tolvane --screenshot-tour "$tour" >/dev/null 2>&1
/usr/bin/python3 - "$tour" <<'PY'
import sys
from PIL import Image
tour = sys.argv[1]
for name in ["lobby", "fight_boss", "equip", "map", "career"]:
    im = Image.open(f"{tour}/{name}_en_us.png").convert("RGB").resize((540, 960), Image.LANCZOS)
    im.quantize(256).save(f"packaging/screenshots/{name}.png", optimize=True)
    print(f"packaging/screenshots/{name}.png")
PY
