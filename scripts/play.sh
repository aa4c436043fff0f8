#!/usr/bin/env bash
# Builds and starts the game; arguments go to the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
exec ./build/tolvane "$@"
