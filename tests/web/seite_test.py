# SPDX-License-Identifier: GPL-3.0-or-later
"""The site in a browser, served from 127.0.0.1, as pupils meet it, in one
of three engines: headless Chromium (through the DevTools protocol),
Firefox ESR and WebKitGTK (through WebDriver, on a virtual X display).

The same cases in each: the example typed with key events and its results
read back; a text that is no number gives the German box, Enter closes it
and the window calculates again; a click on the window behind the open box
or on the page around it leaves the keyboard with the box; de-DE writes a
comma, en-US a point; an on-screen keyboard's input method types into a
tapped or clicked cell, its text the cell's; "Schließen" and Alt+S leave
the page that says the program has ended; a second visit with the server
stopped starts from the service worker; the window beside the Linux
program's (the same size, the differing pixels counted and saved). No file
comes from anywhere but the site itself, no script throws, and the
Content-Security-Policy is never broken. In Chromium also: the browser's
accessibility tree names every control as the desktop does, shows the box
as an alert dialog, and its button's default action calculates; the window
at a pixel ratio of 2 and in a phone's viewport. The site is served as users
receive it: unpacked from its zip, whose one folder holds every file.

What an engine's automation cannot do here is skipped with the reason.

    seite_test.py ZIP [LINUX-PROGRAMM] [chromium|firefox|webkit]"""

import os
import shutil
import sys
import tempfile
import traceback
import unittest
import zipfile

from bild import pixel_unterschiede
from browser import Chromium, Hand, Webserver
from fenster import STEUERELEMENTE, beispiel_rechnen
from grundlagen import Zeitueberschreitung, warten

ZIP = os.path.abspath(sys.argv[1])
LINUX = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else None
ENGINE = sys.argv[3] if len(sys.argv) > 3 else "chromium"
del sys.argv[1:]
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))
BEISPIEL = {
    "Edit_SkalarProd": "17", "Edit_Betrag_a": "3,74165738677394",
    "Edit_Betrag_b": "6,40312423743285", "Edit_Winkel": "44,8003615217569°",
    "Edit_V_Spat": "23",
}
BOX_TEXT = "'\u20681.5\u2069' ist kein gültiger Fließkommawert."
NUR_CHROMIUM = "only Chromium's DevTools protocol reaches the browser's accessibility tree " \
               "and emulates a pixel ratio and a phone's viewport"
KEINE_ZWISCHENABLAGE = "WebKitGTK's WebDriver grants the page no clipboard: the results are " \
                       "read from the page's accessibility layer instead"


def _text_aus_der_schicht(b, name, zeile=None):
    """A control's text as a screen reader reads it from the page's layer:
    an edit's value, a grid's cell in row `zeile` (1 to 3)."""
    bedeutung = STEUERELEMENTE[name].name
    if zeile is None:
        skript = ("[...document.querySelectorAll('#zugang input')]"
                  f".find(e => e.getAttribute('aria-label') === {bedeutung!r}).value")
    else:
        skript = ("[...document.querySelectorAll('#zugang [role=grid]')]"
                  f".find(e => e.getAttribute('aria-label') === {bedeutung!r})"
                  f".querySelectorAll('[role=gridcell]')[{zeile - 1}].innerText")
    return b.ausfuehren(skript)


class Leser:
    """Reads back what the window shows: through the clipboard (Ctrl+C and
    the browser's clipboard) where the engine's automation grants it, else
    from the page's accessibility layer."""

    def __init__(self, b, hand):
        self.b, self.hand = b, hand
        self.zwischenablage = ENGINE != "webkit"

    def lies(self, name, zeile=None, geduld=None):
        if self.zwischenablage:
            return self.hand.kopiere_aus(name, zeile, geduld)
        self.b.pumpen()
        return _text_aus_der_schicht(self.b, name, zeile)

    def box_text(self):
        if self.zwischenablage:
            return self.hand.kopiere()
        warten(lambda: self.b.ausfuehren("!!document.querySelector('#zugang [data-art=dialog]')"),
               10, "die Box in der Seite")
        return self.b.ausfuehren("document.querySelector('#zugang [data-art=dialog] "
                                 ".beschreibung').textContent")


# WebKitGTK's engine fails a case now and then where the other two never
# do, none of them twice in a row: its WebAssembly stops with "Out of bounds
# memory access" inside a timer's or a frame's callback, a page does not
# start within 90 s, or its WebDriver answers a script with "Could not
# parse script result" or an empty value (about one suite run in twenty, with
# other suites beside it). There a failed case runs a second time, and
# what failed first is written down (and listed by the test command): a
# fault of the program fails twice.
WIEDERHOLT = os.path.join(AUSGABE, f"wiederholt_{ENGINE}.txt")


