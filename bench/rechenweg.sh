#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the worked solution takes to open and to follow a calculation,
# on the program's window (offscreen: the times of building and laying
# out, not of a display's server).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
cmake --preset default >/dev/null
cmake --build --preset default --target rechenweg_lauf
QT_QPA_PLATFORM=offscreen build/default/bench/rechenweg_lauf "${1:-30}"
