# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that build another platform's libraries from
# Debian's source packages into the cache (windows_abhaengigkeiten.sh,
# web_abhaengigkeiten.sh). Each part is built once and reused:
#
#   $VEKTOR_CACHE/<platform>/<part>-<version>-<hash of its options>/
#
# A part is built in <that folder>.unfertig and renamed into place only
# when it is whole, so a build cut short is never taken for a finished
# one. It is resumed, not begun again: the sources, the configuration and
# the build folder stay there, and the next run goes on where the last
# one stopped (make and ninja rebuild only what is missing).
#
#   bibliotheken_cache PLATFORM   the cache folder, its lock, Debian's sources;
#                                 standard output goes to standard error, the
#                                 prefixes alone to the real one (fd 3)
#   teil NAME VERSION OPTIONS     builds NAME with bauen_NAME VERSION TMP PREFIX
#                                 unless it is there; its key also holds
#                                 $compiler, which the caller sets
#   bibliotheken_ausgeben         the finished prefixes, separated by ';'
# and what the parts' builds share: version, auspacken, gmp_ohne_handbuch.
. scripts/zwischenspeicher.sh
. scripts/apt_privat.sh

bibliotheken_cache() {
    plattform=$1
    cache=$VEKTOR_CACHE/$plattform
    mkdir -p "$cache" 2>/dev/null || true
    exec 3>&1 1>&2
    # One build at a time per cache. A cache this user cannot write (another
    # user's, shared) is only read: what it lacks cannot be built then.
    beschreibbar=false
    if [ -w "$cache" ]; then
        beschreibbar=true
        exec 9>"$cache/.sperre"
        flock 9
    fi
    # Debian's source packages through a private source list, leaving the
    # system's apt settings alone. A cache that is only read has its lists.
    if $beschreibbar; then
        apt_privat "$cache/apt" deb-src
    else
        export APT_CONFIG=$cache/apt/apt.conf
    fi
    prefixe=()
}

version() {
    apt-cache showsrc "$1" |
        awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# Unpacks source package $1 at version $2 into directory $3, once.
auspacken() {
    [ -f "$3/.ausgepackt" ] && return 0
    local arbeit
    rm -rf "$3"
    arbeit=$(mktemp -d "$cache/quelle.XXXXXX")
    (cd "$arbeit" && apt-get source -qq "$1=$2" >/dev/null)
    mv "$(find "$arbeit" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$3"
    rm -rf "$arbeit"
    touch "$3/.ausgepackt"
}

# Debian's dfsg source of GMP lacks the manual; its build needs only the
# manual's Makefile.
gmp_ohne_handbuch() {
    mkdir -p "$1/doc"
    printf 'all install install-data install-exec check clean distclean:\n\t@:\n' \
        >"$1/doc/Makefile.in"
}

# The cache directory of a part: name, version and a hash of how it is built.
# A version's epoch colon is written as "_": make cannot take a colon in a path.
# $compiler: set by the sourcing script.
# shellcheck disable=SC2154
schluessel() {
    printf '%s-%s-%s' "$1" "${2//:/_}" "$(printf '%s\n' "$3" "$compiler" | sha256sum | cut -c1-12)"
}

teil() {
    local name=$1 ver=$2 optionen=$3 dir tmp start
    dir=$cache/$(schluessel "$name" "$ver" "$optionen")
    if [ ! -d "$dir" ]; then
        if ! $beschreibbar; then
            echo "error: $dir is missing, and $cache is not writable here" >&2
            exit 1
        fi
        tmp=$dir.unfertig
        if [ -d "$tmp" ]; then
            echo "== $plattform: resuming $name $ver (into $dir)"
        else
            echo "== $plattform: building $name $ver (once, into $dir)"
        fi
        # Unfinished builds of other versions or options are left over from
        # an older key; they are not resumed.
        find "$cache" -maxdepth 1 -name "$name-*.unfertig" ! -path "$tmp" -exec rm -rf {} +
        mkdir -p "$tmp/quelle"
        start=$SECONDS
        "bauen_$name" "$ver" "$tmp" "$tmp/prefix"
        printf '%s %s\n' "$name" "$ver" >"$tmp/prefix/VERSION"
        rm -rf "$tmp/quelle" "$tmp/bau"
        mv "$tmp" "$dir"
        echo "== $plattform: $name built in $((SECONDS - start)) s (this run)"
        # What an older key built is not used again.
        find "$cache" -maxdepth 1 -name "$name-*" ! -path "$dir" -exec rm -rf {} +
    fi
    prefixe+=("$dir/prefix")
}

bibliotheken_ausgeben() {
    (
        IFS=';'
        echo "${prefixe[*]}"
    ) >&3
}
