# SPDX-License-Identifier: GPL-3.0-or-later
"""Closing the real program as a person would: the close button with the
mouse, Enter on the focused close button, and Alt+S; each ends it with 0."""

import os
import sys
import unittest

from fenster import Bedienung
from x11 import XSitzung

PROGRAMM = os.path.abspath(sys.argv.pop(1))


class Schliessen(unittest.TestCase):
    def setUp(self):
        self.sitzung = XSitzung().__enter__()
        self.programm = self.sitzung.starten(PROGRAMM)
        self.fenster = self.sitzung.warte_auf_fenster("Vektorberechnungen")
        self.hand = Bedienung(self.sitzung, self.fenster, verzoegerung=50)
        self.sitzung.warte_bis_gezeichnet(self.fenster)

    def tearDown(self):
        self.sitzung.__exit__(None, None, None)

    def endet_mit_null(self):
        self.assertEqual(self.hand.warte_auf_ende(self.programm), 0, self.programm.stderr.read())

    def test_mausklick_auf_schliessen(self):
        self.hand.klicke("BitBtn_Ende")
        self.endet_mit_null()

    def test_enter_auf_schliessen(self):
        self.hand.klicke("Edit_V_Spat")
        self.hand.tippe("Tab", "Return")
        self.endet_mit_null()

    def test_alt_s(self):
        self.hand.zeige_auf(400, 100)
        self.hand.tippe("alt+s")
        self.endet_mit_null()


if __name__ == "__main__":
    unittest.main(verbosity=2)
