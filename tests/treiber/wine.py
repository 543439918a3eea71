# SPDX-License-Identifier: GPL-3.0-or-later
"""Wine on a virtual X display, as a German Windows user's desktop: a wine
prefix of the build tree's, the user locale German (from a de_DE.UTF-8
locale compiled into the session's folder, wherever the machine has none),
or with deutsch=False the neutral locale the window tests expect."""

import os
import subprocess

from x11 import XSitzung


class WineSitzung(XSitzung):
    def __init__(self, prefix, deutsch=True, **argumente):
        super().__init__(**argumente)
        self.prefix = prefix
        self.deutsch = deutsch

    def __enter__(self):
        super().__enter__()
        self.umgebung.update(
            WINEPREFIX=self.prefix, WINEDEBUG="-all",
            # No offer to install Mono or Gecko: the program needs neither.
            WINEDLLOVERRIDES="mscoree,mshtml=",
            LANG="C.UTF-8", LC_ALL="", LC_NUMERIC="")
        if self.deutsch:
            gebiete = os.path.join(self.tmp, "locale")
            os.mkdir(gebiete)
            subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                            os.path.join(gebiete, "de_DE.UTF-8")], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.umgebung.update(LOCPATH=gebiete, LANG="de_DE.UTF-8")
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
