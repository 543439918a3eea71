# SPDX-License-Identifier: GPL-3.0-or-later
"""Wine on a virtual X display, as a German Windows user's desktop: a wine
prefix of the session's own, the user locale German (from a de_DE.UTF-8
locale compiled into the session's folder, wherever the machine has none),
or with deutsch=False the neutral locale the window tests expect.

The prefix is a copy of the build tree's (made once, the first session
makes it), so that sessions run side by side: none sees another's registry
(a test's screen density, say) or ends another's wineserver. With
eigen=False the given prefix itself is used."""

import fcntl
import os
import subprocess

from grundlagen import gebiet_uebersetzen
from x11 import XSitzung

# Wine's settings for every session: no offer to install Mono or Gecko (the
# program needs neither), no chatter.
WINE = dict(WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")


def vorlage_bereitstellen(vorlage):
    """The build tree's prefix, made once under a lock and left with its
    wineserver ended, so that its registry is on disk before it is copied."""
    with open(vorlage + ".sperre", "w") as sperre:
        fcntl.flock(sperre, fcntl.LOCK_EX)
        fertig = os.path.join(vorlage, ".fertig")
        if not os.path.exists(fertig):
            umgebung = dict(os.environ, WINEPREFIX=vorlage, **WINE)
            umgebung.pop("DISPLAY", None)
            subprocess.run(["wineboot", "-i"], env=umgebung, check=True, timeout=300,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run(["wineserver", "-w"], env=umgebung, check=True, timeout=300)
            open(fertig, "w").close()


class WineSitzung(XSitzung):
    def __init__(self, prefix, deutsch=True, eigen=True, **argumente):
        super().__init__(**argumente)
        self.prefix = prefix
        self.deutsch = deutsch
        self.eigen = eigen

    def __enter__(self):
        super().__enter__()
        if self.eigen:
            vorlage_bereitstellen(self.prefix)
            kopie = os.path.join(self.tmp, "wine")
            subprocess.run(["cp", "-a", self.prefix, kopie], check=True)
            self.prefix = kopie
        self.umgebung.update(WINEPREFIX=self.prefix, LANG="C.UTF-8", LC_ALL="", LC_NUMERIC="",
                             **WINE)
        if self.deutsch:
            self.umgebung.update(LOCPATH=gebiet_uebersetzen(self.tmp), LANG="de_DE.UTF-8")
        self.wine("wineboot", "-i")
        return self

    def wine(self, *argumente, timeout=180):
        return subprocess.run(["wine", *argumente], env=self.umgebung, check=True,
                              timeout=timeout, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def __exit__(self, *fehler):
        subprocess.run(["wineserver", "-k"], env=self.umgebung, timeout=60)
        super().__exit__(*fehler)

    def starten_unter_wine(self, exe):
        p = subprocess.Popen(["wine", exe], env=self.umgebung, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
        self.prozesse.append(p)
        return p
