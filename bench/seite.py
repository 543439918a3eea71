# SPDX-License-Identifier: GPL-3.0-or-later
"""The page beside a bare Qt window's page built the same way: what a
visitor downloads (every file of the site, as a server sends it compressed
with gzip -9 and with brotli), and the time from the start of navigation
to the first paint of the window in headless Chromium, with an empty cache
each time, the two pages taking turns.

    seite.py SEITE LEERSEITE [PAARE]"""

import gzip
import os
import shutil
import statistics
import subprocess
import sys

from browser import Chromium, Webserver
from grundlagen import warten


def groessen(ordner):
    roh = gz = br = 0
    for name in sorted(os.listdir(ordner)):
        daten = open(os.path.join(ordner, name), "rb").read()
        roh += len(daten)
        gz += len(gzip.compress(daten, 9, mtime=0))
        if shutil.which("brotli"):
            br += len(subprocess.run(["brotli", "-c", "-q", "11"], input=daten,
                                     capture_output=True, check=True).stdout)
    return roh, gz, br


def erste_zeichnung(server):
    """The times from the start of navigation until the program was
    downloaded and compiled, and until its window was first drawn."""
    with Chromium("de-DE") as b:
        b.oeffnen(server.adresse)
        b.warte_auf_fenster(120)
        marke = "performance.getEntriesByName('fenster-gezeichnet')"
        warten(lambda: b.ausfuehren(marke + ".length > 0"), 30, "die erste Zeichnung")
        return (b.ausfuehren("performance.getEntriesByName('programm-uebersetzt')[0].startTime"),
                b.ausfuehren(marke + "[0].startTime"))


def main():
    seiten = {"Programm": sys.argv[1], "Leerfenster": sys.argv[2]}
    paare = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    mb = 1e6
    for name, ordner in seiten.items():
        roh, gz, br = groessen(ordner)
        print(f"{name}: {roh / mb:.2f} MB, mit gzip -9 {gz / mb:.2f} MB"
              + (f", mit brotli {br / mb:.2f} MB" if br else ""))
    server = {name: Webserver(ordner).starten() for name, ordner in seiten.items()}
    zeiten = {name: [] for name in seiten}
    erste_zeichnung(server["Programm"])  # warms the machine's own caches
    for _ in range(paare):
        for name in seiten:
            zeiten[name].append(erste_zeichnung(server[name]))
    for s in server.values():
        s.anhalten()
    for name, z in zeiten.items():
        gezeichnet = [g for _, g in z]
        uebersetzt = [u for u, _ in z]
        print(f"{name}: Navigation bis zum gezeichneten Fenster, Median "
              f"{statistics.median(gezeichnet):.0f} ms (min {min(gezeichnet):.0f}, "
              f"max {max(gezeichnet):.0f}, {len(z)} Läufe); davon bis zum übersetzten "
              f"Programm {statistics.median(uebersetzt):.0f} ms, danach "
              f"{statistics.median(g - u for u, g in z):.0f} ms")
    mediane = {name: statistics.median(g for _, g in z) for name, z in zeiten.items()}
    verhaeltnisse = [p / l for (_, p), (_, l) in zip(zeiten["Programm"], zeiten["Leerfenster"])]
    print(f"Verhältnis der Mediane {mediane['Programm'] / mediane['Leerfenster']:.3f}; Median der "
          f"Verhältnisse in den Paaren {statistics.median(verhaeltnisse):.3f}")


if __name__ == "__main__":
    main()
