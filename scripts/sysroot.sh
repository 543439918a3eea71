#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks what the cross builds link against, for the Debian architectures
# given (arm64 armhf i386 ppc64el s390x), from the target's own Debian
# packages, into
#
#   build/sysroot/<architecture>/usr/...
#
# armhf, i386, ppc64el and s390x: the core's libraries, MPFR and GMP (static
# libraries and headers) and GoogleTest, as they are.
#
# arm64: the whole program: Qt's development packages, MPFR, GMP,
# GoogleTest and the window's font, with every package they depend on.
#
# Each sysroot is unpacked once and kept in the cache outside the clone
# (scripts/zwischenspeicher.sh) as $VEKTOR_CACHE/sysroot/<architecture>-<hash
# of the versions>, and build/sysroot/<architecture> links to it. Beside the
# files arm64's holds what the
# packages' maintainer scripts would have made and the program needs at run
# time (fontconfig's default settings), and in dpkg/ a package database of
# the same packages, their files under the sysroot's path, for
# dpkg-shlibdeps to find which package a library comes from.
#
# The packages are fetched with `apt-get download` through a private apt
# configuration (scripts/apt_privat.sh), and unpacked with `dpkg-deb -x`:
# nothing is installed, so the host's packages and the target's can never
# disagree about a shared library's version, as multiarch installations do
# when the archive is a security update apart between architectures.
#
# A sysroot is made again only when a package's version changes; the lists
# are refreshed once a day, and only then are the versions asked for again.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 0 ] || { echo "usage: scripts/sysroot.sh ARCHITECTURE..." >&2; exit 2; }
KERN=(libmpfr-dev libgmp-dev libgtest-dev)
PROGRAMM=(qt6-base-dev libmpfr-dev libgmp-dev libgtest-dev fonts-dejavu-extra)

basis=$PWD/build/sysroot
mkdir -p "$basis"
. scripts/zwischenspeicher.sh
. scripts/apt_privat.sh
# The package lists, like the sysroots, in the cache: a new clone need not
# fetch them again.
mkdir -p "$VEKTOR_CACHE/sysroot"
apt_privat "$VEKTOR_CACHE/sysroot/apt" deb "$@"

# The packages of architecture $1 with their versions, "name version" a line.
pakete() {
    local architektur=$1 namen=() paket
    if [ "$architektur" = arm64 ]; then
        for paket in "${PROGRAMM[@]}"; do
            namen+=("$paket:$architektur")
        done
        # With an empty package status, what installing them would bring.
        apt-get install -s -qq --no-install-recommends -o APT::Architecture="$architektur" \
            "${namen[@]}" | awk '/^Inst / { sub(/^\(/, "", $3); print $2, $3 }' | sort
        return
    fi
    for paket in "${KERN[@]}"; do
        namen+=("$paket:$architektur")
    done
    apt-cache policy "${namen[@]}" |
        awk '/^[^ ]/ { p = $1; sub(/:$/, "", p) } /Candidate:/ { print p, $2 }'
}