class _Vorbehalt:
    """What one run of a case reports, held back: handed on, or dropped
    for a second run."""

    def __init__(self, ziel):
        self._ziel, self._aufrufe, self.fehler = ziel, [], []

    def __getattr__(self, name):
        wert = getattr(self._ziel, name)
        if not name.startswith(("start", "stop", "add")) or not callable(wert):
            return wert

        def merken(*a, **k):
            self._aufrufe.append((name, a, k))
            if name in ("addFailure", "addError") or (name == "addSubTest" and a[2]):
                self.fehler.append((a[1] if name == "addSubTest" else a[0], a[-1]))
        return merken

    def abgeben(self):
        for name, a, k in self._aufrufe:
            getattr(self._ziel, name)(*a, **k)


class Seite(unittest.TestCase):
    def run(self, result=None):
        if ENGINE != "webkit" or result is None:
            return super().run(result)
        vorbehalt = _Vorbehalt(result)
        super().run(vorbehalt)
        if not vorbehalt.fehler:
            vorbehalt.abgeben()
            return result
        fall, (art, wert, spur) = vorbehalt.fehler[0]
        bericht = "".join(traceback.format_exception(art, wert, spur))
        os.makedirs(AUSGABE, exist_ok=True)
        with open(WIEDERHOLT, "a") as f:
            f.write(f"{fall.id()}: {bericht.strip().splitlines()[-1][:600]}\n")
        print(f"\n{ENGINE}: {fall.id()} failed, run a second time; the first run:\n{bericht}",
              file=sys.stderr)
        return super().run(result)

    @classmethod
    def setUpClass(cls):
        if os.path.exists(WIEDERHOLT):
            os.remove(WIEDERHOLT)
        cls.ordner = tempfile.mkdtemp(prefix="vektor-seite-")
        with zipfile.ZipFile(ZIP) as z:
            namen = z.namelist()
            z.extractall(cls.ordner)
        cls.namen = namen
        cls.server = Webserver(os.path.join(cls.ordner, "vektorberechnungen")).starten()
        cls.anzeige = None
        if ENGINE != "chromium":
            from x11 import XSitzung
            cls.anzeige = XSitzung(1400, 1000).__enter__()

    @classmethod
    def tearDownClass(cls):
        if cls.anzeige:
            cls.anzeige.__exit__(None, None, None)
        cls.server.anhalten()
        shutil.rmtree(cls.ordner, ignore_errors=True)

    def browser(self, sprache="de-DE", **weiteres):
        """The engine's browser; `weiteres` (a touch screen, the
        accessibility tree) for Chromium."""
        if ENGINE == "chromium":
            return Chromium(sprache, **weiteres)
        from webdriver import Firefox, WebKit
        return {"firefox": Firefox, "webkit": WebKit}[ENGINE](self.anzeige, sprache)

    def oeffnen(self, browser):
        browser.zwischenablage_erlauben(self.server.adresse)
        browser.oeffnen(self.server.adresse)
        return browser.warte_auf_fenster()

    def sauber(self, browser):
        """Nothing but the site's own files, no broken policy, nothing
        thrown."""
        browser.pumpen()
        fremd = [a for a in browser.anfragen
                 if not a.startswith(self.server.adresse) and not a.startswith(("data:", "blob:"))
                 and a != "about:blank"]
        self.assertEqual(fremd, [])
        verstoesse = [z for z in browser.konsole if "Content Security Policy" in z]
        self.assertEqual(verstoesse, [])
        geworfen = [z for z in browser.konsole if z.startswith("Ausnahme") or "Aborted" in z]
        self.assertEqual(geworfen, [])

    def beendet(self, b):
        warten(lambda: b.ausfuehren("!document.getElementById('ende').hidden"), 10,
               "die Seite, die das Ende meldet")
        self.assertIn("beendet", b.ausfuehren("document.getElementById('ende').innerText"))
        self.assertTrue(b.ausfuehren("document.getElementById('fenster').hidden"))

    def test_zip(self):
        """One folder with the page, the program, the worker, the manifest
        and its icons."""
        self.assertTrue(all(n.startswith("vektorberechnungen/") for n in self.namen), self.namen)
        for datei in ("index.html", "seite.js", "seite.css", "sw.js", "manifest.webmanifest",
                      "vektorberechnungen.js", "vektorberechnungen.wasm", "symbol-192.png",
                      "symbol-512.png"):
            self.assertIn("vektorberechnungen/" + datei, self.namen)

    def test_beispiel_box_und_ende(self):
        with self.browser() as b:
            self.oeffnen(b)
            self.assertEqual(b.ausfuehren("document.title"), "Vektorberechnungen")
            self.assertEqual(b.ausfuehren("document.documentElement.lang"), "de")
            hand = Hand(b)
            leser = Leser(b, hand)
            beispiel_rechnen(hand)
            for name, text in BEISPIEL.items():
                self.assertEqual(leser.lies(name), text, name)
            self.assertEqual(leser.lies("Vektor_r_mal_a_txt", 1), "2,5")

            # A point is no decimal separator here: the box, captioned with
            # the program's title; its text copied with Ctrl+C.
            hand.ersetze("Edit_r", "1.5")
            hand.tippe("Return")
            self.assertEqual(leser.box_text(), BOX_TEXT)
            hand.tippe("Return")
            # The window works on, once the box has gone: till then a click
            # does not reach the window, and Ctrl+C copies the box's text.
            def wieder_bedienbar():
                try:
                    return leser.lies("Edit_r", geduld=2) == "1.5" and b.ausfuehren(
                        "!document.querySelector('#zugang [data-art=dialog]')")
                except Zeitueberschreitung:
                    return False
            warten(wieder_bedienbar, 20, "das Fenster nach der Box")
            hand.ersetze("Edit_r", "-2")
            hand.tippe("Return")
            self.assertEqual(leser.lies("Vektor_r_mal_a_txt", 1), "-2")

            hand.tippe("alt+s")
            self.beendet(b)
            self.sauber(b)

    def test_box_behaelt_die_tastatur(self):
        """While the box is open, a click on the window behind it or on the
        page around it leaves the keyboard with the box: Enter, Escape, and
        Space on its OK button close it."""
        with self.browser() as b:
            links, oben, breite, hoehe = self.oeffnen(b)
            hand = Hand(b)
            for taste in ("Return", "Escape", "space"):
                with self.subTest(taste=taste):
                    hand.ersetze("Edit_r", "1.5")
                    hand.tippe("Return")
                    warten(lambda: b.ausfuehren(
                        "!!document.querySelector('#zugang [data-art=dialog]')"), 10, "die Box")
                    hand.klicke("Edit_r")
                    hand.klicke("BitBtn_Berechne")
                    hand.klicke("Vektor_b_txt", 2)
                    # the page beside the window
                    b.klick(max(links - 20, 2), oben + hoehe // 2)
                    b.klick(links + breite // 2, oben + hoehe + 15)
                    hand.tippe(taste)
                    warten(lambda: b.ausfuehren(
                        "!document.querySelector('#zugang [data-art=dialog]')"), 10,
                        f"die Box geschlossen mit {taste}")
            self.sauber(b)

    def test_box_laesst_das_fenster_stehen(self):
        """While the box opens and closes, the window's elements stay in the
        page where they are: an element taken out and put back is a new one
        to a screen reader, which then loses the control it was on. Only the
        box's own come and go. The focus goes from the edit straight to the
        box's OK and back, never through the unnamed canvas, which a screen
        reader would announce in between."""
        with self.browser() as b:
            self.oeffnen(b)
            b.ausfuehren(
                "(() => { window.__entfernt = [];"
                " new MutationObserver((ms) => { for (const m of ms) for (const n of m.removedNodes)"
                " if (n.dataset && n.dataset.art !== 'dialog' && !m.target.closest('[data-art=dialog]'))"
                " __entfernt.push((n.getAttribute('aria-label') || n.dataset.art) + ':' +"
                " n.textContent.slice(0, 20) + '@' + (m.target.getAttribute('aria-label') ||"
                " m.target.id || m.target.dataset.art)); })"
                ".observe(document.getElementById('zugang'), { childList: true, subtree: true });"
                " return 0; })()")
            hand = Hand(b)
            hand.ersetze("Edit_r", "1.5")
            # Every element that has the focus, as focus events report it
            # and, where an engine sends none to a window without the
            # system's focus (Firefox here), as sampled every few ms.
            b.ausfuehren(
                "(() => { window.__fokus = []; const name = (e) => e.tagName === 'CANVAS' ?"
                " 'CANVAS' : (e.getAttribute('aria-label') || e.textContent);"
                " const merken = (e) => { if (e && e !== document.body &&"
                " __fokus[__fokus.length - 1] !== name(e)) __fokus.push(name(e)); };"
                " document.addEventListener('focusin', (e) => merken(e.target), true);"
                " setInterval(() => merken(document.activeElement), 2); return 0; })()")
            hand.tippe("Return")
            warten(lambda: b.ausfuehren("!!document.querySelector('#zugang [data-art=dialog]')"),
                   10, "die Box")
            warten(lambda: b.ausfuehren("__fokus.includes('OK')"), 10, "OK mit dem Fokus")
            hand.tippe("Return")
            warten(lambda: b.ausfuehren("!document.querySelector('#zugang [data-art=dialog]')"),
                   10, "das Ende der Box")
            warten(lambda: b.ausfuehren("__fokus[__fokus.length - 1] === 'Faktor r'"), 10,
                   "den Fokus zurück im Faktor")
            b.pumpen()
            self.assertEqual(b.ausfuehren("__entfernt"), [])
            self.assertNotIn("CANVAS", b.ausfuehren("__fokus"))
            self.sauber(b)

    def test_auswahl_wird_ersetzt(self):
        """The page's edit acts as a text field: what is selected in it (all
        of it, as after a long press and "Alles auswählen", a double tap or
        a screen reader's select-all; or a part) is what the next commit of
        an input method replaces, in the window's edit as in the page's."""
        with self.browser() as b:
            self.oeffnen(b)
            hand = Hand(b)
            leser = Leser(b, hand)
            for auswahl, eingabe, erwartet, r_mal_a in (
                    ("select()", "2,5", "2,5", "7,5"),
                    ("setSelectionRange(1, 2)", "3", "-3,5", "-10,5")):
                with self.subTest(auswahl=auswahl):
                    hand.ersetze("Edit_r", "-1,5")
                    b.ausfuehren(f"document.activeElement.{auswahl}")
                    hand.gib_ein(eingabe)
                    warten(lambda: b.ausfuehren("document.activeElement.value") == erwartet, 10,
                           f"{erwartet} in der Seite")
                    hand.tippe("Return")
                    self.assertEqual(leser.lies("Vektor_r_mal_a_txt", 1), r_mal_a)
            self.sauber(b)

    def test_trenner_nach_sprache(self):
        for sprache, faktor, betrag in (("de-DE", "-1,5", "3,74165738677394"),
                                        ("en-US", "-1.5", "3.74165738677394")):
            with self.subTest(sprache=sprache), self.browser(sprache) as b:
                self.oeffnen(b)
                hand = Hand(b)
                leser = Leser(b, hand)
                self.assertEqual(leser.lies("Edit_r"), faktor)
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
                self.assertEqual(leser.lies("Edit_Betrag_a"), betrag)

    def eingabe_oeffnen(self, b, hand, name, zeile):
        """A tap on the cell where the engine's automation taps (its editor
        opens at once), else a click and Enter."""
        if ENGINE == "webkit":
            hand.klicke(name, zeile)
            hand.tippe("Return")
        else:
            hand.tippe_an(name, zeile)

    def test_bildschirmtastatur(self):
        """An on-screen keyboard: a tap on a cell opens its editor, and a
        real edit of the page takes the focus, made for a phone's keyboard;
        what the keyboard's input method commits there, with no key, is the
        cell's text; Enter and a tap on "Berechne !" calculate with it. A
        correction in the factor: the caret put at its end by a key, one
        character taken back, one composed by the input method."""
        with self.browser(mobil=True) as b:
            self.oeffnen(b)
            hand = Hand(b)
            leser = Leser(b, hand)
            self.eingabe_oeffnen(b, hand, "Vektor_b_txt", 2)
            fokus = b.ausfuehren(
                "(() => { const e = document.activeElement; return [e.tagName, e.type,"
                " e.inputMode, e.enterKeyHint, e.getAttribute('autocapitalize'),"
                " e.getAttribute('autocorrect'), e.spellcheck, e.getAttribute('aria-label'),"
                " e.value]; })()")
            self.assertEqual(fokus, ["INPUT", "text", "numeric", "done", "off", "off", False,
                                     "Vektor b", "6"])
            hand.gib_ein("8")
            hand.tippe("Return")
            if ENGINE == "webkit":
                hand.klicke("BitBtn_Berechne")
            else:
                hand.tippe_an("BitBtn_Berechne")
            self.assertEqual(leser.lies("Vektor_b_txt", 2), "8")
            self.assertEqual(leser.lies("Edit_V_Spat"), "127")

            hand.klicke("Edit_r")
            hand.tippe("End", "BackSpace")
            hand.setze_zusammen("7")
            self.assertEqual(b.ausfuehren("document.activeElement.value"), "-1,7")
            hand.tippe("Return")
            self.assertEqual(leser.lies("Vektor_r_mal_a_txt", 1), "-5,1")
            self.sauber(b)

    def test_beruehrung(self):
        """On a touch screen: a tap on a cell gives it the focus and what is
        typed then goes into it, a tap on "Berechne !" calculates, a tap on
        "Schließen" ends."""
        if ENGINE == "webkit":
            self.skipTest("WebKitGTK's WebDriver sends a touch action as a mouse click "
                          "(no touch events without a touch screen)")
        with self.browser(mobil=True) as b:
            self.oeffnen(b)
            hand = Hand(b)
            leser = Leser(b, hand)
            hand.tippe_an("Vektor_b_txt", 2)
            hand.tippe("ctrl+a")
            hand.schreibe("7")
            hand.tippe_an("BitBtn_Berechne")
            self.assertEqual(leser.lies("Vektor_a_plus_b_txt", 2), "3")
            hand.tippe_an("BitBtn_Ende")
            self.beendet(b)
            self.sauber(b)

    def schicht_am_ort(self, b):
        """Every edit's, grid's and button's element of the page's layer lies
        where its control is drawn on the canvas, to the pixel."""
        lagen = b.ausfuehren(
            "(() => { const f = document.querySelector('#fenster canvas')"
            ".getBoundingClientRect(); const aus = {};"
            " for (const e of document.querySelectorAll('#zugang input, #zugang [role=grid],"
            " #zugang button')) { const r = e.getBoundingClientRect();"
            " aus[e.getAttribute('aria-label') || e.textContent] ="
            " [r.left - f.left, r.top - f.top, r.width, r.height]; } return aus; })()")
        for name, s in STEUERELEMENTE.items():
            if name.startswith(("Edit", "Vektor", "BitBtn")):
                with self.subTest(control=name):
                    self.assertIn(s.name, lagen)
                    self.assertEqual([round(z) for z in lagen[s.name]],
                                     [s.links, s.oben, s.breite, s.hoehe])

    def test_schicht_am_ort(self):
        """The layer of page elements lies on the window's controls from the
        first frame on, before anything is pressed (a screen reader's touch
        exploration, a magnifier and an on-screen keyboard use its places);
        in Chromium also after the page's width changed and the window
        moved to the new middle."""
        with self.browser() as b:
            self.oeffnen(b)
            warten(lambda: b.ausfuehren("document.querySelectorAll('#zugang input').length")
                   >= 8, 10, "die Schicht")
            b.pumpen()
            self.schicht_am_ort(b)
            if ENGINE == "chromium":
                b.seite("Emulation.setDeviceMetricsOverride", width=1100, height=900,
                        deviceScaleFactor=1, mobile=False)
                warten(lambda: b.ausfuehren(
                    "Math.round(document.getElementById('fenster').getBoundingClientRect()"
                    ".left) === Math.round((1100 - 881) / 2)"), 10, "das Fenster in der Mitte")
                warten(lambda: b.ausfuehren(
                    "(() => { const f = document.querySelector('#fenster canvas')"
                    ".getBoundingClientRect(); const e = document.querySelector("
                    "'#zugang input[aria-label=\"Faktor r\"]').getBoundingClientRect();"
                    " return Math.round(e.left - f.left) === 40; })()"), 10,
                       "die Schicht am neuen Ort")
                self.schicht_am_ort(b)
            self.sauber(b)

    def rechenweg_offen(self, b, titel):
        """Waits for the page's worked solution with the focus on `titel`."""
        warten(lambda: b.ausfuehren(
            "(() => { const e = document.activeElement; return !!e && e.tagName === 'H3' &&"
            f" e.closest('#rechenweg') !== null && e.textContent === {titel!r}; }})()"),
            10, f"den Rechenweg bei {titel}")

    def test_rechenweg(self):
        """The worked solution in the page: Alt+R on a result opens it as
        content of the page beside or below the window, never over it, the
        window where it was; scrolled to that result, whose heading has the
        focus; each formula MathML, named by its spoken form, with the
        window's digits. It follows the next calculation; its buttons copy
        the program's text and LaTeX; Escape closes it and the window's
        edit has the keyboard again."""
        with self.browser() as b:
            self.oeffnen(b)
            hand = Hand(b)
            leser = Leser(b, hand)
            beispiel_rechnen(hand)
            self.assertEqual(leser.lies("Edit_Winkel"), "44,8003615217569°")
            lage = ("(() => { const f = document.getElementById('fenster').getBoundingClientRect();"
                    " const r = document.getElementById('rechenweg').getBoundingClientRect();"
                    " return [f.left + scrollX, f.top + scrollY, f.right + scrollX,"
                    " f.bottom + scrollY, r.left + scrollX, r.top + scrollY]; })()")
            vorher = b.ausfuehren(lage)[:4]
            hand.klicke("Edit_Winkel")
            hand.tippe("alt+r")
            self.rechenweg_offen(b, "Winkel α zwischen a und b")
            jetzt = b.ausfuehren(lage)
            self.assertEqual(jetzt[:4], vorher)
            rechts, unten = jetzt[2], jetzt[3]
            self.assertTrue(jetzt[4] >= rechts or jetzt[5] >= unten, jetzt)
            # in sight
            self.assertTrue(b.ausfuehren(
                "(() => { const r = document.activeElement.getBoundingClientRect();"
                " return r.top >= 0 && r.bottom <= innerHeight; })()"))
            # A screen reader is told the key on every result, grids too.
            tasten = b.ausfuehren(
                "[...document.querySelectorAll('#zugang [aria-keyshortcuts]')].map(e =>"
                " [e.getAttribute('aria-label'), e.getAttribute('aria-keyshortcuts')])")
            self.assertEqual(len(tasten), 11, tasten)
            self.assertIn([STEUERELEMENTE["Vektor_a_kreuz_b_txt"].name, "Alt+R"], tasten)
            formeln = b.ausfuehren(
                "[...document.activeElement.parentNode.querySelectorAll('math')].map(m =>"
                " [m.namespaceURI, m.getAttribute('aria-label'),"
                " m.getBoundingClientRect().height > 0])")
            self.assertEqual([f[0] for f in formeln], ["http://www.w3.org/1998/Math/MathML"] * 2)
            self.assertTrue(all(f[2] for f in formeln), formeln)
            self.assertTrue(formeln[0][1].startswith("Kosinus Alpha gleich"), formeln[0][1])
            # drawn with the page's own mathematical font, on every device
            warten(lambda: b.ausfuehren(
                "[...document.fonts].some(f => f.family.includes('Vektor Formeln') &&"
                " f.status === 'loaded')"), 10, "die Schrift der Formeln")
            self.assertIn("ungefähr 44,8003615217569", formeln[1][1])

            # The next calculation, the worked solution open beside it (or
            # below: the page scrolled back to the window).
            b.ausfuehren("scrollTo(0, 0)")
            hand.ersetze("Edit_r", "3")
            hand.tippe("Return")
            self.assertEqual(leser.lies("Vektor_r_mal_a_txt", 3), "9")
            if leser.zwischenablage:
                for knopf, probe in (
                        ("rechenweg-text", "r · a = 3 · ⎜2⎟ = ⎜3·2⎟ = ⎜6⎟"),
                        ("rechenweg-latex", "% Rechenweg; braucht \\usepackage{amsmath}")):
                    b.ausfuehren(f"navigator.clipboard.writeText({Hand.LEER!r})", geste=True)
                    # scrolled to the worked solution, whose buttons stay in sight
                    b.ausfuehren("document.querySelector('#rechenweg section:last-child')"
                                 ".scrollIntoView()")
                    mitte = b.ausfuehren(
                        f"(() => {{ const r = document.getElementById({knopf!r})"
                        ".getBoundingClientRect(); return [r.left + r.width / 2,"
                        " r.top + r.height / 2]; })()")
                    b.klick(*mitte)
                    warten(lambda: b.ausfuehren("navigator.clipboard.readText()", geste=True)
                           != Hand.LEER, 10, "den kopierten Rechenweg")
                    kopie = b.ausfuehren("navigator.clipboard.readText()", geste=True)
                    self.assertIn(probe, kopie)
                    self.assertIn("√14 ≈ 3,74165738677394" if knopf == "rechenweg-text"
                                  else "\\sqrt{14} \\approx 3{,}74165738677394", kopie)
                self.assertEqual(b.ausfuehren(
                    "document.getElementById('rechenweg-meldung').textContent"),
                    "Der Rechenweg ist als LaTeX kopiert.")
            else:
                self.assertIn("3 mal", b.ausfuehren(
                    "[...document.querySelectorAll('#rechenweg h3')].find(h => h.textContent"
                    " === 'Vielfaches r · a').parentNode.querySelector('math')"
                    ".getAttribute('aria-label')"))

            b.ausfuehren("scrollTo(0, 0)")
            hand.klicke("Edit_Winkel")
            hand.tippe("alt+r")
            self.rechenweg_offen(b, "Winkel α zwischen a und b")
            hand.tippe("Escape")
            warten(lambda: b.ausfuehren("document.getElementById('rechenweg').hidden"), 10,
                   "den Rechenweg geschlossen")
            self.assertEqual(b.ausfuehren("document.activeElement.getAttribute('aria-label')"),
                             STEUERELEMENTE["Edit_Winkel"].name)
            self.sauber(b)

    def test_rechenweg_mit_dem_finger(self):
        """On a touch screen: a finger held on a result opens its menu
        (the window's own, drawn on the canvas and listed in the page's
        layer), and a tap on its entry "Rechenweg" opens the worked
        solution, below the window of a phone."""
        if ENGINE == "webkit":
            self.skipTest("WebKitGTK's WebDriver sends a touch action as a mouse click "
                          "(no touch events without a touch screen)")
        with self.browser(mobil=True) as b:
            self.oeffnen(b)
            hand = Hand(b)
            hand.tippe_an("BitBtn_Berechne")
            x, y = hand._punkt("Edit_Betrag_b")
            b.halten(x, y, 1.5)
            eintrag = ("(() => { const e = [...document.querySelectorAll('#zugang [aria-label]')]"
                       ".find(e => e.getAttribute('aria-label').replace('&', '') === 'Rechenweg');"
                       " if (!e) return null; const r = e.getBoundingClientRect();"
                       " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            warten(lambda: b.ausfuehren(eintrag), 10, "das Menü mit „Rechenweg“")
            b.tipp(*b.ausfuehren(eintrag))
            self.rechenweg_offen(b, "Betrag von b")
            self.sauber(b)

    @unittest.skipUnless(ENGINE == "chromium", NUR_CHROMIUM)
    def test_zugangsbaum(self):
        """The browser's accessibility tree, which a screen reader reads:
        every control with the desktop's role and name, the factor's
        value; "Berechne !" pressed by its default action; the results'
        values; the box as a modal alert dialog with its message, the
        focus on its OK."""
        with self.browser(barrierefrei=True) as b:
            self.oeffnen(b)
            baum = b.zugangsbaum()
            rollen = {"Edit": "textbox", "Vektor": "grid", "BitBtn": "button",
                      "GroupBox": "group"}
            for name, s in STEUERELEMENTE.items():
                rolle = next((r for p, r in rollen.items() if name.startswith(p)), None)
                if rolle:
                    with self.subTest(control=name):
                        self.assertTrue(any(k["rolle"] == rolle and k["name"] == s.name
                                            for k in baum), f"{rolle} {s.name!r}")
            # One node has the focus, grid a's current cell, though each grid
            # has a current cell of its own.
            def fokus():
                return [(k["rolle"], k["name"]) for k in b.zugangsbaum()
                        if k["fokussiert"] and k["rolle"] != "RootWebArea"]
            try:
                warten(lambda: fokus() == [("gridcell", "3")], 10, "den Fokus in Vektor a")
            except AssertionError:
                self.assertEqual(fokus(), [("gridcell", "3")])
            # The way out of an input grid, told as the browser lets it:
            # Ctrl+Tab is the browser's.
            beschreibungen = {k["name"]: k["beschreibung"] for k in baum if k["rolle"] == "grid"}
            self.assertEqual(beschreibungen["Vektor a"], "Esc und dann Tab verlässt die Tabelle")
            self.assertFalse(beschreibungen["a + b"])
            self.assertEqual(b.zugangswert("textbox", "Faktor r"), "-1,5")
            self.assertEqual(b.zugangswert("textbox", "| a |"), "")
            b.zugang_druecken("button", "Berechne !")
            warten(lambda: b.zugangswert("textbox", "| a |") == "7,07106781186548", 10,
                   "| a | nach \"Berechne !\"")
            self.assertEqual(b.zugangswert("textbox", "a * b"), "-17")
            # What the calculation wrote is read out once, from the page's
            # polite live region.
            ansage = next(k for k in b.zugangsbaum() if k["rolle"] == "status")
            self.assertIn("| a | 7,07106781186548", b.ausfuehren(
                "document.getElementById('ansage').textContent"))
            self.assertTrue(ansage)
            zellen = [k["name"] for k in b.zugangsbaum() if k["rolle"] == "gridcell"]
            self.assertEqual(zellen[:3], ["3", "-4", "5"])

            # The window's focus follows the screen reader's: what is typed
            # then goes into the factor.
            hand = Hand(b)
            b.zugang_fokussieren("textbox", "Faktor r")
            hand.tippe("ctrl+a")
            hand.schreibe("3")
            hand.tippe("Return")
            warten(lambda: b.zugangswerte("textbox", "Faktor r") == ["3"], 10, "der Faktor 3")
            fokus = [k["name"] for k in b.zugangsbaum() if k["fokussiert"] and k["rolle"] != "RootWebArea"]
            self.assertEqual(fokus, ["Faktor r"])
            self.assertEqual(Leser(b, hand).lies("Vektor_r_mal_a_txt", 1), "9")

            hand.ersetze("Edit_r", "1.5")
            hand.tippe("Return")
            warten(lambda: any(k["rolle"] == "dialog" for k in b.zugangsbaum()), 10,
                   "die Box im Baum")
            box = next(k for k in b.zugangsbaum() if k["rolle"] == "dialog")
            self.assertEqual(box["beschreibung"], BOX_TEXT)
            self.assertTrue(box["modal"])
            self.assertTrue(box["name"])
            fokus = [k for k in b.zugangsbaum() if k["fokussiert"] and k["rolle"] != "RootWebArea"]
            self.assertEqual([(k["rolle"], k["name"]) for k in fokus], [("button", "OK")])
            # The window behind the box is out of the tree's reach, a moment
            # after the focus has moved into the box.
            warten(lambda: not any(k["name"] == "Faktor r" for k in b.zugangsbaum()), 5,
                   "das Fenster hinter der Box außer Reichweite")
            hand.tippe("Return")
            warten(lambda: b.zugangswerte("textbox", "Faktor r") == ["1.5"], 10,
                   "das Fenster wieder im Baum")

    @unittest.skipUnless(ENGINE == "chromium", NUR_CHROMIUM)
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
        with self.browser() as b:
            self.oeffnen(b)
            try:
                warten(lambda: b.ausfuehren(
                    "navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')"),
                    30, "den aktiven Service Worker")
            except (Zeitueberschreitung, RuntimeError) as grund:
                self.skipTest(f"{ENGINE}'s automation keeps no service worker here: {grund}")
            self.server.anhalten()
            try:
                b.ausfuehren("delete document.body.dataset.bereit")
                b.neu_laden()
                b.warte_auf_fenster()
                hand = Hand(b)
                hand.ersetze("Edit_r", "3")
                hand.tippe("Return")
                self.assertEqual(Leser(b, hand).lies("Vektor_r_mal_a_txt", 1), "9")
            finally:
                self.server.starten()

    @unittest.skipUnless(LINUX, "kein Linux-Programm zum Vergleich angegeben")
    def test_wie_unter_linux(self):
        """The window's pixels beside the Linux program's on a virtual
        display: the same size; the pixels that differ are counted, and
        both pictures are saved where any do."""
        from x11 import deutsches_fensterbild
        linux = deutsches_fensterbild(LINUX)
        with self.browser() as b:
            links, oben, breite, hoehe = self.oeffnen(b)
            self.assertEqual((breite, hoehe), (linux.breite, linux.hoehe))
            # The caret blinks in the first cell: a look at each phase.
            bilder = [b.aufnahme(links, oben, breite, hoehe) for _ in range(3)]
        anders = min((pixel_unterschiede(bild, linux) for bild in bilder), key=len)
        os.makedirs(AUSGABE, exist_ok=True)
        with open(os.path.join(AUSGABE, f"seite_pixel_{ENGINE}.txt"), "w") as f:
            f.write(f"{len(anders)} von {breite * hoehe} Pixeln anders\n")
        print(f"\n{ENGINE}: {len(anders)} von {breite * hoehe} Pixeln anders als unter Linux",
              file=sys.stderr)
        if anders:
            bilder[0].speichern(os.path.join(AUSGABE, f"seite_{ENGINE}.png"))
            linux.speichern(os.path.join(AUSGABE, "seite_linux.png"))
        # The glyphs' edges are smoothed a little differently (Qt's own
        # FreeType here, the desktop's font settings there): about 1 % of
        # the pixels, all inside lettering. A control out of place or of
        # another size would change several times as many.
        self.assertLess(len(anders), breite * hoehe // 40,
                        f"zu viele Pixel anders als unter Linux, Bilder in {AUSGABE}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
