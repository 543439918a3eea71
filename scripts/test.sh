#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command. Builds the program twice, as released and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test suite
# on both; builds the whole program for 64-bit ARM Linux against Debian's
# arm64 packages and runs its suites under qemu (the window beside this
# machine's, pixel for pixel); builds the core with the x87 arithmetic and
# for 32-bit ARM, 32-bit x86, 64-bit POWER and IBM Z, and runs the core
# tests and the digits check on each under qemu; builds the program for
# Windows (static, MinGW-w64; its libraries from Debian's sources, built once
# into a cache outside the clone by scripts/windows_abhaengigkeiten.sh) with
# its zip and MSI, and runs its tests under wine (VEKTOR_WINDOWS=0 leaves
# this out); builds the program for the browser (WebAssembly with
# emscripten; its libraries likewise built once by
# scripts/web_abhaengigkeiten.sh) with its site and zip, runs the core's
# tests and the digits check under node and the page end to end in headless
# Chromium, Firefox and WebKitGTK (VEKTOR_WEB=0 leaves this out); fuzzes the reading of number
# texts for a bounded time (FUZZ_SEKUNDEN, default 60); then runs the release check: every build type
# and Debian's flags, the Debian package through lintian, and, as root, its
# installation (scripts/freigabe.sh; VEKTOR_FREIGABE=0 leaves it out), for
# this machine and for arm64, installed there into an arm64 Debian root
# (VEKTOR_ARM64=0 leaves out arm64).
#
# The libraries for Windows and the browser are built side by side with the
# host's presets, at a lower priority, their progress in build/protokolle/;
# the end is a table of every phase with its time.
set -euo pipefail
cd "$(dirname "$0")/.."

anfang=$SECONDS
scripts/pakete.sh

status=0
# Every phase with its time and how it went, for the table at the end.
phasen=()
phase() {
    phasen+=("$(printf '%-34s %6s s  %s' "$1" "$2" "$3")")
}
phase "packages" $((SECONDS - anfang)) ""

# The libraries of the two other platforms are built from Debian's sources
# into the cache (once; a build cut short is resumed), side by side with
# the host's presets and at a lower priority; each platform's phase waits
# for its own. Their progress goes to a log of its own.
protokolle=build/protokolle
mkdir -p "$protokolle"
# How a library build went: built, resumed or taken from the cache.
bibliotheken_art() {
    if grep -q ': resuming ' "$protokolle/$1.log"; then
        echo "libraries resumed"
    elif grep -q ': building ' "$protokolle/$1.log"; then
        echo "libraries built"
    else
        echo "libraries from the cache"
    fi
}
# The finished prefixes (the last line a library script prints), once it
# has ended; its log's end where it failed.
bibliotheken_warten() {
    local name=$1 pid=$2
    if wait "$pid" && [ -n "$(tail -n 1 "$protokolle/$name.prefixe")" ]; then
        tail -n 1 "$protokolle/$name.prefixe"
    else
        echo "== $name: its libraries failed to build ($protokolle/$name.log):" >&2
        tail -n 40 "$protokolle/$name.log" >&2
        return 1
    fi
}
if [ "${VEKTOR_WINDOWS:-1}" != 0 ]; then
    nice -n 10 scripts/windows_abhaengigkeiten.sh >"$protokolle/windows.prefixe" \
        2>"$protokolle/windows.log" &
    windows_pid=$!
fi
if [ "${VEKTOR_WEB:-1}" != 0 ]; then
    nice -n 10 scripts/web_abhaengigkeiten.sh >"$protokolle/web.prefixe" \
        2>"$protokolle/web.log" &
    web_pid=$!
fi
# The project's own builds compile through ccache, its files in the cache
# beside the libraries: a clean clone, in whatever folder, compiles only
# what no earlier run has compiled. The objects name their sources relative
# to the clone (CCACHE_BASEDIR, and the file prefix map of the project's
# flags), so that clones in other folders share them. Build folders made
# before keep what they were configured with; the libraries above are
# built without it.
# Without ccache, or with a cache this user cannot write, everything is
# compiled.
. scripts/zwischenspeicher.sh
export CCACHE_DIR=$VEKTOR_CACHE/ccache CCACHE_BASEDIR=$PWD
if command -v ccache >/dev/null && mkdir -p "$CCACHE_DIR" 2>/dev/null && [ -w "$CCACHE_DIR" ]; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    ccache --zero-stats >/dev/null
fi
# Each suite's skipped cases, with the reasons their tests give.
auslassungen() {
    local log=build/$1/Testing/Temporary/LastTest.log
    [ -f "$log" ] || return 0
    grep -E '^(SKIP   :|\[  SKIPPED \] )|\.\.\. skipped ' "$log" | sed "s/^/  $1: /" || true
}
# default and asan: the whole program with the MPFR arithmetic; arm64: the
# whole program for 64-bit ARM, against the shared libraries of Debian's
# arm64 packages (scripts/sysroot.sh, unpacked into the cache, never
# installed), its tests under qemu-user; x87: the core with the x87
# reference arithmetic, the same expectations; then the core cross-built
# for four other processors, linked statically against their own Debian
# packages, its tests under qemu-user: 32-bit ARM, 32-bit x86, POWER, IBM Z.
kreuz=(armhf i386 ppc64el s390x)
start=$SECONDS
if [ "${VEKTOR_ARM64:-1}" != 0 ]; then
    presets=(default asan arm64 x87 "${kreuz[@]}")
    scripts/sysroot.sh arm64 "${kreuz[@]}"
