#!/usr/bin/env bash
# Every part of someone else's that is compiled or linked into a program has its notice:
# the program's link map gives what was linked in statically (objects, and archives whose
# members were taken), ninja's dependency records give the headers each of our objects was
# compiled from. Each file from outside our tree is traced to the Debian package that holds
# it (or to the Debian source unpacked in .cache/debian-sources/), and that package must be
# in the list of third-party parts, naming the notice that covers it; the notice must be in
# the file that ships with the programs. A new library therefore fails here until its
# notice is added.
# Usage: third_party_notices_test.sh SOURCE_DIR BUILD_DIR LIST NOTICES PROGRAM...
#   LIST     lines "PACKAGE | NOTICE [| ...]", NOTICE a text the NOTICES file holds, or "-"
#            for a package that needs none here (a shared library's headers); # comments
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
list="$3"
notices="$4"
shift 4
fail() { echo "third_party_notices_test: $*" >&2; exit 1; }
command -v dpkg-query >/dev/null || { echo "third_party_notices_test: no dpkg; skipped"; exit 77; }
[ -f "$notices" ] || fail "no notices file $notices"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
lld_coff_map_heading="Address  Size     Align Out     In      Symbol"
lld_elf_map_heading="VMA              LMA     Size Align Out     In      Symbol"

# Archives whose members were taken and every object file loaded, into $work/archives and
# $work/objects, from GNU ld's map. A member of a thin archive (ours) is named there by its
# own path, with no archive around it.
read_gnu_map() {
  sed -n '/^Archive member included/,/^[A-Z][a-z-]* .*(symbol)$\|^Discarded input/p' "$1" \
    >"$work/members"
  sed -n 's/^\([^ ][^(]*\.a\)(.*/\1/p' "$work/members" | sort -u >"$work/archives"
  sed -n 's/^LOAD \(.*\.o\(bj\)\?\)$/\1/p' "$1" >"$work/objects"
  sed -n 's/^\([^ (][^ (]*\.o\(bj\)\?\)$/\1/p' "$work/members" >>"$work/objects"
}

# The same from lld's map of a Linux program, whose input sections are named
# "OBJECT:(SECTION)" or "ARCHIVE(MEMBER):(SECTION)", a column to the right of the section
# they go to.
read_lld_elf_map() {
  local input='^ *[0-9a-f]\+ \+[0-9a-f]\+ \+[0-9a-f]\+ \+[0-9a-f]\+ \{9\}'
  sed -n "s/$input\\([^ (]*\\.a\\)(.*/\\1/p" "$1" | sort -u >"$work/archives"
  sed -n "s/$input\\([^ (]*\\.o\\):(.*/\\1/p" "$1" | sort -u >"$work/objects"
}

# The same from lld's two maps of a Windows program: its own names each object loaded by
# its path, the members of our thin archives among them, and a member of any other archive
# by its name alone; the second (PROGRAM.members.map) names that member's archive, as
# "libstdc++:eh_alloc.o", which the compiler that drove the link finds as it did.
read_lld_coff_maps() {
  local map="$1" members="${1%.map}.members.map" cxx name path
  [ -f "$members" ] || fail "no map of archive members $members beside $map"
  sed -n 's/^[0-9a-f]\{8\} [0-9a-f]\{8\} \+[0-9]\+ \{9\}\([^ ]*\/[^ /]*\.o\(bj\)\?\):(.*/\1/p' \
    "$map" | sort -u >"$work/objects"
  # CMake's record of the compiler it found, which a toolchain file's keeps out of the cache.
  cxx="$(find "$build/CMakeFiles" -name CMakeCXXCompiler.cmake -exec \
    sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' {} + | head -n 1)"
  [ -n "$cxx" ] || fail "no compiler recorded in $build/CMakeFiles"
  awk '$1 ~ /^[0-9a-f]+:[0-9a-f]+$/ && NF >= 4 && $NF ~ /:/ { sub(/:.*/, "", $NF); print $NF }' \
    "$members" | sort -u | while read -r name; do
    path="$("$cxx" -print-file-name="$name.a")"
    [ "$path" != "$name.a" ] || fail "$name.a, which $members names, is not where $cxx links from"
    echo "$path"
  done >"$work/archives"
}

