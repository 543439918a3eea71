# SPDX-License-Identifier: GPL-3.0-or-later
"""A virtual X display with the real program on it, and the means to look at
it and drive it as a person would: xdotool for keys and the mouse, the
window tree for what is mapped, the clipboard, and screenshots."""

import os
import shutil
import subprocess
import tempfile

from Xlib import X, display, protocol

from bild import Bild
from grundlagen import prozesse_beenden, warten
from zugang import barrierefreiheit_starten, zugaenglicher_baum


class XSitzung:
    """Xvfb on a free display number; closed with the `with` block."""

    def __init__(self, breite=1280, hoehe=1024, barrierefrei=False):
        self.breite, self.hoehe = breite, hoehe
        self.barrierefrei = barrierefrei
        self.prozesse = []

    def __enter__(self):
        self.tmp = tempfile.mkdtemp(prefix="vektor-e2e-")
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0",
             f"{self.breite}x{self.hoehe}x24", "-nolisten", "tcp", "-dpi", "96"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        self.prozesse.append(xvfb)
        with os.fdopen(lesen) as f:
            nummer = f.readline().strip()
        if not nummer:
            raise RuntimeError("Xvfb ist nicht gestartet")
        self.anzeige = f":{nummer}"
        self.umgebung = dict(os.environ, DISPLAY=self.anzeige, QT_QPA_PLATFORM="xcb")
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self.umgebung["XDG_RUNTIME_DIR"] = runtime
        for name in ("XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY", "QT_STYLE_OVERRIDE"):
            self.umgebung.pop(name, None)
        self.x = display.Display(self.anzeige)
        if self.barrierefrei:
            self._barrierefreiheit_starten()
        return self

    def _barrierefreiheit_starten(self):
        barrierefreiheit_starten(self.umgebung, self.prozesse)

    def zugaenglich(self, programm, sekunden=15.0):
        return zugaenglicher_baum(programm, sekunden)

    def __exit__(self, *fehler):
        prozesse_beenden(self.prozesse)
        try:
            self.x.close()
        except Exception:
            pass
        shutil.rmtree(self.tmp, ignore_errors=True)

    def starten(self, programm, *argumente, **umgebung):
        """Starts a program (or an emulator with the program among its
        arguments) on this display, with more environment."""
        env = dict(self.umgebung, **umgebung)
        p = subprocess.Popen([programm, *argumente], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
        self.prozesse.append(p)
        return p

    # The window tree.

    def fenster_mit_titel(self, titel):
        """The mapped top-level window with that title, or None."""
        self.x.sync()
        for w in self.x.screen().root.query_tree().children:
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                if self.titel(w) == titel:
                    return w
            except Exception:
                continue
        return None

    def titel(self, w):
        utf8 = self.x.intern_atom("UTF8_STRING")
        name = w.get_full_property(self.x.intern_atom("_NET_WM_NAME"), utf8)
        if name:
            wert = name.value
            return wert.decode("utf-8") if isinstance(wert, bytes) else wert
        wert = w.get_wm_name()
        return wert.decode("latin-1") if isinstance(wert, bytes) else wert

    def warte_auf_fenster(self, titel, sekunden=20.0):
        """Waits for the window and gives it the keyboard focus, as a window
        manager does with a newly mapped window."""
        w = warten(lambda: self.fenster_mit_titel(titel), sekunden, f"ein Fenster »{titel}«")
        w.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()
        return w

    def geometrie(self, w):
        """Left, top, width and height of the window's client area on the screen."""
        g = w.get_geometry()
        pos = w.translate_coords(self.x.screen().root, 0, 0)
        return (-pos.x, -pos.y, g.width, g.height)

    def schliessen(self, w):
        """Asks the window to close, as the close button of a frame does."""
        protokolle = self.x.intern_atom("WM_PROTOCOLS")
        loeschen = self.x.intern_atom("WM_DELETE_WINDOW")
        nachricht = protocol.event.ClientMessage(
            window=w, client_type=protokolle, data=(32, [loeschen, X.CurrentTime, 0, 0, 0]))
        w.send_event(nachricht, event_mask=X.NoEventMask)
        self.x.flush()

    # A person's hands and eyes.

    def xdotool(self, *argumente):
        subprocess.run(["xdotool", *map(str, argumente)], env=self.umgebung, check=True,
                       timeout=30)

    def aufnahme(self, fenster):
        """What the window shows now, as a Bild."""
        g = fenster.get_geometry()
        roh = fenster.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
        return Bild(g.width, g.height, bytes(roh))

    def warte_bis_gezeichnet(self, fenster, sekunden=15.0):
        """Waits until the window shows something and it stays the same from
        one look to the next: the program has painted it."""
        vorher = [None]

        def fertig():
            jetzt = self.aufnahme(fenster).daten
            gleich = jetzt == vorher[0] and any(jetzt)
            vorher[0] = jetzt
            return gleich
        warten(fertig, sekunden, "das Zeichnen des Fensters")

    def bildschirmfoto(self, datei, fenster=None):
        """Saves what the window (or the whole screen) shows as a PNG file and
        returns the picture as a Bild."""
        bild = self.aufnahme(fenster if fenster is not None else self.x.screen().root)
        bild.speichern(datei)
        return bild


def deutsches_fensterbild(programm):
    """The window of the Linux program as it starts for a German user, on
    a virtual display of its own: what other platforms' windows are
    compared with."""
    with XSitzung() as s:
        p = s.starten(programm, LANG="de_DE.UTF-8", LC_ALL="", LC_NUMERIC="")
        fenster = s.warte_auf_fenster("Vektorberechnungen")
        s.warte_bis_gezeichnet(fenster)
        bild = s.aufnahme(fenster)
        p.terminate()
    return bild


def zwischenablage(sitzung, sekunden=10.0):
    """The text on the clipboard, as another program pastes it."""
    def lesen():
        r = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=sitzung.umgebung,
                           capture_output=True, timeout=10)
        return r.stdout.decode("utf-8") if r.returncode == 0 else None
    return warten(lesen, sekunden, "Text in der Zwischenablage")


def in_zwischenablage(sitzung, text):
    """Puts a text on the clipboard, as another program copies it."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                   env=sitzung.umgebung, timeout=10, check=True)


def zwischenablage_leeren(sitzung):
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                   env=sitzung.umgebung, timeout=10, check=True)
