#!/usr/bin/env bash
# Installs the Debian packages a build needs, and only those that are missing, so that a
# second run costs a few dpkg queries. apt's own lines go to a log file; the terminal shows
# what is being installed and how far it is.
# Usage: scripts/install-deps.sh [run|test|linux|windows|format|package|install-check]...
#   run            building and running the three programs (./run.sh)
#   test           the test suite's tools (./test.sh); linux is run and test
#   package        making and checking the Debian packages
#   install-check  installing them into a throw-away Debian root (scripts/check-package.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# help2man makes leadergen's manual page from its --help, so that cmake --install after
# ./run.sh installs every manual page. LLVM's linker (lld) links the programs in a fraction
# of GNU ld's time.
run_packages=(
  build-essential cmake ninja-build lld pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6svg6 qt6-translations-l10n fonts-wqy-microhei
  libpugixml-dev libcli11-dev libtomlplusplus-dev help2man
)
# lintian, hardening-check
# (devscripts), appstreamcli and man (man-db, for the rendered manual pages) check what the
# packages hold.
package_packages=(help2man man-db lintian devscripts appstream)
# GoogleTest; clang for the fuzz test (libFuzzer); bash-completion for the completion test;
# acl: the tests give files access ACLs (setfacl) that a replaced file must keep; the suite
# checks the Debian packages too. adwaita-qt6: the windows are drawn in every Qt style
# installed, and GNOME's is the one whose taller tabs a user is likeliest to have.
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev bash-completion acl adwaita-qt6 strace
  "${package_packages[@]}"
)
# The cross build takes CLI11's and toml++'s headers and GoogleTest's sources from the
# host; the icons are drawn from SVG (librsvg2-bin) into .ico files (icoutils, whose
# wrestool also reads the programs' resources back); the windows run under Wine in a virtual X display (xvfb)
# with Wine's own fonts (Tahoma, Marlett for the caption buttons) and their Chinese in
# WenQuanYi Micro Hei; the window pictures are recompressed (netpbm); the download is a
# zip (unzip for its check). The XML probe's pugixml comes as Debian's source (below).
# lld links them as it does the Linux programs.
windows_packages=(
  cmake ninja-build libcli11-dev libtomlplusplus-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools lld wine64 googletest
  librsvg2-bin icoutils xvfb xauth fonts-wine fonts-wqy-microhei netpbm zip unzip
)
install_check_packages=(debootstrap)
# The format check of CI: the same clang-format major version gives the same layout.
format_packages=(clang-format git)

say() { echo "install-deps: $*" >&2; }

wanted=()
windows=""
for target in "${@:-run}"; do
  case "$target" in
    run) wanted+=("${run_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    linux) wanted+=("${run_packages[@]}" "${test_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}"); windows=yes ;;
    format) wanted+=("${format_packages[@]}") ;;
    package) wanted+=("${package_packages[@]}") ;;
    install-check) wanted+=("${install_check_packages[@]}") ;;
    *) say "unknown target '$target'"; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' &&
     [[ " ${missing[*]} " != *" $package "* ]]; then
    missing+=("$package")
  fi
done

# apt reports its progress as "pmstatus:PACKAGE:PERCENT:WHAT" and "dlstatus:N:PERCENT:WHAT"
# lines on its status descriptor: those are shown (on a terminal as one line that keeps changing,
# elsewhere each tenth of the way), everything else goes to the log.
show_progress() {
  local log="$1" line kind item percent what shown=-1
  while IFS= read -r line; do
    case "$line" in
      pmstatus:* | dlstatus:*)
        IFS=: read -r kind item percent what <<<"$line"
        percent="${percent%%.*}"
        if [ -t 2 ]; then
          printf '\rinstall-deps: %3d%% %s\033[K' "$percent" "$what" >&2
        elif [ $((percent / 10)) -ne "$shown" ]; then
          shown=$((percent / 10))
          say "$(printf '%3d%% %s' "$percent" "$what")"
        fi ;;
      *) printf '%s\n' "$line" >>"$log" ;;
    esac
  done
  if [ -t 2 ]; then printf '\r\033[K' >&2; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      say "missing Debian packages: ${missing[*]}; run this as root, or have them installed with: apt-get install ${missing[*]}"
      exit 1
    fi
    sudo=(sudo)
  fi
  mkdir -p "$here/../.cache"
  log="$(cd "$here/.." && pwd)/.cache/install-deps.log"
  say "installing the Debian packages the build needs: ${missing[*]}"
  say "(apt's output: $log)"
  # sudo keeps neither the environment nor descriptors past standard error, so both are set
  # up by the command it runs.
  apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
  {
    echo "== $(date -u '+%F %T') apt-get install ${missing[*]}"
    "${apt[@]}" update 2>&1
  } >>"$log" || { say "apt-get update failed; the end of its output:"; tail -5 "$log" >&2; exit 1; }
  # apt and the packages' own scripts write into the log, a file that takes every line
  # whether or not there is a terminal (a root without /dev/pts has none to give them); the
  # status lines alone come on a descriptor of their own, 3, into the pipe. Without a
  # terminal dpkg runs without a pseudo-terminal too.
  status=0
  "${sudo[@]}" sh -c 'log="$1"; shift; exec "$@" 3>&1 >>"$log" 2>&1' install-deps "$log" \
    env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 "${missing[@]}" |
    show_progress "$log" || status=$?
  if [ "$status" -ne 0 ]; then
    say "apt-get install failed; the end of its output (all of it: $log):"
    tail -5 "$log" >&2
    exit 1
  fi
  say "installed ${#missing[@]} packages"
fi

# Debian builds pugixml for the host only: the cross build compiles Debian's source of it.
if [ -n "$windows" ]; then
  "$here/fetch-debian-source.sh" pugixml "$here/../.cache/debian-sources/pugixml"
fi
