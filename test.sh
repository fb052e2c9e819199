#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
#   ./test.sh          release build with debug info (the default preset)
#   ./test.sh asan     the same suite under the address and undefined sanitizers
#   ./test.sh windows  the Windows programs cross-built with mingw-w64, tested under Wine
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-default}"
if [ "$preset" = windows ]; then
  scripts/install-deps.sh windows
  scripts/build.sh windows
  # ctest would wait forever on a Wine server it started itself: start it first.
  build/windows/wine-session.sh start
  trap 'build/windows/wine-session.sh stop' EXIT
  ctest --preset windows -j "$(nproc)" -LE fuzz
  exit
fi
# The programs' packages and the test tools (GoogleTest, clang for the fuzz test, the package
# checks), so that a new machine runs every test.
scripts/install-deps.sh run test
scripts/build.sh "$preset"
export QT_QPA_PLATFORM=offscreen
# The fuzzing runs for half a minute by itself: .ci/run runs it, a plain ./test.sh does not.
ctest --preset "$preset" -j "$(nproc)" -LE fuzz
