#!/usr/bin/env bash
# leadergen's bash completion as bash-completion loads it: options from leadergen's own
# --help, and for the options that take one of a few words exactly the words leadergen
# accepts (those --help lists as {a,b,c}), so that the two cannot drift apart.
# Usage: completion_test.sh COMPLETION_FILE LEADERGEN
set -euo pipefail
completion="$1"
leadergen="$2"
framework=/usr/share/bash-completion/bash_completion
# It comes with scripts/install-deps.sh test (./test.sh).
[ -f "$framework" ] || { echo "completion_test: no bash-completion; skipped"; exit 77; }
fail() { echo "completion_test: $*" >&2; exit 1; }

# What bash offers for the command line WORDS..., the cursor at the end of the last word.
offers() {
  bash --norc --noprofile -c '
    framework="$1" completion="$2" leadergen="$3"; shift 3
    . "$framework"
    . "$completion"
    leadergen() { "$leadergen" "$@"; }
    COMP_WORDS=(leadergen "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    _leadergen leadergen "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$framework" "$completion" "$leadergen" "$@"
}
expect() {
  local wanted="$1" got
  shift
  got="$(offers "$@")"
  [ "$got" = "$wanted" ] || fail "leadergen $* offers
$got
instead of
$wanted"
}

# Every option --help names, and only those, for a lone "-".
help_options="$("$leadergen" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)"
[[ "$help_options" == *--country* ]] || fail "leadergen --help names no --country"
expect "$(sort -u <<<"$help_options")" --
expect "--custom-country" --custom
expect "--max-traits" --max

# The words of each choice, as --help lists them.
for option in --style --name --traits; do
  words="$("$leadergen" --help | sed -n "s/.*$option TEXT:{\([^}]*\)}.*/\1/p" | tr ',' '\n' | sort)"
  [ -n "$words" ] || fail "leadergen --help lists no words for $option"
  expect "$words" --country GER "$option" ""
done
expect "german" --style ger
expect "set=GER" --portraits set=G

# -o completes file names, --mod folders.
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/mod"
touch "$folder/Leaders.txt"
expect "$folder/Leaders.txt
$folder/mod" -o "$folder/"
expect "$folder/mod" --mod "$folder/"
echo "completion_test: leadergen completes its options and their words"
