#!/usr/bin/env bash
# The third-party notices the zip carries cover every part of others that the Windows
# programs of this build were linked or compiled from.
# Usage: notices_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build="$2"
notices="$(mktemp)"
trap 'rm -f "$notices"' EXIT
list="$source_dir/cmake/windows/third-party-parts.txt"
(cd "$source_dir" && scripts/third-party-notices.sh "$list") >"$notices"
"$source_dir/tests/support/third_party_notices_test.sh" "$source_dir" "$build" "$list" "$notices" \
  leadergen marvex kolbrin
