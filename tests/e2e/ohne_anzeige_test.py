# SPDX-License-Identifier: GPL-3.0-or-later
"""Started where no window can be opened, the program says so in one German
line naming DISPLAY and WAYLAND_DISPLAY and exits with 1: no abort, no core.
Where it is started from has no say in which libraries it loads."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

PROGRAMM = os.path.abspath(sys.argv.pop(1))


class OhneAnzeige(unittest.TestCase):
    def starten(self, dateien=(), **umgebung):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(umgebung)
        with tempfile.TemporaryDirectory() as ordner:
            for name in dateien:
                with open(os.path.join(ordner, name), "w") as f:
                    f.write("keine Bibliothek\n")
            # A core would land in the working directory.
            r = subprocess.run([PROGRAMM], env=env, cwd=ordner, capture_output=True,
                               text=True, timeout=60)
            self.assertEqual(sorted(os.listdir(ordner)), sorted(dateien))
        return r

    def pruefen(self, r, erwartet):
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertEqual(r.stdout, "")
        zeilen = r.stderr.splitlines()
        self.assertEqual(len(zeilen), 1, r.stderr)
        self.assertTrue(zeilen[0].startswith(
            "Vektorberechnungen: Keine Anzeige erreichbar, das Fenster kann nicht "
            "geöffnet werden (DISPLAY: "), zeilen[0])
        self.assertIn(erwartet, zeilen[0])

    def test_faelle(self):
        faelle = [
            ("nichts gesetzt", {}, "DISPLAY: nicht gesetzt, WAYLAND_DISPLAY: nicht gesetzt)."),
            ("Anzeige ohne Server", {"DISPLAY": ":4711"},
             'DISPLAY: ":4711", WAYLAND_DISPLAY: nicht gesetzt).'),
            ("leere Anzeige", {"DISPLAY": ""}, "DISPLAY: nicht gesetzt,"),
            ("unbekannte Plattform", {"DISPLAY": ":4711", "QT_QPA_PLATFORM": "nichts"},
             'QT_QPA_PLATFORM: "nichts").'),
            ("Wayland ohne Server", {"WAYLAND_DISPLAY": "wayland-4711"},
             'WAYLAND_DISPLAY: "wayland-4711")'),
        ]
        for name, umgebung, erwartet in faelle:
            with self.subTest(name):
                self.pruefen(self.starten(**umgebung), erwartet)

    def test_bibliotheken_im_arbeitsordner(self):
        # Files named like each library the program needs, in the folder it is
        # started from, must not be loaded: a loader that looked there would
        # stop at the first one ("file too short", exit 127).
        dynamisch = subprocess.run(["readelf", "-d", PROGRAMM], capture_output=True,
                                   text=True, check=True).stdout
        benoetigt = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamisch)
        self.assertIn("libQt6Widgets.so.6", benoetigt)
        self.pruefen(self.starten(dateien=benoetigt), "DISPLAY: nicht gesetzt,")
        # Nor anywhere else: it needs no search path of its own.
        self.assertEqual(re.findall(r"\((?:RPATH|RUNPATH)\).*", dynamisch), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
