#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How often the MPFR and the x87 arithmetic give a different final double for
# Winkel, Hoehe_ha and ParallelogrammFlaeche: N random pairs of vectors
# (default 3,000,000) through both builds of the core (x86 only).
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-3000000}
# The default preset computes with MPFR, the x87 preset with the x87 unit.
for preset in default x87; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target winkel_lauf >/dev/null
    "build/$preset/bench/winkel_lauf" "$n" "build/$preset/winkel.bin"
done
/usr/bin/python3 - "$n" build/default/winkel.bin build/x87/winkel.bin <<'PY'
import sys
n = int(sys.argv[1])
a, b = (open(f, "rb").read() for f in sys.argv[2:4])
namen = ("Winkel", "Hoehe_ha", "ParallelogrammFlaeche")
anders = [0, 0, 0]
for i in range(n):
    for j in range(3):
        k = (3 * i + j) * 8
        if a[k:k + 8] != b[k:k + 8]:
            anders[j] += 1
for name, zahl in zip(namen, anders):
    print(f"{name}: {zahl} of {n} doubles differ ({100 * zahl / n:.4f} %)")
PY
