#!/usr/bin/env bash
# Unpacks the upstream source of one Debian source package into a folder, for a library
# that Debian builds for the host only (the cross build compiles it itself). apt fetches
# it from the release's archive through a source list of our own, so the system's apt
# setup stays as it is, and checks it against the archive's signed index.
# Usage: scripts/fetch-debian-source.sh PACKAGE FOLDER
set -euo pipefail
package="$1"
folder="$2"
[ -f "$folder/.complete" ] && exit 0

codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/download"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
  "http://deb.debian.org/debian $codename main" >"$work/sources.list"
apt_options=(
  -o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User="$(id -un)"
)
echo "fetch-debian-source: fetching Debian's source of $package" >&2
apt-get "${apt_options[@]}" -qq update >&2
(cd "$work/download" && apt-get "${apt_options[@]}" -qq source --download-only "$package" >&2)

rm -rf "$folder"
mkdir -p "$folder"
tar -xf "$work"/download/"${package}"_*.orig.tar.* -C "$folder" --strip-components=1
touch "$folder/.complete"
