# SPDX-License-Identifier: GPL-3.0-or-later
"""What every session of the driver library needs: waiting for a condition
within a bound, and ending the processes a session started."""

import os
import subprocess
import time


class Zeitueberschreitung(AssertionError):
    pass


def warten(bedingung, sekunden=15.0, was="die Bedingung"):
    """Polls `bedingung` until it returns something true, within a bound."""
    ende = time.monotonic() + sekunden
    while True:
        wert = bedingung()
        if wert:
            return wert
        if time.monotonic() > ende:
            raise Zeitueberschreitung(f"Nach {sekunden} s nicht eingetreten: {was}")
        time.sleep(0.05)


def prozesse_beenden(prozesse):
    """Ends the started processes, the last started first."""
    for p in reversed(prozesse):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


def gebiet_uebersetzen(ordner, sprache="de_DE"):
    """A glibc locale `sprache`.UTF-8 compiled into `ordner`, for machines
    that have none compiled (Debian's are compiled only on request); returns
    the folder for LOCPATH."""
    gebiete = os.path.join(ordner, "locale")
    os.makedirs(gebiete, exist_ok=True)
    subprocess.run(["localedef", "-i", sprache, "-f", "UTF-8",
                    os.path.join(gebiete, sprache + ".UTF-8")], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return gebiete
