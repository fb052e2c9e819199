#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 and puts them into dist/windows/, ready to be
# copied to a Windows machine, and packs that folder as dist/leaders-windows.zip: each .exe
# is self-contained (no DLLs to carry along), the two dialog programs on the GUI subsystem.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh windows
scripts/build.sh windows

programs=(marvex/Marvex.exe kolbrin/Kolbrin.exe tools/leadergen.exe)
rm -rf dist/windows
mkdir -p dist/windows
for program in "${programs[@]}"; do
  # Debug information stays in the build folder; users get the small program.
  x86_64-w64-mingw32-strip -o "dist/windows/$(basename "$program")" "build/windows/$program"
done
rm -f dist/leaders-windows.zip
(cd dist && zip -q -r -X leaders-windows.zip windows)
ls -l dist/windows dist/leaders-windows.zip