# What a program was built from: static inputs from its map, headers from ninja's records.
inputs_of() {
  local program="$1" map
  map="$(find "$build" -name "$program.map" -not -path '*/CMakeFiles/*' | head -n 1)"
  [ -n "$map" ] || fail "no link map $program.map in $build"
  case "$(head -n 1 "$map")" in
    "$lld_coff_map_heading") read_lld_coff_maps "$map" ;;
    *"$lld_elf_map_heading") read_lld_elf_map "$map" ;;
    *) read_gnu_map "$map" ;;
  esac
  local archive
  while read -r archive; do
    case "$archive" in
      /*) echo "$archive" ;;
      # One of ours: the objects it was made of.
      *) ninja -C "$build" -t query "$archive" | sed -n '/^  input:/,/^  outputs:/p' |
           sed -n 's/^    \(.*\.o\(bj\)\?\)$/\1/p' >>"$work/objects" ;;
    esac
  done <"$work/archives"
  sort -u "$work/objects" | while read -r object; do
    case "$object" in
      /*) echo "$object" ;;
      *) echo "$build/$object" >>"$work/own_objects" ;;
    esac
  done
  if [ -s "$work/own_objects" ]; then
    sort -u "$work/own_objects" | sed "s|^$build/||" | xargs ninja -C "$build" -t deps |
      sed -n 's/^    \(\/.*\)$/\1/p'
    rm "$work/own_objects"
  fi
}

# "PACKAGE FILE" for each file outside our tree: the Debian package that holds it, or the
# Debian source unpacked in .cache/debian-sources/.
packages_of() {
  local file plain candidate line
  declare -A owner=()
  while read -r file; do
    case "$file" in "$source_dir"/.cache/debian-sources/*)
      plain="${file#"$source_dir"/.cache/debian-sources/}"; echo "source:${plain%%/*} $file" ;;
    esac
  done <"$1"
  grep -v -e "^$source_dir/" -e "^$build/" "$1" >"$work/system" || true
  # One query for all; "pkg[:arch][, other]: path" per file found.
  while IFS= read -r line; do
    [[ "$line" == diversion* ]] && continue
    owner["${line#*: }"]="$(sed 's/[:,].*//' <<<"${line%%: *}")"
  done < <(xargs -r dpkg-query -S <"$work/system" 2>/dev/null || true)
  while read -r file; do
    if [ -n "${owner[$file]:-}" ]; then echo "${owner[$file]} $file"; continue; fi
    # Merged /usr: dpkg knows a file by the path its package shipped it under.
    plain="$(realpath -s -m "$file")"
    for candidate in "$plain" "$(realpath -m "$file")" "${plain#/usr}" "/usr$plain"; do
      line="$(dpkg-query -S "$candidate" 2>/dev/null | grep -v '^diversion' | head -n 1 || true)"
      if [ -n "$line" ]; then echo "$(sed 's/[:,].*//' <<<"${line%%: *}") $file"; continue 2; fi
    done
    echo "unknown $file"
  done <"$work/system"
}

for program in "$@"; do
  inputs_of "$program" | sort -u >"$work/$program.inputs"
  packages_of "$work/$program.inputs" | sort -u -k1,1 >"$work/$program.packages"
  [ -s "$work/$program.packages" ] || fail "$program: nothing found from outside the tree"
  while read -r package file; do
    [ "$package" != unknown ] || fail "$program is built from $file, which no Debian package holds"
    notice="$(awk -F ' *[|] *' -v p="$package" '$1 == p {print $2; exit}' "$list")"
    [ -n "$notice" ] || fail "$program is built from $package ($file), which $list does not name"
    [ "$notice" = - ] && continue
    grep -qF -- "$notice" "$notices" ||
      fail "$program holds $package ($notice), which $(basename "$notices") does not name"
    echo "third_party_notices_test: $program: $package: $notice"
  done <"$work/$program.packages"
done
