#!/usr/bin/env bash
# scripts/install-deps.sh on machines it cannot see here, with dpkg-query, id, sudo and
# apt-get replaced by small stand-ins on PATH: a user without root and without sudo gets one
# line naming the packages to install; otherwise apt's output goes to the log and the user
# sees what is installed and how far it is; a failed install names the log; with nothing
# missing nothing is said. Without a terminal (no controlling one, standard output a pipe
# nobody reads) the install still succeeds: apt's status comes on a descriptor of its own
# and what apt and the packages' scripts print lands in the log.
# Usage: install_deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install_deps_test: $*" >&2; exit 1; }

# A copy of the script, so that its log lands in the copy's .cache/.
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$source_dir/scripts/install-deps.sh" "$work/tree/scripts/"
for tool in bash sh env dirname grep mkdir date tail cat sed; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
stub() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
# Packages are installed when STUB_INSTALLED says so; the user is STUB_UID.
stub dpkg-query '[ "${STUB_INSTALLED:-}" = yes ] && echo "install ok installed"; exit 0'
stub id '[ "$1" = -u ] && echo "$STUB_UID"'
# apt-get notes how it was called and, installing, writes its status lines to the
# descriptor APT::Status-Fd names and its noise to standard output, as the packages' own
# scripts do: a line that cannot be written there fails the install, as it fails theirs.
stub apt-get 'echo "apt-get $*" >>"$STUB_CALLS"
[ "$1" = update ] && { echo "Hit:1 http://deb.debian.org/debian bookworm InRelease"; exit 0; }
status_fd=""
for argument in "$@"; do
  case "$argument" in APT::Status-Fd=*) status_fd="${argument#APT::Status-Fd=}" ;; esac
done
[ -n "$status_fd" ] || { echo "E: no status descriptor" >&2; exit 100; }
noise() { printf "%s\n" "$1" || exit 100; }
status() { printf "%s\n" "$1" >&"$status_fd" || exit 100; }
noise "Reading package lists..."
status "dlstatus:1:20.5:Retrieving file 1 of 2"
status "dlstatus:2:50:Retrieving file 2 of 2"
status "pmstatus:cmake:60:Unpacking cmake (amd64)"
noise "Setting up cmake (3.25.1-1) ..."
status "pmstatus:cmake:95.2:Installing cmake (amd64)"
exit "${STUB_APT_STATUS:-0}"'
with_sudo() { stub sudo 'echo "sudo $*" >>"$STUB_CALLS"; exec "$@"'; }

run() {
  : >"$work/calls"
  rm -rf "$work/tree/.cache"
  status=0
  env -i PATH="$work/bin" STUB_CALLS="$work/calls" "$@" \
    "$work/tree/scripts/install-deps.sh" run >"$work/out" 2>"$work/err" || status=$?
}

# Neither root nor sudo: one line, what to install or to run as root, and no apt.
run STUB_UID=1000
[ "$status" -eq 1 ] || fail "without root and sudo: exit $status instead of 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without root and sudo it says more than one line:
$(cat "$work/err")"
grep -q 'run this as root' "$work/err" || fail "it does not say to run as root: $(cat "$work/err")"
grep -q 'apt-get install .*qt6-base-dev' "$work/err" || fail "it names no packages: $(cat "$work/err")"
[ ! -s "$work/calls" ] || fail "without root and sudo it still ran $(cat "$work/calls")"

# With sudo: apt through sudo, its noise in the log only, the progress on the terminal.
with_sudo
run STUB_UID=1000
[ "$status" -eq 0 ] || fail "with sudo: exit $status: $(cat "$work/err")"
grep -q '^sudo .*apt-get install .*APT::Status-Fd=3' "$work/calls" || fail "apt-get not run through sudo"
log="$work/tree/.cache/install-deps.log"
grep -q 'Setting up cmake' "$log" || fail "apt's output is not in the log"
if grep -q 'Setting up\|Reading package\|pmstatus\|Hit:1' "$work/err"; then
  fail "apt's own lines reach the terminal: $(cat "$work/err")"
fi
for shown in ' 20% Retrieving file 1 of 2' ' 50% Retrieving file 2 of 2' ' 60% Unpacking cmake' \
             ' 95% Installing cmake' 'installing the Debian packages the build needs: build-essential' \
             "$log"; do
  grep -qF "$shown" "$work/err" || fail "the terminal does not show '$shown':
$(cat "$work/err")"
done
[ ! -s "$work/out" ] || fail "standard output is not left to the caller: $(cat "$work/out")"

# No terminal at all: no controlling one, standard input empty, standard output a pipe
# whose reader has gone. The status still shows and apt's lines reach the log.
: >"$work/calls"
rm -rf "$work/tree/.cache"
status=0
(trap '' PIPE
 exec setsid env -i PATH="$work/bin" STUB_CALLS="$work/calls" STUB_UID=0 \
   "$work/tree/scripts/install-deps.sh" run </dev/null 2>"$work/err" | true) || status=$?
[ "$status" -eq 0 ] || fail "without a terminal: exit $status: $(cat "$work/err")"
grep -q 'Setting up cmake' "$log" || fail "without a terminal apt's output is not in the log"
grep -qF ' 95% Installing cmake' "$work/err" || fail "without a terminal the progress is not shown:
$(cat "$work/err")"

# A failed install says so and points at the log.
run STUB_UID=0 STUB_APT_STATUS=100
[ "$status" -eq 1 ] || fail "a failed install: exit $status instead of 1"
grep -q "apt-get install failed.*$log" "$work/err" || fail "a failed install names no log: $(cat "$work/err")"
grep -q '^apt-get install' "$work/calls" || fail "root runs apt-get without sudo"

# Nothing missing: nothing said, nothing run.
run STUB_UID=1000 STUB_INSTALLED=yes
[ "$status" -eq 0 ] && [ ! -s "$work/err" ] && [ ! -s "$work/calls" ] ||
  fail "with everything installed it did something: $(cat "$work/err" "$work/calls")"
echo "install_deps_test: reports, logs and shows progress as it should"
