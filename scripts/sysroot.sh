#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks what the core's cross builds link against, for the Debian
# architectures given (arm64 armhf i386 ppc64el s390x), into
#
#   build/sysroot/<architecture>/usr/...
#
# from the target's own Debian packages: MPFR and GMP (static libraries and
# headers) and GoogleTest. The packages are fetched with `apt-get download`
# through a private apt configuration (scripts/apt_privat.sh), and unpacked
# with `dpkg-deb -x`: nothing is installed, so the host's
# packages and the target's can never disagree about a shared library's
# version, as multiarch installations do when the archive is a security
# update apart between architectures.
#
# A sysroot is made again only when a package's version changes; the lists
# are refreshed once a day.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 0 ] || { echo "usage: scripts/sysroot.sh ARCHITECTURE..." >&2; exit 2; }
PAKETE=(libmpfr-dev libgmp-dev libgtest-dev)

basis=$PWD/build/sysroot
. scripts/apt_privat.sh
apt_privat "$basis/apt" deb "$@"

for architektur in "$@"; do
    ziel=$basis/$architektur
    namen=()
    for paket in "${PAKETE[@]}"; do
        namen+=("$paket:$architektur")
    done
    # The versions the sysroot is made of: the same ones, the same sysroot.
    versionen=$(apt-cache policy "${namen[@]}" | awk '/^[^ ]/ { p = $1 } /Candidate:/ { print p, $2 }')
    if [ -f "$ziel/VERSIONEN" ] && [ "$(cat "$ziel/VERSIONEN")" = "$versionen" ]; then
        continue
    fi
    echo "== sysroot for $architektur"
    rm -rf "$ziel.unfertig"
    mkdir -p "$ziel.unfertig/pakete"
    (cd "$ziel.unfertig/pakete" && apt-get download -qq "${namen[@]}")
    for datei in "$ziel.unfertig/pakete"/*.deb; do
        dpkg-deb -x "$datei" "$ziel.unfertig"
    done
    rm -rf "$ziel.unfertig/pakete"
    echo "$versionen" >"$ziel.unfertig/VERSIONEN"
    rm -rf "$ziel"
    mv "$ziel.unfertig" "$ziel"
done
