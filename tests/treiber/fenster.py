# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window as a person meets it: every control by its name, its
rectangle in the window's client area and its accessible name, and a
person's hands on it (the mouse on a control, the keyboard, the clipboard)
on any X display: X11 itself, or wine's windows on one. Where the platform
announces the controls to a screen reader, `zugang` finds them by their
accessible names instead."""

from collections import namedtuple

from grundlagen import warten
from x11 import in_zwischenablage, zwischenablage, zwischenablage_leeren

# A control: left, top, width and height in the window's client area, in
# design pixels (the window at 96 dpi), and the name a screen reader reads.
Steuerelement = namedtuple("Steuerelement", "links oben breite hoehe name")

_EINGABEN = (16, 8)
_AUSGABEN = (16, 248)


def _in(gruppe, links, oben, breite, hoehe, name):
    return Steuerelement(gruppe[0] + links, gruppe[1] + oben, breite, hoehe, name)


# Every grid as the window shapes it when it is created: 78 x 107.
STEUERELEMENTE = {
    "GroupBox_Eingaben": Steuerelement(*_EINGABEN, 289, 233, "Eingaben"),
    "GroupBox_Ausgaben": Steuerelement(*_AUSGABEN, 865, 217, "Ausgaben"),
    "Vektor_a_txt": _in(_EINGABEN, 8, 32, 78, 107, "Vektor a"),
    "Vektor_b_txt": _in(_EINGABEN, 96, 32, 78, 107, "Vektor b"),
    "Vektor_c_txt": _in(_EINGABEN, 192, 32, 78, 107, "Vektor c"),
    "Edit_r": _in(_EINGABEN, 24, 192, 89, 28, "Faktor r"),
    "BitBtn_Berechne": _in(_EINGABEN, 144, 168, 129, 41, "Berechne !"),
    "Vektor_a_plus_b_txt": _in(_AUSGABEN, 400, 32, 78, 107, "a + b"),
    "Vektor_b_minus_a_txt": _in(_AUSGABEN, 520, 32, 78, 107, "b - a"),
    "Vektor_r_mal_a_txt": _in(_AUSGABEN, 640, 32, 78, 107, "r * a"),
    "Vektor_a_kreuz_b_txt": _in(_AUSGABEN, 760, 32, 78, 107, "a x b"),
    "Edit_Betrag_a": _in(_AUSGABEN, 16, 48, 97, 28, "| a |"),
    "Edit_Betrag_b": _in(_AUSGABEN, 144, 48, 97, 28, "| b |"),
    "Edit_SkalarProd": _in(_AUSGABEN, 272, 48, 97, 28, "a * b"),
    "Edit_Winkel": _in(_AUSGABEN, 16, 112, 97, 28, "Winkel(a;b)"),
    "Edit_A_Parallelogramm": _in(_AUSGABEN, 192, 112, 97, 28, "A-Parallelogramm"),
    "Edit_Hoehe_ha": _in(_AUSGABEN, 16, 176, 97, 28, "Höhe ha"),
    "Edit_V_Spat": _in(_AUSGABEN, 192, 176, 97, 28, "V-Spat (a,b,c)"),
    "BitBtn_Ende": Steuerelement(680, 424, 129, 25, "Schließen"),
    # The diagram, in the frame panel that fills the client area.
    "Image1": Steuerelement(312, 16, 561, 225, ""),
}

# A grid's rows: the header, then x, y and z, each 26 pixels apart (25 and
# the line between them) below the grid's 2-pixel frame.
_ZEILE = 26
_RAHMEN = 2


def zugangsname(name):
    """The name under which a screen reader finds the control."""
    return STEUERELEMENTE[name].name


def punkt(name, x, y):
    """A point given inside a control, in the window's client area."""
    s = STEUERELEMENTE[name]
    return (s.links + x, s.oben + y)


def zellenoberkante(name, zeile):
    """The top of a grid's row `zeile` (0 the header, 1 to 3 for x, y, z)
    in the client area."""
    return STEUERELEMENTE[name].oben + _RAHMEN + _ZEILE * zeile


def mitte(name, zeile=None):
    """The centre of a control in the client area; for a grid with `zeile`
    the centre of that cell."""
    s = STEUERELEMENTE[name]
    if zeile is None:
        return (s.links + s.breite // 2, s.oben + s.hoehe // 2)
    return (s.links + s.breite // 2, zellenoberkante(name, zeile) + _ZEILE // 2 - 1)


def beispiel_rechnen(hand):
    """The example as a user types it, with any pair of hands (Bedienung
    here, browser.Hand in a page): grid a's column typed over from its
    first cell (where the focus starts), the factor replaced with "2,5",
    and Enter: "Berechne !"."""
    hand.schreibe("1")
    hand.tippe("Tab")
    hand.schreibe("2")
    hand.tippe("Tab")
    hand.schreibe("3")
    hand.tippe("Tab")
    hand.ersetze("Edit_r", "2,5")
    hand.tippe("Return")


class Bedienung:
    """A person's hands on the window of a session on an X display: clicks
    on controls by name, keys and typed text through xdotool (each key
    `verzoegerung` ms apart), and what Ctrl+C puts on the clipboard, waited
    for up to `geduld` seconds."""

    def __init__(self, sitzung, fenster, verzoegerung=40, geduld=10.0):
        self.sitzung, self.fenster = sitzung, fenster
        self.verzoegerung, self.geduld = str(verzoegerung), geduld
        self.links, self.oben, _, _ = sitzung.geometrie(fenster)

    def klicke(self, name, zeile=None):
        x, y = mitte(name, zeile)
        self.sitzung.xdotool("mousemove", self.links + x, self.oben + y, "click", "1")

    def zeige_auf(self, x, y):
        """Moves the mouse to a point of the client area, without a click."""
        self.sitzung.xdotool("mousemove", self.links + x, self.oben + y)

    def tippe(self, *tasten):
        """Presses keys by their names ("Tab", "ctrl+a", "Return")."""
        self.sitzung.xdotool("key", "--delay", self.verzoegerung, *tasten)

    def schreibe(self, text):
        """Types a text character by character."""
        self.sitzung.xdotool("type", "--delay", self.verzoegerung, "--", text)

    def kopiere(self):
        """Ctrl+C with what is selected, read back from the clipboard. The
        clipboard is cleared first, so that an old text is not taken for
        the new."""
        zwischenablage_leeren(self.sitzung)
        self.tippe("ctrl+c")
        return zwischenablage(self.sitzung, self.geduld)

    def kopiere_aus(self, name, zeile=None):
        """Clicks into a control, selects its whole text and copies it."""
        self.klicke(name, zeile)
        self.tippe("ctrl+a")
        return self.kopiere()

    def ersetze(self, name, text):
        """Clicks into an edit, selects its text and types `text` over it."""
        self.klicke(name)
        self.tippe("ctrl+a")
        self.schreibe(text)

    def einfuegen(self, name, text):
        """Puts `text` on the clipboard and pastes it over an edit's text."""
        in_zwischenablage(self.sitzung, text)
        self.klicke(name)
        self.tippe("ctrl+a", "ctrl+v")

    def warte_auf_ende(self, programm, sekunden=15.0):
        warten(lambda: programm.poll() is not None, sekunden, "das Ende des Programms")
        return programm.returncode
