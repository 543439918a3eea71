# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package as a user meets it: installed with apt-get, the program
started from its desktop entry, its window checked as the end-to-end start
test does, and the package removed again without leaving a file behind.
Needs root; the release check (scripts/freigabe.sh) runs it."""

import os
import shlex
import shutil
import subprocess
import sys
import unittest

from fenster import STEUERELEMENTE, punkt, zellenoberkante, zugangsname
from grundlagen import warten
from x11 import XSitzung

PAKET = os.path.abspath(sys.argv.pop(1))
ID = "de.vektorberechnungen.Vektorberechnungen"


def apt(*argumente):
    subprocess.run(["apt-get", "-y", "-qq", *argumente], check=True,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"),
                   stdout=subprocess.DEVNULL)


class Installation(unittest.TestCase):
    def test_installieren_starten_entfernen(self):
        apt("install", "--no-install-recommends", PAKET)
        try:
            dateien = subprocess.run(["dpkg-query", "-L", "vektorberechnungen"], check=True,
                                     capture_output=True, text=True).stdout.split("\n")
            dateien = [d for d in dateien if d and not os.path.isdir(d)]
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
        uebrig = [d for d in dateien if os.path.lexists(d)]
        self.assertEqual(uebrig, [])

    def starten_aus_dem_starter(self):
        exec_zeile = None
        with open(f"/usr/share/applications/{ID}.desktop", encoding="utf-8") as f:
            for zeile in f:
                if zeile.startswith("Exec="):
                    exec_zeile = zeile[len("Exec="):].strip()
        befehl = shlex.split(exec_zeile)
        # As a desktop starts it: found on the PATH, not in the build tree.
        programm = shutil.which(befehl[0], path="/usr/local/bin:/usr/bin:/bin")
        self.assertEqual(programm, "/usr/bin/vektorberechnungen")

        with XSitzung(barrierefrei=True) as s:
            p = s.starten(programm, LANG="de_DE.UTF-8", LC_ALL="", LC_NUMERIC="")
            fenster = s.warte_auf_fenster("Vektorberechnungen")
            self.assertEqual(s.geometrie(fenster), (189, 224, 881, 465))
            s.warte_bis_gezeichnet(fenster)
            bild = s.aufnahme(fenster)
            # The diagram's arrow a, black on white, and the example in grid a.
            self.assertEqual(bild.pixel(*punkt("Image1", 200, 191)), (0, 0, 0))
            links = STEUERELEMENTE["Vektor_a_txt"].links
            zelle = [bild.pixel(links + x, zellenoberkante("Vektor_a_txt", 1) + y)
                     for x in range(4, 20) for y in range(4, 20)]
            self.assertIn((0, 0, 0), zelle)
            baum = s.zugaenglich(p)
            felder = {name: text for rolle, name, text in baum if rolle == "text"}
            self.assertEqual(felder.get(zugangsname("Edit_r")), "-1,5", baum)
            s.xdotool("key", "alt+s")
            warten(lambda: p.poll() is not None, 15, "das Ende des Programms")
            self.assertEqual(p.returncode, 0, p.stderr.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
