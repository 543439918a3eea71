# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program on a virtual display, saves a screenshot of its window
and closes it again. With --berechnen it first clicks "Berechne !"."""

import os
import sys

from fenster import Bedienung
from grundlagen import warten
from x11 import XSitzung

berechnen = "--berechnen" in sys.argv
programm, bild = [a for a in sys.argv[1:] if a != "--berechnen"]
with XSitzung() as s:
    p = s.starten(os.path.abspath(programm))
    fenster = s.warte_auf_fenster("Vektorberechnungen")
    s.warte_bis_gezeichnet(fenster)
    if berechnen:
        vorher = s.aufnahme(fenster).daten
        Bedienung(s, fenster).klicke("BitBtn_Berechne")
        warten(lambda: s.aufnahme(fenster).daten != vorher, 15, "die Ergebnisse")
        s.warte_bis_gezeichnet(fenster)
    s.bildschirmfoto(bild, fenster)
    s.schliessen(fenster)
    warten(lambda: p.poll() is not None, 15, "das Ende des Programms")
