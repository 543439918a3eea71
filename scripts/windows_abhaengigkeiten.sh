#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what the Windows program links statically, from Debian's source
# packages, with Debian's MinGW-w64: GMP, MPFR, a small static Qt (qtbase:
# Core, Gui, Widgets, Test, the windows and offscreen platforms) and
# GoogleTest, once each into $VEKTOR_CACHE/windows (scripts/bibliotheken.sh:
# how they are kept, and resumed when a build was cut short).
#
# Prints the finished prefixes, separated by ';', on the last line of
# standard output (what the toolchain file reads from VEKTOR_WINDOWS_PREFIXE);
# everything else goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
projekt=$PWD

. scripts/bibliotheken.sh
bibliotheken_cache windows

ziel=x86_64-w64-mingw32
cc=$ziel-gcc-posix
cxx=$ziel-g++-posix
jobs=$(nproc)
compiler=$($cxx -dumpfullversion)

gmp_optionen="--host=$ziel --enable-static --disable-shared --enable-cxx=no"
bauen_gmp() {
    auspacken gmp "$1" "$2/quelle/gmp"
    gmp_ohne_handbuch "$2/quelle/gmp"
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

# What the program uses of Qt, and nothing more (scripts/qt_merkmale.sh),
# optimised for size: the exe travels in the zip and the MSI. Debian's dfsg
# source lacks the tablet library wintab, so no tablet events; OpenGL off in
# both its forms; Direct2D stays, the windows plugin's font database needs
# it; the Windows style goes, the window draws in its own Fusion style on
# every platform; no file is chosen, so no file system model (the browser's
# Qt keeps it: the header of all widgets, which OpenGL's widgets include,
# needs it).
. scripts/qt_merkmale.sh
qt_optionen="-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
 -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
 -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
 -DFEATURE_style_windowsvista=OFF -DFEATURE_filesystemmodel=OFF
 $(qt_merkmale_aus | tr '\n' ' ')"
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

bibliotheken_ausgeben
