#!/usr/bin/env bash
# Builds the Debian package tolvane_<version>_<arch>.deb in build-package/package/
# (a release build of the four programs, their data, the menu entry, the icons,
# the AppStream metadata and the manual pages), with its library dependencies
# computed by dpkg-shlibdeps, then checks it with lintian. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# The same optimisation as the tested build (so ccache shares its work), stripped
# when packed; the programs go to /usr/games as Debian's games do.
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_DEVELOPMENT_BUILD=OFF \
  -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF -DCMAKE_INSTALL_BINDIR=games "${launcher[@]}" >/dev/null
cmake --build build-package -j"${BUILD_JOBS:-$(nproc)}" >/dev/null
rm -f build-package/package/*.deb
(cd build-package && cpack -G DEB >/dev/null 2>&1) || { echo "package: cpack failed (see build-package/_CPack_Packages)" >&2; exit 1; }
deb=$(ls build-package/package/tolvane_*.deb)
# lintian's errors stop the build; its warnings are printed.
if command -v lintian >/dev/null; then
  report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "^running with root privileges" || true)
  [ -n "$report" ] && echo "$report" >&2
  if echo "$report" | grep -q '^E: '; then
    echo "package: lintian found errors in $deb" >&2
    exit 1
  fi
fi
echo "$deb"
