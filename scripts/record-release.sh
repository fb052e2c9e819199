#!/usr/bin/env bash
# Records how a release file in dist/ was made and renews dist/SHA256SUMS over every
# release file there, so that a download can be checked and its bytes built again:
# dist/NAME.build-record.txt names the date the files carry, the system, each compiler's
# own version line and the Debian version of every package the build took its tools and
# libraries from.
# Usage: scripts/record-release.sh NAME EPOCH 'COMPILER...' PACKAGE...
#   NAME      the release file's name without its extension (leaders-1.5.5.39-windows)
#   EPOCH     its SOURCE_DATE_EPOCH
#   COMPILER  the compilers used, each asked for --version
set -euo pipefail
name="$1"
epoch="$2"
read -r -a compilers <<<"$3"
shift 3
dist="$(cd "$(dirname "$0")/.." && pwd)/dist"
mkdir -p "$dist"
record="$dist/$name.build-record.txt"
{
  echo "release file:      $name"
  echo "SOURCE_DATE_EPOCH: $epoch ($(date -u -d "@$epoch" '+%F %T UTC'))"
  echo "system:            Debian $(cat /etc/debian_version 2>/dev/null || echo unknown), $(dpkg --print-architecture)"
  for compiler in "${compilers[@]}"; do
    echo "compiler:          $compiler: $("$compiler" --version | head -n 1)"
  done
  echo "packages (dpkg-query):"
  dpkg-query -W -f='  ${Package} ${Version} ${Architecture}\n' "$@" | LC_ALL=C sort
} >"$record"
# The whole hash of each file, in sha256sum's own form: "sha256sum -c SHA256SUMS" checks them.
(cd "$dist" && find . -maxdepth 1 -type f \( -name '*.zip' -o -name '*.deb' -o -name '*.build-record.txt' \) \
   -printf '%f\n' | LC_ALL=C sort | xargs -r sha256sum -- >SHA256SUMS)
echo "record-release: $record"
echo "record-release: $dist/SHA256SUMS:"
sed 's/^/  /' "$dist/SHA256SUMS"
