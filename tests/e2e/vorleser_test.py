# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a blind pupil hears it: Orca, the screen reader, started
before the program on a German desktop, and the program driven by keys
only, Orca's own among them. Each step asserts what Orca said for it, in
order, and that it said nothing twice."""

import os
import sys
import unittest

from vorleser import Vorleser, einmal, vorleser_da
from x11 import XSitzung
from zugang import knoten

PROGRAMM = os.path.abspath(sys.argv.pop(1))
FEHLT = vorleser_da()


@unittest.skipIf(FEHLT, f"kein Bildschirmleser: {FEHLT}")
class Vorlesen(unittest.TestCase):
    # a role whose first news of the focus Orca misses (see Vorleser)
    ueberhoert = None

    def setUp(self):
        self.sitzung = XSitzung(barrierefrei=True).__enter__()
        self.addCleanup(self.sitzung.__exit__, None, None, None)
        self.orca = Vorleser(self.sitzung.umgebung, self.sitzung.prozesse, self.sitzung.tmp,
                             ueberhoert=self.ueberhoert)
        self.programm = self.sitzung.starten(PROGRAMM, LANG="de_DE.UTF-8", LC_ALL="",
                                             LC_NUMERIC="")
        self.sitzung.warte_auf_fenster("Vektorberechnungen")

    def taste(self, *tasten, erwartet=()):
        self.sitzung.xdotool("key", "--delay", "40", *tasten)
        return einmal(self, self.orca.warte(*erwartet))

    def schreibe(self, text, erwartet=()):
        self.sitzung.xdotool("type", "--delay", "40", "--", text)
        return einmal(self, self.orca.warte(*erwartet))

    def zelle(self, gitter, zeile):
        tabelle = knoten(self.programm, "table", gitter)
        return tabelle.queryTable().getAccessibleAt(zeile, 0).name

    def test_rechnen_mit_den_ohren(self):
        # The start: the window, the group, the grid with its size and how to
        # leave it, then the cell that has the focus.
        self.assertEqual(einmal(self, self.orca.warte("3.")), [
            "Vektorberechnungen Rahmen.", "Eingaben Panel.", "Vektor a.",
            "Tabelle mit 3 Zeilen 1 Spalte.", "Strg+Tab verlässt die Tabelle.", "3."])
        # Tab moves between the grid's cells; each is said by its value.
        self.assertEqual(self.taste("Tab", erwartet=["-4."]), ["-4."])
        # A value typed over the cell: the editor, named as its grid, then
        # the grid again with the new value once Enter takes it.
        self.assertEqual(self.schreibe("7", erwartet=["7."]), ["Vektor a Text.", "7."])
        self.assertEqual(self.taste("Return", erwartet=["7."]), [
            "Vektor a.", "Tabelle mit 3 Zeilen 1 Spalte.", "Strg+Tab verlässt die Tabelle.",
            "7."])
        # Ctrl+Tab leaves a grid; the factor's edit is said once, with its
        # text selected as entering it selects it.
        self.taste("ctrl+Tab", erwartet=["Vektor b."])
        self.assertEqual(self.taste("ctrl+Tab", erwartet=["ausgewählt"]),
                         ["Faktor r Text.", "-1,5 ausgewählt."])
        # A wrong number: the box is said once (its role and caption, the
        # message, the button with the focus); closed, the window and the
        # edit again.
        self.schreibe("1.5")
        box = self.taste("Return", erwartet=["OK"])
        self.assertEqual(box, ["Alarm vektorberechnungen.",
                               "'\u20681.5\u2069' ist kein gültiger Fließkommawert.",
                               "OK Druckknopf."])
        self.assertEqual(self.taste("Return", erwartet=["Faktor r"]),
                         ["Vektorberechnungen Rahmen.", "Eingaben Panel.", "Faktor r Text.",
                          "1.5."])
        # Mended, on to the button, and "Berechne !" pressed by Orca's own
        # key: a left click on the object under review (the keypad's slash),
        # with nothing said twice on the way.
        self.taste("ctrl+a")
        self.schreibe("2")
        self.assertEqual(self.taste("Tab", erwartet=["Vektor c.", "5."])[-4:], [
            "Vektor c.", "Tabelle mit 3 Zeilen 1 Spalte.", "Strg+Tab verlässt die Tabelle.",
            "5."])
        self.assertEqual(self.taste("ctrl+Tab", erwartet=["Berechne"]),
                         ["Berechne ! Druckknopf."])
        self.sitzung.xdotool("key", "KP_Divide")
        # What the calculation changed is said once, as a notification, the
        # focus staying on the button. (Before it Orca may say that it could
        # not find the position it clicked: its check of the pointer fails on
        # a display without a real mouse.)
        gesagt = einmal(self, self.orca.warte("Benachrichtigung"))
        self.assertEqual(gesagt[-1], "Benachrichtigung | a | 9,1104335791443; "
                         "Winkel(a;b) 32,8627765129094°; a * b 49; | b | 6,40312423743285; "
                         "Höhe ha 3,47451998938364; A-Parallelogramm 31,6543835826888; "
                         "V-Spat (a,b,c) 53.")
        self.assertFalse([s for s in gesagt[:-1] if "Benachrichtigung" in s], gesagt)
        # a + b with the 7 typed into a: (3, 7, 5) + (-1, 6, 2)
        self.assertEqual([self.zelle("a + b", z) for z in range(3)], ["2", "13", "7"])
        # Pressed again, nothing has changed, and nothing is said.
        self.sitzung.xdotool("key", "KP_Divide")
        self.assertFalse([s for s in self.orca.warte(ruhe=2.5) if "Benachrichtigung" in s])


class VorlesenAufEinemLangsamenRechner(Vorlesen):
    """Orca has missed the grid's news of the focus at the start, as on a
    busy machine: the grid is said all the same, before its cell."""
    ueberhoert = "table"
    test_rechnen_mit_den_ohren = None

    def test_start(self):
        self.assertEqual(einmal(self, self.orca.warte("3.")), [
            "Vektorberechnungen Rahmen.", "Eingaben Panel.", "Vektor a.",
            "Tabelle mit 3 Zeilen 1 Spalte.", "Strg+Tab verlässt die Tabelle.", "3."])


if __name__ == "__main__":
    unittest.main(verbosity=2)
