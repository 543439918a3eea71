#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what the Windows program links statically, from Debian's source
# packages, with Debian's MinGW-w64: GMP, MPFR, a small static Qt (qtbase:
# Core, Gui, Widgets, Test, the windows and offscreen platforms) and
# GoogleTest. Each part is built once into a cache outside the clone and
# reused:
#
#   $VEKTOR_CACHE/windows/<part>-<version>-<hash of its options>/
#
# VEKTOR_CACHE defaults to /var/cache/vektorberechnungen as root and to
# /var/tmp/vektorberechnungen-<user> otherwise; neither moves with HOME.
# A part is built in a temporary directory and renamed into place only when
# it is whole, so an interrupted build is never taken for a finished one.
#
# Prints the finished prefixes, separated by ';', on the last line of
# standard output (what the toolchain file reads from VEKTOR_WINDOWS_PREFIXE);
# everything else goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
projekt=$PWD

. scripts/zwischenspeicher.sh
cache=$VEKTOR_CACHE/windows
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

ziel=x86_64-w64-mingw32
cc=$ziel-gcc-posix
cxx=$ziel-g++-posix
jobs=$(nproc)
compiler=$($cxx -dumpfullversion)

# Debian's source packages through a private source list, leaving the
# system's apt settings alone. A cache that is only read has its lists.
apt_dir=$cache/apt
. scripts/apt_privat.sh
if $beschreibbar; then
    apt_privat "$apt_dir" deb-src
else
    export APT_CONFIG=$apt_dir/apt.conf
fi
version() {
    apt-cache showsrc "$1" |
        awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}
# Unpacks source package $1 at version $2 into directory $3.
auspacken() {
    local arbeit
    arbeit=$(mktemp -d "$cache/quelle.XXXXXX")
    (cd "$arbeit" && apt-get source -qq "$1=$2" >/dev/null)
    mv "$(find "$arbeit" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$3"
    rm -rf "$arbeit"
}
# The cache directory of a part: name, version and a hash of how it is built.
# A version's epoch colon is written as "_": make cannot take a colon in a path.
schluessel() {
    printf '%s-%s-%s' "$1" "${2//:/_}" "$(printf '%s\n' "$3" "$compiler" | sha256sum | cut -c1-12)"
}

prefixe=()
# Builds part $1 (its function bauen_$1) unless it is in the cache.
# $2: version, $3: the options that make its key.
teil() {
    local name=$1 ver=$2 optionen=$3 dir tmp
    dir=$cache/$(schluessel "$name" "$ver" "$optionen")
    if [ ! -d "$dir" ]; then
        if ! $beschreibbar; then
            echo "error: $dir is missing, and $cache is not writable here" >&2
            exit 1
        fi
        echo "== windows: building $name $ver (once, into $dir)"
        tmp=$dir.unfertig
        rm -rf "$tmp"
        mkdir -p "$tmp/quelle"
        local start=$SECONDS
        "bauen_$name" "$ver" "$tmp" "$tmp/prefix"
        printf '%s %s\n' "$name" "$ver" >"$tmp/prefix/VERSION"
        rm -rf "$tmp/quelle" "$tmp/bau"
        mv "$tmp" "$dir"
        echo "== windows: $name built in $((SECONDS - start)) s"
    fi
    prefixe+=("$dir/prefix")
}

gmp_optionen="--host=$ziel --enable-static --disable-shared --enable-cxx=no"
bauen_gmp() {
    auspacken gmp "$1" "$2/quelle/gmp"
    # Debian's dfsg source lacks the manual; the build needs only its Makefile.
    mkdir -p "$2/quelle/gmp/doc"
    printf 'all install install-data install-exec check clean distclean:\n\t@:\n' \
        >"$2/quelle/gmp/doc/Makefile.in"
    mkdir -p "$2/bau"
    (cd "$2/bau" && CC=$cc CC_FOR_BUILD=gcc "$2/quelle/gmp/configure" $gmp_optionen \
        --prefix="$3" >/dev/null && make -s -j"$jobs" && make -s install) >/dev/null
}

mpfr_optionen="--host=$ziel --enable-static --disable-shared --enable-thread-safe"
bauen_mpfr() {
    auspacken mpfr4 "$1" "$2/quelle/mpfr"
    mkdir -p "$2/bau"
    (cd "$2/bau" && CC=$cc "$2/quelle/mpfr/configure" $mpfr_optionen \
        --with-gmp="$gmp_prefix" --prefix="$3" >/dev/null &&
        make -s -j"$jobs" && make -s install) >/dev/null
}

# What the program uses of Qt, and nothing more. Debian's dfsg source lacks
# the tablet library wintab, so no tablet events; OpenGL off in both its
# forms; Direct2D stays, the windows plugin's font database needs it.
qt_optionen="-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
 -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
 -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF
 -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF
 -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF
 -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
 -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_system_freetype=OFF
 -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
 -DFEATURE_sql_sqlite=OFF -DFEATURE_system_sqlite=OFF -DFEATURE_vulkan=OFF
 -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF"
bauen_qt() {
    auspacken qt6-base "$1" "$2/quelle/qtbase"
    # shellcheck disable=SC2086
    cmake -S "$2/quelle/qtbase" -B "$2/bau" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$projekt/cmake/$ziel.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$3" $qt_optionen >"$2/konfiguration.log"
    cmake --build "$2/bau" -j"$jobs" >"$2/bau.log" || {
        tail -n 60 "$2/bau.log"
        return 1
    }
    cmake --install "$2/bau" >/dev/null
}

gtest_optionen="-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -Dgtest_disable_pthreads=OFF"
bauen_gtest() {
    # shellcheck disable=SC2086
    cmake -S /usr/src/googletest -B "$2/bau" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$projekt/cmake/$ziel.cmake" \
        -DCMAKE_INSTALL_PREFIX="$3" $gtest_optionen >/dev/null
    cmake --build "$2/bau" -j"$jobs" >/dev/null
    cmake --install "$2/bau" >/dev/null
}

teil gmp "$(version gmp)" "$gmp_optionen"
gmp_prefix=${prefixe[-1]}
teil mpfr "$(version mpfr4)" "$mpfr_optionen
gmp=$gmp_prefix"
teil gtest "$(dpkg-query -W -f='${Version}' googletest)" "$gtest_optionen"
teil qt "$(version qt6-base)" "$qt_optionen"

(
    IFS=';'
    echo "${prefixe[*]}"
) >&3
