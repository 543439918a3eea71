#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's download and start beside a bare Qt window's page, both built
# for the browser in the same way (preset web).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
VEKTOR_WEB_PREFIXE=$(scripts/web_abhaengigkeiten.sh | tail -n 1)
export VEKTOR_WEB_PREFIXE
cmake --preset web >/dev/null
cmake --build --preset web
export PYTHONPATH="$PWD/tests/treiber"
/usr/bin/python3 bench/seite.py build/web/web/vektorberechnungen build/web/bench/leerseite "${1:-5}"
