# SPDX-License-Identifier: GPL-3.0-or-later
"""A calculation on the real program, as a person does it under a German
locale: type vectors and a factor, press Enter, copy the results out; type a
wrong number, read the message box, dismiss it, and go on."""

import os
import shutil
import sys
import tempfile
import unittest

from fenster import STEUERELEMENTE, Bedienung
from grundlagen import warten
from x11 import XSitzung
from zugang import knoten, rechtecke

PROGRAMM = os.path.abspath(sys.argv.pop(1))


class Rechnung(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="vektor-e2e-")
        # Under this name the message boxes are captioned "Calc".
        self.datei = os.path.join(self.tmp, "CALC.EXE")
        shutil.copy(PROGRAMM, self.datei)
        self.sitzung = XSitzung(barrierefrei=True).__enter__()
        self.programm = self.sitzung.starten(self.datei, LANG="de_DE.UTF-8", LC_ALL="",
                                             LC_NUMERIC="")
        self.fenster = self.sitzung.warte_auf_fenster("Vektorberechnungen")
        self.hand = Bedienung(self.sitzung, self.fenster)
        self.sitzung.warte_bis_gezeichnet(self.fenster)

    def tearDown(self):
        self.sitzung.__exit__(None, None, None)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def meldung(self, kopieren=False):
        """Waits for the message box, reads it as a screen reader does, and
        dismisses it with Enter; returns the message. With `kopieren`, first
        copies it with Ctrl+C into self.kopiert."""
        self.sitzung.warte_auf_fenster("Calc")
        if kopieren:
            self.kopiert = self.hand.kopiere()
        baum = self.sitzung.zugaenglich(self.programm)
        box = [n for n in baum if n[0] == "alert" and n[1] == "Calc"]
        self.assertTrue(box, baum)
        # modal: a screen reader keeps its reading inside it
        import pyatspi
        self.assertTrue(knoten(self.programm, "alert", "Calc").getState().contains(
            pyatspi.STATE_MODAL))
        texte = [text for rolle, name, text in baum if rolle == "text" and name == "Meldung"]
        self.assertEqual(len(texte), 1, baum)
        self.hand.tippe("Return")
        warten(lambda: self.sitzung.fenster_mit_titel("Calc") is None, 10, "das Ende der Box")
        return texte[0]

    def test_rechnen_fehler_und_weiter(self):
        # The driver's table of controls is the window as it is: every
        # control a test clicks lies where the program itself says it is, in
        # its size. (One test: this process's accessibility client stays
        # bound to the first bus it meets.)
        gezeigt = rechtecke(self.programm, self.hand.links, self.hand.oben)
        for name, s in STEUERELEMENTE.items():
            gefunden = [r for _, n, r in gezeigt if n == s.name]
            self.assertIn((s.links, s.oben, s.breite, s.hoehe), gefunden, name)

        # The focus starts in grid a's x cell: typing replaces, Tab moves on.
        self.hand.schreibe("1")
        self.hand.tippe("Tab")
        self.hand.schreibe("2")
        self.hand.tippe("Tab")
        self.hand.schreibe("3")
        self.hand.tippe("Tab")
        self.hand.ersetze("Edit_r", "2,5")
        self.hand.tippe("Return")

        erwartet = {
            "Edit_SkalarProd": "17", "Edit_Betrag_a": "3,74165738677394",
            "Edit_Betrag_b": "6,40312423743285", "Edit_Winkel": "44,8003615217569°",
            "Edit_V_Spat": "23",
        }
        for name, text in erwartet.items():
            self.assertEqual(self.hand.kopiere_aus(name), text, name)
        self.assertEqual(self.hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "2,5")

        # A screen reader finds every result under the name of its quantity,
        # in the window, a frame as a desktop's windows are.
        baum = self.sitzung.zugaenglich(self.programm)
        self.assertIn(("frame", "Vektorberechnungen", ""), baum)
        felder = {name: text for rolle, name, text in baum if rolle == "text"}
        self.assertEqual(felder["a * b"], "17")
        self.assertEqual(felder["V-Spat (a,b,c)"], "23")
        self.assertEqual(felder["Faktor r"], "2,5")
        beschriftungen = [name for rolle, name, _ in baum if rolle == "label"]
        for name in ("Faktor r", "| a |", "Winkel(a;b)", "V-Spat (a,b,c)"):
            self.assertIn(name, beschriftungen)
        tabellen = [name for rolle, name, _ in baum if rolle == "table"]
        self.assertEqual(tabellen, ["Vektor a", "Vektor b", "Vektor c", "a + b", "r * a",
                                    "a x b", "b - a"])

        # A point is no decimal separator here: the box says so, captioned
        # with the program's title, and Enter dismisses it. The typed text is
        # quoted inside invisible isolation marks.
        self.hand.ersetze("Edit_r", "1.5")
        self.hand.tippe("Return")
        self.assertEqual(self.meldung(), "'\u20681.5\u2069' ist kein gültiger Fließkommawert.")

        # Pasted text that would reorder the sentence, or that holds a NUL,
        # is quoted whole, and the German words stay in their order.
        # A NUL is read as the symbol for null, and Ctrl+C on the box copies
        # the message with the NUL itself.
        for eingabe, vorgelesen in (("\u202e1,5", "\u202e1,5"), ("5\0abc", "5\u2400abc")):
            self.hand.einfuegen("Edit_r", eingabe)
            self.hand.tippe("Return")
            self.assertEqual(self.meldung(kopieren=True),
                             f"'\u2068{vorgelesen}\u2069' ist kein gültiger Fließkommawert.")
            self.assertEqual(self.kopiert,
                             f"'\u2068{eingabe}\u2069' ist kein gültiger Fließkommawert.")

        # The window takes input again, the focus back in the factor edit
        # without a click (there is no window manager to hand it back), and
        # it reads every input afresh.
        self.hand.tippe("ctrl+a")
        self.hand.schreibe("-3")
        self.hand.tippe("Return")
        self.assertEqual(self.hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "-3")
        self.hand.ersetze("Edit_r", "-2")
        self.hand.tippe("Return")
        self.assertEqual(self.hand.kopiere_aus("Vektor_r_mal_a_txt", 1), "-2")
        self.assertEqual(self.hand.kopiere_aus("Edit_SkalarProd"), "17")

        self.hand.tippe("alt+s")
        warten(lambda: self.programm.poll() is not None, 15, "das Ende des Programms")
        self.assertEqual(self.programm.returncode, 0, self.programm.stderr.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
