# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a blind pupil hears it in Chromium: Orca started on a German
desktop before the browser, the page in a window of its own, and only real
keys (through the X server, as a keyboard sends them, so that the browser
keeps what it keeps for itself, Ctrl+Tab among them): the start, the way
out of the grids, the factor, the box, a calculation. Each step asserts
what Orca said for it, in order, and that it said nothing twice."""

import os
import shutil
import sys
import tempfile
import unittest
import zipfile

from browser import Chromium, Webserver
from vorleser import Vorleser, einmal, vorleser_da
from x11 import XSitzung

ZIP = os.path.abspath(sys.argv.pop(1))
FEHLT = vorleser_da()
# What Orca says of the browser's loading, not of the page.
BROWSER = ("Laden von ", "Es wird geladen", "Seite hat ")


@unittest.skipIf(FEHLT, f"kein Bildschirmleser: {FEHLT}")
class SeiteVorlesen(unittest.TestCase):
    def setUp(self):
        ordner = tempfile.mkdtemp(prefix="vektor-seite-")
        self.addCleanup(shutil.rmtree, ordner, True)
        with zipfile.ZipFile(ZIP) as z:
            z.extractall(ordner)
        server = Webserver(os.path.join(ordner, "vektorberechnungen")).starten()
        self.addCleanup(server.anhalten)
        self.sitzung = XSitzung(1400, 1000, barrierefrei=True).__enter__()
        self.addCleanup(self.sitzung.__exit__, None, None, None)
        self.orca = Vorleser(self.sitzung.umgebung, self.sitzung.prozesse, self.sitzung.tmp)
        self.browser = Chromium(anzeige=self.sitzung).__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)
        self.browser.oeffnen(server.adresse)
        self.browser.warte_auf_fenster()

    def taste(self, *tasten, erwartet=()):
        self.sitzung.xdotool("key", "--delay", "40", *tasten)
        return einmal(self, self.orca.warte(*erwartet))

    def test_start_und_tastatur(self):
        # The page loads, and the window's first grid takes the focus.
        # Whether Orca says it depends on whether it has finished reading
        # the loaded page by then (it says the grid and its cell, or only
        # "Fokus-Modus"); either way nothing of the page twice. Chromium
        # reports the document loaded two or three times (with or without
        # the service worker), and Orca says so each time: the browser's
        # words. The keys come once Orca has been quiet for 4 s.
        start = self.orca.warte(ruhe=4)
        einmal(self, [s for s in start if not s.startswith(BROWSER)])
        # Escape and Tab leave a grid in the browser (Ctrl+Tab is its own):
        # the grid entered, and its cell once, alone or after its column's
        # header.
        weiter = self.taste("Escape", "Tab", erwartet=["Vektor b.", "-1."])
        self.assertIn("Vektor b.", weiter)
        self.assertEqual(sum(s == "-1." or s.endswith(" -1.") for s in weiter), 1, weiter)
        self.assertEqual(self.taste("Escape", "Tab", erwartet=["Faktor r"])[-1],
                         "Faktor r Eingabefeld -1,5 ausgewählt.")
        # A wrong number: the box said once (its caption, role and message,
        # then its button; Orca names its own switch to browse mode), and
        # closed, the factor's edit again.
        self.sitzung.xdotool("type", "--delay", "40", "1.5")
        self.orca.warte()
        box = self.taste("Return", erwartet=["OK Druckknopf."])
        self.assertEqual([s for s in box if s != "Stöbern-Modus"], [
            "vektorberechnungen Dialog '\u20681.5\u2069' ist kein gültiger Fließkommawert.",
            "OK Druckknopf."])
        zu = self.taste("Return", erwartet=["Faktor r"])
        self.assertIn("Faktor r Eingabefeld 1.5.", zu)
        # A calculation from the factor's Enter: its results announced once.
        self.taste("ctrl+a")
        self.sitzung.xdotool("type", "--delay", "40", "2")
        self.orca.warte()
        ergebnis = self.taste("Return", erwartet=["7,07106781186548"])
        self.assertEqual(sum("7,07106781186548" in s for s in ergebnis), 1, ergebnis)


if __name__ == "__main__":
    unittest.main()
