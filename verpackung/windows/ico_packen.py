#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs square PNG files into one Windows icon (.ico), each image stored as
the PNG it is, which Windows takes at every size since Vista.

    ico_packen.py AUSGABE.ico EINS.png [ZWEI.png ...]"""

import struct
import sys


def main():
    ausgabe, dateien = sys.argv[1], sys.argv[2:]
    bilder = []
    for datei in dateien:
        with open(datei, "rb") as f:
            daten = f.read()
        if daten[:8] != b"\x89PNG\r\n\x1a\n" or daten[12:16] != b"IHDR":
            sys.exit(f"{datei}: no PNG file")
        breite, hoehe = struct.unpack(">II", daten[16:24])
        if breite != hoehe or breite > 256:
            sys.exit(f"{datei}: {breite} x {hoehe} is no icon size")
        bilder.append((breite, daten))
    bilder.sort()
    kopf = struct.pack("<HHH", 0, 1, len(bilder))
    versatz = 6 + 16 * len(bilder)
    verzeichnis = b""
    for seite, daten in bilder:
        # 256 is written as 0; 32 bits per pixel.
        verzeichnis += struct.pack("<BBBBHHII", seite % 256, seite % 256, 0, 0, 1, 32,
                                   len(daten), versatz)
        versatz += len(daten)
    with open(ausgabe, "wb") as f:
        f.write(kopf + verzeichnis + b"".join(daten for _, daten in bilder))


if __name__ == "__main__":
    main()
