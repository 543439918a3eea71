# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless Wayland compositor (weston) with the real program on it as a
pure Wayland client, the accessibility bus beside it, and screenshots
through weston's screenshooter."""

import glob
import os
import shutil
import struct
import subprocess
import tempfile
import time
import zlib

from xsitzung import Bild, barrierefreiheit_starten, prozesse_beenden, warten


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


def png_lesen(datei):
    """An 8-bit RGB or RGBA PNG file as a Bild (BGRX)."""
    with open(datei, "rb") as f:
        daten = f.read()
    assert daten[:8] == b"\x89PNG\r\n\x1a\n", datei
    stelle, idat = 8, b""
    while stelle < len(daten):
        laenge, = struct.unpack(">I", daten[stelle:stelle + 4])
        art = daten[stelle + 4:stelle + 8]
        inhalt = daten[stelle + 8:stelle + 8 + laenge]
        if art == b"IHDR":
            breite, hoehe, tiefe, farbe, _, _, zeilensprung = struct.unpack(">IIBBBBB", inhalt)
            assert tiefe == 8 and farbe in (2, 6) and zeilensprung == 0, (tiefe, farbe)
        elif art == b"IDAT":
            idat += inhalt
        stelle += 12 + laenge
    n = 3 if farbe == 2 else 4
    roh = zlib.decompress(idat)
    zeile_laenge = breite * n
    vorige = bytearray(zeile_laenge)
    ausgabe = bytearray()
    for y in range(hoehe):
        anfang = y * (zeile_laenge + 1)
        filter_art = roh[anfang]
        zeile = bytearray(roh[anfang + 1:anfang + 1 + zeile_laenge])
        for i in range(zeile_laenge):
            a = zeile[i - n] if i >= n else 0
            b = vorige[i]
            c = vorige[i - n] if i >= n else 0
            if filter_art == 1:
                zeile[i] = (zeile[i] + a) & 0xFF
            elif filter_art == 2:
                zeile[i] = (zeile[i] + b) & 0xFF
            elif filter_art == 3:
                zeile[i] = (zeile[i] + (a + b) // 2) & 0xFF
            elif filter_art == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                vorhersage = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                zeile[i] = (zeile[i] + vorhersage) & 0xFF
        for x in range(breite):
            r, g, bl = zeile[x * n:x * n + 3]
            ausgabe += bytes((bl, g, r, 0))
        vorige = zeile
    return Bild(breite, hoehe, bytes(ausgabe))


def finde_ausschnitt(gross, klein):
    """Where the picture `klein` lies in `gross`: (left, top) of the place
    whose row with the most colours of `klein` matches byte for byte (the X
    byte of each pixel ignored), or None."""
    def ohne_x(daten):
        return bytes(b for i, b in enumerate(daten) if i % 4 != 3)

    def zeile(bild, y):
        return bild.daten[4 * y * bild.breite:4 * (y + 1) * bild.breite]

    bunt = max(range(klein.hoehe),
               key=lambda y: len({zeile(klein, y)[i:i + 3] for i in range(0, 4 * klein.breite, 4)}))
    gesucht = ohne_x(zeile(klein, bunt))
    for y in range(bunt, gross.hoehe - klein.hoehe + bunt + 1):
        reihe = ohne_x(zeile(gross, y))
        x3 = reihe.find(gesucht)
        while x3 >= 0:
            if x3 % 3 == 0:
                return (x3 // 3, y - bunt)
            x3 = reihe.find(gesucht, x3 + 1)
    return None


def ausschnitt(bild, links, oben, breite, hoehe):
    """The rectangle of a Bild as a Bild of its own."""
    zeilen = [bild.daten[4 * ((oben + y) * bild.breite + links):
                         4 * ((oben + y) * bild.breite + links + breite)]
              for y in range(hoehe)]
    return Bild(breite, hoehe, b"".join(zeilen))


def unterschiede(a, b):
    """The pixels in which two pictures of one size differ."""
    assert (a.breite, a.hoehe) == (b.breite, b.hoehe)
    return [(x, y) for y in range(a.hoehe) for x in range(a.breite)
            if a.pixel(x, y) != b.pixel(x, y)]
