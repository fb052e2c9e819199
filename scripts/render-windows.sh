#!/usr/bin/env bash
# Draws every window of Marvex.exe and Kolbrin.exe as Windows shows them, under Wine in a
# virtual display, into docs/windows-*.png: the main windows on each tab, the About boxes
# and the settings transfer dialog. The pictures are those the suite's render tests
# (programs.render.*) draw into their build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
scripts/build.sh windows
build/windows/wine-session.sh start
trap 'build/windows/wine-session.sh stop' EXIT

pictures=build/windows/tests/render
rm -f "$pictures"/windows-*.png
ctest --preset windows -R '^programs\.render\.'
# The render programs store their pixels uncompressed; the pictures kept are compressed.
for picture in "$pictures"/windows-*.png; do
  pngtopnm "$picture" | pnmtopng -compression 9 >"docs/$(basename "$picture")"
done
ls -l docs/windows-*.png
