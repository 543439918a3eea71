#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what the browser program links statically, from Debian's source
# packages, with Debian's emscripten: GMP, MPFR, a small static Qt (qtbase:
# Core, Gui, Widgets, Test, the wasm platform) and GoogleTest for wasm32,
# once each into $VEKTOR_CACHE/web (scripts/bibliotheken.sh: how they are
# kept, and resumed when a build was cut short).
#
# Prints the finished prefixes, separated by ';', on the last line of
# standard output; progress and everything else goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/bibliotheken.sh
bibliotheken_cache web

# Debian's emscripten, its Python and its node (another node may come first
# on PATH; the compiler's own configuration names /usr/bin/node).
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
export EM_NODE_JS=/usr/bin/node
jobs=$(nproc)
compiler=$(emcc --version | head -n 1)

# Qt looks for an emscripten SDK's layout: a folder with .emscripten and
# the compiler below it. This one points at Debian's.
emsdk=$cache/emsdk
if $beschreibbar; then
    mkdir -p "$emsdk/em"
    ln -sfn /usr/share/emscripten/cmake "$emsdk/em/cmake"
    for werkzeug in emcc em++ emar emranlib emconfigure emmake emcmake; do
        ln -sfn "/usr/bin/$werkzeug" "$emsdk/em/$werkzeug"
    done
    # Qt reads the root as a path below EMSDK.
    printf "EMSCRIPTEN_ROOT = 'em'\nLLVM_ROOT = '/usr/bin'\nBINARYEN_ROOT = '/usr'\nNODE_JS = '/usr/bin/node'\n" \
        >"$emsdk/.emscripten"
fi
export EMSDK=$emsdk

# make with a count of what is left; configure only once (its marker).
autotools() {
    local quelle=$1 bau=$2 prefix=$3
    shift 3
    mkdir -p "$bau"
    if [ ! -f "$bau/.konfiguriert" ]; then
        (cd "$bau" && CC_FOR_BUILD=gcc emconfigure "$quelle/configure" "$@" \
            --prefix="$prefix" >konfiguration.log 2>&1) || {
            tail -n 30 "$bau/konfiguration.log"
            return 1
        }
        touch "$bau/.konfiguriert"
    fi
    (cd "$bau" && emmake make -s -j"$jobs" >bau.log 2>&1 && emmake make -s install >>bau.log 2>&1) || {
        tail -n 40 "$bau/bau.log"
        return 1
    }
}

gmp_optionen="--host=none --build=x86_64-pc-linux-gnu --disable-assembly --enable-static --disable-shared --enable-cxx=no"
bauen_gmp() {
    auspacken gmp "$1" "$2/quelle/gmp"
    gmp_ohne_handbuch "$2/quelle/gmp"
    # shellcheck disable=SC2086
    autotools "$2/quelle/gmp" "$2/bau" "$3" $gmp_optionen
}

mpfr_optionen="--host=none --build=x86_64-pc-linux-gnu --enable-static --disable-shared --disable-thread-safe"
bauen_mpfr() {
    auspacken mpfr4 "$1" "$2/quelle/mpfr"
    # shellcheck disable=SC2086
    autotools "$2/quelle/mpfr" "$2/bau" "$3" $mpfr_optionen --with-gmp="$gmp_prefix"
}

# What the program uses of Qt, and nothing more (scripts/qt_merkmale.sh),
# optimised for size: the page's transfer counts. OpenGL stays: the wasm
# platform's backing store draws through WebGL.
. scripts/qt_merkmale.sh
# And for the page alone, whose every byte a phone downloads: Qt's copy of
# the MIME database (the program looks up no file's type; 250 kB with
# gzip), and the XML parser and writer that read it. (Qt 6 cannot do
# without PCRE2.)
seiten_merkmale_aus() {
    printf -- '-DFEATURE_%s=OFF\n' mimetype_database xmlstream xmlstreamreader xmlstreamwriter
}
qt_optionen="-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
 -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
 -DFEATURE_thread=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_pkg_config=OFF
 $(qt_merkmale_aus | tr '\n' ' ')
 $(seiten_merkmale_aus | tr '\n' ' ')"
# Mends of Qt's wasm platform, each patch with its reason at its head.
qt_flicken=(scripts/flicken/qtbase-wasm-*.patch)
bauen_qt() {
    auspacken qt6-base "$1" "$2/quelle/qtbase"
    if [ ! -f "$2/quelle/qtbase/.geflickt" ]; then
        for flicken in "${qt_flicken[@]}"; do
            patch -d "$2/quelle/qtbase" -p1 --forward --quiet <"$flicken"
        done
        touch "$2/quelle/qtbase/.geflickt"
    fi
    if [ ! -f "$2/bau/.konfiguriert" ]; then
        # shellcheck disable=SC2086
        cmake -S "$2/quelle/qtbase" -B "$2/bau" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$3" $qt_optionen >"$2/konfiguration.log" 2>&1 || {
            tail -n 40 "$2/konfiguration.log"
            return 1
        }
        touch "$2/bau/.konfiguriert"
    fi
    # Progress: ninja's count of steps, every 100th line.
    cmake --build "$2/bau" -j"$jobs" 2>&1 | tee "$2/bau.log" |
        awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), n, "/"); if (n[1] % 100 == 0) print "   qt: " n[1] "/" n[2]; fflush() }'
    [ "${PIPESTATUS[0]}" -eq 0 ] || {
        tail -n 60 "$2/bau.log"
        return 1
    }
    cmake --install "$2/bau" >/dev/null
}

# No threads in the browser.
gtest_optionen="-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -Dgtest_disable_pthreads=ON"
bauen_gtest() {
    # shellcheck disable=SC2086
    cmake -S /usr/src/googletest -B "$2/bau" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_INSTALL_PREFIX="$3" $gtest_optionen >/dev/null
    cmake --build "$2/bau" >/dev/null
    cmake --install "$2/bau" >/dev/null
}

teil gmp "$(version gmp)" "$gmp_optionen"
gmp_prefix=${prefixe[-1]}
teil mpfr "$(version mpfr4)" "$mpfr_optionen
gmp=$gmp_prefix"
teil gtest "$(dpkg-query -W -f='${Version}' googletest)" "$gtest_optionen"
teil qt "$(version qt6-base)" "$qt_optionen
$(sha256sum "${qt_flicken[@]}")"

bibliotheken_ausgeben
