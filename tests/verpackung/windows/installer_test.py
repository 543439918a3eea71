# SPDX-License-Identifier: GPL-3.0-or-later
"""The MSI as a school's IT department deploys it, under wine: installed
silently for the machine into Program Files with a Start-menu entry and an
entry in the list of programs, the installed program started and closed,
then removed silently, leaving no file of it behind.

    installer_test.py PAKET.msi"""

import os
import pwd
import shutil
import sys
import tempfile
import unittest

from grundlagen import warten
from wine import WineSitzung

PAKET = os.path.abspath(sys.argv.pop(1))


class Installation(unittest.TestCase):
    def test_installieren_starten_entfernen(self):
        prefix = tempfile.mkdtemp(prefix="vektor-msi-")
        self.addCleanup(shutil.rmtree, prefix, True)
        with WineSitzung(prefix, eigen=False) as s:
            laufwerk = os.path.join(prefix, "drive_c")
            ordner = os.path.join(laufwerk, "Program Files", "Vektorberechnungen")
            # The package asks for the machine's Start menu (ALLUSERS=1); wine's
            # installer puts the entry into the user's.
            menues = [os.path.join(laufwerk, *teile, "Microsoft", "Windows", "Start Menu",
                                   "Programs", "Vektorberechnungen.lnk")
                      for teile in (("ProgramData",),
                                    ("users", pwd.getpwuid(os.getuid()).pw_name, "AppData",
                                     "Roaming"))]
            vorher = set(self.dateien(laufwerk))

            s.wine("msiexec", "/i", PAKET, "/qn")
            self.assertEqual(sorted(os.listdir(ordner)),
                             ["DejaVu-Lizenz.txt", "LICENSE.txt", "LIESMICH.txt",
                              "vektorberechnungen.exe"])
            self.assertTrue(any(os.path.exists(m) for m in menues), menues)
            liste = s.wine("reg", "query",
                           r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall", "/s").stdout
            self.assertIn(b"Vektorberechnungen", liste)

            p = s.starten_unter_wine(os.path.join(ordner, "vektorberechnungen.exe"))
            s.warte_auf_fenster("Vektorberechnungen", 120)
            s.xdotool("key", "alt+s")
            warten(lambda: p.poll() is not None, 60, "das Ende des Programms")
            self.assertEqual(p.returncode, 0)

            s.wine("msiexec", "/x", PAKET, "/qn")
            self.assertFalse(os.path.exists(ordner))
            self.assertFalse(any(os.path.exists(m) for m in menues))
            uebrig = [d for d in set(self.dateien(laufwerk)) - vorher
                      if "vektorberechnungen" in d.lower()]
            self.assertEqual(uebrig, [])

    @staticmethod
    def dateien(wurzel):
        for ordner, _, namen in os.walk(wurzel):
            for name in namen:
                yield os.path.join(ordner, name)


if __name__ == "__main__":
    unittest.main(verbosity=2)
