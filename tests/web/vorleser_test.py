# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a blind pupil finds and hears it, in Chromium, Firefox ESR or
WebKitGTK, each in its own window on Xvfb.

Where a screen reader finds the window's controls: the page's layer in the
browser's accessibility tree (AT-SPI), each element showing and at its
control's place on the screen.

What it hears (in Chromium and Firefox, the browsers Orca reads): Orca
started on a German desktop before the browser, and
only real keys (through the X server, as a keyboard sends them, so that the
browser keeps what it keeps for itself, Ctrl+Tab among them): the start, a
changed cell, the way out of the grids, the factor, the box, "Berechne !"
pressed by Orca's own click key and the results, pressed again with nothing
said. Each step asserts what Orca said for it, in order, and that it said
nothing twice."""

import os
import shutil
import sys
import tempfile
import unittest
import zipfile

from browser import Chromium, Hand, Webserver
from fenster import STEUERELEMENTE
from grundlagen import warten
from vorleser import Vorleser, einmal, vorleser_da
from webdriver import Firefox, WebKit
from x11 import XSitzung
from zugang import leser_melden, seite_im_baum

ZIP = os.path.abspath(sys.argv.pop(1))
ENGINE = sys.argv.pop(1)
FEHLT = vorleser_da()
# What Orca says of the browser's loading, not of the page.
BROWSER = ("Laden ", "Es wird geladen", "Seite hat ")


def ohne_isolierung(text):
    """A text without the marks that keep a number's direction (Chromium
    passes them on, Firefox does not; nobody hears them)."""
    return text.replace("\u2068", "").replace("\u2069", "")


class _SeiteImBrowser(unittest.TestCase):
    """The site served, a session with the accessibility bus, a screen
    reader's start (`mit_leser`), and the page in the engine's browser."""

    def oeffnen(self, mit_leser):
        ordner = tempfile.mkdtemp(prefix="vektor-seite-")
        self.addCleanup(shutil.rmtree, ordner, True)
        with zipfile.ZipFile(ZIP) as z:
            z.extractall(ordner)
        server = Webserver(os.path.join(ordner, "vektorberechnungen")).starten()
        self.addCleanup(server.anhalten)
        self.sitzung = XSitzung(1400, 1000, barrierefrei=True).__enter__()
        self.addCleanup(self.sitzung.__exit__, None, None, None)
        if mit_leser:
            self.orca = Vorleser(self.sitzung.umgebung, self.sitzung.prozesse, self.sitzung.tmp)
        else:
            leser_melden(self.sitzung.umgebung)
        # (Chromium builds the tree once Orca asks for it; without Orca, by
        # its switch for that.)
        browser = (Chromium(anzeige=self.sitzung, barrierefrei=not mit_leser)
                   if ENGINE == "chromium" else
                   WebKit(self.sitzung, "de-DE") if ENGINE == "webkit" else
                   Firefox(self.sitzung, "de-DE"))
        self.browser = browser.__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)
        self.browser.oeffnen(server.adresse)
        self.browser.warte_auf_fenster()


# The controls a screen reader finds in the layer, by their roles there.
ROLLEN = {"Edit": "entry", "Vektor": "table", "BitBtn": "push button"}


class SchichtImBaum(_SeiteImBrowser):
    """The layer as a screen reader, a magnifier following the focus and an
    on-screen keyboard find it: every control's element showing, its
    rectangle on the screen the control's on the canvas, from the first
    frame on; with the box open, the box's and its button's."""

    def baum(self):
        """The page's nodes as (role, name, showing, rectangle), the
        rectangle measured from the page's corner on the screen."""
        (links, oben), knoten = seite_im_baum(self.browser.prozess.pid, "Vektorberechnungen")
        return [(rolle, name, zeigt, (r[0] - links, r[1] - oben, r[2], r[3]) if r else None)
                for rolle, name, zeigt, r in knoten]

    def leinwand(self):
        """The canvas's rectangle in the page: left, top, right, bottom."""
        return self.browser.ausfuehren(
            "(() => { const r = document.querySelector('#fenster canvas')"
            ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; })()")

    def abweichungen(self):
        """Every control whose element is not showing or not in its place:
        (name, what the tree has, what it should have) for each."""
        knoten = self.baum()
        links, oben = (round(z) for z in self.leinwand()[:2])
        falsch = []
        for name, s in STEUERELEMENTE.items():
            rolle = next((r for a, r in ROLLEN.items() if name.startswith(a)), None)
            if rolle is None:
                continue
            soll = (True, (links + s.links, oben + s.oben, s.breite, s.hoehe))
            ist = [(zeigt, r) for rl, n, zeigt, r in knoten if rl == rolle and n == s.name]
            if ist != [soll]:
                falsch.append((s.name, ist, soll))
        return falsch

    def test_am_ort(self):
        self.oeffnen(mit_leser=False)
        try:
            warten(lambda: not self.abweichungen(), 10, "die Schicht am Ort der Steuerelemente")
        except AssertionError:
            self.assertEqual(self.abweichungen(), [])
        # The box: its dialog and its button showing, the button within the
        # window.
        hand = Hand(self.browser)
        hand.ersetze("Edit_r", "1.5")
        hand.tippe("Return")
        warten(lambda: any(k[0] == "dialog" for k in self.baum()), 10, "die Box im Baum")
        knoten = self.baum()
        box = [k for k in knoten if k[0] == "dialog"]
        ok = [k for k in knoten if k[0] == "push button" and k[1] == "OK"]
        self.assertEqual([k[2] for k in box + ok], [True, True], box + ok)
        x, y, b, h = ok[0][3]
        fenster = self.leinwand()
        self.assertTrue(b > 0 and h > 0 and fenster[0] <= x and x + b <= fenster[2] and
                        fenster[1] <= y and y + h <= fenster[3], (ok, fenster))
        # Closed, the window's controls are back in their places.
        hand.tippe("Return")
        warten(lambda: not self.abweichungen(), 10, "die Schicht nach der Box")


