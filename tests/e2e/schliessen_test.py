# SPDX-License-Identifier: GPL-3.0-or-later
"""Closing the real program as a person would: the close button with the
mouse, Enter on the focused close button, and Alt+S; each ends it with 0."""

import os
import sys
import unittest

from xsitzung import XSitzung, warten

PROGRAMM = os.path.abspath(sys.argv.pop(1))

# Design positions inside the window's client area.
ENDE = (680 + 64, 424 + 12)
EDIT_V_SPAT = (16 + 192 + 48, 248 + 176 + 14)


class Schliessen(unittest.TestCase):
    def setUp(self):
        self.sitzung = XSitzung().__enter__()
        self.programm = self.sitzung.starten(PROGRAMM)
        self.fenster = self.sitzung.warte_auf_fenster("Vektorberechnungen")
        self.links, self.oben, _, _ = self.sitzung.geometrie(self.fenster)
        self.sitzung.warte_bis_gezeichnet(self.fenster)

    def tearDown(self):
        self.sitzung.__exit__(None, None, None)

    def klicke(self, punkt):
        self.sitzung.xdotool("mousemove", self.links + punkt[0], self.oben + punkt[1],
                             "click", "1")

    def endet_mit_null(self):
        warten(lambda: self.programm.poll() is not None, 15, "das Ende des Programms")
        self.assertEqual(self.programm.returncode, 0, self.programm.stderr.read())

    def test_mausklick_auf_schliessen(self):
        self.klicke(ENDE)
        self.endet_mit_null()

    def test_enter_auf_schliessen(self):
        self.klicke(EDIT_V_SPAT)
        self.sitzung.xdotool("key", "--delay", "50", "Tab", "Return")
        self.endet_mit_null()

    def test_alt_s(self):
        self.sitzung.xdotool("mousemove", self.links + 400, self.oben + 100)
        self.sitzung.xdotool("key", "alt+s")
        self.endet_mit_null()


if __name__ == "__main__":
    unittest.main(verbosity=2)
