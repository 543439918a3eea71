# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a native Wayland client (weston, no X display) beside
the same program on X11: driven the same way through the accessibility bus,
a calculation, its worked solution opened by a screen reader's action and
closed by its button, and an error box; the window shows the same pixels and the
screen reader reads the same tree on both. Behind the open box no
accessibility client changes a field or presses a button; once it is closed
both work again."""

import os
import sys
import unittest

from bild import ausschnitt, finde_ausschnitt, pixel_unterschiede
from fenster import zugangsname
from grundlagen import warten
from wayland import WaylandSitzung
from x11 import XSitzung
from zugang import barrierefreiheit_starten, druecken, knoten, offene_box, text, zugaenglicher_baum

PROGRAMM = os.path.abspath(sys.argv.pop(1))
AUSGABE = os.environ.get("E2E_AUSGABE", os.path.join(os.getcwd(), "e2e"))
UMGEBUNG = dict(LANG="de_DE.UTF-8", LC_ALL="", LC_NUMERIC="")


class Ablauf:
    """What a person with a screen reader does, the same on both displays.
    `aufnehmen` gives the window's client area as a Bild, once painted."""

    def __init__(self, test, programm, aufnehmen):
        self.test, self.programm, self.aufnehmen = test, programm, aufnehmen

    def ausfuehren(self):
        t, p = self.test, self.programm
        ergebnis = {}
        ergebnis["baum_start"] = zugaenglicher_baum(p)
        ergebnis["bild_start"] = self.aufnehmen()

        faktor = knoten(p, "text", zugangsname("Edit_r"))
        berechne = knoten(p, "push button", zugangsname("BitBtn_Berechne"))
        skalar = knoten(p, "text", zugangsname("Edit_SkalarProd"))
        faktor.queryEditableText().setTextContents("2,5")
        druecken(berechne)
        warten(lambda: text(skalar) != "", 15, "das Ergebnis a * b")
        t.assertEqual(text(skalar), "-17")
        t.assertEqual(text(knoten(p, "text", zugangsname("Edit_Betrag_a"))), "7,07106781186548")
        ergebnis["baum_nach"] = zugaenglicher_baum(p)
        ergebnis["bild_nach"] = self.aufnehmen()

        # The screen reader's action "Rechenweg" on the angle: a window of
        # its own, each line read as spoken; its button closes it.
        winkel = knoten(p, "text", zugangsname("Edit_Winkel")).queryAction()
        namen = [winkel.getName(i) for i in range(winkel.nActions)]
        winkel.doAction(namen.index("Rechenweg"))
        weg = knoten(p, "frame", "Rechenweg")
        zeilen = [n[1] for n in zugaenglicher_baum(p) if n[0] == "label"]
        t.assertIn("Betrag von a gleich Wurzel aus Klammer auf a 1 Quadrat plus a 2 Quadrat "
                   "plus a 3 Quadrat Klammer zu gleich Wurzel aus Klammer auf 3 Quadrat plus "
                   "Klammer auf minus 4 Klammer zu Quadrat plus 5 Quadrat Klammer zu gleich "
                   "Wurzel aus "
                   "Klammer auf 9 plus 16 plus 25 Klammer zu gleich Wurzel aus 50 gleich 5 mal "
                   "Wurzel aus 2, ungefähr 7,07106781186548 Längeneinheiten", zeilen)
        ergebnis["rechenweg"] = zeilen
        # (the main window's button of that name ends the program)
        schliessen = [k for k in weg if k is not None and k.getRoleName() == "push button"
                      and k.name == "Schließen"]
        t.assertEqual(len(schliessen), 1)
        druecken(schliessen[0])
        import pyatspi
        warten(lambda: not weg.getState().contains(pyatspi.STATE_VISIBLE), 15,
               "das Ende des Rechenwegs")
        del weg, schliessen

        # A point is no decimal separator here: the box opens.
        faktor.queryEditableText().setTextContents("1.5")
        druecken(berechne)
        warten(lambda: offene_box(p), 15, "die Meldung")
        box = offene_box(p)
        # The caption is the title taken from the executable's name.
        t.assertEqual(box[0][1], "vektorberechnungen")
        meldung = [n[2] for n in zugaenglicher_baum(p) if n[0] == "text" and n[1] == "Meldung"]
        t.assertEqual(meldung, ["'\u20681.5\u2069' ist kein gültiger Fließkommawert."])

        # Behind the box: the write is refused; the button offers no press,
        # and a client that presses anyway changes nothing.
        faktor.queryEditableText().setTextContents("7")
        aktion = berechne.queryAction()
        t.assertNotIn("Press", [aktion.getName(i) for i in range(aktion.nActions)])
        try:
            aktion.doAction(0)
        except Exception:
            pass  # refused by the bus: the disabled button has no action
        t.assertEqual(text(faktor), "1.5")
        t.assertEqual(len(offene_box(p)), 1)
        t.assertEqual(text(skalar), "-17")

        druecken(knoten(p, "push button", "OK"))
        warten(lambda: not offene_box(p), 15, "das Ende der Meldung")
        # And afterwards both work again.
        faktor.queryEditableText().setTextContents("7")
        t.assertEqual(text(faktor), "7")
        druecken(berechne)
        warten(lambda: any(n[1] == "21" for n in zugaenglicher_baum(p)
                           if n[0] == "table cell"), 15, "r * a mit r = 7")
        t.assertFalse(offene_box(p))
        return ergebnis


