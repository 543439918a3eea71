# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless Wayland compositor (weston) with the real program on it as a
pure Wayland client, the accessibility bus beside it, and screenshots
through weston's screenshooter."""

import glob
import os
import shutil
import subprocess
import tempfile
import time

from bild import png_lesen
from grundlagen import prozesse_beenden, warten
from zugang import barrierefreiheit_starten


class WaylandSitzung:
    """weston's headless backend with the pixman renderer: --debug lets its
    screenshooter in, and an idle time of 0 keeps it repainting."""

    def __init__(self, breite=1280, hoehe=1024, barrierefrei=False):
        self.breite, self.hoehe = breite, hoehe
        self.barrierefrei = barrierefrei
        self.prozesse = []

    def __enter__(self):
        self.tmp = tempfile.mkdtemp(prefix="vektor-wayland-")
        self.laufzeit = os.path.join(self.tmp, "laufzeit")
        os.mkdir(self.laufzeit, 0o700)
        self.umgebung = {k: v for k, v in os.environ.items()
                         if k not in ("DISPLAY", "QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP",
                                      "QT_STYLE_OVERRIDE", "XDG_SESSION_TYPE")}
        self.umgebung.update(XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY="wl-vektor")
        self.protokoll = open(os.path.join(self.tmp, "weston.log"), "w")
        self.prozesse.append(subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
             "--idle-time=0", "--socket=wl-vektor", f"--width={self.breite}",
             f"--height={self.hoehe}"],
            env=self.umgebung, stdout=self.protokoll, stderr=subprocess.STDOUT, cwd=self.tmp))
        warten(lambda: os.path.exists(os.path.join(self.laufzeit, "wl-vektor")), 20,
               "den Socket von weston")
        if self.barrierefrei:
            barrierefreiheit_starten(self.umgebung, self.prozesse)
        return self

    def __exit__(self, *fehler):
        prozesse_beenden(self.prozesse)
        self.protokoll.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def starten(self, programm, **umgebung):
        """The program as a Wayland client: no X display to fall back on."""
        env = dict(self.umgebung, QT_QPA_PLATFORM="wayland", **umgebung)
        p = subprocess.Popen([programm], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
        self.prozesse.append(p)
        return p

    def bildschirmfoto(self):
        """The whole output now, as a Bild."""
        ordner = tempfile.mkdtemp(dir=self.tmp)
        subprocess.run(["weston-screenshooter"], env=self.umgebung, cwd=ordner, check=True,
                       timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        datei = warten(lambda: glob.glob(os.path.join(ordner, "*.png")), 10, "das Bildschirmfoto")
        time.sleep(0.1)
        bild = png_lesen(datei[0])
        shutil.rmtree(ordner, ignore_errors=True)
        return bild
