# SPDX-License-Identifier: GPL-3.0-or-later
"""The site in headless Chromium, served from 127.0.0.1, as pupils meet it:
the example typed with key events and its results copied out; a text that
is no number gives the German box, Enter closes it and the window
calculates again; de-DE writes a comma, en-US a point; a tap on a touch
screen gives a cell the focus and a tap on "Berechne !" calculates; the
window beside the Linux program's (the same size, the differing pixels
counted and saved); a second visit with the server stopped starts from
the service worker; "Schließen" and Alt+S leave the page that says the
program has ended. No file comes from anywhere but the site itself, and
the Content-Security-Policy is never broken. The site is served as users
receive it: unpacked from its zip, whose one folder holds every file.

    seite_test.py ZIP [LINUX-PROGRAMM]"""

import os
import shutil
import sys
import tempfile
import unittest
import zipfile

from bild import pixel_unterschiede
from browser import Chromium, Hand, Webserver
from fenster import beispiel_rechnen
from grundlagen import Zeitueberschreitung, warten

ZIP = os.path.abspath(sys.argv[1])
LINUX = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else None
del sys.argv[1:]
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))
BEISPIEL = {
    "Edit_SkalarProd": "17", "Edit_Betrag_a": "3,74165738677394",
    "Edit_Betrag_b": "6,40312423743285", "Edit_Winkel": "44,8003615217569°",
    "Edit_V_Spat": "23",
}


