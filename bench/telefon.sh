#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page on a phone's profile beside the bare Qt window's page, both built
# for the browser in the same way (preset web); a further site to compare
# with (a folder, e.g. an older version's build/web/web/vektorberechnungen)
# may follow the number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/seite_bauen.sh
weitere=()
[ $# -ge 2 ] && weitere=("Vergleich=$2")
/usr/bin/python3 bench/telefon.py Programm=build/web/web/vektorberechnungen \
    Leerfenster=build/web/bench/leerseite "${weitere[@]}" --laeufe "${1:-3}"
