#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"${BUILD_JOBS:-$(nproc)}"
# The Debian package, built, unpacked and played from where it was unpacked.
bash scripts/package-test.sh
# The fuzz targets for about a minute each (all at once), when clang is here.
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
