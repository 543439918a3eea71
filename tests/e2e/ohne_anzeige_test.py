# SPDX-License-Identifier: GPL-3.0-or-later
"""Started where no window can be opened, the program says so in one German
line naming DISPLAY and WAYLAND_DISPLAY and exits with 1: no abort, no core.
Where a display answers but Qt lacks the module for it, the line names the
module and its package instead. Where it is started from has no say in which
libraries it loads."""

import os
import re
import shutil
import socket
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


QT_PLATTFORMEN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms"


class AnzeigeOhneModul(unittest.TestCase):
    """A display answers (a socket that accepts, as a compositor's or an X
    server's does), but the Qt the program finds has no plugin for it, or a
    plugin whose libraries are not all there: the program is copied beside a
    qt.conf that gives it a plugin folder of its own, as an installation
    without qt6-wayland (or with a broken X11 part) has."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="vektor-modul-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        os.makedirs(os.path.join(self.tmp, "bin"))
        self.programm = os.path.join(self.tmp, "bin", "vektorberechnungen")
        shutil.copy(PROGRAMM, self.programm)
        self.plattformen = os.path.join(self.tmp, "plugins", "platforms")
        os.makedirs(self.plattformen)
        with open(os.path.join(self.tmp, "bin", "qt.conf"), "w") as f:
            f.write(f"[Paths]\nPlugins={os.path.join(self.tmp, 'plugins')}\n")
        self.laufzeit = os.path.join(self.tmp, "laufzeit")
        os.mkdir(self.laufzeit, 0o700)

    def plugin(self, name, ziel=None):
        shutil.copy(os.path.join(QT_PLATTFORMEN, name), ziel or self.plattformen)

    def lauschen(self, adresse):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.bind(adresse)
        s.listen(4)
        self.addCleanup(s.close)

    def starten(self, **umgebung):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                            "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH", "XDG_SESSION_TYPE")}
        env.update(umgebung, XDG_RUNTIME_DIR=self.laufzeit)
        r = subprocess.run([self.programm], env=env, cwd=self.tmp, capture_output=True,
                           text=True, timeout=60)
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertEqual(r.stdout, "")
        self.assertNotIn("core", os.listdir(self.tmp))
        zeilen = r.stderr.splitlines()
        self.assertEqual(len(zeilen), 1, r.stderr)
        return zeilen[0]

    def test_wayland_ohne_qt6_wayland(self):
        self.plugin("libqxcb.so")
        self.plugin("libqoffscreen.so")
        self.lauschen(os.path.join(self.laufzeit, "wl-test"))
        self.assertEqual(self.starten(WAYLAND_DISPLAY="wl-test"),
                         'Vektorberechnungen: Die Wayland-Anzeige (WAYLAND_DISPLAY: "wl-test") '
                         "antwortet, aber Qt fehlt sein Modul für Wayland; es kommt mit dem "
                         "Paket qt6-wayland.")

    def test_x11_ohne_modul(self):
        self.plugin("libqoffscreen.so")
        self.lauschen("\0/tmp/.X11-unix/X54321")
        self.assertEqual(self.starten(DISPLAY=":54321"),
                         'Vektorberechnungen: Die X11-Anzeige (DISPLAY: ":54321") antwortet, '
                         "aber Qt fehlt sein Modul für X11; es kommt mit dem Paket libqt6gui6.")

    def test_x11_ohne_eine_bibliothek(self):
        # Qt's X11 library, with one of the xcb libraries it needs renamed to
        # one that no system has.
        self.plugin("libqxcb.so")
        bibliotheken = os.path.join(self.tmp, "lib")
        os.mkdir(bibliotheken)
        with open("/usr/lib/x86_64-linux-gnu/libQt6XcbQpa.so.6", "rb") as f:
            inhalt = f.read()
        self.assertEqual(inhalt.count(b"libxcb-icccm.so.4\0"), 1)
        with open(os.path.join(bibliotheken, "libQt6XcbQpa.so.6"), "wb") as f:
            f.write(inhalt.replace(b"libxcb-icccm.so.4\0", b"libxcb-iccXm.so.4\0"))
        self.lauschen("\0/tmp/.X11-unix/X54322")
        self.assertEqual(self.starten(DISPLAY=":54322.0", LD_LIBRARY_PATH=bibliotheken),
                         'Vektorberechnungen: Die X11-Anzeige (DISPLAY: ":54322.0") antwortet, '
                         "aber Qts Modul für X11 lässt sich nicht laden: Es fehlt die Bibliothek "
                         "libxcb-iccXm.so.4 aus dem Paket libxcb-iccxm4.")

    def test_keine_antwort_bleibt_keine_anzeige(self):
        # Without an answering display, the plugin's absence is not the
        # point: the line says that no display answers.
        self.plugin("libqoffscreen.so")
        zeile = self.starten(WAYLAND_DISPLAY="wl-niemand", DISPLAY=":54323")
        self.assertTrue(zeile.startswith("Vektorberechnungen: Keine Anzeige erreichbar"), zeile)


if __name__ == "__main__":
    unittest.main(verbosity=2)
