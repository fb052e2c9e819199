#!/usr/bin/env bash
# ./run.sh leadergen writes Leaders.txt into the folder it was called from, never into the
# source tree, and keeps its own messages off standard output.
# Usage: run_sh_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
had_leaders=no
[ -e "$source_dir/Leaders.txt" ] && had_leaders=yes

cd "$work"
"$source_dir/run.sh" leadergen --country GER --land 2 >"$work/out" 2>"$work/err"

fail() { echo "run_sh_test: $*" >&2; exit 1; }
[ -f "$work/Leaders.txt" ] || fail "no Leaders.txt in the calling folder"
grep -q '^590001 = {' "$work/Leaders.txt" || fail "Leaders.txt lacks the second leader"
if [ "$had_leaders" = no ] && [ -e "$source_dir/Leaders.txt" ]; then
  fail "Leaders.txt written into the source tree"
fi
if grep -q 'run.sh:\|install-deps:\|ninja' "$work/out"; then
  fail "run.sh's own messages on standard output"
fi
echo "run_sh_test: Leaders.txt written in $work"
