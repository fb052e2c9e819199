#!/usr/bin/env bash
# Installs the built packages into a throw-away Debian 12 root and starts the three programs
# there. leadergen is installed first and alone, with nothing but what it depends on, and
# writes Leaders.txt into its working folder; its bash completion is found by
# bash-completion. Then marvex: both windows open (on the offscreen platform, which stands
# in for a display) and stay up until they are stopped, every desktop entry names an
# installed program and icon, the AppStream metadata is valid, and every installed program
# passes hardening-check.
# Usage: scripts/check-package.sh LEADERGEN.deb MARVEX.deb [ROOT]   (root only; ROOT is made
# when missing, with debootstrap, which takes a few minutes and downloads a minimal system;
# a root made without ROOT given is removed afterwards, a given one is kept for the next run)
set -euo pipefail
leadergen_deb="$(realpath "$1")"
marvex_deb="$(realpath "$2")"
mirror=http://deb.debian.org/debian
# A window that is still up after this long has started.
start_seconds=5

fail() { echo "check-package: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot)"
"$(dirname "$0")/install-deps.sh" install-check package

root="${3:-}"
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

cp "$leadergen_deb" "$marvex_deb" "$root/tmp/"
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/tmp LANG=C.UTF-8 "$@"
}
# install PACKAGE...: apt-get install in the root, its output in the log.
install() {
  if ! { in_root apt-get update -qq &&
         in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
           --no-install-recommends "$@"; } >>"$log" 2>&1; then
    tail -20 "$log" >&2
    fail "$* does not install (the whole log: $log)"
  fi
}
# Packages a test installed before are removed, so that leadergen comes alone.
in_root dpkg --purge marvex leadergen >/dev/null 2>&1 || true
installed() { in_root dpkg-query -W -f '${Package}\n' | sort; }
before="$(installed)"
install "/tmp/$(basename "$leadergen_deb")"
# Nothing beyond what a minimal system has (the C and C++ libraries among it) came with it.
added="$(comm -13 <(echo "$before") <(installed) | grep -vx leadergen || true)"
[ -z "$added" ] || fail "leadergen brought along:" $added
echo "check-package: leadergen installed alone: $(in_root dpkg -s leadergen | sed -n 's/^Depends: //p')"

in_root sh -c 'cd "$(mktemp -d)" && leadergen --country GER --land 2 >/dev/null 2>&1 &&
               grep -q "^590001 = {" Leaders.txt' ||
  fail "leadergen wrote no Leaders.txt into its working folder"
echo "check-package: leadergen wrote Leaders.txt into its working folder"

install bash-completion
in_root bash -c '. /usr/share/bash-completion/bash_completion &&
                 __load_completion leadergen && complete -p leadergen' | grep -q _leadergen ||
  fail "bash-completion does not find leadergen's completion"
echo "check-package: bash-completion finds leadergen's completion"

install "/tmp/$(basename "$marvex_deb")" qt6-qpa-plugins
rm -f "$log"
in_root dpkg -s marvex | sed -n '/^Version/p'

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
  [ -x "$root/usr/games/$program" ] || fail "$entry starts $program, which is not installed"
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "$entry shows icon $icon, which is not installed"
done
echo "check-package: the desktop entries name installed programs and icons"

for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "$metainfo is not valid AppStream"
done
echo "check-package: the AppStream metadata is valid"
# As tests/packaging/package_test.sh explains: no start files with control-flow protection
# in Debian 12, and no call in leadergen whose check could be left to run time.
for program in "$root"/usr/games/{marvex,kolbrin}; do
  hardening-check --quiet --nocfprotection "$program" || fail "$program is not hardened"
done
hardening-check --quiet --nocfprotection --nofortify "$root/usr/bin/leadergen" ||
  fail "leadergen is not hardened"
echo "check-package: every installed program is hardened"
