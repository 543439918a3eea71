# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a blind pupil hears it: Orca started on a German desktop
before the browser (Chromium, or Firefox ESR), the page in the browser's own
window, and only real keys (through the X server, as a keyboard sends them,
so that the browser keeps what it keeps for itself, Ctrl+Tab among them):
the start, the way out of the grids, the factor, the box, a calculation.
Each step asserts what Orca said for it, in order, and that it said nothing
twice."""

import os
import shutil
import sys
import tempfile
import unittest
import zipfile

from browser import Chromium, Webserver
from vorleser import Vorleser, einmal, vorleser_da
from webdriver import Firefox
from x11 import XSitzung

ZIP = os.path.abspath(sys.argv.pop(1))
ENGINE = sys.argv.pop(1)
FEHLT = vorleser_da()
# What Orca says of the browser's loading, not of the page.
BROWSER = ("Laden ", "Es wird geladen", "Seite hat ")


def ohne_isolierung(text):
    """A text without the marks that keep a number's direction (Chromium
    passes them on, Firefox does not; nobody hears them)."""
    return text.replace("\u2068", "").replace("\u2069", "")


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
        browser = (Chromium(anzeige=self.sitzung) if ENGINE == "chromium"
                   else Firefox(self.sitzung, "de-DE"))
        self.browser = browser.__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)
        self.browser.oeffnen(server.adresse)
        self.browser.warte_auf_fenster()

    def taste(self, *tasten, erwartet=()):
        self.sitzung.xdotool("key", "--delay", "40", *tasten)
        return einmal(self, self.orca.warte(*erwartet))

    def schreibe(self, text):
        self.sitzung.xdotool("type", "--delay", "40", "--", text)
        return einmal(self, self.orca.warte())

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
        if ENGINE == "firefox":
            # Firefox leaves the focus in its address bar after a page that
            # is opened from outside: F6 goes to the page, Tab into the
            # window.
            self.taste("F6")
            self.assertIn("Vektor a.", self.taste("Tab", erwartet=["Vektor a."]))
        # Escape and Tab leave a grid in the browser (Ctrl+Tab is its own):
        # the grid entered, and its cell once, alone or after its column's
        # header.
        weiter = self.taste("Escape", "Tab", erwartet=["Vektor b.", "-1."])
        self.assertIn("Vektor b.", weiter)
        # Three rows, as on the desktop: the header row only repeats the name.
        self.assertIn("Tabelle mit 3 Zeilen 1 Spalte", weiter)
        self.assertEqual(sum(s == "-1." or s.endswith(" -1.") for s in weiter), 1, weiter)
        # The factor's edit, its text selected (Orca says the selection in
        # Chromium; in Firefox it says the edit and its text only).
        faktor = self.taste("Escape", "Tab", erwartet=["Faktor r"])
        self.assertEqual(faktor[-1], {"chromium": "Faktor r Eingabefeld -1,5 ausgewählt.",
                                      "firefox": "Faktor r Eingabefeld -1,5."}[ENGINE])
        # A wrong number: the box said once (its caption, role and message,
        # then its button; Orca names its own switch to browse mode), and
        # closed, the factor's edit again.
        self.schreibe("1.5")
        box = self.taste("Return", erwartet=["OK Druckknopf."])
        self.assertEqual([ohne_isolierung(s) for s in box if s != "Stöbern-Modus"], [
            "vektorberechnungen Dialog '1.5' ist kein gültiger Fließkommawert.",
            "OK Druckknopf."])
        self.assertIn("Faktor r Eingabefeld 1.5.", self.taste("Return", erwartet=["Faktor r"]))
        # A calculation from the factor's Enter: its results announced once.
        self.taste("ctrl+a")
        self.schreibe("2")
        ergebnis = self.taste("Return", erwartet=["7,07106781186548"])
        self.assertEqual(sum("7,07106781186548" in s for s in ergebnis), 1, ergebnis)


if __name__ == "__main__":
    unittest.main(verbosity=2)