class WaylandWieX11(unittest.TestCase):
    # One accessibility bus for both runs, as a screen reader has one: the
    # client library of this process stays bound to the first it meets.
    def setUp(self):
        self.bus, prozesse = {}, []
        barrierefreiheit_starten(self.bus, prozesse)
        for p in prozesse:
            self.addCleanup(p.wait, 5)
            self.addCleanup(p.terminate)

    def x11(self):
        with XSitzung() as s:
            p = s.starten(PROGRAMM, **UMGEBUNG, **self.bus)
            # No focus handed over: on the headless compositor the window is
            # not active either.
            fenster = warten(lambda: s.fenster_mit_titel("Vektorberechnungen"), 20,
                             "das Fenster auf X11")

            def aufnehmen():
                s.warte_bis_gezeichnet(fenster)
                return s.aufnahme(fenster)
            ergebnis = Ablauf(self, p, aufnehmen).ausfuehren()
            p.terminate()
            return ergebnis

    def wayland(self, vorbild):
        with WaylandSitzung() as s:
            p = s.starten(PROGRAMM, **UMGEBUNG, **self.bus)
            ort = {}

            def aufnehmen():
                # The compositor places the window where it likes: found by
                # its content, at start the X11 window's first picture.
                def gefunden():
                    bild = s.bildschirmfoto()
                    self.letztes = bild
                    if "stelle" not in ort:
                        stelle = finde_ausschnitt(bild, vorbild)
                        if stelle is None:
                            return None
                        ort["stelle"] = stelle
                    return ausschnitt(bild, *ort["stelle"], vorbild.breite, vorbild.hoehe)
                try:
                    bild = warten(gefunden, 40, "das Fenster auf dem Bildschirm von weston")
                except AssertionError:
                    os.makedirs(AUSGABE, exist_ok=True)
                    self.letztes.speichern(os.path.join(AUSGABE, "wayland.png"))
                    vorbild.speichern(os.path.join(AUSGABE, "x11.png"))
                    raise
                return bild
            ergebnis = Ablauf(self, p, aufnehmen).ausfuehren()
            self.assertIsNone(p.poll(), p.stderr.read() if p.poll() is not None else "")
            p.terminate()
            self.assertNotIn("DISPLAY", s.umgebung)
            return ergebnis

    def test_gleiches_bild_gleicher_baum(self):
        x = self.x11()
        w = self.wayland(x["bild_start"])
        self.assertEqual(w["baum_start"], x["baum_start"])
        self.assertEqual(w["baum_nach"], x["baum_nach"])
        self.assertEqual(w["rechenweg"], x["rechenweg"])
        for art in ("bild_start", "bild_nach"):
            anders = pixel_unterschiede(w[art], x[art])
            if anders:
                os.makedirs(AUSGABE, exist_ok=True)
                w[art].speichern(os.path.join(AUSGABE, f"wayland_{art}.png"))
                x[art].speichern(os.path.join(AUSGABE, f"x11_{art}.png"))
            self.assertEqual(len(anders), 0, f"{art}: {len(anders)} Pixel anders, "
                                             f"zuerst {anders[:5]}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
