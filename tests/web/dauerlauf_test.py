# SPDX-License-Identifier: GPL-3.0-or-later
"""A random run on the page in headless Chromium, seeded and bounded: clicks
and taps anywhere on the window (not on "Schließen"), keys with and without
modifiers, and what an on-screen keyboard sends, an input method's commits
and compositions, in the mix a pupil's hands give. The console is watched
all along: no uncaught exception, no abort of the program. At the end the
window still calculates the example.

The run drives the site with the checked program, which stops at the first
access to memory out of bounds. Such a run found one: with Tab onto
"Schließen" and Space the window closed, and the application, quitting,
told its first event loop to exit, an object on a stack that had long been
handed back to the browser. The ways of closing the window are kept below
as a test of their own, run first.

    dauerlauf_test.py SITE-FOLDER [SEKUNDEN] [SAAT]"""

import os
import random
import sys
import time
import unittest

from browser import Chromium, Hand, Webserver
from fenster import STEUERELEMENTE, beispiel_rechnen
from grundlagen import warten

SEITE = os.path.abspath(sys.argv[1])
SEKUNDEN = float(sys.argv[2]) if len(sys.argv) > 2 else 120.0
SAAT = int(sys.argv[3]) if len(sys.argv) > 3 else 20261218
del sys.argv[1:]

TASTEN = (list("0123456789,.-+eE ax") + ["Tab", "Return", "Escape", "BackSpace", "Delete",
          "Left", "Right", "Up", "Down", "Home", "End", "space", "shift+Tab", "ctrl+Tab",
          "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+z", "shift+Left", "shift+End"])
TEXTE = ["8", "1,5", "-", "12", "1.5", "e", "ä", "∞", "1e400", "0,0001", "  ", "ab", "½",
         "\u2068", "-0", "99999999999999999999"]
FEHLER = ("RuntimeError", "Aborted", "Ausnahme", "abgebrochen", "memory access out of bounds",
          "unreachable")


class Hände:
    """Random hands, from one seed; each step is recorded, so that a run
    that fails can be replayed."""

    def __init__(self, hand, browser, saat, breite, hoehe):
        self.hand, self.b, self.zufall = hand, browser, random.Random(saat)
        self.breite, self.hoehe, self.schritte = breite, hoehe, []
        e = STEUERELEMENTE["BitBtn_Ende"]
        self.ende = (e.links - 4, e.oben - 4, e.links + e.breite + 4, e.oben + e.hoehe + 4)

    def _punkt(self):
        while True:
            x, y = self.zufall.randrange(self.breite), self.zufall.randrange(self.hoehe)
            if not (self.ende[0] <= x < self.ende[2] and self.ende[1] <= y < self.ende[3]):
                return x, y

    def schritt(self):
        wahl = self.zufall.random()
        if wahl < 0.15:
            s = ("klick", *self._punkt())
        elif wahl < 0.25:
            s = ("tipp", *self._punkt())
        elif wahl < 0.70:
            s = ("taste", self.zufall.choice(TASTEN))
        elif wahl < 0.90:
            s = ("commit", self.zufall.choice(TEXTE))
        else:
            s = ("komposition", self.zufall.choice(TEXTE))
        self.schritte.append(s)
        ausfuehren(self.hand, self.b, s)


def ausfuehren(hand, b, s):
    art = s[0]
    if art == "klick":
        hand.klicke_bei(s[1], s[2])
    elif art == "tipp":
        hand.tippe_an_bei(s[1], s[2])
    elif art == "taste":
        hand.tippe(s[1])
    elif art == "commit":
        hand.gib_ein(s[1])
    elif art == "komposition":
        hand.setze_zusammen(s[1])


def fehler_in(konsole):
    return [z for z in konsole if any(f in z for f in FEHLER)]


class Dauerlauf(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Webserver(SEITE).starten()

    @classmethod
    def tearDownClass(cls):
        cls.server.anhalten()

    def starten(self, b):
        b.zwischenablage_erlauben(self.server.adresse)
        b.oeffnen(self.server.adresse)
        _, _, breite, hoehe = b.warte_auf_fenster()
        return Hand(b), int(breite), int(hoehe)

    def rechnet_noch(self, b, hand):
        """The window calculates the example once the run's leftovers are
        gone: an open box closed with Enter, an open editor with Escape,
        every vector typed anew."""
        for _ in range(5):
            if not b.ausfuehren("!!document.querySelector('#zugang [data-art=dialog]')"):
                break
            hand.tippe("Return")
            time.sleep(0.2)
        hand.tippe("Escape")
        for gitter, werte in (("Vektor_a_txt", "123"), ("Vektor_b_txt", "456"),
                              ("Vektor_c_txt", "789")):
            hand.klicke(gitter, 1)
            for i, ziffer in enumerate(werte):
                if i:
                    hand.tippe("Tab")
                hand.schreibe(ziffer)
            hand.tippe("Tab")
        hand.klicke("Vektor_a_txt", 1)
        beispiel_rechnen(hand)
        self.assertEqual(hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "2,5")
        self.assertEqual(hand.kopiere_aus("Edit_V_Spat"), "0")

    def test_1_ende_ohne_abbruch(self):
        """Each way of closing the window ends the page, and the program
        stays whole: Alt+S, a click on "Schließen", and Tab onto it with
        Space, as the random run did."""
        wege = {
            "Alt+S": lambda hand, b: hand.tippe("alt+s"),
            "Klick": lambda hand, b: hand.klicke("BitBtn_Ende"),
            "Tab und Leertaste": self.mit_tab_schliessen,
        }
        for weg, schliessen in wege.items():
            with self.subTest(weg=weg), Chromium("de-DE") as b:
                hand, _, _ = self.starten(b)
                schliessen(hand, b)
                warten(lambda: b.ausfuehren("!document.getElementById('ende').hidden"), 10,
                       "die Seite, die das Ende meldet")
                time.sleep(1)
                b.pumpen()
                self.assertEqual(fehler_in(b.konsole), [])
                self.assertFalse([z for z in b.konsole if "after runtime exited" in z])

    @staticmethod
    def mit_tab_schliessen(hand, b):
        # Tab inside an input grid goes round its cells; Ctrl+Tab leaves it.
        for _ in range(60):
            gitter, text = b.ausfuehren(
                "(() => { const e = document.activeElement, g = e.closest('[role=grid]');"
                " return [g ? g.getAttribute('aria-label') : '', e.textContent]; })()")
            if text == "Schließen":
                hand.tippe("space")
                return
            hand.tippe("ctrl+Tab" if gitter.startswith("Vektor ") else "Tab")
        raise AssertionError("Tab erreicht \"Schließen\" nicht")

    def test_zufall(self):
        with Chromium("de-DE", mobil=True) as b:
            hand, breite, hoehe = self.starten(b)
            haende = Hände(hand, b, SAAT, breite, hoehe)
            ende = time.monotonic() + SEKUNDEN
            while time.monotonic() < ende:
                for _ in range(50):
                    haende.schritt()
                b.pumpen()
                gefunden = fehler_in(b.konsole)
                if gefunden:
                    self.fail(f"nach {len(haende.schritte)} Schritten (Saat {SAAT}): "
                              f"{gefunden[:3]}; die letzten: {haende.schritte[-20:]}")
            print(f"\n{len(haende.schritte)} Schritte in {SEKUNDEN:.0f} s, Saat {SAAT}",
                  file=sys.stderr)
            self.rechnet_noch(b, hand)
            self.assertEqual(fehler_in(b.konsole), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
