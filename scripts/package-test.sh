#!/usr/games/env bash
# Builds the Debian package, unpacks it into a temporary root with dpkg-deb -x
# (so the programs run from a place no build knows of) and runs the installed
# programs headless from there: the data check, a short walk, the gallery and the
# whole screenshot tour, all from the installed data. Also validates the menu
# entry and the AppStream metadata as installed, and renders each manual page.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(bash scripts/package.sh)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
fail() { echo "package test: $*" >&2; exit 1; }
usr="$root/usr"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" TOLVANE_NO_DIALOGS=1
mkdir -p "$HOME"

for p in tolvane tolvane-sim tolvane-save tolvane-data; do
  [ -x "$usr/games/$p" ] || fail "$p is not in games/"
  "$usr/games/$p" --version | grep -q "^$p " || fail "$p --version"
done
for f in share/tolvane/Json/MapTableData.json share/tolvane/CREDITS.md share/applications/tolvane.desktop \
  share/metainfo/org.tolvane.Tolvane.metainfo.xml share/icons/hicolor/scalable/apps/tolvane.svg \
  share/icons/hicolor/512x512/apps/tolvane.png share/icons/hicolor/16x16/apps/tolvane.png \
  share/man/man6/tolvane.6.gz share/man/man1/tolvane-sim.1.gz share/man/man1/tolvane-save.1.gz \
  share/man/man1/tolvane-data.1.gz share/doc/tolvane/copyright; do
  [ -f "$usr/$f" ] || fail "$f is missing"
done
desktop-file-validate "$usr/share/applications/tolvane.desktop" || fail "the menu entry does not validate"
appstreamcli validate --no-net "$usr/share/metainfo/org.tolvane.Tolvane.metainfo.xml" >/dev/null ||
  fail "the AppStream metadata does not validate"
for page in "$usr"/share/man/man*/*.gz; do
  man -l "$page" 2>/dev/null | grep -q "^SYNOPSIS\|^DESCRIPTION" || fail "$page does not render"
done

# The installed programs find the installed data, not the checkout's.
"$usr/games/tolvane-data" --help | grep -qF "$usr/share/tolvane" || fail "tolvane-data does not use the installed data"
"$usr/games/tolvane-data" check >/dev/null || fail "the installed data does not pass its check"
"$usr/games/tolvane-sim" --km 3 --seed 1 >/dev/null || fail "tolvane-sim cannot walk from the installed data"
"$usr/games/tolvane" --gallery --screenshot "$work/gallery.png" >/dev/null 2>"$work/gallery.log" || fail "the gallery is not drawn"
[ -s "$work/gallery.png" ] || fail "the gallery picture is empty"
"$usr/games/tolvane" --screenshot-tour "$work/tour" >/dev/null 2>"$work/tour.log" || {
  cat "$work/tour.log" >&2
  fail "the screenshot tour failed"
}
shots=$(find "$work/tour" -name '*.png' -size +1k | wc -l)
[ "$shots" -ge 200 ] || fail "the tour drew only $shots pictures"
# Every picture a screen asked for was found in the installed data.
if grep -qi "cannot load\|not found" "$work/tour.log"; then
  grep -i "cannot load\|not found" "$work/tour.log" | head >&2
  fail "the tour missed files of the installed data"
fi
echo "package test: $(basename "$deb") ($(du -h "$deb" | cut -f1)) installs and plays from $root: $shots tour pictures"
