#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's download and start beside a bare Qt window's page, both built
# for the browser in the same way (preset web).
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/seite_bauen.sh
/usr/bin/python3 bench/seite.py build/web/web/vektorberechnungen build/web/bench/leerseite "${1:-5}"
