#!/usr/bin/env bash
# What Windows shows of each program in its file properties, read back from the .exe with
# wrestool: its icon, its version (the fixed file version and the version texts), and its
# manifest: the dialog programs' with common controls 6, leadergen's with UTF-8 as its code
# page and long paths.
# Usage: program_resources_test.sh MARVEX.exe KOLBRIN.exe LEADERGEN.exe VERSION KOLBRIN_VERSION
set -euo pipefail
marvex="$1"
kolbrin="$2"
leadergen="$3"
version="$4"
kolbrin_version="$5"
fail() { echo "program_resources_test: $*" >&2; exit 1; }
command -v wrestool >/dev/null || fail "no wrestool (icoutils, scripts/install-deps.sh windows)"

# The fixed file version of VS_FIXEDFILEINFO as a.b.c.d: after its signature 0xFEEF04BD and
# the structure version come the two 32-bit words, most significant first, each half a part.
file_version() {
  wrestool -x --raw --type=16 "$1" | od -An -v -tx1 | tr -d ' \n' |
    sed -n 's/.*bd04effe........\(........\)\(........\).*/\1 \2/p' | {
      read -r ms ls
      le16() { echo $((16#${1:2:2}${1:0:2})); }
      echo "$(le16 "${ms:4:4}").$(le16 "${ms:0:4}").$(le16 "${ls:4:4}").$(le16 "${ls:0:4}")"
    }
}
# The version resource's texts, as UTF-8.
version_texts() { wrestool -x --raw --type=16 "$1" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' || true; }
manifest() { wrestool -x --raw --type=24 "$1"; }

check() {
  local program="$1" wanted="$2" name
  name="$(basename "$program")"
  wrestool -l --type=14 "$program" | grep -q . || fail "$name has no icon"
  [ "$(file_version "$program")" = "$wanted" ] ||
    fail "$name's file version is $(file_version "$program"), not $wanted"
  for text in "FileVersion" "ProductVersion" "OriginalFilename"; do
    version_texts "$program" | grep -q "$text" || fail "$name's version resource has no $text"
  done
  version_texts "$program" | grep -qF "$wanted" || fail "$name's version texts do not say $wanted"
  version_texts "$program" | grep -qF "$name" || fail "$name's version texts do not name $name"
  manifest "$program" | grep -q "version=\"$wanted\"" || fail "$name's manifest is not of version $wanted"
}
check "$marvex" "$version"
check "$kolbrin" "$kolbrin_version"
check "$leadergen" "$version"

for program in "$marvex" "$kolbrin"; do
  manifest "$program" | grep -q 'Microsoft.Windows.Common-Controls" version="6' ||
    fail "$(basename "$program")'s manifest does not ask for common controls 6"
done
manifest "$leadergen" | grep -q '<activeCodePage[^>]*>UTF-8</activeCodePage>' ||
  fail "leadergen.exe's manifest does not make UTF-8 its code page"
manifest "$leadergen" | grep -q '<longPathAware[^>]*>true</longPathAware>' ||
  fail "leadergen.exe's manifest does not allow long paths"
if manifest "$leadergen" | grep -q 'Common-Controls'; then
  fail "leadergen.exe, a console program, asks for common controls"
fi
echo "program_resources_test: every program carries its icon, version $version (Kolbrin $kolbrin_version) and manifest"