else
    presets=(default asan x87 "${kreuz[@]}")
    scripts/sysroot.sh "${kreuz[@]}"
fi
phase "sysroots" $((SECONDS - start)) ""
for preset in "${presets[@]}"; do
    echo "== $preset: configure and build"
    start=$SECONDS
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset: tests"
    ergebnis=passed
    ctest --preset "$preset" --no-tests=error || { status=1; ergebnis=FAILED; }
    auslassungen "$preset"
    echo "== $preset: $((SECONDS - start)) s"
    phase "$preset" $((SECONDS - start)) "$ergebnis"
done
if [ "${VEKTOR_WINDOWS:-1}" != 0 ]; then
    echo "== windows: GMP, MPFR, Qt and GoogleTest from Debian's sources (cached)"
    start=$SECONDS
    if prefixe=$(bibliotheken_warten windows "$windows_pid"); then
        phase "windows: waiting for its libraries" $((SECONDS - start)) "$(bibliotheken_art windows)"
        start=$SECONDS
        export VEKTOR_WINDOWS_PREFIXE=$prefixe
        echo "== windows: configure and build"
        cmake --preset windows >/dev/null
        cmake --build --preset windows
        echo "== windows: tests under wine"
        ergebnis=passed
        ctest --preset windows --no-tests=error || { status=1; ergebnis=FAILED; }
        auslassungen windows
        phase "windows" $((SECONDS - start)) "$ergebnis"
    else
        status=1
        phase "windows: waiting for its libraries" $((SECONDS - start)) "FAILED"
    fi
fi
if [ "${VEKTOR_WEB:-1}" != 0 ]; then
    echo "== web: GMP, MPFR, Qt and GoogleTest for WebAssembly from Debian's sources (cached)"
    start=$SECONDS
    if prefixe=$(bibliotheken_warten web "$web_pid"); then
        phase "web: waiting for its libraries" $((SECONDS - start)) "$(bibliotheken_art web)"
        start=$SECONDS
        export VEKTOR_WEB_PREFIXE=$prefixe
        echo "== web: configure and build (the site and its zip)"
        cmake --preset web >/dev/null
        cmake --build --preset web
        echo "== web: the core under node, the page in Chromium, Firefox and WebKitGTK"
        ergebnis=passed
        ctest --preset web --no-tests=error || { status=1; ergebnis=FAILED; }
        auslassungen web
        echo "== web: $((SECONDS - start)) s"
        phase "web" $((SECONDS - start)) "$ergebnis"
    else
        status=1
        phase "web: waiting for its libraries" $((SECONDS - start)) "FAILED"
    fi
fi
echo "== fuzz: the number text, ${FUZZ_SEKUNDEN:-60} s"
start=$SECONDS
ergebnis=passed
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
korpus=build/fuzz/korpus
mkdir -p "$korpus"
build/fuzz/tests/fuzz/zahlwert_fuzz -max_total_time="${FUZZ_SEKUNDEN:-60}" -max_len=4096 \
    -print_final_stats=1 "$korpus" tests/fuzz/korpus 2>build/fuzz/fuzz.log || {
    tail -n 40 build/fuzz/fuzz.log
    status=1
    ergebnis=FAILED
}
tail -n 3 build/fuzz/fuzz.log
phase "fuzz" $((SECONDS - start)) "$ergebnis"
if [ "${VEKTOR_FREIGABE:-1}" != 0 ]; then
    start=$SECONDS
    ergebnis=passed
    scripts/freigabe.sh || { status=1; ergebnis=FAILED; }
    phase "release check" $((SECONDS - start)) "$ergebnis"
    if [ "${VEKTOR_ARM64:-1}" != 0 ]; then
        start=$SECONDS
        ergebnis=passed
        scripts/freigabe.sh arm64 || { status=1; ergebnis=FAILED; }
        echo "== the release check for arm64: $((SECONDS - start)) s"
        phase "release check for arm64" $((SECONDS - start)) "$ergebnis"
    fi
fi
echo "== the phases ($(nproc) cores)"
printf '  %s\n' "${phasen[@]}"
# How much of the compiling ccache saved.
[ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] || ccache --print-stats | awk '
    /^(direct|preprocessed)_cache_hit\t/ { treffer += $2 }
    /^cache_miss\t/ { fehl += $2 }
    END { if (treffer + fehl) printf "  %-34s %5d of %d compilations from the cache\n", "ccache", treffer, treffer + fehl }'
printf '  %-34s %6s s\n' "all" $((SECONDS - anfang))
[ $status -eq 0 ] && echo "== all tests passed" || echo "== FAILED"
exit $status
