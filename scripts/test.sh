#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command. Builds the program twice, as released and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test suite
# on both; builds the core with the x87 arithmetic and for 64-bit and 32-bit
# ARM, 32-bit x86, 64-bit POWER and IBM Z, and runs the core tests and the
# digits check on each (the others under qemu); builds the program for
# Windows (static, MinGW-w64; its libraries from Debian's sources, built once
# into a cache outside the clone by scripts/windows_abhaengigkeiten.sh) with
# its zip and MSI, and runs its tests under wine (VEKTOR_WINDOWS=0 leaves
# this out); fuzzes the reading of number texts for a bounded time
# (FUZZ_SEKUNDEN, default 60); then runs the release check: every build type
# and Debian's flags, the Debian package through lintian, and, as root, its
# installation (scripts/freigabe.sh; VEKTOR_FREIGABE=0 leaves it out).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh

status=0
# default and asan: the whole program with the MPFR arithmetic; x87: the core
# with the x87 reference arithmetic, the same expectations; then the core
# cross-built for five other processors, linked statically against their own
# Debian packages (unpacked by scripts/sysroot.sh, never installed), its
# tests under qemu-user: 64-bit and 32-bit ARM, 32-bit x86, POWER and IBM Z.
kreuz=(aarch64 armhf i386 ppc64el s390x)
scripts/sysroot.sh arm64 armhf i386 ppc64el s390x
for preset in default asan x87 "${kreuz[@]}"; do
    echo "== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset: tests"
    ctest --preset "$preset" --no-tests=error || status=1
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
    else
        status=1
    fi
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
fi
[ $status -eq 0 ] && echo "== all tests passed" || echo "== FAILED"
exit $status
