# SPDX-License-Identifier: GPL-3.0-or-later
"""A window test program built for Windows, run under wine on Qt's windows
platform, the one the program itself uses there, on a virtual X display of
its own; its report is printed and its exit code returned.

    wine_fenstertest.py PREFIX BREITExHOEHE [NAME=WERT ...] -- PROGRAMM.exe [ARGUMENTE]

DPI=N gives the screen that density, as the Windows setting does (wine's
LogPixels, set for the run and taken back afterwards).

Wine hands a Windows program no variable whose name begins with QT_ (it
keeps them from the host's own Qt); NAME=WERT pairs of that kind are passed
as WINEQT_..., which wine gives the program under their own names. A Qt Test
program of the Windows subsystem has no console under wine, so its report
goes to a file."""

import os
import subprocess
import sys

from wine import WineSitzung


def main():
    trenner = sys.argv.index("--")
    prefix, groesse, *paare = sys.argv[1:trenner]
    programm, *argumente = sys.argv[trenner + 1:]
    breite, hoehe = (int(z) for z in groesse.split("x"))
    with WineSitzung(os.path.abspath(prefix), deutsch=False, breite=breite, hoehe=hoehe) as s:
        umgebung = dict(s.umgebung)
        umgebung.pop("QT_QPA_PLATFORM", None)
        dpi = None
        for paar in paare:
            name, wert = paar.split("=", 1)
            if name == "DPI":
                dpi = int(wert)
            else:
                umgebung["WINE" + name if name.startswith("QT_") else name] = wert
        schluessel = r"HKCU\Control Panel\Desktop"
        bericht = os.path.join(s.tmp, "bericht.txt")
        if dpi:
            s.wine("reg", "add", schluessel, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                   "/f")
        try:
            lauf = subprocess.run(["wine", os.path.abspath(programm), "-o", "bericht.txt,txt",
                                   *argumente], cwd=s.tmp, env=umgebung, timeout=900)
        finally:
            if dpi:
                subprocess.run(["wine", "reg", "delete", schluessel, "/v", "LogPixels", "/f"],
                               env=umgebung, timeout=120, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
            if os.path.exists(bericht):
                with open(bericht, encoding="utf-8", errors="replace") as f:
                    sys.stdout.write(f.read())
    sys.exit(lauf.returncode)


main()
