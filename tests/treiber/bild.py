# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots as the driver library sees them: a Bild holds the pixels in
the 32-bit BGRX layout of a 24-bit X visual, whatever display system they
came from; PNG files are written and read here, and nowhere else."""

import struct
import zlib


class Bild:
    """A screenshot in the 32-bit BGRX layout of a 24-bit X visual."""

    def __init__(self, breite, hoehe, daten):
        self.breite, self.hoehe, self.daten = breite, hoehe, daten

    def pixel(self, x, y):
        """The colour at (x, y) as (r, g, b)."""
        i = 4 * (y * self.breite + x)
        b, g, r = self.daten[i:i + 3]
        return (r, g, b)

    def ausschnitt(self, links, oben, breite, hoehe):
        """The rectangle of the picture at whole pixels, as a Bild."""
        links, oben, breite, hoehe = (int(round(v)) for v in (links, oben, breite, hoehe))
        daten = bytearray()
        for y in range(oben, oben + hoehe):
            anfang = 4 * (y * self.breite + links)
            daten += self.daten[anfang:anfang + 4 * breite]
        return Bild(breite, hoehe, bytes(daten))

    def speichern(self, datei):
        zeilen = bytearray()
        for y in range(self.hoehe):
            zeilen.append(0)
            zeile = self.daten[4 * y * self.breite:4 * (y + 1) * self.breite]
            for x in range(self.breite):
                b, g, r = zeile[4 * x:4 * x + 3]
                zeilen += bytes((r, g, b))

        def block(art, inhalt):
            return (struct.pack(">I", len(inhalt)) + art + inhalt
                    + struct.pack(">I", zlib.crc32(art + inhalt) & 0xFFFFFFFF))
        kopf = struct.pack(">IIBBBBB", self.breite, self.hoehe, 8, 2, 0, 0, 0)
        with open(datei, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + block(b"IHDR", kopf)
                    + block(b"IDAT", zlib.compress(bytes(zeilen), 9)) + block(b"IEND", b""))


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


def pixel_unterschiede(a, b):
    """The places (x, y) of the pixels in which two pictures of one size
    differ."""
    assert (a.breite, a.hoehe) == (b.breite, b.hoehe)
    return [(x, y) for y in range(a.hoehe) for x in range(a.breite)
            if a.pixel(x, y) != b.pixel(x, y)]
