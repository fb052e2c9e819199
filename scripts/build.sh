#!/usr/bin/env bash
# Configures (once) and builds one preset. Usage: scripts/build.sh [default|asan|windows]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
if [ ! -f "build/$preset/CMakeCache.txt" ]; then
  cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset"
