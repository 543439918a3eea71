"""Starts the program on a virtual display, saves a screenshot of its window
and closes it again."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from xsitzung import XSitzung, warten  # noqa: E402

programm, bild = sys.argv[1], sys.argv[2]
with XSitzung() as s:
    p = s.starten(os.path.abspath(programm))
    fenster = s.warte_auf_fenster("Vektorberechnungen")
    s.xdotool("sleep", "0.3")
    s.bildschirmfoto(bild, fenster)
    s.schliessen(fenster)
    warten(lambda: p.poll() is not None, 15, "das Ende des Programms")
