# SPDX-License-Identifier: GPL-3.0-or-later
"""The worked solution on the real program, as a pupil and a screen reader
open it: the result's context menu with the mouse, Alt+R on a grid, and a
screen reader's action "Rechenweg" on an edit; each time the window
"Rechenweg" at that result, its line read as spoken; the whole copied as
text by a press of its button (through the screen reader), read back from
the clipboard; Escape closes it and the main window calculates on."""

import os
import sys
import unittest

from fenster import Bedienung, beispiel_rechnen, mitte
from grundlagen import Zeitueberschreitung, warten
from x11 import XSitzung, zwischenablage, zwischenablage_leeren
from zugang import druecken, fokussiert, knoten

PROGRAMM = os.path.abspath(sys.argv.pop(1))


class Rechenweg(unittest.TestCase):
    def setUp(self):
        self.sitzung = XSitzung(barrierefrei=True).__enter__()
        self.programm = self.sitzung.starten(PROGRAMM, LANG="de_DE.UTF-8", LC_ALL="",
                                             LC_NUMERIC="")
        self.fenster = self.sitzung.warte_auf_fenster("Vektorberechnungen")
        self.hand = Bedienung(self.sitzung, self.fenster)
        self.sitzung.warte_bis_gezeichnet(self.fenster)

    def tearDown(self):
        self.sitzung.__exit__(None, None, None)

    def offen_bei(self, anfang):
        """Waits for the window "Rechenweg" with the focus on a line whose
        spoken text begins with `anfang`; returns the window's node."""
        # given the keyboard, as a window manager gives it a new window
        self.sitzung.warte_auf_fenster("Rechenweg")
        weg = knoten(self.programm, "frame", "Rechenweg")

        gefunden = [None]

        def zeile():
            gefunden[0] = fokussiert(weg)
            k = gefunden[0]
            return k is not None and k.name.startswith(anfang) and k
        try:
            return weg, warten(zeile, 10, f"die Zeile »{anfang} …« im Rechenweg")
        except Zeitueberschreitung as fehler:
            k = gefunden[0]
            raise AssertionError(f"{fehler}; fokussiert: "
                                 f"{(k.getRoleName(), k.name) if k is not None else None}")

    def schliessen(self):
        self.hand.tippe("Escape")
        warten(lambda: self.sitzung.fenster_mit_titel("Rechenweg") is None, 10,
               "das Ende des Rechenwegs")
        self.sitzung.warte_auf_fenster("Vektorberechnungen")

    def test_oeffnen_lesen_kopieren(self):
        beispiel_rechnen(self.hand)
        self.assertEqual(self.hand.kopiere_aus("Edit_Winkel"), "44,8003615217569°")

        # The angle's context menu, its last entry.
        x, y = mitte("Edit_Winkel")
        self.sitzung.xdotool("mousemove", self.hand.links + x, self.hand.oben + y, "click", "3")
        self.hand.tippe("Up", "Return")
        self.offen_bei("Der Winkel zwischen den Geraden durch a und b ist der spitze")
        # Tab goes on to the next line, read as spoken.
        self.hand.tippe("Tab")
        _, zeile = self.offen_bei("Kosinus Alpha gleich Betrag von Klammer auf a mal b")
        self.assertIn("17 durch Wurzel aus 574", zeile.name)

        # Copied whole by its button, pressed as a screen reader does.
        zwischenablage_leeren(self.sitzung)
        druecken(knoten(self.programm, "push button", "Als Text kopieren"))
        text = zwischenablage(self.sitzung)
        self.assertTrue(text.startswith("Skalarprodukt a · b\n"), text)
        for zeile in ("cos α = |a · b| / (|a| · |b|) = |17|/(√14·√41) = 17/√574 = 17·√574/574",
                      "α = arccos(17·√574/574) ≈ 44,8003615217569°",
                      "|a| = √(a₁² + a₂² + a₃²) = √(1² + 2² + 3²) = √(1 + 4 + 9) = √14 "
                      "≈ 3,74165738677394 LE",
                      "V = |(a × b) · c| = |(−14)·5 + (−5)·(−3) + 8·4| = |−70 + 15 + 32| "
                      "= |−23| = 23 VE"):
            self.assertIn(zeile, text.splitlines())
        self.schliessen()

        # Alt+R on a result grid, with the keyboard.
        self.hand.klicke("Vektor_a_kreuz_b_txt", 2)
        self.hand.tippe("alt+r")
        self.offen_bei("a kreuz b gleich")
        self.schliessen()

        # A screen reader's action on the height's edit.
        import pyatspi  # noqa: F401  (the bus the nodes above were found on)
        hoehe = knoten(self.programm, "text", "Höhe ha")
        aktion = hoehe.queryAction()
        namen = [aktion.getName(i) for i in range(aktion.nActions)]
        self.assertIn("Rechenweg", namen)
        self.assertEqual(aktion.getKeyBinding(namen.index("Rechenweg")), "Alt+R")
        aktion.doAction(namen.index("Rechenweg"))
        self.offen_bei("h a gleich Betrag von b mal Sinus von Alpha")

        # Open beside the window, it follows the next calculation.
        self.sitzung.warte_auf_fenster("Vektorberechnungen")
        self.hand.ersetze("Edit_r", "3")
        self.hand.tippe("Return")
        self.assertEqual(self.hand.kopiere_aus("Vektor_r_mal_a_txt", 3), "9")
        zwischenablage_leeren(self.sitzung)
        druecken(knoten(self.programm, "push button", "Als Text kopieren"))
        self.assertIn("r · a = 3 · ⎜2⎟ = ⎜3·2⎟ = ⎜6⎟", zwischenablage(self.sitzung))

        self.hand.tippe("alt+s")
        warten(lambda: self.programm.poll() is not None, 15, "das Ende des Programms")
        self.assertEqual(self.programm.returncode, 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
