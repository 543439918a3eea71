#!/usr/bin/env bash
# Builds the program twice, as released and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test suite on both; then fuzzes
# the reading of number texts for a bounded time (FUZZ_SEKUNDEN, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh

status=0
for preset in default asan; do
    echo "== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset: tests"
    ctest --preset "$preset" --no-tests=error || status=1
done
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
exit $status
