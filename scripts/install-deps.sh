#!/usr/bin/env bash
# Installs the Debian packages a build needs, and only those that are missing, so that a
# second run costs a few dpkg queries.
# Usage: scripts/install-deps.sh [linux|windows|format|package|install-check]...
set -euo pipefail

# acl: the tests give files access ACLs (setfacl) that a replaced file must keep.
linux_packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libqt6svg6 qt6-translations-l10n fonts-wqy-microhei
  libpugixml-dev libcli11-dev help2man
  clang libclang-rt-14-dev
  acl
)
# The cross build takes CLI11's headers and GoogleTest's sources from the host; the icons
# are drawn from SVG (librsvg2-bin) into .ico files (icoutils); the windows run under Wine
# in a virtual X display (xvfb) with Wine's own fonts (Tahoma, Marlett for the caption
# buttons) and their Chinese in WenQuanYi Micro Hei; the window pictures are recompressed
# (netpbm); the download is a zip. The XML probe's pugixml comes as Debian's source (below).
windows_packages=(
  cmake ninja-build libcli11-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 googletest
  librsvg2-bin icoutils xvfb xauth fonts-wine fonts-wqy-microhei netpbm zip
)

# Checking the Debian package's contents (build-package.sh and the test suite), and its
# installation in a throw-away root (check-package.sh).
package_packages=(lintian)
install_check_packages=(debootstrap)

# The format check of CI: the same clang-format major version gives the same layout.
format_packages=(clang-format git)

wanted=()
windows=""
for target in "${@:-linux}"; do
  case "$target" in
    linux) wanted+=("${linux_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}"); windows=yes ;;
    format) wanted+=("${format_packages[@]}") ;;
    package) wanted+=("${package_packages[@]}") ;;
    install-check) wanted+=("${install_check_packages[@]}") ;;
    *) echo "install-deps: unknown target '$target'" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # On standard error, with apt's own lines: callers keep standard output for themselves.
  echo "install-deps: installing the Debian packages the build needs: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >&2
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Debian builds pugixml for the host only: the cross build compiles Debian's source of it.
if [ -n "$windows" ]; then
  "$(dirname "$0")/fetch-debian-source.sh" pugixml "$(dirname "$0")/../.cache/debian-sources/pugixml"
fi
