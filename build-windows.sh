#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 and puts them into dist/windows/, ready to be
# copied to a Windows machine: each .exe is self-contained (no DLLs to carry along).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh windows
scripts/build.sh windows

programs=(tools/leadergen.exe)
mkdir -p dist/windows
for program in "${programs[@]}"; do
  # Debug information stays in the build folder; users get the small program.
  x86_64-w64-mingw32-strip -o "dist/windows/$(basename "$program")" "build/windows/$program"
done
ls -l dist/windows
