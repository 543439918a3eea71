#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks what the core's cross builds link against, for the Debian
# architectures given (arm64 armhf i386 ppc64el s390x), into
#
#   build/sysroot/<architecture>/usr/...
#
# from the target's own Debian packages: MPFR and GMP (static libraries and
# headers) and GoogleTest. The packages are fetched with `apt-get download`
# through a private apt configuration (own lists, an empty package status),
# and unpacked with `dpkg-deb -x`: nothing is installed, so the host's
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
apt_dir=$basis/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/leer"
: >"$apt_dir/status"
architekturen=$(printf '"%s"; ' "$@")
cat >"$apt_dir/sources.list" <<EOF
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cat >"$apt_dir/apt.conf" <<EOF
APT::Architecture "$1";
APT::Architectures { $architekturen };
Dir::Etc::sourcelist "$apt_dir/sources.list";
Dir::Etc::sourceparts "$apt_dir/leer";
Dir::Etc::preferencesparts "$apt_dir/leer";
Dir::State::Lists "$apt_dir/lists";
Dir::State::status "$apt_dir/status";
Dir::Cache "$apt_dir/cache";
Acquire::Languages "none";
APT::Sandbox::User "$(id -un)";
EOF
export APT_CONFIG=$apt_dir/apt.conf
# The lists name the architectures they were fetched for.
kennung="$*"
if [ ! -e "$apt_dir/aktuell" ] || [ "$(cat "$apt_dir/aktuell")" != "$kennung" ] ||
    [ -n "$(find "$apt_dir/aktuell" -mmin +1440)" ]; then
    apt-get update -qq -o Debug::NoLocking=1
    echo "$kennung" >"$apt_dir/aktuell"
fi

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
    (cd "$ziel.unfertig/pakete" && apt-get download -qq -o Debug::NoLocking=1 "${namen[@]}")
    for datei in "$ziel.unfertig/pakete"/*.deb; do
        dpkg-deb -x "$datei" "$ziel.unfertig"
    done
    rm -rf "$ziel.unfertig/pakete"
    echo "$versionen" >"$ziel.unfertig/VERSIONEN"
    rm -rf "$ziel"
    mv "$ziel.unfertig" "$ziel"
done
