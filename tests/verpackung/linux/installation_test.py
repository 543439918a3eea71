# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package as a user meets it: installed with apt-get, the program
started from its desktop entry, its window checked as the end-to-end start
test does, and the package removed again without leaving a file behind.
Needs root; the release check (scripts/freigabe.sh) runs it.

    installation_test.py PAKET [--wurzel ORDNER]

With --wurzel, all of it happens inside that root (chroot): another
processor's Debian root, whose programs the kernel runs under qemu-user.
The program there shows its window on this machine's X server; its text is
read back through the clipboard, as the accessibility bus of this machine
does not reach into the root."""

import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

from fenster import STEUERELEMENTE, Bedienung, punkt, zellenoberkante, zugangsname
from grundlagen import warten
from x11 import XSitzung

PAKET = os.path.abspath(sys.argv.pop(1))
WURZEL = ""
if sys.argv[1:2] == ["--wurzel"]:
    WURZEL = os.path.abspath(sys.argv[2])
    del sys.argv[1:3]
ID = "de.vektorberechnungen.Vektorberechnungen"
# Under emulation the program answers several times more slowly.
GEDULD = 90 if WURZEL else 20


def drinnen(befehl):
    """A command as it runs in the root (here, without one)."""
    return ["chroot", WURZEL, *befehl] if WURZEL else befehl


def pfad(name):
    """Where a path of the root lies on this machine."""
    return WURZEL + name


def apt(*argumente):
    subprocess.run(drinnen(["apt-get", "-y", "-qq", *argumente]), check=True,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"),
                   stdout=subprocess.DEVNULL)


class Installation(unittest.TestCase):
    def test_installieren_starten_entfernen(self):
        paket = PAKET
        if WURZEL:
            paket = os.path.join("/tmp", os.path.basename(PAKET))
            shutil.copy(PAKET, pfad(paket))
            apt("update")
        apt("install", "--no-install-recommends", paket)
        try:
            dateien = subprocess.run(drinnen(["dpkg-query", "-L", "vektorberechnungen"]),
                                     check=True, capture_output=True,
                                     text=True).stdout.split("\n")
            dateien = [d for d in dateien if d and not os.path.isdir(pfad(d))]
            for erwartet in ("/usr/bin/vektorberechnungen",
                             f"/usr/share/applications/{ID}.desktop",
                             f"/usr/share/icons/hicolor/48x48/apps/{ID}.png",
                             f"/usr/share/icons/hicolor/scalable/apps/{ID}.svg",
                             f"/usr/share/metainfo/{ID}.metainfo.xml",
                             "/usr/share/man/man1/vektorberechnungen.1.gz"):
                self.assertIn(erwartet, dateien)
            self.starten_aus_dem_starter()
        finally:
            apt("purge", "vektorberechnungen")
        uebrig = [d for d in dateien if os.path.lexists(pfad(d))]
        self.assertEqual(uebrig, [])

    def starten_aus_dem_starter(self):
        exec_zeile = None
        with open(pfad(f"/usr/share/applications/{ID}.desktop"), encoding="utf-8") as f:
            for zeile in f:
                if zeile.startswith("Exec="):
                    exec_zeile = zeile[len("Exec="):].strip()
        befehl = shlex.split(exec_zeile)
        # As a desktop starts it: found on the PATH, not in the build tree.
        suchpfad = os.pathsep.join(pfad(d) for d in ("/usr/local/bin", "/usr/bin", "/bin"))
        programm = shutil.which(befehl[0], path=suchpfad)
        self.assertEqual(programm, pfad("/usr/bin/vektorberechnungen"))
        programm = programm[len(WURZEL):]

        with XSitzung(barrierefrei=not WURZEL) as s:
            umgebung = dict(LANG="de_DE.UTF-8", LC_ALL="", LC_NUMERIC="")
            if WURZEL:
                laufzeit = tempfile.mkdtemp(prefix="laufzeit-", dir=pfad("/tmp"))
                umgebung["XDG_RUNTIME_DIR"] = laufzeit[len(WURZEL):]
            befehl = drinnen([programm])
            p = s.starten(befehl[0], *befehl[1:], **umgebung)
            fenster = s.warte_auf_fenster("Vektorberechnungen", GEDULD)
            self.assertEqual(s.geometrie(fenster), (189, 224, 881, 465))
            s.warte_bis_gezeichnet(fenster, GEDULD)
            bild = s.aufnahme(fenster)
            # The diagram's arrow a, black on white, and the example in grid a.
            self.assertEqual(bild.pixel(*punkt("Image1", 200, 191)), (0, 0, 0))
            links = STEUERELEMENTE["Vektor_a_txt"].links
            zelle = [bild.pixel(links + x, zellenoberkante("Vektor_a_txt", 1) + y)
                     for x in range(4, 20) for y in range(4, 20)]
            self.assertIn((0, 0, 0), zelle)
            if WURZEL:
                hand = Bedienung(s, fenster, verzoegerung=60, geduld=GEDULD)
                self.assertEqual(hand.kopiere_aus("Edit_r"), "-1,5")
            else:
                baum = s.zugaenglich(p)
                felder = {name: text for rolle, name, text in baum if rolle == "text"}
                self.assertEqual(felder.get(zugangsname("Edit_r")), "-1,5", baum)
            s.xdotool("key", "alt+s")
            warten(lambda: p.poll() is not None, GEDULD, "das Ende des Programms")
            self.assertEqual(p.returncode, 0, p.stderr.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
