#!/usr/bin/env bash
# Installs a built package into a throw-away Debian 12 root and starts the three programs
# there: leadergen writes Leaders.txt into its working folder, both windows open (on the
# offscreen platform, which stands in for a display) and stay up until they are stopped,
# and every desktop entry names an installed program and icon.
# Usage: scripts/check-package.sh PACKAGE.deb [ROOT]     (root only; ROOT is made when
# missing, with debootstrap, which takes a few minutes and downloads a minimal system; a
# root made without ROOT given is removed afterwards, a given one is kept for the next run)
set -euo pipefail
package="$(realpath "$1")"
mirror=http://deb.debian.org/debian
# A window that is still up after this long has started.
start_seconds=5

fail() { echo "check-package: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot)"
"$(dirname "$0")/install-deps.sh" install-check

root="${2:-}"
own_root=""
if [ -z "$root" ]; then
  root="$(mktemp -d -t marvex-package-root.XXXXXX)"
  own_root=yes
fi
# apt's log stays outside the root, so that it outlives a root removed on failure.
log="$(mktemp -t check-package-apt.XXXXXX.log)"
clean_up() {
  if mountpoint -q "$root/proc"; then
    umount "$root/proc"
  fi
  # --one-file-system: should /proc still be mounted, it is left alone.
  if [ -n "$own_root" ]; then
    rm -rf --one-file-system "$root"
  fi
}
trap clean_up EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "check-package: a minimal Debian 12 in $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi
# Marvex finds its own folder through /proc/self/exe.
mount -t proc proc "$root/proc"

name="$(basename "$package")"
cp "$package" "$root/tmp/$name"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp LANG=C.UTF-8 "$@"; }
if ! { in_root apt-get update -qq &&
       in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
         --no-install-recommends "/tmp/$name" qt6-qpa-plugins; } >"$log" 2>&1; then
  tail -20 "$log" >&2
  fail "the package does not install (the whole log: $log)"
fi
rm -f "$log"
in_root dpkg -s marvex | sed -n '/^Version/p'

in_root sh -c 'cd "$(mktemp -d)" && leadergen --country GER --land 2 >/dev/null 2>&1 &&
               grep -q "^590001 = {" Leaders.txt' ||
  fail "leadergen wrote no Leaders.txt into its working folder"
echo "check-package: leadergen wrote Leaders.txt into its working folder"

for program in marvex kolbrin; do
  status=0
  in_root env QT_QPA_PLATFORM=offscreen timeout "$start_seconds" "$program" 2>/dev/null ||
    status=$?
  [ "$status" -eq 124 ] || fail "$program ended by itself (exit $status) instead of staying up"
  echo "check-package: $program started and stayed up"
done

for entry in "$root"/usr/share/applications/{marvex,kolbrin}.desktop; do
  program="$(sed -n 's/^Exec=//p' "$entry")"
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  [ -x "$root/usr/bin/$program" ] || fail "$entry starts $program, which is not installed"
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "$entry shows icon $icon, which is not installed"
done
echo "check-package: the desktop entries name installed programs and icons"
