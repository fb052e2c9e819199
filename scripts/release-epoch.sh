#!/usr/bin/env bash
# Prints the time every release file is dated by, in seconds since 1970: SOURCE_DATE_EPOCH
# when the caller set it, otherwise the start of the newest release's day in NEWS.md (UTC),
# the date the changelog and the AppStream metadata carry. It needs no version control, so
# a release builds from a source tarball as well as from a clone.
# Usage: scripts/release-epoch.sh
set -euo pipefail
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  echo "$SOURCE_DATE_EPOCH"
  exit 0
fi
news="$(cd "$(dirname "$0")/.." && pwd)/NEWS.md"
date="$(sed -n 's/^## [0-9.]* (\([0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\))$/\1/p' "$news" | head -n 1)"
[ -n "$date" ] || { echo "release-epoch: NEWS.md names no release (## VERSION (YYYY-MM-DD))" >&2; exit 1; }
date -u -d "$date" +%s
