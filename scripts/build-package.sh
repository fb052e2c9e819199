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
# The programs and the package's documents; the test suite is not part of the package.
scripts/build.sh default marvex kolbrin leadergen package_documents
rm -f "$bin"/marvex_*.deb
(cd "$bin" && cpack -G DEB >/dev/null)
package="$(ls "$bin"/marvex_*.deb)"
echo "build-package: $package"
dpkg-deb --info "$package" | sed -n '/Depends/p'
# The test suite's check of the package, on this one: its files, dependencies and lintian.
tests/packaging/package_test.sh "$bin" "$package"

if [ "${1:-}" = --install-check ]; then
  scripts/check-package.sh "$package"
fi
