# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by seite.sh and telefon.sh: the program's page and the bare Qt
# window's page, both built for the browser in the same way (preset web),
# and the test driver on Python's path.
scripts/pakete.sh
VEKTOR_WEB_PREFIXE=$(scripts/web_abhaengigkeiten.sh | tail -n 1)
export VEKTOR_WEB_PREFIXE
cmake --preset web >/dev/null
cmake --build --preset web
export PYTHONPATH="$PWD/tests/treiber"
