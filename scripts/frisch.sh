#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command the way a fresh machine sees it: in a throw-away
# Debian 12 root file system made with mmdebstrap from Debian's archive,
# on a clean clone of what is committed (HEAD), under `env -i` with only
# PATH and HOME set.
#
#  1. as root, with no D-Bus session bus: the test command installs every
#     package it needs itself, as on CI;
#  2. as an ordinary user, once the packages are in place, inside a D-Bus
#     session (dbus-run-session), with a short fuzzing time.
#
# Needs root on the host (mmdebstrap, chroot, mounts) and about 3 GiB in
# build/frisch. FRISCH_BEHALTEN=1 keeps the root file system afterwards;
# FRISCH_NUTZER=0 leaves out the second run (CI's run is the first).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "scripts/frisch.sh needs root (mmdebstrap, chroot)" >&2; exit 1; }
command -v mmdebstrap >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap
}

ordner="$PWD/build/frisch"
wurzel="$ordner/wurzel"
eingehaengt=()
aufraeumen() {
    for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
        umount -l "${eingehaengt[i]}" 2>/dev/null || true
    done
    [ "${FRISCH_BEHALTEN:-0}" = 1 ] || rm -rf "$wurzel"
}
trap aufraeumen EXIT

rm -rf "$wurzel"
mkdir -p "$ordner"
echo "== a fresh Debian 12 root in $wurzel"
mmdebstrap --quiet --variant=apt --include=ca-certificates,git,sudo bookworm "$wurzel" \
    "deb http://deb.debian.org/debian bookworm main" \
    "deb http://deb.debian.org/debian bookworm-updates main" \
    "deb http://deb.debian.org/debian-security bookworm-security main"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"

einhaengen() {
    mkdir -p "$wurzel$2"
    mount "${@:3}" "$1" "$wurzel$2"
    eingehaengt+=("$wurzel$2")
}
einhaengen proc /proc -t proc
einhaengen sysfs /sys -t sysfs
einhaengen /dev /dev --rbind
einhaengen tmpfs /dev/shm -t tmpfs
einhaengen tmpfs /tmp -t tmpfs
# The machine's locks: binfmt_misc and Orca are the whole machine's, and a
# run on the host beside this one takes the same locks for them.
einhaengen /run/lock /run/lock --bind
# The Windows build's libraries are built once into a cache outside any
# clone, as on CI's machine; the fresh root shares this machine's.
cache=${VEKTOR_CACHE:-/var/cache/vektorberechnungen}
mkdir -p "$cache"
einhaengen "$cache" /var/cache/vektorberechnungen --bind

echo "== a clean clone of HEAD"
git clone --quiet --no-hardlinks "$PWD" "$wurzel/root/vektorberechnungen"
im_wurzel() {
    chroot "$@"
}
pfad=PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

echo "== 1. the test command as root, without a session bus"
im_wurzel "$wurzel" /usr/bin/env -i "$pfad" HOME=/root \
    /bin/bash -c 'cd /root/vektorberechnungen && scripts/test.sh'

if [ "${FRISCH_NUTZER:-1}" = 0 ]; then
    echo "== the fresh root passed the run as root (the ordinary user's run left out)"
    exit 0
fi
echo "== 2. the test command as an ordinary user, in a D-Bus session"
im_wurzel "$wurzel" useradd --create-home pruefer
git clone --quiet --no-hardlinks "$PWD" "$wurzel/home/pruefer/vektorberechnungen"
im_wurzel "$wurzel" chown -R pruefer:pruefer /home/pruefer/vektorberechnungen
im_wurzel --userspec=pruefer:pruefer "$wurzel" /usr/bin/env -i "$pfad" HOME=/home/pruefer \
    FUZZ_SEKUNDEN=10 VEKTOR_CACHE=/var/cache/vektorberechnungen /usr/bin/dbus-run-session -- \
    /bin/bash -c 'cd /home/pruefer/vektorberechnungen && scripts/test.sh'
echo "== the fresh root passed both runs"
