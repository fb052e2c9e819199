#!/usr/bin/env bash
# Checks the two Debian packages of this build: leadergen (the command line alone, needing
# only the C and C++ libraries) and marvex (the windows, depending on leadergen). Each holds
# exactly its files, the copyright (MIT, as LICENSE) and a changelog made from NEWS.md;
# every program is hardened (hardening-check) and nothing lintian objects to, even
# pedantically; the AppStream metadata is valid and names this release; the desktop
# entries have keywords. The packages are made in a temporary folder, or are the ones
# given (scripts/build-package.sh gives the ones it made).
# Usage: package_test.sh SOURCE_DIR BUILD_DIR [LEADERGEN.deb MARVEX.deb]
set -euo pipefail
source_dir="$1"
build="$2"
leadergen_deb="${3:-}"
marvex_deb="${4:-}"
for tool in lintian hardening-check appstreamcli; do
  # They come with scripts/install-deps.sh test (./test.sh).
  command -v "$tool" >/dev/null || { echo "package_test: no $tool; skipped"; exit 77; }
done
fail() { echo "package_test: $*" >&2; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
if [ -z "$leadergen_deb" ]; then
  cpack --config "$build/CPackConfig.cmake" -B "$out" -G DEB >/dev/null
  leadergen_deb="$(ls "$out"/leadergen_*.deb)"
  marvex_deb="$(ls "$out"/marvex_*.deb)"
fi

# The release as NEWS.md gives it: the first "## VERSION (DATE)" heading.
read -r version date < <(sed -n 's/^## \([0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$source_dir/NEWS.md" | head -1)
[ "$(dpkg-deb --field "$marvex_deb" Version)" = "$version" ] ||
  fail "marvex's version is not NEWS.md's newest release $version"

expect_files() {
  local package="$1" expected="$2" files
  files="$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ {print $6}' | sort)"
  [ "$files" = "$expected" ] || fail "$(basename "$package") holds other files:
$(diff <(echo "$expected") <(echo "$files") || true)"
}
expect_files "$leadergen_deb" "./usr/bin/leadergen
./usr/share/bash-completion/completions/leadergen
./usr/share/doc/leadergen/changelog.gz
./usr/share/doc/leadergen/copyright
./usr/share/man/man1/leadergen.1.gz"
expect_files "$marvex_deb" "./usr/games/kolbrin
./usr/games/marvex
./usr/share/applications/kolbrin.desktop
./usr/share/applications/marvex.desktop
./usr/share/doc/marvex/changelog.gz
./usr/share/doc/marvex/copyright
./usr/share/icons/hicolor/scalable/apps/kolbrin.svg
./usr/share/icons/hicolor/scalable/apps/marvex.svg
./usr/share/man/man6/kolbrin.6.gz
./usr/share/man/man6/marvex.6.gz
./usr/share/metainfo/invalid.marvex.kolbrin.metainfo.xml
./usr/share/metainfo/invalid.marvex.marvex.metainfo.xml"

# leadergen: the C and C++ run-time libraries and nothing else.
depends="$(dpkg-deb --field "$leadergen_deb" Depends)"
others="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -vx 'libc6\|libstdc++6\|libgcc-s1' || true)"
[ -z "$others" ] || fail "leadergen depends on more than the C and C++ libraries: $depends"
depends="$(dpkg-deb --field "$marvex_deb" Depends)"
for needed in "leadergen (= $version)" libqt6svg6 fonts-wqy-microhei qt6-translations-l10n libqt6widgets6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "marvex does not depend on $needed: $depends"
done
[ "$(dpkg-deb --field "$marvex_deb" Section)" = games ] || fail "marvex is not in section games"
[ "$(dpkg-deb --field "$leadergen_deb" Section)" = utils ] || fail "leadergen is not in section utils"

for package in "$leadergen_deb" "$marvex_deb"; do
  name="$(dpkg-deb --field "$package" Package)"
  dpkg-deb -x "$package" "$out/unpacked"
  doc="$out/unpacked/usr/share/doc/$name"
  # The licence's terms word for word (each line indented, paragraphs parted by " .").
  grep -qx 'License: Expat' "$doc/copyright" || fail "$name: the copyright names no MIT (Expat) licence"
  terms="$(sed -n '/^Permission/,$p' "$source_dir/LICENSE" | sed 's/^$/./; s/^/ /')"
  [[ "$(cat "$doc/copyright")" == *"$terms"* ]] || fail "$name: the copyright does not hold LICENSE's terms"
  holder="$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")"
  grep -qx "Copyright: $holder" "$doc/copyright" || fail "$name: the copyright holder is not LICENSE's"
  # The changelog's newest entry is NEWS.md's newest release, dated by it.
  first_entry="$(zcat "$doc/changelog.gz" | sed -n '1p; /^ -- /{p; q}')"
  [[ "$first_entry" == "marvex ($version) "*" -- "*"  $(date -u -d "$date" -R)" ]] ||
    fail "$name: the changelog's first entry is not release $version of $date: $first_entry"
done

# Every program as Debian builds its own: fortified, stack protector, PIE, relro, now.
# Control-flow protection needs start files built with it, which Debian 12's C library does
# not ship (its own programs have none either). leadergen is compiled fortified too, but
# each of its copies is either proven in bounds while compiling or into a buffer whose size
# only the running program knows, so no checked call is left for hardening-check to find:
# its fortification is checked on the compile commands instead.
for program in "$out"/unpacked/usr/bin/* "$out"/unpacked/usr/games/*; do
  skip=(--nocfprotection)
  if [ "$(basename "$program")" = leadergen ]; then
    skip+=(--nofortify)
    compiles="$(grep '"command"' "$build/compile_commands.json" | grep -- '-c [^ ]*/tools/leadergen/' || true)"
    [ -n "$compiles" ] || fail "no compile command of leadergen in $build/compile_commands.json"
    if grep -qv -- '-D_FORTIFY_SOURCE=' <<<"$compiles"; then
      fail "leadergen is compiled without _FORTIFY_SOURCE"
    fi
  fi
  hardening-check --quiet "${skip[@]}" "$program" || fail "$(basename "$program") is not hardened (above)"
  if readelf -S "$program" | grep -q ' \.comment '; then fail "$(basename "$program") keeps .comment"; fi
done

for metainfo in "$out"/unpacked/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --pedantic "$metainfo" >"$out/validate" 2>&1 ||
    fail "$(basename "$metainfo") is not valid AppStream: $(cat "$out/validate")"
  grep -q "<release version=\"[0-9.]*\" date=\"$date\"/>" "$metainfo" ||
    fail "$(basename "$metainfo") names no release of $date"
  grep -q '<screenshot type="default">' "$metainfo" || fail "$(basename "$metainfo") has no screenshot"
  desktop="$(sed -n 's/.*<launchable type="desktop-id">\(.*\)<.*/\1/p' "$metainfo")"
  [ -f "$out/unpacked/usr/share/applications/$desktop" ] ||
    fail "$(basename "$metainfo") launches $desktop, which the package does not hold"
done
for entry in "$out"/unpacked/usr/share/applications/*.desktop; do
  grep -q '^Keywords=.' "$entry" || fail "$(basename "$entry") has no Keywords"
  # The menus speak the windows' own language too.
  for key in 'GenericName\[zh_CN\]' 'Comment\[zh_CN\]' 'Keywords\[zh_CN\]'; do
    grep -q "^$key=." "$entry" || fail "$(basename "$entry") has no ${key//\\/}"
  done
done

# Pedantic and informational tags too.
lintian --pedantic --info --fail-on error,warning,info,pedantic "$leadergen_deb" "$marvex_deb" 2> >(grep -v 'root privileges' >&2) ||
  fail "lintian objects (above)"
echo "package_test: $(basename "$leadergen_deb") and $(basename "$marvex_deb") hold what they should and pass lintian"