# A package database in $1/dpkg for the packages in $1/pakete, unpacked
# under $1: status, and for each package its file list and its shlibs and
# symbols files, as dpkg keeps them. The file lists name the files under
# $2, where the sysroot will stay.
paketdatenbank() {
    local wurzel=$1 db=$1/dpkg datei name info steuer teil
    mkdir -p "$db/info" "$db/updates"
    echo 1 >"$db/info/format"
    : >"$db/status"
    steuer=$(mktemp -d)
    for datei in "$wurzel"/pakete/*.deb; do
        rm -rf "${steuer:?}"/*
        dpkg-deb -e "$datei" "$steuer"
        name=$(awk '/^Package:/ { print $2 }' "$steuer/control")
        if grep -q '^Multi-Arch: same' "$steuer/control"; then
            info=$db/info/$name:$(awk '/^Architecture:/ { print $2 }' "$steuer/control")
        else
            info=$db/info/$name
        fi
        {
            sed '/^Package:/a Status: install ok installed' "$steuer/control"
            echo
        } >>"$db/status"
        dpkg-deb -c "$datei" | awk -v w="$2" '{
            pfad = $6; sub(/^\.\/?/, "", pfad); print w "/" pfad }' | sed 's|/$||' >"$info.list"
        for teil in shlibs symbols; do
            if [ -f "$steuer/$teil" ]; then cp "$steuer/$teil" "$info.$teil"; fi
        done
    done
    rm -rf "$steuer"
}

# What fontconfig-config's maintainer script links on installation: the
# default hinting and no bitmap fonts. The window's text is drawn with them.
einrichten() {
    local conf=$1/etc/fonts/conf.d name
    [ -d "$conf" ] || return 0
    for name in 10-hinting-slight.conf 70-no-bitmaps.conf; do
        ln -sfn "../../../usr/share/fontconfig/conf.avail/$name" "$conf/$name"
    done
}

# Links build/sysroot/$architektur to the sysroot $ziel, and notes it as the
# one for the package lists as they are now.
verweisen() {
    if [ "$(readlink "$verweis" 2>/dev/null)" != "$ziel" ]; then
        rm -rf "$verweis"
        ln -sfn "$ziel" "$verweis"
    fi
    echo "$ziel" >"$stempel"
}

for architektur in "$@"; do
    verweis=$basis/$architektur
    # Which sysroot the lists call for, asked only when the lists are newer
    # than the last answer (apt takes seconds for each architecture).
    stempel=$VEKTOR_CACHE/sysroot/$architektur.ziel
    if [ -f "$stempel" ] && [ "$stempel" -nt "$VEKTOR_CACHE/sysroot/apt/aktuell" ] &&
        [ -f "$(cat "$stempel")/VERSIONEN" ]; then
        ziel=$(cat "$stempel")
        verweisen
        continue
    fi
    # The versions the sysroot is made of: the same ones, the same sysroot.
    versionen=$(pakete "$architektur")
    [ -n "$versionen" ] || { echo "no packages found for $architektur" >&2; exit 1; }
    mkdir -p "$VEKTOR_CACHE/sysroot"
    ziel=$VEKTOR_CACHE/sysroot/$architektur-$(printf '%s\n' "$versionen" | sha256sum | cut -c1-12)
    if [ -f "$ziel/VERSIONEN" ] && [ "$(cat "$ziel/VERSIONEN")" = "$versionen" ]; then
        verweisen
        continue
    fi
    echo "== sysroot for $architektur ($(printf '%s\n' "$versionen" | wc -l) packages)"
    start=$SECONDS
    rm -rf "$ziel.unfertig"
    mkdir -p "$ziel.unfertig/pakete"
    # shellcheck disable=SC2046
    (cd "$ziel.unfertig/pakete" && apt-get download -qq -o APT::Architecture="$architektur" \
        $(printf '%s\n' "$versionen" | awk '{ print $1 "=" $2 }'))
    for datei in "$ziel.unfertig/pakete"/*.deb; do
        dpkg-deb -x "$datei" "$ziel.unfertig"
    done
    if [ "$architektur" = arm64 ]; then
        paketdatenbank "$ziel.unfertig" "$ziel"
        einrichten "$ziel.unfertig"
    fi
    rm -rf "$ziel.unfertig/pakete"
    echo "$versionen" >"$ziel.unfertig/VERSIONEN"
    rm -rf "$ziel"
    mv "$ziel.unfertig" "$ziel"
    # Older sysroots of this architecture are of no use any more.
    find "$(dirname "$ziel")" -mindepth 1 -maxdepth 1 -name "$architektur-*" \
        ! -name "$(basename "$ziel")" -exec rm -rf {} +
    verweisen
    echo "== sysroot for $architektur made in $((SECONDS - start)) s: $ziel"
done
