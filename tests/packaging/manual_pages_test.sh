#!/usr/bin/env bash
# The manual pages as man shows them: each renders without a warning in 80 columns, its
# footer names its own program's version as the program gives it, SEE ALSO names pages in
# the sections they are installed in, the windows' pages name every value they keep in
# settings.conf, and leadergen's lists every option of its --help, without CLI11's terminal
# words, a synopsis of several lines, each example on lines of its own, the mod workflow
# and its lock files.
# Usage: manual_pages_test.sh SOURCE_DIR PAGES_DIR LEADERGEN MARVEX KOLBRIN
set -euo pipefail
source_dir="$1"
pages="$2"
leadergen="$3"
marvex="$4"
kolbrin="$5"
command -v man >/dev/null || { echo "manual_pages_test: no man (man-db); skipped"; exit 77; }
fail() { echo "manual_pages_test: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# render PAGE: the page as a reader sees it, in $work/PAGE.txt; groff's warnings fail it.
render() {
  local page="$1"
  MANWIDTH=80 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= man --warnings -l "$pages/$page" \
    >"$work/$page.txt" 2>"$work/$page.warnings" </dev/null
  [ ! -s "$work/$page.warnings" ] || fail "$page: $(cat "$work/$page.warnings")"
  # wc -L measures as the terminal does: a Chinese character takes two columns.
  local widest
  widest="$(LC_ALL=C.UTF-8 wc -L <"$work/$page.txt")"
  [ "$widest" -le 80 ] || fail "$page has lines of $widest columns, past 80"
}
# section PAGE NAME: the lines of one section of a rendered page (the footer is none's).
section() { head -n -1 "$work/$1.txt" | awk -v name="$2" '/^[A-Z]/ {inside = ($0 == name)} inside'; }

declare -A shipped=([leadergen]=1 [marvex]=6 [kolbrin]=6)
declare -A program_of=([leadergen]="$leadergen" [marvex]="$marvex" [kolbrin]="$kolbrin")
for name in leadergen marvex kolbrin; do
  page="$name.${shipped[$name]}"
  render "$page"
  version="$(env -u DISPLAY -u WAYLAND_DISPLAY "${program_of[$name]}" --version | awk '{print $NF}')"
  footer="$(tail -n 1 "$work/$page.txt")"
  [[ "${footer,,}" == "$name $version "* ]] || fail "$page's footer is not $name $version: $footer"
  references="$(section "$page" 'SEE ALSO' | grep -o '[a-z]\+([0-9])' || true)"
  [ -n "$references" ] || fail "$page has no SEE ALSO"
  for reference in $references; do
    other="${reference%(*}"
    [ "${shipped[$other]:-}" ] || fail "$page refers to $reference, a page not shipped"
    [ "$reference" = "$other(${shipped[$other]})" ] ||
      fail "$page refers to $reference, but $other's page is in section ${shipped[$other]}"
  done
done

# The windows keep the language and the mod controls' values; their pages say so. A name
# that only heads a group of numbered names ("mod.folder" of "mod.folder.") is no value.
kept="Language= $(grep -o '"mod\.[a-z_.]*"' "$source_dir/modpanel/remembered_settings.cpp" | tr -d '"' |
  awk '{ names[NR] = $0; all[$0] = 1 } END { for (i = 1; i <= NR; ++i) if (!((names[i] ".") in all)) print names[i] }' |
  sed 's/\.$/.0/; s/$/=/' | tr '\n' ' ')"
for page in marvex.6 kolbrin.6; do
  files="$(section "$page" FILES | tr -s ' \n' '  ')"
  for value in $kept; do
    [[ "$files" == *"$value"* ]] || fail "$page does not say that settings.conf keeps $value"
  done
done

page=leadergen.1
text="$(cat "$work/$page.txt")"
for word in REQUIRED 'Excludes:' 'Needs:' 'TEXT:' '{'; do
  [[ "$text" != *"$word"* ]] || fail "$page keeps the help's layout word $word"
done
options="$(section "$page" OPTIONS)"
synopsis="$(section "$page" SYNOPSIS)"
for option in $("$leadergen" --help | grep -o '^  \(-[a-z],\)\?--[a-z-]*' | sed 's/.*,//'); do
  grep -q -- "^       \(-[a-z],\)\?$option\b" <<<"$options" || fail "$page's OPTIONS lack $option"
  case "$option" in --help | --version) ;;
    *) grep -q -- "$option\b" <<<"$synopsis" || fail "$page's SYNOPSIS lacks $option" ;;
  esac
done
[ "$(grep -c 'leadergen' <<<"$synopsis")" -gt 1 ] || fail "$page's SYNOPSIS is one line"
# Each example command starts a line of its own.
examples="$(section "$page" EXAMPLES | grep -c '^ *leadergen --' || true)"
footer_examples="$("$leadergen" --help | sed -n '/^Examples:/,$p' | grep -c '^  leadergen --')"
[ "$examples" -eq "$footer_examples" ] ||
  fail "$page shows $examples example commands on lines of their own, the help $footer_examples"
for said in 'MOD FOLDERS' '.leadergen.lock' '--next-free' 'GBK' 'Windows-1252'; do
  [[ "$text" == *"$said"* ]] || fail "$page does not say $said"
done
echo "manual_pages_test: the pages render cleanly and say what the programs do"
