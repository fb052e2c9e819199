#!/usr/bin/env bash
# Builds the Debian packages leadergen and marvex and checks them:
#   scripts/build-package.sh                 build/default/{leadergen,marvex}_<version>_<arch>.deb,
#                                            checked for their contents, hardening, AppStream
#                                            metadata and lintian, and built a second time in
#                                            another folder to show they come out byte for byte
#                                            the same
#   scripts/build-package.sh --install-check also installs them into a throw-away Debian 12
#                                            root and starts the three programs there
#                                            (root only, downloads a minimal system)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/default
programs=(marvex kolbrin leadergen package_documents)

scripts/install-deps.sh run package
# Dated by the release in NEWS.md, not by the build: the same tree gives the same packages,
# from a clone or from a source tarball (no version control needed).
SOURCE_DATE_EPOCH="$(scripts/release-epoch.sh)"
export SOURCE_DATE_EPOCH
# The programs and the packages' documents; the test suite is not part of the packages.
scripts/build.sh default "${programs[@]}"
rm -f "$bin"/leadergen_*.deb "$bin"/marvex_*.deb
(cd "$bin" && cpack -G DEB >/dev/null)
packages=("$bin"/leadergen_*.deb "$bin"/marvex_*.deb)
echo "build-package: ${packages[*]}"
for package in "${packages[@]}"; do
  echo "  $(dpkg-deb --field "$package" Package): $(dpkg-deb --field "$package" Depends)"
done
# The test suite's check of the packages, on these: files, dependencies, hardening, lintian.
tests/packaging/package_test.sh . "$bin" "${packages[@]}"

# A second build from scratch in another folder, later: every byte the same.
again="$(mktemp -d "$PWD/build/reproduce.XXXXXX")"
trap 'rm -rf "$again"' EXIT
echo "build-package: building again in $again to compare"
cmake --preset default -B "$again" -DLEADERS_BUILD_TESTS=OFF -DLEADERS_BUILD_BENCH=OFF >/dev/null
cmake --build "$again" --target "${programs[@]}" >/dev/null
(cd "$again" && cpack -G DEB >/dev/null)
for package in "${packages[@]}"; do
  cmp "$package" "$again/$(basename "$package")" ||
    { echo "build-package: $(basename "$package") differs between two builds" >&2; exit 1; }
done
echo "build-package: two builds gave the same packages, byte for byte"
# The packages beside the Windows download in dist/, with what they were built with and
# the checksums of everything there.
mkdir -p dist
rm -f dist/leadergen_*.deb dist/marvex_*.deb
cp "${packages[@]}" dist/
scripts/record-release.sh "$(basename "${packages[1]}" .deb)" "$SOURCE_DATE_EPOCH" "g++ ld.lld" \
  g++-12 libstdc++-12-dev libc6-dev binutils lld qt6-base-dev libpugixml-dev libcli11-dev \
  help2man cmake ninja-build dpkg dpkg-dev

if [ "${1:-}" = --install-check ]; then
  scripts/check-package.sh "${packages[@]}"
fi
