#!/bin/sh
# A window program that cannot open its window says why in one line and exits with a
# status of its own, never with an abort: an option it does not know (exit 2, even with no
# display), no display (exit 1, whatever --lang asks for), a display that cannot be
# reached (exit 1).
# Usage: start_refusals.sh PROGRAM NAME
set -u
program=$1 name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "start_refusals: $*"; exit 1; }

# expect STATUS SAID ENV... -- ARGS...: the program's exit status, its one line of standard
# error (the last, SAID in it) and nothing on standard output.
expect() {
  status=$1 said=$2
  shift 2
  environment=""
  while [ "$1" != -- ]; do environment="$environment $1"; shift; done
  shift
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment "$program" "$@" \
    >"$work/out" 2>"$work/err" </dev/null
  got=$?
  [ "$got" -eq "$status" ] || fail "$name $*: exit $got instead of $status: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$name $*: wrote to standard output: $(cat "$work/out")"
  last=$(tail -n 1 "$work/err")
  case "$last" in
    "$name: "*"$said"*) ;;
    *) fail "$name $*: said '$(cat "$work/err")', not one line '$name: ...$said...'" ;;
  esac
}

expect 2 "unknown option '--bogus'" -- --bogus
expect 2 "unknown option '--langs=en'" -- --lang en --langs=en
expect 2 "unknown option '--bogus'" DISPLAY=:0 -- --bogus
expect 1 "DISPLAY and WAYLAND_DISPLAY are not set" --
expect 1 "DISPLAY and WAYLAND_DISPLAY are not set" -- --lang en
expect 1 "the display cannot be reached (DISPLAY=:987)" DISPLAY=:987 --
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "an unreachable display takes more than one line: $(cat "$work/err")"
expect 1 "DISPLAY and WAYLAND_DISPLAY are not set" -- --lang fr
exit 0
