# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under wine on a virtual display, as a German Windows
user meets it: the window beside the Linux program's (same size, the
pixels that differ counted and saved), the example calculated with a comma
as decimal separator, the box for a text that is no number (its caption,
its text copied with Ctrl+C, Enter closes it and the window works on), and
the worked solution by Alt+R, copied as text by its button's key and
closed with Escape, and Alt+S ends it with exit code 0.

    wine_test.py PROGRAMM.exe LINUX-PROGRAMM WINE-PREFIX"""

import os
import sys
import unittest

from bild import pixel_unterschiede
from fenster import Bedienung
from grundlagen import warten
from wine import WineSitzung
from x11 import deutsches_fensterbild, zwischenablage, zwischenablage_leeren

PROGRAMM, LINUX, PREFIX = (os.path.abspath(a) for a in sys.argv[1:4])
del sys.argv[1:4]
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))


class UnterWine(unittest.TestCase):
    def test_wie_unter_linux(self):
        linux = deutsches_fensterbild(LINUX)

        with WineSitzung(PREFIX) as s:
            p = s.starten_unter_wine(PROGRAMM)
            fenster = s.warte_auf_fenster("Vektorberechnungen", 120)
            s.warte_bis_gezeichnet(fenster, 60)
            _, _, breite, hoehe = s.geometrie(fenster)
            self.assertEqual((breite, hoehe), (881, 465))
            bild = s.aufnahme(fenster)
            os.makedirs(AUSGABE, exist_ok=True)
            bild.speichern(os.path.join(AUSGABE, "wine.png"))
            linux.speichern(os.path.join(AUSGABE, "wine_linux.png"))
            anders = len(pixel_unterschiede(bild, linux))
            print(f"\nunter wine: {anders} von {881 * 465} Pixeln anders als unter Linux "
                  f"({100 * anders / (881 * 465):.1f} %)", file=sys.stderr)

            # Wine answers more slowly than a Linux program.
            hand = Bedienung(s, fenster, verzoegerung=60, geduld=20)
            hand.ersetze("Edit_r", "2,5")
            hand.tippe("Return")
            self.assertEqual(hand.kopiere_aus("Edit_SkalarProd"), "-17")
            self.assertEqual(hand.kopiere_aus("Edit_Betrag_a"), "7,07106781186548")
            self.assertEqual(hand.kopiere_aus("Edit_Winkel"), "67,9468091134979°")

            # The worked solution of the angle, by Alt+R on its edit, copied
            # whole by its button's key; Escape closes it.
            hand.klicke("Edit_Winkel")
            hand.tippe("alt+r")
            s.warte_auf_fenster("Rechenweg", 30)
            zwischenablage_leeren(s)
            hand.tippe("alt+t")
            weg = zwischenablage(s, 20).splitlines()
            for zeile in ("|a| = √(a₁² + a₂² + a₃²) = √(3² + (−4)² + 5²) = √(9 + 16 + 25) = √50 "
                          "= 5·√2 ≈ 7,07106781186548 LE",
                          "a · b = a₁·b₁ + a₂·b₂ + a₃·b₃ = 3·(−1) + (−4)·6 + 5·2 = −3 − 24 + 10 "
                          "= −17",
                          "α = arccos(17·√82/410) ≈ 67,9468091134979°"):
                self.assertIn(zeile, weg)
            hand.tippe("Escape")
            warten(lambda: s.fenster_mit_titel("Rechenweg") is None, 20, "das Ende des Rechenwegs")
            fenster.set_input_focus(0, 0)

            # The caption is the title taken from the executable's name.
            hand.ersetze("Edit_r", "1.5")
            hand.tippe("Return")
            box = s.warte_auf_fenster("Vektorberechnungen".lower(), 30)
            self.assertEqual(hand.kopiere(),
                             "'\u20681.5\u2069' ist kein gültiger Fließkommawert.")
            hand.tippe("Return")
            warten(lambda: s.fenster_mit_titel("vektorberechnungen") is None, 20,
                   "das Ende der Box")
            del box

            hand.ersetze("Edit_r", "-2")
            hand.tippe("Return")
            self.assertEqual(hand.kopiere_aus("Edit_SkalarProd"), "-17")
            fenster.set_input_focus(0, 0)
            hand.tippe("alt+s")
            warten(lambda: p.poll() is not None, 60, "das Ende des Programms")
            self.assertEqual(p.returncode, 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
