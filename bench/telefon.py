# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a pupil's phone meets it: the site served with gzip, as a
static host sends it, in headless Chromium with the CPU 4 times slower and
a mobile line (150 ms round trip, 1.6 Mbit/s down, 675 kbit/s up; the
figures web developers try a page for phones with). For each site, in
turns, the first visit (an empty profile) and the repeat visit (the same
profile in a new browser: the service worker's cache, the compiled code
the browser kept), each timed from the start of navigation to the page's
mark `fenster-gezeichnet`; the median of the runs, and the first visit
beside the time its bytes alone take on that line.

    telefon.py NAME=ORDNER [NAME=ORDNER ...] [--laeufe N]

The repeat visits are compared with the last site's (today's page, built
beside; with two sites, the bare window's)."""

import argparse
import shutil
import statistics
import tempfile
import time

from browser import Chromium, Webserver
from grundlagen import warten
from seite import groessen

RUNDLAUF_MS = 150
HERUNTER = 1.6e6 / 8  # bytes per second
HINAUF = 675e3 / 8
CPU_LANGSAMER = 4


def besuch(server, profil, wiederholt):
    """Milliseconds from the start of navigation to the drawn window (and
    to the compiled program), on the phone's profile."""
    with Chromium("de-DE", breite=412, hoehe=823, mobil=True, profil=profil) as b:
        b.seite("Network.emulateNetworkConditions", offline=False, latency=RUNDLAUF_MS,
                downloadThroughput=HERUNTER, uploadThroughput=HINAUF)
        b.seite("Emulation.setCPUThrottlingRate", rate=CPU_LANGSAMER)
        b.oeffnen(server.adresse)
        marke = "performance.getEntriesByName('fenster-gezeichnet')"
        warten(lambda: b.ausfuehren(marke + ".length > 0"), 240, "das gezeichnete Fenster")
        gezeichnet = b.ausfuehren(marke + "[0].startTime")
        uebersetzt = b.ausfuehren(
            "performance.getEntriesByName('programm-uebersetzt')[0].startTime")
        # How far the page's content moved while it loaded (the cumulative
        # layout shift; 0 where nothing moved).
        verschiebung = b.ausfuehren(
            "new Promise((fertig) => { setTimeout(() => fertig(0), 1000);"
            " new PerformanceObserver((liste) => fertig(liste.getEntries()"
            ".filter((e) => !e.hadRecentInput).reduce((s, e) => s + e.value, 0)))"
            ".observe({type: 'layout-shift', buffered: true}); })")
        if not wiederholt:
            # The next visit finds what this one left: the service worker
            # with every file, and the compiled code the browser keeps
            # (which it writes once the code has run a while).
            warten(lambda: b.ausfuehren(
                "navigator.serviceWorker.ready.then((r) => !!r.active &&"
                " r.active.state === 'activated')"), 240, "den aktiven Service Worker")
            time.sleep(5)
        return gezeichnet, uebersetzt, verschiebung


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("seiten", nargs="+", help="NAME=ORDNER")
    argumente.add_argument("--laeufe", type=int, default=3)
    a = argumente.parse_args()
    seiten = dict(s.split("=", 1) for s in a.seiten)
    server = {name: Webserver(ordner, komprimiert=True).starten()
              for name, ordner in seiten.items()}
    zeiten = {name: {"erster": [], "wieder": []} for name in seiten}
    for _ in range(a.laeufe):
        for name in seiten:
            profil = tempfile.mkdtemp(prefix="vektor-telefon-")
            try:
                zeiten[name]["erster"].append(besuch(server[name], profil, False))
                zeiten[name]["wieder"].append(besuch(server[name], profil, True))
            finally:
                shutil.rmtree(profil, ignore_errors=True)
    for s in server.values():
        s.anhalten()

    bezug = list(seiten)[-1]
    wieder_bezug = statistics.median(g for g, _, _ in zeiten[bezug]["wieder"])
    print(f"Telefon: CPU {CPU_LANGSAMER}-mal langsamer, {RUNDLAUF_MS} ms Rundlauf, "
          f"{HERUNTER * 8 / 1e6:.1f} Mbit/s herunter, {HINAUF * 8 / 1e3:.0f} kbit/s hinauf; "
          f"Median aus {a.laeufe} Läufen")
    for name, ordner in seiten.items():
        _, groesse, _ = groessen(ordner)
        nur_bytes = 1000 * groesse / HERUNTER
        erster = statistics.median(g for g, _, _ in zeiten[name]["erster"])
        erster_uebersetzt = statistics.median(u for _, u, _ in zeiten[name]["erster"])
        verschoben = max(v for _, _, v in zeiten[name]["erster"])
        wieder = statistics.median(g for g, _, _ in zeiten[name]["wieder"])
        wieder_uebersetzt = statistics.median(u for _, u, _ in zeiten[name]["wieder"])
        print(f"{name}: {groesse / 1e6:.2f} MB mit gzip, auf der Leitung {nur_bytes / 1000:.1f} s; "
              f"erster Besuch {erster / 1000:.2f} s = {erster / nur_bytes:.2f} × die Zeit der Bytes "
              f"(übersetzt nach {erster_uebersetzt / 1000:.2f} s); "
              f"wiederholter Besuch {wieder / 1000:.2f} s = {wieder / wieder_bezug:.2f} × {bezug} "
              f"(übersetzt nach {wieder_uebersetzt / 1000:.2f} s); "
              f"Verschiebung beim Laden höchstens {verschoben:.3f}")


if __name__ == "__main__":
    main()
