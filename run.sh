#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program in the folder it was called from,
# so Leaders.txt and the probe's files land there.
#   ./run.sh                  the full generator
#   ./run.sh kolbrin          the compact generator
#   ./run.sh leadergen ARGS   the command-line generator with ARGS
# Everything run.sh says goes to standard error; standard output is the program's own.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$here/build/default"

say() { echo "run.sh: $*" >&2; }

programs=(marvex kolbrin leadergen)
# With the manual pages, so that cmake --install finds everything it installs.
targets=("${programs[@]}" package_documents)
# What building and running the programs needs; the test tools come with ./test.sh.
"$here/scripts/install-deps.sh" run >&2
# Only the programs, not the test suite. Ninja shows its progress on the terminal; a build
# with nothing to do stays silent.
if ! ninja -C "$bin" -n "${targets[@]}" 2>/dev/null | grep -q '^ninja: no work to do'; then
  if [ -f "$bin/CMakeCache.txt" ]; then
    say "building ${programs[*]}"
  else
    say "first start: configuring and building Marvex, Kolbrin and leadergen into build/default"
    say "(a few minutes; later starts only rebuild what changed)"
  fi
  "$here/scripts/build.sh" default "${targets[@]}" >&2
fi

case "${1:-}" in
  leadergen) shift; exec "$bin/tools/leadergen" "$@" ;;
  kolbrin) shift; exec "$bin/kolbrin/kolbrin" "$@" ;;
  *)
    # Marvex is a window; without a display there is nothing to show it on.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      say "no display for Marvex; for the command-line generator try ./run.sh leadergen --help"
      exit 1
    fi
    exec "$bin/marvex/marvex" "$@" ;;
esac
