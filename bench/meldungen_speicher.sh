#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resident memory of the real program over N error boxes (2,000 by default,
# or $1), each opened and closed with Enter through the X server, once with
# the accessibility bus on and once with it off (bench/meldungen_speicher.py).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
cmake --preset default >/dev/null
cmake --build --preset default --target vektorberechnungen
export XDG_RUNTIME_DIR="$PWD/build/default/xdg-runtime"
export PYTHONPATH="$PWD/tests/treiber"
for bus in "" --ohne-barrierefreiheit; do
    /usr/bin/python3 bench/meldungen_speicher.py build/default/src/vektorberechnungen \
        "${1:-2000}" $bus 2>/dev/null
    echo
done
