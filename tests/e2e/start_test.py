"""The real program on a virtual display: its window appears with its title,
in its place and size, and closing it ends the program with exit code 0."""

import os
import sys
import unittest

from xsitzung import XSitzung, warten

PROGRAMM = os.path.abspath(sys.argv.pop(1))
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))


class Start(unittest.TestCase):
    def test_fenster_erscheint_und_schliessen_beendet_mit_null(self):
        with XSitzung() as s:
            programm = s.starten(PROGRAMM)
            fenster = s.warte_auf_fenster("Vektorberechnungen")
            self.assertEqual(s.geometrie(fenster), (189, 224, 881, 465))

            os.makedirs(AUSGABE, exist_ok=True)
            s.bildschirmfoto(os.path.join(AUSGABE, "start.png"), fenster)

            s.schliessen(fenster)
            warten(lambda: programm.poll() is not None, 15, "das Ende des Programms")
            fehlerausgabe = programm.stderr.read()
            self.assertEqual(programm.returncode, 0, fehlerausgabe)


if __name__ == "__main__":
    unittest.main(verbosity=2)