@unittest.skipIf(FEHLT, f"kein Bildschirmleser: {FEHLT}")
@unittest.skipIf(ENGINE == "webkit", "Orca reads the browsers it supports on Linux, Chromium "
                 "and Firefox; WebKit's users (every iPad's) hear VoiceOver")
class SeiteVorlesen(_SeiteImBrowser):
    def setUp(self):
        self.oeffnen(mit_leser=True)

    def taste(self, *tasten, erwartet=()):
        self.sitzung.xdotool("key", "--delay", "40", *tasten)
        return einmal(self, self.orca.warte(*erwartet))

    def schreibe(self, text, erwartet=()):
        self.sitzung.xdotool("type", "--delay", "40", "--", text)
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
        if ENGINE == "firefox":
            # Firefox leaves the focus in its address bar after a page that
            # is opened from outside: F6 goes to the page, Tab into the
            # window.
            self.taste("F6")
            self.assertIn("Vektor a.", self.taste("Tab", erwartet=["Vektor a."]))
        # A value typed into a cell: Tab to the next one (its value, then
        # its row; where Orca had not said the start, first the way to the
        # grid), the digit opens its editor (an edit named after the grid,
        # with the digit), Enter takes it (the cell with its new value).
        self.assertIn("-4.", self.taste("Tab", erwartet=["-4."]))
        self.assertEqual(self.schreibe("7", erwartet=["Vektor a Eingabefeld"])[-1],
                         "Vektor a Eingabefeld 7.")
        self.assertEqual(self.taste("Return", erwartet=["7."])[-1], "7.")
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
        # Mended, on to the button, and "Berechne !" pressed by Orca's own
        # key, a left click on the object under review: the results
        # announced once.
        self.taste("ctrl+a")
        self.schreibe("2")
        weiter = self.taste("Tab", erwartet=["Vektor c.", "5."])
        self.assertEqual(weiter[0], "Vektor c.")
        self.assertIn("Berechne ! Druckknopf.",
                      self.taste("Escape", "Tab", erwartet=["Berechne"]))
        self.sitzung.xdotool("key", "KP_Divide")
        # (Orca may say first that it could not find the position it
        # clicked: its check of the pointer fails on a display without a
        # real mouse.)
        ergebnis = einmal(self, self.orca.warte("9,1104335791443"))
        self.assertEqual([s for s in ergebnis if s != "Aktuelle Position konnte nicht gefunden "
                          "werden."], [
            "| a | 9,1104335791443; Winkel(a;b) 32,8627765129094°; a * b 49; "
            "| b | 6,40312423743285; Höhe ha 3,47451998938364; "
            "A-Parallelogramm 31,6543835826888; V-Spat (a,b,c) 53"])
        # Pressed again, nothing has changed, and nothing is said of it.
        self.sitzung.xdotool("key", "KP_Divide")
        self.assertFalse([s for s in self.orca.warte(ruhe=2.5) if "9,1104335791443" in s])


if __name__ == "__main__":
    unittest.main(verbosity=2)
