#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Resident memory of the real program over many error boxes, met as a user
meets them: on a virtual X display, the factor set to a text that is no
number, Enter pressed in it through the X server, the box mapped, Enter
pressed through the X server again to close it, and so on.

    meldungen_speicher.py PROGRAMM [ANZAHL] [--ohne-barrierefreiheit]

Prints the resident size after the first 100 boxes and at several points
after, and the growth per box from the first 100 on. With the accessibility
bus on (the default) the program announces every box to it, as on a desktop
with a screen reader."""

import os
import sys
import time

from Xlib import X, XK
from Xlib.ext import xtest

from fenster import Bedienung
from grundlagen import warten
from x11 import XSitzung


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for zeile in f:
            if zeile.startswith("VmRSS:"):
                return int(zeile.split()[1])
    raise RuntimeError("kein VmRSS")


def main():
    argumente = [a for a in sys.argv[1:] if not a.startswith("--")]
    programm = os.path.abspath(argumente[0])
    anzahl = int(argumente[1]) if len(argumente) > 1 else 1500
    barrierefrei = "--ohne-barrierefreiheit" not in sys.argv
    anfang = 100

    with XSitzung(barrierefrei=barrierefrei) as s:
        p = s.starten(programm, LANG="de_DE.UTF-8", LC_ALL="", LC_NUMERIC="")
        fenster = s.warte_auf_fenster("Vektorberechnungen", 90)
        s.warte_bis_gezeichnet(fenster)
        hand = Bedienung(s, fenster, verzoegerung=20)
        # The factor edit: a click into it, its text replaced by a word.
        hand.ersetze("Edit_r", "keine Zahl")
        enter = s.x.keysym_to_keycode(XK.string_to_keysym("Return"))

        def taste():
            xtest.fake_input(s.x, X.KeyPress, enter)
            xtest.fake_input(s.x, X.KeyRelease, enter)
            s.x.sync()

        # The boxes' caption, from the program's file name; a wrapper (a
        # memory profiler) names the real program in VEKTOR_PROGRAMM.
        titel = os.path.basename(os.environ.get("VEKTOR_PROGRAMM", programm)).split(".")[0]
        titel = titel[:1] + titel[1:].lower()
        messpunkte = {anfang, anzahl // 4, anzahl // 2, 3 * anzahl // 4, anzahl}
        werte = {}
        nachgeklickt = 0
        beginn = time.monotonic()
        for i in range(1, anzahl + 1):
            # The window takes its focus back once the box is gone. Where the
            # key brought no box, the focus is not in the factor edit: a user
            # clicks into it and presses Enter again.
            box = None
            for versuch in range(10):
                if versuch:
                    nachgeklickt += 1
                    hand.klicke("Edit_r")
                taste()
                try:
                    box = warten(lambda: s.fenster_mit_titel(titel), 1, f"Box {i}")
                    break
                except AssertionError:
                    continue
            if box is None:
                s.bildschirmfoto("/tmp/box_fehlt.png")
                raise RuntimeError(f"Box {i} erschien nicht (Fokus {s.x.get_input_focus().focus}, "
                                   f"Fenster {fenster}, Programm {p.poll()})")
            box.set_input_focus(X.RevertToParent, X.CurrentTime)
            taste()
            warten(lambda: s.fenster_mit_titel(titel) is None, 10, f"das Ende der Box {i}")
            if i in messpunkte:
                # Settled: whatever the closing left to do is done.
                time.sleep(0.2)
                werte[i] = resident_kib(p.pid)
        dauer = time.monotonic() - beginn
        p.terminate()

    print(f"accessibility bus:           {'on' if barrierefrei else 'off'}")
    print(f"boxes shown and closed:      {anzahl} in {dauer:.0f} s")
    print(f"clicks back into the factor: {nachgeklickt}")
    for i in sorted(werte):
        print(f"resident after {i:5d} boxes:  {werte[i]} KiB")
    print(f"growth per box after the first {anfang}: "
          f"{(werte[anzahl] - werte[anfang]) / (anzahl - anfang):.3f} KiB")


if __name__ == "__main__":
    main()
