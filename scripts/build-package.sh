#!/usr/bin/env bash
# Builds the Debian package of Marvex, Kolbrin and leadergen and checks its contents:
#   scripts/build-package.sh                 build/default/marvex_<version>_<arch>.deb
#   scripts/build-package.sh --install-check also installs it into a throw-away Debian 12
#                                            root and starts the three programs there
#                                            (root only, downloads a minimal system)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/default

scripts/install-deps.sh linux package
if [ ! -f "$bin/CMakeCache.txt" ]; then
  cmake --preset default >/dev/null
fi
# The programs and the package's documents; the test suite is not part of the package.
cmake --build "$bin" --target marvex kolbrin leadergen package_documents
rm -f "$bin"/marvex_*.deb
(cd "$bin" && cpack -G DEB >/dev/null)
package="$(ls "$bin"/marvex_*.deb)"
echo "build-package: $package"
dpkg-deb --info "$package" | sed -n '/Depends/p'
dpkg-deb --contents "$package" | awk '{print $6}'
# Any finding of lintian is a fault of the package. (It frowns on root, which a build check
# may well be.)
if ! lintian --fail-on error,warning "$package" 2> >(grep -v 'root privileges' >&2); then
  echo "build-package: lintian found problems (above)" >&2
  exit 1
fi
echo "build-package: lintian finds nothing to complain about"

if [ "${1:-}" = --install-check ]; then
  scripts/check-package.sh "$package"
fi
