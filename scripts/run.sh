#!/usr/bin/env bash
# Builds and starts Vektorberechnungen. Without a display it starts the
# program on a virtual one (Xvfb) instead, saves a screenshot of its window
# and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh
cmake --preset default >/dev/null
cmake --build --preset default
programm=build/default/src/vektorberechnungen

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$programm"
fi

bild="$PWD/build/vektorberechnungen.png"
echo "No display found: starting the program on a virtual display to take a screenshot."
/usr/bin/python3 scripts/bildschirmfoto.py "$programm" "$bild"
echo "Screenshot of the window: $bild"
