#!/usr/bin/env bash
# Writes the third-party notices that travel with the Windows programs: for each part of
# others the list names, a heading that says which programs hold it and the licence text
# it comes with, from the Debian package (or source) the build took it from.
# Usage: scripts/third-party-notices.sh LIST   (the notices on standard output)
set -euo pipefail
list="$1"
cd "$(dirname "$0")/.."
cat <<'HEADER'
Third-party notices
===================

Marvex.exe, Kolbrin.exe and leadergen.exe are built with the free software below, parts of
which are compiled into the programs. Each part follows with the copyright and licence
terms it is distributed under, as the Debian package the programs were built from
carries them.
HEADER
declare -A written=()
while IFS='|' read -r package notice licence; do
  package="$(xargs <<<"$package")"
  [[ -z "$package" || "$package" == \#* ]] && continue
  notice="$(sed "s/^ *//; s/ *$//" <<<"$notice")"
  licence="$(sed 's/^ *//; s/ *$//' <<<"$licence")"
  [ -z "${written[$notice]:-}" ] || continue
  written[$notice]=1
  [ -f "$licence" ] || { echo "third-party-notices: no licence text $licence for $notice" >&2; exit 1; }
  case "$package" in
    source:*) origin="Debian's source of ${package#source:}, $licence" ;;
    *) origin="Debian package $package $(dpkg-query -W -f='${Version}' "$package"), $licence" ;;
  esac
  printf '\n\n%s\n%s\n%s\n\n' "$(printf '=%.0s' {1..78})" "$notice" "From $origin:"
  cat "$licence"
done <"$list"
