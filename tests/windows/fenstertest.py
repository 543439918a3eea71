# SPDX-License-Identifier: GPL-3.0-or-later
"""A window test program built for Windows, run under wine on Qt's windows
platform, the one the program itself uses there, on a virtual X display of
its own; its report is printed and its exit code returned.

    fenstertest.py PREFIX BREITExHOEHE [NAME=WERT ...] -- PROGRAMM.exe [ARGUMENTE]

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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsitzung import XSitzung  # noqa: E402


def main():
    trenner = sys.argv.index("--")
    prefix, groesse, *paare = sys.argv[1:trenner]
    programm, *argumente = sys.argv[trenner + 1:]
    breite, hoehe = (int(z) for z in groesse.split("x"))
    with XSitzung(breite, hoehe) as s:
        umgebung = dict(s.umgebung, WINEPREFIX=os.path.abspath(prefix), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LANG="C.UTF-8", LC_ALL="",
                        LC_NUMERIC="")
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
            subprocess.run(["wine", "reg", "add", schluessel, "/v", "LogPixels", "/t", "REG_DWORD",
                            "/d", str(dpi), "/f"], env=umgebung, check=True, timeout=120,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
            subprocess.run(["wineserver", "-k"], env=umgebung, timeout=60)
    sys.exit(lauf.returncode)


main()