class Seite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ordner = tempfile.mkdtemp(prefix="vektor-seite-")
        with zipfile.ZipFile(ZIP) as z:
            namen = z.namelist()
            z.extractall(cls.ordner)
        cls.namen = namen
        cls.server = Webserver(os.path.join(cls.ordner, "vektorberechnungen")).starten()

    @classmethod
    def tearDownClass(cls):
        cls.server.anhalten()
        shutil.rmtree(cls.ordner, ignore_errors=True)

    def test_zip(self):
        """One folder with the page, the program, the worker, the manifest
        and its icons."""
        self.assertTrue(all(n.startswith("vektorberechnungen/") for n in self.namen), self.namen)
        for datei in ("index.html", "seite.js", "seite.css", "sw.js", "manifest.webmanifest",
                      "vektorberechnungen.js", "vektorberechnungen.wasm", "symbol-192.png",
                      "symbol-512.png"):
            self.assertIn("vektorberechnungen/" + datei, self.namen)

    def oeffnen(self, browser):
        browser.zwischenablage_erlauben(self.server.adresse)
        browser.oeffnen(self.server.adresse)
        return browser.warte_auf_fenster()

    def sauber(self, browser):
        """Nothing but the site's own files, and no broken policy."""
        browser.pumpen()
        fremd = [a for a in browser.anfragen
                 if not a.startswith(self.server.adresse) and not a.startswith(("data:", "blob:"))]
        self.assertEqual(fremd, [])
        verstoesse = [z for z in browser.konsole if "Content Security Policy" in z]
        self.assertEqual(verstoesse, [])

    def test_beispiel_box_und_ende(self):
        with Chromium("de-DE") as b:
            _, _, breite, hoehe = self.oeffnen(b)
            self.assertEqual(b.ausfuehren("document.title"), "Vektorberechnungen")
            self.assertEqual(b.ausfuehren("document.documentElement.lang"), "de")
            hand = Hand(b)
            beispiel_rechnen(hand)
            for name, text in BEISPIEL.items():
                self.assertEqual(hand.kopiere_aus(name), text, name)
            self.assertEqual(hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "2,5")

            # A point is no decimal separator here: the box, captioned with
            # the program's title; its text copied with Ctrl+C.
            hand.ersetze("Edit_r", "1.5")
            hand.tippe("Return")
            self.assertEqual(hand.kopiere(),
                             "'\u20681.5\u2069' ist kein gültiger Fließkommawert.")
            hand.tippe("Return")
            # The window works on, once the box has gone: till then a click
            # does not reach the window, and Ctrl+C copies the box's text.
            def wieder_bedienbar():
                try:
                    return hand.kopiere_aus("Edit_r", geduld=2) == "1.5"
                except Zeitueberschreitung:
                    return False
            warten(wieder_bedienbar, 20, "das Fenster nach der Box")
            hand.ersetze("Edit_r", "-2")
            hand.tippe("Return")
            self.assertEqual(hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "-2")

            hand.tippe("alt+s")
            warten(lambda: b.ausfuehren("!document.getElementById('ende').hidden"), 10,
                   "die Seite, die das Ende meldet")
            self.assertIn("beendet", b.ausfuehren("document.getElementById('ende').innerText"))
            self.assertTrue(b.ausfuehren("document.getElementById('fenster').hidden"))
            self.sauber(b)

    def test_trenner_nach_sprache(self):
        for sprache, faktor, betrag in (("de-DE", "-1,5", "3,74165738677394"),
                                        ("en-US", "-1.5", "3.74165738677394")):
            with self.subTest(sprache=sprache), Chromium(sprache) as b:
                self.oeffnen(b)
                hand = Hand(b)
                self.assertEqual(hand.kopiere_aus("Edit_r"), faktor)
                hand.ersetze("Vektor_a_txt", "1")
                beispiel = {"de-DE": "2,5", "en-US": "2.5"}[sprache]
                hand.klicke("Vektor_a_txt", 1)
                hand.tippe("ctrl+a")
                hand.schreibe("1")
                hand.tippe("Tab")
                hand.schreibe("2")
                hand.tippe("Tab")
                hand.schreibe("3")
                hand.ersetze("Edit_r", beispiel)
                hand.tippe("Return")
                self.assertEqual(hand.kopiere_aus("Edit_Betrag_a"), betrag)

    def test_beruehrung(self):
        """On a touch screen: a tap on a cell gives it the focus and what is
        typed then goes into it, a tap on "Berechne !" calculates, a tap on
        "Schließen" ends. (Headless Chromium has no on-screen keyboard to
        watch opening; the window's own suite checks that a tap opens the
        cell's editor.)"""
        with Chromium("de-DE", mobil=True) as b:
            self.oeffnen(b)
            self.assertGreater(b.ausfuehren("navigator.maxTouchPoints"), 0)
            hand = Hand(b)
            hand.tippe_an("Vektor_b_txt", 2)
            hand.tippe("ctrl+a")
            hand.schreibe("7")
            hand.tippe_an("BitBtn_Berechne")
            self.assertEqual(hand.kopiere_aus("Vektor_a_plus_b_txt", 2), "3")
            hand.tippe_an("BitBtn_Ende")
            warten(lambda: b.ausfuehren("!document.getElementById('ende').hidden"), 10,
                   "die Seite, die das Ende meldet")

    def test_bildschirme(self):
        """At a device pixel ratio of 2 (an iPad, a Retina display) Qt
        draws the window with twice as many pixels each way, sharp; in a
        phone's narrow viewport the page widens its layout to the whole
        window, which the phone then shows scaled down."""
        with Chromium("de-DE") as b:
            b.seite("Emulation.setDeviceMetricsOverride", width=1280, height=900,
                    deviceScaleFactor=2, mobile=False)
            _, _, breite, hoehe = self.oeffnen(b)
            leinwand = b.ausfuehren("(() => { const c = document.querySelector('#fenster canvas');"
                                    " return [c.width, c.height]; })()")
            self.assertEqual(leinwand, [2 * breite, 2 * hoehe])
        with Chromium("de-DE", mobil=True) as b:
            b.seite("Emulation.setDeviceMetricsOverride", width=390, height=844,
                    deviceScaleFactor=3, mobile=True)
            links, _, breite, _ = self.oeffnen(b)
            warten(lambda: b.ausfuehren("document.documentElement.clientWidth") >= breite, 10,
                   "die Seite so breit wie das Fenster")
            self.assertGreaterEqual(links, 0)
            self.assertLessEqual(links + breite, b.ausfuehren("document.documentElement.clientWidth"))

    def test_ohne_netz(self):
        """After one visit the service worker has every file: with the
        server stopped the program starts again."""
        with Chromium("de-DE") as b:
            self.oeffnen(b)
            warten(lambda: b.ausfuehren(
                "navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')"),
                30, "den aktiven Service Worker")
            self.server.anhalten()
            try:
                b.ausfuehren("delete document.body.dataset.bereit")
                b.neu_laden()
                b.warte_auf_fenster()
                hand = Hand(b)
                hand.ersetze("Edit_r", "3")
                hand.tippe("Return")
                self.assertEqual(hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "9")
            finally:
                self.server.starten()

    @unittest.skipUnless(LINUX, "kein Linux-Programm zum Vergleich angegeben")
    def test_wie_unter_linux(self):
        """The window's pixels beside the Linux program's on a virtual
        display: the same size; the pixels that differ are counted, and
        both pictures are saved where any do."""
        from x11 import deutsches_fensterbild
        linux = deutsches_fensterbild(LINUX)
        with Chromium("de-DE") as b:
            links, oben, breite, hoehe = self.oeffnen(b)
            self.assertEqual((breite, hoehe), (linux.breite, linux.hoehe))
            # The caret blinks in the first cell: a look at each phase.
            bilder = [b.aufnahme(links, oben, breite, hoehe) for _ in range(3)]
        anders = min((pixel_unterschiede(bild, linux) for bild in bilder), key=len)
        os.makedirs(AUSGABE, exist_ok=True)
        with open(os.path.join(AUSGABE, "seite_pixel.txt"), "w") as f:
            f.write(f"{len(anders)} von {breite * hoehe} Pixeln anders\n")
        print(f"\n{len(anders)} von {breite * hoehe} Pixeln anders als unter Linux",
              file=sys.stderr)
        if anders:
            bilder[0].speichern(os.path.join(AUSGABE, "seite.png"))
            linux.speichern(os.path.join(AUSGABE, "seite_linux.png"))
        # The glyphs' edges are smoothed a little differently (Qt's own
        # FreeType here, the desktop's font settings there): about 1 % of
        # the pixels, all inside lettering. A control out of place or of
        # another size would change several times as many.
        self.assertLess(len(anders), breite * hoehe // 40,
                        f"zu viele Pixel anders als unter Linux, Bilder in {AUSGABE}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
