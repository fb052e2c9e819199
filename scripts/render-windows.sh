#!/usr/bin/env bash
# Draws every window of Marvex.exe and Kolbrin.exe as Windows shows them, under Wine in a
# virtual display, into docs/windows-*.png: the main windows on each tab, the About boxes
# and the settings transfer dialog.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
scripts/build.sh windows
build/windows/wine-session.sh start
trap 'build/windows/wine-session.sh stop' EXIT

pictures=$(mktemp -d)
for render in marvex_render_win32 kolbrin_render_win32; do
  (cd "$pictures" && "$OLDPWD/build/windows/wine-run.sh" \
    "$OLDPWD/build/windows/tests/windows_programs/$render.exe" .)
done
# The render programs store their pixels uncompressed; the pictures kept are compressed.
for picture in "$pictures"/*.png; do
  pngtopnm "$picture" | pnmtopng -compression 9 >"docs/$(basename "$picture")"
done
rm -rf "$pictures"
ls -l docs/windows-*.png
