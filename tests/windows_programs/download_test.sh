#!/usr/bin/env bash
# The Windows download as a user unpacks it: leaders-VERSION-windows.zip holds one folder of
# that name with the three programs, README.txt in English and Chinese (with the mod
# controls, what the programs remember and the unsigned programs' first start), LICENSE.txt
# and THIRD-PARTY-NOTICES.txt (as Windows' editor reads them: UTF-8 marked so, CRLF), and
# nothing else; the programs carry
# their versions.
# Usage: download_test.sh ZIP VERSION KOLBRIN_VERSION
set -euo pipefail
zip="$1"
version="$2"
kolbrin_version="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$here/../.."
fail() { echo "download_test: $*" >&2; exit 1; }
name="leaders-$version-windows"
[ "$(basename "$zip")" = "$name.zip" ] || fail "the download is called $(basename "$zip"), not $name.zip"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
unzip -q "$zip" -d "$out"
expected="$name/Kolbrin.exe
$name/LICENSE.txt
$name/Marvex.exe
$name/README.txt
$name/THIRD-PARTY-NOTICES.txt
$name/leadergen.exe"
entries="$(unzip -Z1 "$zip" | LC_ALL=C sort)"
[ "$entries" = "$expected" ] || fail "the zip holds other files:
$(diff <(echo "$expected") <(echo "$entries") || true)"

folder="$out/$name"
for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  [ "$(head -c3 "$folder/$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text is not marked as UTF-8"
  if tr -d '\r' <"$folder/$text" | cmp -s - "$folder/$text"; then fail "$text has no CRLF line ends"; fi
  if grep -q $'[^\r]$' <(tail -c +4 "$folder/$text"); then fail "$text has lines without CR"; fi
done
[ "$(tail -c +4 "$folder/LICENSE.txt" | tr -d '\r')" = "$(cat "$source_dir/LICENSE")" ] ||
  fail "LICENSE.txt is not LICENSE"
readme="$(tail -c +4 "$folder/README.txt" | tr -d '\r')"
for said in "Marvex.exe" "Kolbrin.exe" "leadergen.exe" "Leaders.txt" "history\\leaders" \
            "MIT" "LICENSE.txt" "$version" "$kolbrin_version" "完整版生成器" "简版生成器" \
            "在模组中使用" "许可证" "THIRD-PARTY-NOTICES.txt" \
            "起始ID" "随机种子" "检查ID" "窗口中的模组控件" \
            'HKEY_CURRENT_USER\Software\Marvex Workshop\Marvex' 'reg delete' "程序记住的内容" \
            "not signed" "Run anyway" "仍要运行"; do
  [[ "$readme" == *"$said"* ]] || fail "README.txt does not say $said"
done
notices="$(tail -c +4 "$folder/THIRD-PARTY-NOTICES.txt" | tr -d '\r')"
for said in CLI11 pugixml mingw-w64 winpthreads "GCC RUNTIME LIBRARY EXCEPTION" "Redistribution"; do
  [[ "$notices" == *"$said"* ]] || fail "THIRD-PARTY-NOTICES.txt does not carry $said"
done
[[ "$readme" != *"@"* ]] || fail "README.txt keeps a placeholder"

"$here/program_resources_test.sh" "$folder/Marvex.exe" "$folder/Kolbrin.exe" \
  "$folder/leadergen.exe" "$version" "$kolbrin_version"
echo "download_test: $(basename "$zip") holds what a user needs"
