# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program on a virtual display, saves a screenshot of its window
and closes it again. With --berechnen it first clicks "Berechne !"."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from xsitzung import XSitzung, warten  # noqa: E402

berechnen = "--berechnen" in sys.argv
programm, bild = [a for a in sys.argv[1:] if a != "--berechnen"]
with XSitzung() as s:
    p = s.starten(os.path.abspath(programm))
    fenster = s.warte_auf_fenster("Vektorberechnungen")
    s.warte_bis_gezeichnet(fenster)
    if berechnen:
        links, oben, _, _ = s.geometrie(fenster)
        vorher = s.aufnahme(fenster).daten
        # The centre of "Berechne !" inside the inputs group.
        s.xdotool("mousemove", links + 16 + 144 + 64, oben + 8 + 168 + 20, "click", "1")
        warten(lambda: s.aufnahme(fenster).daten != vorher, 15, "die Ergebnisse")
        s.warte_bis_gezeichnet(fenster)
    s.bildschirmfoto(bild, fenster)
    s.schliessen(fenster)
    warten(lambda: p.poll() is not None, 15, "das Ende des Programms")
