# SPDX-License-Identifier: GPL-3.0-or-later
"""The program of another processor under its emulator on a virtual display,
as a German user meets it there, beside this machine's program: the same
window at the same place, the same pixels at the start and after the
example is calculated, the results copied out with a comma, the box for a
text that is no number (its caption, its text copied with Ctrl+C, Enter
closes it and the window works on), the worked solution copied as here,
and Alt+S ends it with exit code 0.

    emuliert_test.py PROGRAMM-HIER EMULATOR... PROGRAMM"""

import os
import sys
import unittest

from bild import pixel_unterschiede
from fenster import Bedienung, beispiel_rechnen
from grundlagen import Zeitueberschreitung, warten
from x11 import XSitzung, zwischenablage, zwischenablage_leeren

HIER = os.path.abspath(sys.argv[1])
EMULATOR = sys.argv[2:-1]
PROGRAMM = os.path.abspath(sys.argv[-1])
del sys.argv[1:]
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))
DEUTSCH = {"LANG": "de_DE.UTF-8", "LC_ALL": "", "LC_NUMERIC": ""}
# Under emulation the program answers several times more slowly.
GEDULD = 60


class Emuliert(unittest.TestCase):
    def vergleichen(self, sitzung, fenster, erwartet, name):
        """Waits until the window shows the same pixels as this machine's
        program did (a text cursor blinks, so one look may fall on the
        other phase); otherwise saves both pictures and fails with the
        number of pixels that differ."""
        bild = [None]

        def gleich():
            bild[0] = sitzung.aufnahme(fenster)
            return not pixel_unterschiede(bild[0], erwartet)
        try:
            warten(gleich, 10, f"dieselben Pixel wie hier ({name})")
        except Zeitueberschreitung:
            os.makedirs(AUSGABE, exist_ok=True)
            bild[0].speichern(os.path.join(AUSGABE, f"emuliert_{name}.png"))
            erwartet.speichern(os.path.join(AUSGABE, f"emuliert_{name}_hier.png"))
            self.fail(f"{name}: {len(pixel_unterschiede(bild[0], erwartet))} Pixel anders "
                      f"als beim Programm dieser Maschine, Bilder in {AUSGABE}")

    def rechenweg(self, sitzung, hand, fenster):
        """The angle's worked solution by Alt+R, copied whole by its
        button's key, and closed with Escape."""
        hand.klicke("Edit_Winkel")
        hand.tippe("alt+r")
        sitzung.warte_auf_fenster("Rechenweg", GEDULD)
        zwischenablage_leeren(sitzung)
        hand.tippe("alt+t")
        text = zwischenablage(sitzung, GEDULD)
        hand.tippe("Escape")
        warten(lambda: sitzung.fenster_mit_titel("Rechenweg") is None, GEDULD,
               "das Ende des Rechenwegs")
        fenster.set_input_focus(0, 0)
        return text

    def test_wie_hier(self):
        with XSitzung() as s:
            p = s.starten(HIER, **DEUTSCH)
            fenster = s.warte_auf_fenster("Vektorberechnungen")
            s.warte_bis_gezeichnet(fenster)
            geometrie = s.geometrie(fenster)
            anfang = s.aufnahme(fenster)
            hand = Bedienung(s, fenster)
            beispiel_rechnen(hand)
            s.warte_bis_gezeichnet(fenster)
            gerechnet = s.aufnahme(fenster)
            weg = self.rechenweg(s, hand, fenster)
            p.terminate()

        with XSitzung() as s:
            p = s.starten(EMULATOR[0], *EMULATOR[1:], PROGRAMM, **DEUTSCH)
            fenster = s.warte_auf_fenster("Vektorberechnungen", GEDULD)
            s.warte_bis_gezeichnet(fenster, GEDULD)
            self.assertEqual(s.geometrie(fenster), geometrie)
            self.vergleichen(s, fenster, anfang, "anfang")

            hand = Bedienung(s, fenster, verzoegerung=60, geduld=20)
            beispiel_rechnen(hand)
            self.vergleichen(s, fenster, gerechnet, "gerechnet")
            erwartet = {
                "Edit_SkalarProd": "17", "Edit_Betrag_a": "3,74165738677394",
                "Edit_Betrag_b": "6,40312423743285", "Edit_Winkel": "44,8003615217569°",
                "Edit_V_Spat": "23",
            }
            for name, text in erwartet.items():
                self.assertEqual(hand.kopiere_aus(name), text, name)
            self.assertEqual(hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "2,5")
            # The worked solution, character for character as here.
            self.assertEqual(self.rechenweg(s, hand, fenster), weg)

            # A point is no decimal separator here. The box is captioned
            # with the title taken from the program's file name.
            hand.ersetze("Edit_r", "1.5")
            hand.tippe("Return")
            s.warte_auf_fenster("vektorberechnungen", GEDULD)
            self.assertEqual(hand.kopiere(),
                             "'\u20681.5\u2069' ist kein gültiger Fließkommawert.")
            hand.tippe("Return")
            warten(lambda: s.fenster_mit_titel("vektorberechnungen") is None, GEDULD,
                   "das Ende der Box")

            hand.ersetze("Edit_r", "-2")
            hand.tippe("Return")
            self.assertEqual(hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "-2")
            hand.tippe("alt+s")
            warten(lambda: p.poll() is not None, GEDULD, "das Ende des Programms")
            self.assertEqual(p.returncode, 0, p.stderr.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
