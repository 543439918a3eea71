# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader a blind pupil uses on Linux, on a session's
accessibility bus, and what it says: each utterance as Orca's debug log
records it on its way to the speech server. The speech server is
speech-dispatcher with its dummy output, so nothing sounds; the log is the
record.

Orca reads the desktop program and the browsers alike (AT-SPI), so one
driver serves both. Orca speaks German as a German pupil's does; its key
echo is off, so that what it says is what the program and the browser
give it, not the names of the keys pressed."""

import fcntl
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from grundlagen import gebiet_uebersetzen, warten
from zugang import leser_melden

_ZEILE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'\s*\{.*\}\s*$")
# The utterances Orca makes itself, not of the program: its start and end.
_EIGENE = ("Bildschirmleser an.", "Bildschirmleser aus.", "Screen reader on.",
           "Screen reader off.")


def vorleser_da():
    """Why Orca cannot run here, or None when it can."""
    for programm in ("orca", "speech-dispatcher", "gdbus"):
        if shutil.which(programm) is None:
            return f"{programm} fehlt (Debians Pakete orca, speech-dispatcher, libglib2.0-bin)"
    return None


def _einstellungen(ordner, ueberhoert):
    """Orca's settings for a test: its defaults, without key echo and
    without its hints for beginners. With `ueberhoert` (a role's name as
    AT-SPI spells it, "table"), Orca misses the first news of an object of
    that role taking the focus, as it does on a busy machine when the news
    comes before it sees the window active."""
    skript = ("import json, sys\n"
              "from orca import settings\n"
              "a = {k: getattr(settings, k) for k in settings.userCustomizableSettings}\n"
              "json.dump(a, sys.stdout, default=lambda o: None)\n")
    allgemein = json.loads(subprocess.run(["/usr/bin/python3", "-c", skript], check=True,
                                          capture_output=True, text=True).stdout)
    allgemein.update(enableKeyEcho=False, enableTutorialMessages=False)
    # Orca's own way of running code of the user's at its start: its debug
    # log written line by line, so that what it said is read as it says it.
    with open(os.path.join(ordner, "orca-customizations.py"), "w") as f:
        f.write("import orca.debug\n"
                "if orca.debug.debugFile:\n"
                "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
        if ueberhoert:
            f.write("import orca.scripts.default as vorgabe\n"
                    "_gehoert = vorgabe.Script.onFocusedChanged\n"
                    "_ueberhoert = []\n"
                    "def _nicht_das_erste_mal(self, event):\n"
                    f"    if event.detail1 and not _ueberhoert and event.source.getRoleName() == {ueberhoert!r}:\n"
                    "        _ueberhoert.append(event)\n"
                    "        return\n"
                    "    _gehoert(self, event)\n"
                    "vorgabe.Script.onFocusedChanged = _nicht_das_erste_mal\n")
    with open(os.path.join(ordner, "user-settings.conf"), "w") as f:
        json.dump({"general": allgemein, "profiles": {"default": {
            "profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
            "pronunciations": {}, "keybindings": {}}, f)


class _Sperre:
    """Orca runs once per user on the whole machine (a second one refuses
    to start): one session of Orca at a time, whichever suite, build tree
    or root it belongs to. Held like a process of the session, and let go when the
    session ends its processes."""

    def __init__(self, sekunden=150):
        # The machine's lock folder, shared with a root made beside this
        # run (scripts/frisch.sh), whose Orca the same user's would be.
        ordner = "/run/lock" if os.access("/run/lock", os.W_OK) else tempfile.gettempdir()
        pfad = os.path.join(ordner, f"vektor-orca-{os.getuid()}.sperre")
        self.datei = open(pfad, "w")
        ende = time.monotonic() + sekunden
        while True:
            try:
                fcntl.flock(self.datei, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return
            except BlockingIOError:
                if time.monotonic() > ende:
                    self.datei.close()
                    raise AssertionError(f"Nach {sekunden} s läuft Orca noch für eine andere Sitzung")
                time.sleep(0.2)

    def poll(self):
        return None if not self.datei.closed else 0

    def terminate(self):
        self.datei.close()

    def wait(self, sekunden=None):
        return 0

    kill = terminate


def _andere_orcas():
    antwort = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                             capture_output=True, text=True)
    return antwort.stdout.split()


class Vorleser:
    """Orca started on the accessibility bus of `umgebung` (a session made
    by barrierefreiheit_starten), its processes added to `prozesse`. Start
    it before the program or browser it is to read, as a pupil's desktop
    does. `ueberhoert`: see _einstellungen."""

    def __init__(self, umgebung, prozesse, ordner, ueberhoert=None):
        prozesse.append(_Sperre())
        if _andere_orcas():
            raise unittest.SkipTest("Orca läuft schon für diesen Benutzer (der eigene "
                                    "Bildschirmleser?); ein zweiter startet nicht")
        self.ordner = os.path.join(ordner, "orca")
        os.makedirs(self.ordner)
        # German as a German pupil's desktop speaks: Orca's words, and the
        # locale its speech server insists on having compiled.
        self.umgebung = {n: w for n, w in umgebung.items() if not n.startswith("LC_")}
        self.umgebung.update(LOCPATH=gebiet_uebersetzen(self.ordner), LANG="de_DE.UTF-8",
                             LANGUAGE="de", HOME=self.ordner)
        self.protokoll = os.path.join(self.ordner, "gesagt.log")
        leser_melden(self.umgebung)
        sprache = os.path.join(self.ordner, "speechd")
        os.makedirs(sprache)
        with open(os.path.join(sprache, "speechd.conf"), "w") as f:
            # libao's null output: the dummy module needs a sound device to start
            f.write('AudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" ""\n'
                    'DefaultModule dummy\n')
        prozesse.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", sprache,
             "--log-dir", sprache], env=self.umgebung,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        steckdose = os.path.join(self.umgebung["XDG_RUNTIME_DIR"], "speech-dispatcher",
                                 "speechd.sock")
        warten(lambda: os.path.exists(steckdose), 15, "speech-dispatcher")
        einstellungen = os.path.join(self.ordner, "einstellungen")
        os.makedirs(einstellungen)
        _einstellungen(einstellungen, ueberhoert)
        self.orca = subprocess.Popen(
            ["orca", "--user-prefs", einstellungen, "--debug-file", self.protokoll],
            env=self.umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        prozesse.append(self.orca)
        try:
            warten(lambda: self.orca.poll() is not None or
                   any(s in _EIGENE for s in self._alles()), 60, "Orcas Start")
            if self.orca.poll() is not None:
                # Orca ends at once where another Orca of this user runs,
                # one started since the check above (a run in a root of its
                # own on this machine does not share this one's lock)
                if _andere_orcas():
                    raise unittest.SkipTest("Orca läuft schon für diesen Benutzer (ein zweiter "
                                            "startet nicht), seit dem Start dieses Falls")
                raise AssertionError(f"Orca ist mit {self.orca.returncode} beendet")
        except AssertionError as fehler:
            raise AssertionError(f"{fehler}; das Ende seines Protokolls:\n{self._ende()}") from None
        self.gelesen = len(self._alles())

    def _ende(self, zeilen=40):
        if not os.path.exists(self.protokoll):
            return "(kein Protokoll)"
        with open(self.protokoll, encoding="utf-8", errors="replace") as f:
            return "".join(z for z in f.readlines()[-zeilen:])

    def _alles(self):
        if not os.path.exists(self.protokoll):
            return []
        with open(self.protokoll, encoding="utf-8", errors="replace") as f:
            return [m.group(1) for m in map(_ZEILE.match, f) if m]

    def neu(self):
        """What Orca said since the last call (or its start), without its
        own words."""
        alles = self._alles()
        neu, self.gelesen = alles[self.gelesen:], len(alles)
        return [s for s in neu if s not in _EIGENE]

    def warte(self, *erwartet, ruhe=1.5, sekunden=20.0):
        """Waits until Orca has said every text in `erwartet` (each a part of
        one utterance) and then nothing for `ruhe` seconds; returns what it
        said since the last call."""
        gesagt = []

        def fertig():
            gesagt.extend(self.neu())
            return all(any(e in s for s in gesagt) for e in erwartet)

        try:
            warten(fertig, sekunden, f"Orca sagt {erwartet}")
        except AssertionError as fehler:
            raise AssertionError(f"{fehler}; gesagt: {gesagt}") from None
        ruhig_seit = time.monotonic()
        while time.monotonic() - ruhig_seit < ruhe:
            time.sleep(0.1)
            weitere = self.neu()
            if weitere:
                gesagt.extend(weitere)
                ruhig_seit = time.monotonic()
        return gesagt


def einmal(test, gesagt):
    """Asserts that no utterance came twice in what was said for one
    event, and returns it."""
    doppelt = sorted({s for s in gesagt if gesagt.count(s) > 1})
    test.assertFalse(doppelt, f"zweimal gesagt: {doppelt} in {gesagt}")
    return gesagt
