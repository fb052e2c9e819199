#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program.
#   ./run.sh                  the full generator
#   ./run.sh leadergen ARGS   the command-line generator with ARGS
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh linux
scripts/build.sh default >/dev/null

bin=build/default
case "${1:-}" in
  leadergen) shift; exec "$bin/tools/leadergen" "$@" ;;
  kolbrin) shift; exec "$bin/kolbrin/kolbrin" "$@" ;;
  *)
    # Marvex is a window; without a display there is nothing to show it on.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "run.sh: no display for Marvex; for the command-line generator try ./run.sh leadergen --help" >&2
      exit 1
    fi
    exec "$bin/marvex/marvex" "$@" ;;
esac
