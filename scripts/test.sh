#!/usr/bin/env bash
# Builds the program twice, as released and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test suite on both.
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
exit $status
