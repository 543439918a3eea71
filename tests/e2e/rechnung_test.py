# SPDX-License-Identifier: GPL-3.0-or-later
"""A calculation on the real program, as a person does it under a German
locale: type vectors and a factor, press Enter, copy the results out; type a
wrong number, read the message box, dismiss it, and go on."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from xsitzung import XSitzung, warten, zwischenablage, zwischenablage_leeren

PROGRAMM = os.path.abspath(sys.argv.pop(1))

# Centres of controls in the window's client area (design pixels).
EDIT_R = (16 + 24 + 44, 8 + 192 + 14)
AUSGABEN = 16, 248
EDITS = {
    "Edit_SkalarProd": (272, 48), "Edit_Winkel": (16, 112), "Edit_Betrag_a": (16, 48),
    "Edit_Betrag_b": (144, 48), "Edit_Hoehe_ha": (16, 176),
    "Edit_A_Parallelogramm": (192, 112), "Edit_V_Spat": (192, 176),
}
# The x cell of the grid r * a: left 640, its first row below the 26-pixel header.
ZELLE_R_MAL_A_X = (AUSGABEN[0] + 640 + 30, AUSGABEN[1] + 32 + 2 + 26 + 12)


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
        self.links, self.oben, _, _ = self.sitzung.geometrie(self.fenster)
        self.sitzung.warte_bis_gezeichnet(self.fenster)

    def tearDown(self):
        self.sitzung.__exit__(None, None, None)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def klicke(self, x, y):
        self.sitzung.xdotool("mousemove", self.links + x, self.oben + y, "click", "1")

    def tippe(self, *tasten):
        self.sitzung.xdotool("key", "--delay", "40", *tasten)

    def kopiere_edit(self, name):
        x, y = EDITS[name]
        self.klicke(AUSGABEN[0] + x + 48, AUSGABEN[1] + y + 14)
        return self.kopiere()

    def kopiere(self):
        # Cleared first, so that an old text is not taken for the new.
        zwischenablage_leeren(self.sitzung)
        self.tippe("ctrl+a", "ctrl+c")
        return zwischenablage(self.sitzung)

    def faktor(self, text):
        self.klicke(*EDIT_R)
        self.tippe("ctrl+a")
        self.sitzung.xdotool("type", "--delay", "40", "--", text)

    def einfuegen_in_faktor(self, text):
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                       env=self.sitzung.umgebung, timeout=10, check=True)
        self.klicke(*EDIT_R)
        self.tippe("ctrl+a", "ctrl+v")

    def meldung(self, kopieren=False):
        """Waits for the message box, reads it as a screen reader does, and
        dismisses it with Enter; returns the message. With `kopieren`, first
        copies it with Ctrl+C into self.kopiert."""
        self.sitzung.warte_auf_fenster("Calc")
        if kopieren:
            zwischenablage_leeren(self.sitzung)
            self.tippe("ctrl+c")
            self.kopiert = zwischenablage(self.sitzung)
        baum = self.sitzung.zugaenglich(self.programm)
        box = [n for n in baum if n[0] == "alert" and n[1] == "Calc"]
        self.assertTrue(box, baum)
        texte = [text for rolle, name, text in baum if rolle == "text" and name == "Meldung"]
        self.assertEqual(len(texte), 1, baum)
        self.tippe("Return")
        warten(lambda: self.sitzung.fenster_mit_titel("Calc") is None, 10, "das Ende der Box")
        return texte[0]

    def test_rechnen_fehler_und_weiter(self):
        # The focus starts in grid a's x cell: typing replaces, Tab moves on.
        self.sitzung.xdotool("type", "--delay", "40", "1")
        self.tippe("Tab")
        self.sitzung.xdotool("type", "--delay", "40", "2")
        self.tippe("Tab")
        self.sitzung.xdotool("type", "--delay", "40", "3")
        self.tippe("Tab")
        self.faktor("2,5")
        self.tippe("Return")

        erwartet = {
            "Edit_SkalarProd": "17", "Edit_Betrag_a": "3,74165738677394",
            "Edit_Betrag_b": "6,40312423743285", "Edit_Winkel": "44,8003615217569°",
            "Edit_V_Spat": "23",
        }
        for name, text in erwartet.items():
            self.assertEqual(self.kopiere_edit(name), text, name)
        self.klicke(*ZELLE_R_MAL_A_X)
        self.assertEqual(self.kopiere(), "2,5")

        # A screen reader finds every result under the name of its quantity.
        baum = self.sitzung.zugaenglich(self.programm)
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
        self.faktor("1.5")
        self.tippe("Return")
        self.assertEqual(self.meldung(), "'\u20681.5\u2069' ist kein gültiger Fließkommawert.")

        # Pasted text that would reorder the sentence, or that holds a NUL,
        # is quoted whole, and the German words stay in their order.
        # A NUL is read as the symbol for null, and Ctrl+C on the box copies
        # the message with the NUL itself.
        for eingabe, vorgelesen in (("\u202e1,5", "\u202e1,5"), ("5\0abc", "5\u2400abc")):
            self.einfuegen_in_faktor(eingabe)
            self.tippe("Return")
            self.assertEqual(self.meldung(kopieren=True),
                             f"'\u2068{vorgelesen}\u2069' ist kein gültiger Fließkommawert.")
            self.assertEqual(self.kopiert,
                             f"'\u2068{eingabe}\u2069' ist kein gültiger Fließkommawert.")

        # The window takes input again, the focus back in the factor edit
        # without a click (there is no window manager to hand it back), and
        # it reads every input afresh.
        self.tippe("ctrl+a")
        self.sitzung.xdotool("type", "--delay", "40", "--", "-3")
        self.tippe("Return")
        self.klicke(*ZELLE_R_MAL_A_X)
        self.assertEqual(self.kopiere(), "-3")
        self.faktor("-2")
        self.tippe("Return")
        self.klicke(*ZELLE_R_MAL_A_X)
        self.assertEqual(self.kopiere(), "-2")
        self.assertEqual(self.kopiere_edit("Edit_SkalarProd"), "17")

        self.tippe("alt+s")
        warten(lambda: self.programm.poll() is not None, 15, "das Ende des Programms")
        self.assertEqual(self.programm.returncode, 0, self.programm.stderr.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
