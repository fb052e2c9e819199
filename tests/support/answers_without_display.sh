#!/bin/sh
# A window program asked for --help or --version answers on standard output and exits,
# with no display to open a window on.
# Usage: answers_without_display.sh PROGRAM NAME VERSION
set -eu
program=$1 name=$2 version=$3
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>/dev/null; }
answer=$(run --version)
[ "$answer" = "$name $version" ] || { echo "--version said: $answer"; exit 1; }
first=$(run --help | head -n 1)
[ "$first" = "Usage: $name [--help] [--version] [--lang zh|en]" ] || { echo "--help began: $first"; exit 1; }
