#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resident memory after 100 and after 3,000 (or $1) failing calculations,
# each error box closed, on a virtual display with the accessibility bus on,
# as on a desktop with a screen reader. Reports the growth per box.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
cmake --preset default >/dev/null
cmake --build --preset default --target meldungen_speicher
export XDG_RUNTIME_DIR="$PWD/build/default/xdg-runtime"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
            build/default/bench/meldungen_speicher "$1"
        kill %1' meldungen "${1:-3000}" 2>/dev/null
