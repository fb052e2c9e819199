#!/usr/bin/env bash
# Builds the system.reg reader's libFuzzer target with clang (the main build uses GCC) and
# runs it for a bounded time, seeded with the test fixtures. Any crash fails the script.
#   scripts/fuzz-wine-registry.sh [seconds] [work folder]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
work="${2:-build/fuzz}"
clangxx="${CLANGXX:-clang++}"

mkdir -p "$work/corpus" "$work/artifacts"
"$clangxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I . -I core -o "$work/wine_registry_fuzz" \
  tests/marvex_tools/fuzz/wine_registry_fuzz.cpp game_install/wine_registry.cpp
cp tests/marvex_tools/fixtures/*.reg "$work/corpus/"
"$work/wine_registry_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus"
