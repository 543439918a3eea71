# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that fetch Debian packages without installing them.
#
#   apt_privat FOLDER KIND [ARCHITECTURE...]
#
# Sets up a private apt configuration in FOLDER and exports APT_CONFIG for
# it: its own source list (Debian 12 with its updates, of KIND deb or
# deb-src), lists, cache and an empty package status. `apt-get download`,
# `apt-get source` and `apt-cache` then read Debian's archive and leave the
# system's apt settings and its installed packages alone. The first
# architecture given is the default one. The lists are fetched again when
# they are a day old or were fetched for other sources or architectures.
apt_privat() {
    local ordner=$1 art=$2
    shift 2
    mkdir -p "$ordner/lists/partial" "$ordner/cache/archives/partial" "$ordner/leer"
    : >"$ordner/status"
    cat >"$ordner/sources.list" <<EOT
$art http://deb.debian.org/debian bookworm main
$art http://deb.debian.org/debian bookworm-updates main
$art http://deb.debian.org/debian-security bookworm-security main
EOT
    {
        if [ $# -gt 0 ]; then
            echo "APT::Architecture \"$1\";"
            echo "APT::Architectures { $(printf '"%s"; ' "$@")};"
        fi
        cat <<EOT
Dir::Etc::sourcelist "$ordner/sources.list";
Dir::Etc::sourceparts "$ordner/leer";
Dir::Etc::preferencesparts "$ordner/leer";
Dir::State::Lists "$ordner/lists";
Dir::State::status "$ordner/status";
Dir::Cache "$ordner/cache";
Acquire::Languages "none";
APT::Sandbox::User "$(id -un)";
Debug::NoLocking "true";
EOT
    } >"$ordner/apt.conf"
    export APT_CONFIG=$ordner/apt.conf
    local kennung="$art $*"
    if [ ! -e "$ordner/aktuell" ] || [ "$(cat "$ordner/aktuell")" != "$kennung" ] ||
        [ -n "$(find "$ordner/aktuell" -mmin +1440)" ]; then
        apt-get update -qq
        echo "$kennung" >"$ordner/aktuell"
    fi
}
