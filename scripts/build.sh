#!/usr/bin/env bash
# Configures (once) and builds one preset: all of it, or only the targets named.
# Usage: scripts/build.sh [default|asan|windows] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift $(($# > 0))
if [ ! -f "build/$preset/CMakeCache.txt" ]; then
  cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset" ${1:+--target "$@"}
