# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, memory and idle CPU of the program beside a bare Qt Widgets
window with the same widgets, on a virtual display, runs interleaved.

Start-up is the time from starting the executable until its window is mapped
and until its first paint, both seen as X events (MapNotify, and a Damage
event on the window). Memory is the resident set once shown; idle CPU is the
CPU time used over a few seconds without focus, in per cent.

A virtual machine's start-up times scatter by a fifth from run to run, and
slow phases last longer than one run. So the two programs run in pairs, one
right after the other, and the ratio is the median of the pairs' ratios, with
the quartiles beside it: the middle half of the pairs lies between them."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X
from Xlib.ext import damage  # noqa: F401

from x11 import XSitzung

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


def befehle(programm, umgebung):
    """The instructions a start costs, counted by callgrind on the offscreen
    platform until the window has been shown and the program idles: unlike
    the times, the same from run to run within about 0.1 %."""
    with tempfile.TemporaryDirectory() as ordner:
        ausgabe = os.path.join(ordner, "callgrind.out")
        env = dict(umgebung, QT_QPA_PLATFORM="offscreen")
        env.pop("DISPLAY", None)
        p = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={ausgabe}",
                              programm], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        # Under callgrind a start takes about 3 s here; the idle loop after it
        # adds next to nothing.
        time.sleep(float(os.environ.get("BEFEHLE_SEKUNDEN", "12")))
        p.terminate()
        p.wait(60)
        with open(ausgabe) as f:
            return int(re.search(r"^summary: (\d+)$", f.read(), re.M).group(1))


def main():
    programm, leer = sys.argv[1], sys.argv[2]
    laeufe = int(os.environ.get("LAEUFE", "30"))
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
        anzahl = None
        if shutil.which("valgrind"):
            anzahl = befehle(programm, s.umgebung), befehle(leer, s.umgebung)

    def median(wer, i):
        return statistics.median(r[i] for r in ergebnisse[wer])

    def verhaeltnisse(i):
        paare = zip(ergebnisse["programm"], ergebnisse["leer"])
        return sorted(a[i] / b[i] for a, b in paare if b[i] > 0)

    zeilen = [
        f"{laeufe} pairs of runs after a warm-up; medians, and the quartiles of the pairs' ratios",
        f"{'':28}{'program':>12}{'bare window':>14}{'ratio':>8}{'middle half':>15}",
    ]
    for i, (name, einheit, faktor) in enumerate([
            ("start until mapped", "ms", 1000), ("start until first paint", "ms", 1000),
            ("memory once shown (RSS)", "MiB", 1), ("idle CPU without focus", "%", 1)]):
        a, b = median("programm", i) * faktor, median("leer", i) * faktor
        q = verhaeltnisse(i)
        if q:
            n = len(q)
            spalten = f"{statistics.median(q):8.2f}   {q[n // 4]:.2f} – {q[(3 * n) // 4]:.2f}"
        else:
            spalten = f"{'-':>8}"
        zeilen.append(f"{name:28}{a:9.1f} {einheit:3}{b:10.1f} {einheit:3}{spalten}")
    if anzahl:
        a, b = anzahl
        zeilen.append(f"{'instructions of a start':28}{a / 1e6:9.1f} M  {b / 1e6:10.1f} M  "
                      f"{a / b:8.2f}")
    print("\n".join(zeilen))


main()
