#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and starts Vektorberechnungen (the program alone, not its tests).
# Without a display it starts the program on a virtual one (Xvfb) instead,
# saves a screenshot of its window and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh programm
cmake --preset programm >/dev/null
cmake --build --preset programm
programm=build/programm/src/vektorberechnungen

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$programm"
fi

bild="$PWD/build/vektorberechnungen.png"
echo "No display found: starting the program on a virtual display to take a screenshot."
PYTHONPATH="$PWD/tests/treiber" /usr/bin/python3 scripts/bildschirmfoto.py "$programm" "$bild"
echo "Screenshot of the window: $bild"
