# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, memory and idle CPU of the program beside a bare Qt Widgets
window with the same widgets, on a virtual display, runs interleaved.

Start-up is the time from starting the executable until its window is mapped
and until its first paint, both seen as X events (MapNotify, and a Damage
event on the window). Memory is the resident set once shown; idle CPU is the
CPU time used over a few seconds without focus, in per cent."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from Xlib import X  # noqa: E402
from Xlib.ext import damage  # noqa: E402,F401

from xsitzung import XSitzung  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_sekunden(pid):
    with open(f"/proc/{pid}/stat") as f:
        felder = f.read().rsplit(")", 1)[1].split()
    return (int(felder[11]) + int(felder[12])) / TICKS


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for zeile in f:
            if zeile.startswith("VmRSS:"):
                return int(zeile.split()[1]) / 1024
    return float("nan")


def messen(s, programm, titel, ruhe):
    x = s.x
    wurzel = x.screen().root
    wurzel.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    while x.pending_events():
        x.next_event()
    start = time.monotonic()
    p = subprocess.Popen([programm], env=s.umgebung, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    gezeigt = gemalt = None
    fenster = None
    grenze = start + 30
    while gemalt is None and time.monotonic() < grenze:
        if not x.pending_events():
            time.sleep(0.0005)
            continue
        e = x.next_event()
        if e.type == X.MapNotify and fenster is None:
            if s.titel(e.window) == titel:
                gezeigt = time.monotonic() - start
                fenster = e.window
                fenster.damage_create(damage.DamageReportNonEmpty)
                x.sync()
        elif fenster is not None and e.__class__.__name__ == "DamageNotify":
            gemalt = time.monotonic() - start
    time.sleep(0.5)
    speicher = rss_mib(p.pid)
    vorher = cpu_sekunden(p.pid)
    time.sleep(ruhe)
    leerlauf = 100 * (cpu_sekunden(p.pid) - vorher) / ruhe
    p.terminate()
    p.wait(10)
    return gezeigt, gemalt, speicher, leerlauf


def main():
    programm, leer = sys.argv[1], sys.argv[2]
    laeufe = int(os.environ.get("LAEUFE", "15"))
    ruhe = float(os.environ.get("RUHE_SEKUNDEN", "2"))
    ergebnisse = {"programm": [], "leer": []}
    with XSitzung() as s:
        s.x.damage_query_version()
        # One run of each first, so that both start from a warm file cache.
        messen(s, programm, "Vektorberechnungen", 0.1)
        messen(s, leer, "Leerfenster", 0.1)
        for i in range(laeufe):
            paar = [("programm", programm, "Vektorberechnungen"), ("leer", leer, "Leerfenster")]
            # Alternating who goes first cancels a drift within a pair.
            for wer, datei, titel in paar if i % 2 == 0 else reversed(paar):
                ergebnisse[wer].append(messen(s, datei, titel, ruhe))

    def median(wer, i):
        return statistics.median(r[i] for r in ergebnisse[wer])

    zeilen = [
        f"{laeufe} interleaved runs each after a warm-up, medians",
        f"{'':28}{'program':>12}{'bare window':>14}{'ratio':>8}",
    ]
    for i, (name, einheit, faktor) in enumerate([
            ("start until mapped", "ms", 1000), ("start until first paint", "ms", 1000),
            ("memory once shown (RSS)", "MiB", 1), ("idle CPU without focus", "%", 1)]):
        a, b = median("programm", i) * faktor, median("leer", i) * faktor
        verhaeltnis = f"{a / b:8.2f}" if b > 0 else f"{'-':>8}"
        zeilen.append(f"{name:28}{a:9.1f} {einheit:3}{b:10.1f} {einheit:3}{verhaeltnis}")
    print("\n".join(zeilen))


main()
