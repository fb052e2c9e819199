#!/usr/bin/env bash
# leadergen.exe starts like a small console program: it imports the system's kernel and the
# C runtime alone. Any further library is loaded at every start, with what it loads itself
# (the shell's library brings fonts and a dozen more under Wine).
# Usage: leadergen_imports_test.sh OBJDUMP LEADERGEN.exe
set -euo pipefail
objdump="$1"
program="$2"
allowed='^(KERNEL32|msvcrt)\.dll$'
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "leadergen_imports_test: no imports read from $program" >&2; exit 1; }
unexpected=$(grep -viE "$allowed" <<<"$imports" || true)
if [ -n "$unexpected" ]; then
  echo "leadergen_imports_test: $(basename "$program") imports more than a console program needs:" \
    $unexpected >&2
  exit 1
fi
echo "leadergen_imports_test: $(basename "$program") imports only" $imports
