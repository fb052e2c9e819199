#!/usr/bin/env bash
# Checks what the Debian package of this build holds: exactly the three programs, their
# desktop entries, icons and manual pages, the copyright and changelog, the run-time
# dependencies Qt loads, and nothing lintian objects to. The package is made in a temporary
# folder, or is the one given (scripts/build-package.sh gives the one it made).
# Usage: package_test.sh BUILD_DIR [PACKAGE.deb]
set -euo pipefail
build="$1"
package="${2:-}"
command -v lintian >/dev/null || { echo "package_test: no lintian; skipped"; exit 77; }
fail() { echo "package_test: $*" >&2; exit 1; }

if [ -z "$package" ]; then
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  cpack --config "$build/CPackConfig.cmake" -B "$out" -G DEB >/dev/null
  package="$(ls "$out"/marvex_*.deb)"
fi

expected_files="./usr/bin/kolbrin
./usr/bin/leadergen
./usr/bin/marvex
./usr/share/applications/kolbrin.desktop
./usr/share/applications/marvex.desktop
./usr/share/doc/marvex/changelog.gz
./usr/share/doc/marvex/copyright
./usr/share/icons/hicolor/scalable/apps/kolbrin.svg
./usr/share/icons/hicolor/scalable/apps/marvex.svg
./usr/share/man/man1/kolbrin.1.gz
./usr/share/man/man1/leadergen.1.gz
./usr/share/man/man1/marvex.1.gz"
files="$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ {print $6}' | sort)"
[ "$files" = "$expected_files" ] || fail "the package holds other files:
$(diff <(echo "$expected_files") <(echo "$files") || true)"

depends="$(dpkg-deb --field "$package" Depends)"
for needed in libqt6svg6 fonts-wqy-microhei qt6-translations-l10n libqt6widgets6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "no dependency on $needed: $depends"
done

lintian --fail-on error,warning "$package" 2> >(grep -v 'root privileges' >&2) ||
  fail "lintian objects (above)"
echo "package_test: $(basename "$package") holds what it should and passes lintian"
