#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 and packs the download
# dist/leaders-<version>-windows.zip: one folder with Marvex.exe, Kolbrin.exe and
# leadergen.exe (each self-contained, no DLLs to carry along; the two dialog programs on the
# GUI subsystem), README.txt (English and Chinese), LICENSE.txt and THIRD-PARTY-NOTICES.txt
# (the licences of what is compiled into them). The programs are built a
# second time in another folder to show that the same tree gives the same zip, byte for
# byte.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh windows
# Dated by the release in NEWS.md, not by the build (and without version control, so a
# source tarball builds the same zip).
SOURCE_DATE_EPOCH="$(scripts/release-epoch.sh)"
export SOURCE_DATE_EPOCH
programs=(marvex kolbrin leadergen)
scripts/build.sh windows "${programs[@]}"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)"
kolbrin_version="$(sed -n 's/^KOLBRIN_VERSION:INTERNAL=//p' build/windows/CMakeCache.txt)"
# Where the programs keep what they remember: HKCU\Software\MAKER\FAMILY.
maker_name="$(sed -n 's/^LEADERS_MAKER_NAME:STRING=//p' build/windows/CMakeCache.txt)"
program_family="$(sed -n 's/^LEADERS_PROGRAM_FAMILY:STRING=//p' build/windows/CMakeCache.txt)"
name="leaders-$version-windows"

# pack BUILD_DIR OUT_DIR: OUT_DIR/$name/ and OUT_DIR/$name.zip from the programs of BUILD_DIR.
pack() {
  local build="$1" out="$2" folder="$2/$name"
  rm -rf "$folder" "$out/$name.zip"
  mkdir -p "$folder"
  for program in marvex/Marvex.exe kolbrin/Kolbrin.exe tools/leadergen.exe; do
    # Debug information stays in the build folder; users get the small program.
    x86_64-w64-mingw32-strip -o "$folder/$(basename "$program")" "$build/$program"
  done
  # The texts as Windows' own editor expects them: UTF-8 marked as such, CRLF line ends.
  to_windows_text() { printf '\xef\xbb\xbf'; sed 's/$/\r/'; }
  sed "s/@VERSION@/$version/g; s/@KOLBRIN_VERSION@/$kolbrin_version/g;
       s/@MAKER_NAME@/$maker_name/g; s/@PROGRAM_FAMILY@/$program_family/g" \
    cmake/windows/README.txt.in | to_windows_text >"$folder/README.txt"
  to_windows_text <LICENSE >"$folder/LICENSE.txt"
  scripts/third-party-notices.sh cmake/windows/third-party-parts.txt |
    to_windows_text >"$folder/THIRD-PARTY-NOTICES.txt"
  # Same names, order, modes, times and no owner: only the contents decide the zip's bytes.
  chmod 0755 "$folder" "$folder"/*.exe
  chmod 0644 "$folder"/*.txt
  touch -d "@$SOURCE_DATE_EPOCH" "$folder" "$folder"/*
  (cd "$out" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -D "$name.zip" -@)
}
# Every part of others linked or compiled into the programs has its notice in the zip.
tests/windows_programs/notices_test.sh . build/windows >/dev/null
pack build/windows dist
zip="dist/$name.zip"
tests/windows_programs/download_test.sh "$zip" "$version" "$kolbrin_version"

# A second build from scratch in another folder: every byte the same.
again="$(mktemp -d "$PWD/build/reproduce-windows.XXXXXX")"
trap 'rm -rf "$again"' EXIT
echo "build-windows: building again in $again to compare"
cmake --preset windows -B "$again" -DLEADERS_BUILD_TESTS=OFF >/dev/null
cmake --build "$again" --target "${programs[@]}" >/dev/null
pack "$again" "$again"
cmp "$zip" "$again/$name.zip" || { echo "build-windows: $name.zip differs between two builds" >&2; exit 1; }
echo "build-windows: two builds gave the same $zip, byte for byte"
ls -l "dist/$name" "$zip"
# What it was built with, and the checksums of everything in dist/.
scripts/record-release.sh "$name" "$SOURCE_DATE_EPOCH" \
  "x86_64-w64-mingw32-g++-posix ld.lld" \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime \
  binutils-mingw-w64-x86-64 lld mingw-w64-common \
  mingw-w64-x86-64-dev libcli11-dev cmake ninja-build librsvg2-bin icoutils zip dpkg
