#!/usr/bin/env bash
# Configures (once) and builds one preset: all of it, or only the targets named.
# Usage: scripts/build.sh [default|asan|windows] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift $(($# > 0))
cache="build/$preset/CMakeCache.txt"
# A tree first configured by ./run.sh without GoogleTest has no test suite: a whole build
# configures it again, now that ./test.sh has installed GoogleTest.
if [ ! -f "$cache" ] ||
   { [ $# -eq 0 ] && grep -q '^LEADERS_TEST_SUITE_LEFT_OUT:INTERNAL=ON' "$cache"; }; then
  cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset" ${1:+--target "$@"}
