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
  *) exec "$bin/tools/leadergen" "$@" ;;
esac
