# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a virtual display: its window appears with its title,
in its place and size, and closing it ends the program with exit code 0."""

import os
import sys
import unittest

from fenster import STEUERELEMENTE, punkt, zellenoberkante
from grundlagen import warten
from x11 import XSitzung

PROGRAMM = os.path.abspath(sys.argv.pop(1))
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))


class Start(unittest.TestCase):
    def test_fenster_erscheint_und_schliessen_beendet_mit_null(self):
        with XSitzung() as s:
            programm = s.starten(PROGRAMM)
            fenster = s.warte_auf_fenster("Vektorberechnungen")
            self.assertEqual(s.geometrie(fenster), (189, 224, 881, 465))

            os.makedirs(AUSGABE, exist_ok=True)
            s.warte_bis_gezeichnet(fenster)
            bild = s.bildschirmfoto(os.path.join(AUSGABE, "start.png"), fenster)
            # What a person sees: the diagram's arrow a, black on white, the
            # grey inputs group, and the example in grid a.
            self.assertEqual(bild.pixel(*punkt("Image1", 200, 191)), (0, 0, 0))
            self.assertEqual(bild.pixel(*punkt("Image1", 450, 150)), (255, 255, 255))
            grau = bild.pixel(*punkt("GroupBox_Eingaben", 150, 150))
            self.assertTrue(grau[0] == grau[1] == grau[2] and 150 < grau[0] < 255, grau)
            a = STEUERELEMENTE["Vektor_a_txt"]
            zelle = [bild.pixel(a.links + x, zellenoberkante("Vektor_a_txt", 1) + y)
                     for x in range(4, 20) for y in range(4, 20)]
            self.assertIn((0, 0, 0), zelle)
            # Where typing goes is seen at once: grid a's x cell has the focus
            # frame, in a colour of its own; grid b's x cell has none.
            def farbig(gitter):
                links, oben = STEUERELEMENTE[gitter].links, zellenoberkante(gitter, 1) + 1
                return [p for p in (bild.pixel(links + 2 + x, oben) for x in range(2, 70))
                        if len(set(p)) > 1]
            self.assertGreater(len(farbig("Vektor_a_txt")), 20)
            self.assertEqual(farbig("Vektor_b_txt"), [])

            s.schliessen(fenster)
            warten(lambda: programm.poll() is not None, 15, "das Ende des Programms")
            fehlerausgabe = programm.stderr.read()
            self.assertEqual(programm.returncode, 0, fehlerausgabe)


if __name__ == "__main__":
    unittest.main(verbosity=2)
