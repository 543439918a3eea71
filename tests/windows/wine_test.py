# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under wine on a virtual display, as a German Windows
user meets it: the window beside the Linux program's (same size, the
pixels that differ counted and saved), the example calculated with a comma
as decimal separator, the box for a text that is no number (its caption,
its text copied with Ctrl+C, Enter closes it and the window works on), and
Alt+S ends it with exit code 0.

    wine_test.py PROGRAMM.exe LINUX-PROGRAMM WINE-PREFIX"""

import os
import sys
import unittest

from winesitzung import WineSitzung

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsitzung import XSitzung, warten, zwischenablage, zwischenablage_leeren  # noqa: E402

PROGRAMM, LINUX, PREFIX = (os.path.abspath(a) for a in sys.argv[1:4])
del sys.argv[1:4]
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))

EDIT_R = (16 + 24 + 44, 8 + 192 + 14)
AUSGABEN = 16, 248
EDITS = {"Edit_SkalarProd": (272, 48), "Edit_Betrag_a": (16, 48), "Edit_Winkel": (16, 112)}


def unterschiede(a, b):
    return sum(1 for i in range(0, len(a.daten), 4) if a.daten[i:i + 3] != b.daten[i:i + 3])


class UnterWine(unittest.TestCase):
    def test_wie_unter_linux(self):
        with XSitzung() as s:
            p = s.starten(LINUX, LANG="de_DE.UTF-8", LC_ALL="", LC_NUMERIC="")
            fenster = s.warte_auf_fenster("Vektorberechnungen")
            s.warte_bis_gezeichnet(fenster)
            linux = s.aufnahme(fenster)
            p.terminate()

        with WineSitzung(PREFIX) as s:
            p = s.starten_unter_wine(PROGRAMM)
            fenster = s.warte_auf_fenster("Vektorberechnungen", 120)
            s.warte_bis_gezeichnet(fenster, 60)
            links, oben, breite, hoehe = s.geometrie(fenster)
            self.assertEqual((breite, hoehe), (881, 465))
            bild = s.aufnahme(fenster)
            os.makedirs(AUSGABE, exist_ok=True)
            bild.speichern(os.path.join(AUSGABE, "wine.png"))
            linux.speichern(os.path.join(AUSGABE, "wine_linux.png"))
            anders = unterschiede(bild, linux)
            print(f"\nunter wine: {anders} von {881 * 465} Pixeln anders als unter Linux "
                  f"({100 * anders / (881 * 465):.1f} %)", file=sys.stderr)

            def tippe(*tasten):
                s.xdotool("key", "--delay", "60", *tasten)

            def klicke(x, y):
                s.xdotool("mousemove", links + x, oben + y, "click", "1")

            def faktor(text):
                klicke(*EDIT_R)
                tippe("ctrl+a")
                s.xdotool("type", "--delay", "60", "--", text)

            def kopiere_edit(name):
                x, y = EDITS[name]
                klicke(AUSGABEN[0] + x + 48, AUSGABEN[1] + y + 14)
                zwischenablage_leeren(s)
                tippe("ctrl+a", "ctrl+c")
                return zwischenablage(s, 20)

            faktor("2,5")
            tippe("Return")
            self.assertEqual(kopiere_edit("Edit_SkalarProd"), "-17")
            self.assertEqual(kopiere_edit("Edit_Betrag_a"), "7,07106781186548")
            self.assertEqual(kopiere_edit("Edit_Winkel"), "67,9468091134979°")

            # The caption is the title taken from the executable's name.
            faktor("1.5")
            tippe("Return")
            box = s.warte_auf_fenster("Vektorberechnungen".lower(), 30)
            zwischenablage_leeren(s)
            tippe("ctrl+c")
            self.assertEqual(zwischenablage(s, 20),
                             "'\u20681.5\u2069' ist kein gültiger Fließkommawert.")
            tippe("Return")
            warten(lambda: s.fenster_mit_titel("vektorberechnungen") is None, 20,
                   "das Ende der Box")
            del box

            faktor("-2")
            tippe("Return")
            self.assertEqual(kopiere_edit("Edit_SkalarProd"), "-17")
            fenster.set_input_focus(0, 0)
            tippe("alt+s")
            warten(lambda: p.poll() is not None, 60, "das Ende des Programms")
            self.assertEqual(p.returncode, 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
