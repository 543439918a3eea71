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
# Chromium, Firefox and WebKitGTK (VEKTOR_WEB=0 leaves this out); fuzzes the
# reading of number texts for a bounded time (FUZZ_SEKUNDEN, default 60);
# then runs the release check: the Release build type and Debian's flags,
# the Debian package through lintian, and, as root, its installation
# (scripts/freigabe.sh; VEKTOR_FREIGABE=0 leaves it out), for this machine
# and for arm64, installed there into an arm64 Debian root (VEKTOR_ARM64=0
# leaves out arm64).
#
# What does not depend on each other runs side by side, the longest chain
# first: the libraries for Windows and the browser, then Windows, then the
# browser. So
#  - the libraries are built from the start, at normal priority, and so is
#    the arm64 root of the release check (scripts/wurzel_vorbereiten.sh),
#    where the cache lacks it;
#  - the host's program is built next (the other platforms' windows are
#    compared with it); then Windows and the browser go on in a second
#    lane, each waiting for its own libraries;
#  - everything else (the other presets, the fuzzing, the release checks)
#    runs at a lower priority and fills the cores that chain leaves.
# Each phase's whole output goes to build/protokolle/<phase>.log; the
# terminal shows its summary, its skipped cases with their reasons, and
# where it failed, the end of its log. The end is a table of every phase
# with its time.
set -euo pipefail
cd "$(dirname "$0")/.."

anfang=$SECONDS
scripts/pakete.sh

protokolle=build/protokolle
rm -rf "$protokolle"
mkdir -p "$protokolle"
# Every phase with its time and how it went, for the table at the end; a
# file, so that the second lane can add its own.
phase() {
    printf '%-34s %6s s  %s\n' "$1" "$2" "$3" >>"$protokolle/phasen"
}
phase "packages" $((SECONDS - anfang)) ""

