#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time, memory and idle CPU of the program beside a bare Qt window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
cmake --preset default >/dev/null
cmake --build --preset default
# The drivers come from the tests' driver library.
export PYTHONPATH="$PWD/tests/treiber"
/usr/bin/python3 bench/benchmark.py build/default/src/vektorberechnungen \
    build/default/bench/leerfenster
