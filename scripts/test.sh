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
# Chromium (VEKTOR_WEB=0 leaves this out); fuzzes the reading of number
# texts for a bounded time (FUZZ_SEKUNDEN, default 60); then runs the release check: every build type
# and Debian's flags, the Debian package through lintian, and, as root, its
# installation (scripts/freigabe.sh; VEKTOR_FREIGABE=0 leaves it out), for
# this machine and for arm64, installed there into an arm64 Debian root
# (VEKTOR_ARM64=0 leaves out arm64).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh

status=0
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
if [ "${VEKTOR_ARM64:-1}" != 0 ]; then
    presets=(default asan arm64 x87 "${kreuz[@]}")
    scripts/sysroot.sh arm64 "${kreuz[@]}"
else
    presets=(default asan x87 "${kreuz[@]}")
    scripts/sysroot.sh "${kreuz[@]}"
fi
for preset in "${presets[@]}"; do
    echo "== $preset: configure and build"
    start=$SECONDS
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset: tests"
    ctest --preset "$preset" --no-tests=error || status=1
    auslassungen "$preset"
    echo "== $preset: $((SECONDS - start)) s"
done
if [ "${VEKTOR_WINDOWS:-1}" != 0 ]; then
    echo "== windows: GMP, MPFR, Qt and GoogleTest from Debian's sources (cached)"
    if prefixe=$(scripts/windows_abhaengigkeiten.sh | tail -n 1) && [ -n "$prefixe" ]; then
        export VEKTOR_WINDOWS_PREFIXE=$prefixe
        echo "== windows: configure and build"
        cmake --preset windows >/dev/null
        cmake --build --preset windows
        echo "== windows: tests under wine"
        ctest --preset windows --no-tests=error || status=1
        auslassungen windows
    else
        status=1
    fi
fi
if [ "${VEKTOR_WEB:-1}" != 0 ]; then
    echo "== web: GMP, MPFR, Qt and GoogleTest for WebAssembly from Debian's sources (cached)"
    start=$SECONDS
    if prefixe=$(scripts/web_abhaengigkeiten.sh | tail -n 1) && [ -n "$prefixe" ]; then
        export VEKTOR_WEB_PREFIXE=$prefixe
        echo "== web: configure and build (the site and its zip)"
        cmake --preset web >/dev/null
        cmake --build --preset web
        echo "== web: the core under node, the page in Chromium"
        ctest --preset web --no-tests=error || status=1
        auslassungen web
    else
        status=1
    fi
    echo "== web: $((SECONDS - start)) s"
fi
echo "== fuzz: the number text, ${FUZZ_SEKUNDEN:-60} s"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
korpus=build/fuzz/korpus
mkdir -p "$korpus"
build/fuzz/tests/fuzz/zahlwert_fuzz -max_total_time="${FUZZ_SEKUNDEN:-60}" -max_len=4096 \
    -print_final_stats=1 "$korpus" tests/fuzz/korpus 2>build/fuzz/fuzz.log || {
    tail -n 40 build/fuzz/fuzz.log
    status=1
}
tail -n 3 build/fuzz/fuzz.log
if [ "${VEKTOR_FREIGABE:-1}" != 0 ]; then
    scripts/freigabe.sh || status=1
    if [ "${VEKTOR_ARM64:-1}" != 0 ]; then
        start=$SECONDS
        scripts/freigabe.sh arm64 || status=1
        echo "== the release check for arm64: $((SECONDS - start)) s"
    fi
fi
[ $status -eq 0 ] && echo "== all tests passed" || echo "== FAILED"
exit $status
