#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page on a phone's profile beside the bare Qt window's page, both built
# for the browser in the same way (preset web); a further site to compare
# with (a folder, e.g. an older version's build/web/web/vektorberechnungen)
# may follow the number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
VEKTOR_WEB_PREFIXE=$(scripts/web_abhaengigkeiten.sh | tail -n 1)
export VEKTOR_WEB_PREFIXE
cmake --preset web >/dev/null
cmake --build --preset web
export PYTHONPATH="$PWD/tests/treiber"
weitere=()
[ $# -ge 2 ] && weitere=("Vergleich=$2")
/usr/bin/python3 bench/telefon.py Programm=build/web/web/vektorberechnungen \
    Leerfenster=build/web/bench/leerseite "${weitere[@]}" --laeufe "${1:-3}"