# The libraries of the two other platforms are built from Debian's sources
# into the cache (once; a build cut short is resumed); each platform's phase
# waits for its own. Their progress goes to a log of its own, their end
# (exit code) to a file beside it.
# How a library build went: built, resumed or taken from the cache.
bibliotheken_art() {
    if grep -q ': resuming ' "$protokolle/$1-bibliotheken.log"; then
        echo "libraries resumed"
    elif grep -q ': building ' "$protokolle/$1-bibliotheken.log"; then
        echo "libraries built"
    else
        echo "libraries from the cache"
    fi
}
bibliotheken_bauen() {
    (
        rc=0
        "scripts/$1_abhaengigkeiten.sh" >"$protokolle/$1.prefixe" \
            2>"$protokolle/$1-bibliotheken.log" || rc=$?
        echo "$rc" >"$protokolle/$1.ende"
    ) &
}
# The finished prefixes (the last line a library script prints), once it
# has ended; its log's end where it failed.
bibliotheken_warten() {
    local name=$1
    while [ ! -s "$protokolle/$name.ende" ]; do
        sleep 2
    done
    if [ "$(cat "$protokolle/$name.ende")" = 0 ] && [ -n "$(tail -n 1 "$protokolle/$name.prefixe")" ]; then
        tail -n 1 "$protokolle/$name.prefixe"
    else
        echo "== $name: its libraries failed to build ($protokolle/$name-bibliotheken.log):" >&2
        tail -n 40 "$protokolle/$name-bibliotheken.log" >&2
        return 1
    fi
}
[ "${VEKTOR_WINDOWS:-1}" = 0 ] || bibliotheken_bauen windows
[ "${VEKTOR_WEB:-1}" = 0 ] || bibliotheken_bauen web
# Where they are not in the cache, the run says so at once, with the time
# they take: about 2200 s of one core's work for Windows' (its Qt), with the
# browser's beside it taking no longer (measured: 232 s on 8 cores, 1029 s
# on 2).
(
    for sekunde in $(seq 60); do
        sleep 1
        zu_bauen=()
        for name in windows web; do
            if [ -f "$protokolle/$name-bibliotheken.log" ] &&
                [ "$(bibliotheken_art "$name")" != "libraries from the cache" ]; then
                zu_bauen+=("$name")
            fi
        done
        # (both platforms' scripts are given a few seconds to say so)
        if [ ${#zu_bauen[@]} -eq 2 ] || { [ ${#zu_bauen[@]} -gt 0 ] && [ "$sekunde" -ge 15 ]; }; then
            echo "== libraries to build for ${zu_bauen[*]}: about $(((2200 / $(nproc) + 59) / 60)) min" \
                "on these $(nproc) cores, before those platforms' suites can run"
            break
        fi
        [ ! -s "$protokolle/windows.ende" ] || [ ! -s "$protokolle/web.ende" ] || break
    done
) &
if [ "${VEKTOR_FREIGABE:-1}" != 0 ] && [ "${VEKTOR_ARM64:-1}" != 0 ]; then
    (
        start=$SECONDS
        scripts/wurzel_vorbereiten.sh arm64 >"$protokolle/wurzel.log" 2>&1 || true
        if grep -q '^== the root made' "$protokolle/wurzel.log"; then
            phase "arm64 root, beside" $((SECONDS - start)) "made"
        fi
    ) &
fi

# The project's own builds compile through ccache, its files in the cache
# beside the libraries: a clean clone, in whatever folder, compiles only
# what no earlier run has compiled. The objects name their sources relative
# to the clone (CCACHE_BASEDIR, and the file prefix map of the project's
# flags), so that clones in other folders share them. Build folders made
# before keep what they were configured with; the libraries above are
# built without it. Without ccache, or with a cache this user cannot write,
# everything is compiled.
. scripts/zwischenspeicher.sh
export CCACHE_DIR=$VEKTOR_CACHE/ccache CCACHE_BASEDIR=$PWD
if command -v ccache >/dev/null && mkdir -p "$CCACHE_DIR" 2>/dev/null && [ -w "$CCACHE_DIR" ]; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    ccache --zero-stats >/dev/null
fi

# Runs phase NAME, the command after it, with its output in NAME's log; then
# prints its summary and adds it to the table. Fails as the command fails.
ausfuehren() {
    local name=$1 start=$SECONDS ergebnis=passed rc=0
    shift
    echo "== $name: started"
    "$@" >"$protokolle/$name.log" 2>&1 || rc=$?
    [ $rc -eq 0 ] || ergebnis=FAILED
    {
        grep -E '^(100% tests passed|[0-9]+% tests passed, [0-9]+ tests? failed)|^Total Test time' \
            "$protokolle/$name.log" || true
        grep -E '^(SKIP   :|\[  SKIPPED \] )|\.\.\. skipped |^== skipped|^identical: |^Done [0-9]+ runs' \
            "$protokolle/$name.log" || true
        if [ $rc -ne 0 ]; then
            echo "-- the end of $protokolle/$name.log:"
            tail -n 80 "$protokolle/$name.log"
        fi
    } | sed "s/^/   $name: /"
    echo "== $name: $ergebnis in $((SECONDS - start)) s"
    phase "$name" $((SECONDS - start)) "$ergebnis"
    return $rc
}
# A preset configured, built and tested. (A command run by ausfuehren runs
# without set -e: each step needs the last.)
preset() {
    cmake --preset "$1" >/dev/null &&
        cmake --build --preset "$1" &&
        ctest --preset "$1" --no-tests=error
}
status=0

# default and asan: the whole program with the MPFR arithmetic; arm64: the
# whole program for 64-bit ARM, against the shared libraries of Debian's
# arm64 packages (scripts/sysroot.sh, unpacked into the cache, never
# installed), its tests under qemu-user; x87: the core with the x87
# reference arithmetic, the same expectations; then the core cross-built
# for four other processors, linked statically against their own Debian
# packages, its tests under qemu-user: 32-bit ARM, 32-bit x86, POWER, IBM Z.
kreuz=(armhf i386 ppc64el s390x)
if [ "${VEKTOR_ARM64:-1}" != 0 ]; then
    presets=(asan arm64 x87 "${kreuz[@]}")
    ausfuehren sysroots scripts/sysroot.sh arm64 "${kreuz[@]}" || status=1
else
    presets=(asan x87 "${kreuz[@]}")
    ausfuehren sysroots scripts/sysroot.sh "${kreuz[@]}" || status=1
fi
ausfuehren default preset default || status=1

# The second lane: Windows, then the browser, each after its libraries.
andere_plattform() {
    local name=$1 start=$SECONDS prefixe
    if prefixe=$(bibliotheken_warten "$name"); then
        phase "$name: waiting for its libraries" $((SECONDS - start)) "$(bibliotheken_art "$name")"
        # Each library this run built, with its own time.
        sed -n "s/^== $name: \([a-z]*\) built in \([0-9]*\) s.*/\1 \2/p" \
            "$protokolle/$name-bibliotheken.log" | while read -r teil sekunden; do
            phase "  $name: $teil" "$sekunden" "built beside"
        done
        if [ "$name" = windows ]; then
            VEKTOR_WINDOWS_PREFIXE=$prefixe ausfuehren windows preset windows
        else
            VEKTOR_WEB_PREFIXE=$prefixe ausfuehren web preset web
        fi
    else
        phase "$name: waiting for its libraries" $((SECONDS - start)) "FAILED"
        return 1
    fi
}
(
    rc=0
    [ "${VEKTOR_WINDOWS:-1}" = 0 ] || andere_plattform windows || rc=1
    [ "${VEKTOR_WEB:-1}" = 0 ] || andere_plattform web || rc=1
    exit $rc
) &
zweite_bahn=$!
# The rest of this lane gives way to the libraries and the second lane.
renice -n 10 -p $$ >/dev/null

for p in "${presets[@]}"; do
    ausfuehren "$p" preset "$p" || status=1
done

# The reading of number texts, fuzzed for a bounded time.
fuzzen() {
    local korpus=build/fuzz/korpus
    cmake --preset fuzz >/dev/null &&
        cmake --build --preset fuzz &&
        mkdir -p "$korpus" &&
        build/fuzz/tests/fuzz/zahlwert_fuzz -max_total_time="${FUZZ_SEKUNDEN:-60}" \
            -max_len=4096 -print_final_stats=1 "$korpus" tests/fuzz/korpus
}
ausfuehren fuzz fuzzen || status=1
if [ "${VEKTOR_FREIGABE:-1}" != 0 ]; then
    ausfuehren "release check" scripts/freigabe.sh || status=1
    if [ "${VEKTOR_ARM64:-1}" != 0 ]; then
        ausfuehren "release check for arm64" scripts/freigabe.sh arm64 || status=1
    fi
fi
wait "$zweite_bahn" || status=1

# The cases an engine failed once and passed the second time, with what
# failed first.
for datei in build/*/tests/web/e2e/wiederholt_*.txt; do
    [ -f "$datei" ] || continue
    echo "== run a second time ($(basename "$datei" .txt | cut -d_ -f2)):"
    sed 's/^/   /' "$datei"
done

echo "== the phases ($(nproc) cores; Windows and the browser beside the others)"
sed 's/^/  /' "$protokolle/phasen"
# How much of the compiling ccache saved.
[ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] || ccache --print-stats | awk '
    /^(direct|preprocessed)_cache_hit\t/ { treffer += $2 }
    /^cache_miss\t/ { fehl += $2 }
    END { if (treffer + fehl) printf "  %-34s %5d of %d compilations from the cache\n", "ccache", treffer, treffer + fehl }'
printf '  %-34s %6s s\n' "all" $((SECONDS - anfang))
[ $status -eq 0 ] && echo "== all tests passed" || echo "== FAILED"
exit $status
