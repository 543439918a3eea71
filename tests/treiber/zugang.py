# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it: a D-Bus session with the
accessibility bus, the program's accessible tree, and a node's text and
actions. The same on every display system whose programs announce their
controls (X11, Wayland)."""

import os
import subprocess

from grundlagen import warten


def barrierefreiheit_starten(umgebung, prozesse):
    """A D-Bus session with the accessibility bus, as a desktop with a screen
    reader has; programs started later with `umgebung` announce their
    controls. The started processes are added to `prozesse`."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    prozesse.append(bus)
    adresse = bus.stdout.readline().strip()
    umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse
    umgebung["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = adresse
    prozesse.append(subprocess.Popen(
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=umgebung,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


def leser_melden(umgebung):
    """Tells the session's programs that a screen reader runs, as Orca and
    the desktop's settings do: the accessibility bus's IsEnabled and
    ScreenReaderEnabled. Browsers expose their pages only then."""
    # The bus's launcher, started with the session, must own its name
    # first: asked before, D-Bus would start a second one.
    def eigner():
        antwort = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
             "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
             "org.a11y.Bus"], env=umgebung, capture_output=True, text=True)
        return "true" in antwort.stdout
    warten(eigner, 30, "der Bus der Barrierefreiheit")
    for eigenschaft in ("IsEnabled", "ScreenReaderEnabled"):
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                        "--object-path", "/org/a11y/bus", "--method",
                        "org.freedesktop.DBus.Properties.Set", "org.a11y.Status",
                        eigenschaft, "<true>"], env=umgebung, check=True,
                       stdout=subprocess.DEVNULL)


def _pyatspi():
    """pyatspi, imported once the session's bus is known. A call into the
    program waits for its answer as a person would: libatspi gives up after
    0.8 s once a program has run 15 s, and an action that opens a window
    (the worked solution) answers only when the window is open, which in
    the checked build on a busy machine takes longer."""
    import pyatspi
    from gi.repository import Atspi

    Atspi.set_timeout(30000, 60000)
    return pyatspi


def _anwendung(programm):
    """The started program's (its Popen's) node on the accessibility bus, or
    None while it has not announced itself."""
    pyatspi = _pyatspi()

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == programm.pid:
            return app
    return None


def _ueber_den_baum(programm, sammeln, sekunden):
    """What `sammeln` gathers into a list from the program's node, once the
    program is on the bus."""
    def baum():
        app = _anwendung(programm)
        if app is None:
            return None
        liste = []
        sammeln(app, liste)
        return liste
    return warten(baum, sekunden, "das Programm im Baum der Barrierefreiheit")


def zugaenglicher_baum(programm, sekunden=15.0):
    """The accessible tree of the started program as a screen reader sees
    it: a list of (role, name, text) for every node."""
    return _ueber_den_baum(programm, _sammeln, sekunden)


def _sammeln(k, liste):
    try:
        inhalt = ""
        try:
            inhalt = k.queryText().getText(0, -1)
        except NotImplementedError:
            pass
        liste.append((k.getRoleName(), k.name, inhalt))
        for kind in k:
            _sammeln(kind, liste)
    except Exception:
        pass


def _erster(k, passt):
    """The first node at or below `k`, depth first, that `passt`; or None."""
    if passt(k):
        return k
    for kind in k:
        if kind is not None:
            gefunden = _erster(kind, passt)
            if gefunden is not None:
                return gefunden
    return None


def knoten(programm, rolle, name, sekunden=15.0):
    """The first accessible node of the program with that role and name."""
    def finden():
        app = _anwendung(programm)
        return None if app is None else _erster(
            app, lambda k: k.getRoleName() == rolle and k.name == name)
    return warten(finden, sekunden, f"»{name}« ({rolle}) im Baum der Barrierefreiheit")


def fokussiert(k):
    """The node at or below `k` that has the focus, or None."""
    import pyatspi

    return _erster(k, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))


def rechtecke(programm, links, oben):
    """Every accessible node of the program as (role, name, rectangle), the
    rectangle (left, top, width, height) measured from (links, oben) on the
    screen: from the window's client area when that is its corner."""
    import pyatspi

    def sammeln(k, liste):
        try:
            e = k.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            liste.append((k.getRoleName(), k.name, (e.x - links, e.y - oben, e.width, e.height)))
        except NotImplementedError:
            pass
        for kind in k:
            if kind is not None:
                sammeln(kind, liste)

    return _ueber_den_baum(programm, sammeln, 15)


def text(k):
    """The text a node shows."""
    return k.queryText().getText(0, -1)


def druecken(k):
    """Presses the node as a screen reader's user does."""
    aktion = k.queryAction()
    for i in range(aktion.nActions):
        if aktion.getName(i) == "Press":
            aktion.doAction(i)
            return
    raise AssertionError(f"»{k.name}« hat keine Aktion Press")


def offene_box(programm):
    """The program's message boxes that are open now."""
    return [n for n in zugaenglicher_baum(programm) if n[0] == "alert"]


def _nachkommen(pid):
    """The process `pid` and every process started under it."""
    eltern = {}
    for eintrag in os.listdir("/proc"):
        if eintrag.isdigit():
            try:
                with open(f"/proc/{eintrag}/stat") as f:
                    eltern[int(eintrag)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    alle = {pid}
    while True:
        mehr = {p for p, e in eltern.items() if e in alle} - alle
        if not mehr:
            return alle
        alle |= mehr


def seite_im_baum(browser_pid, titel, sekunden=15.0):
    """The page titled `titel` in the accessibility tree of the browser (a
    process started as `browser_pid` or under it: a WebDriver's browser):
    each node below the document as (role, name, showing, rectangle on the
    screen), and the document's own rectangle."""
    pyatspi = _pyatspi()

    def sammeln(k, liste):
        for kind in k:
            if kind is None:
                continue
            try:
                e = kind.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                rechteck = (e.x, e.y, e.width, e.height)
            except NotImplementedError:
                rechteck = None
            liste.append((kind.getRoleName(), kind.name,
                          kind.getState().contains(pyatspi.STATE_SHOWING), rechteck))
            sammeln(kind, liste)

    def finden():
        prozesse = _nachkommen(browser_pid)
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() not in prozesse:
                continue
            dokument = _erster(app, lambda k: k.getRoleName() == "document web" and
                               k.name == titel)
            if dokument is not None:
                e = dokument.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                liste = []
                sammeln(dokument, liste)
                return (e.x, e.y), liste
        return None
    return warten(finden, sekunden, f"die Seite »{titel}« im Baum der Barrierefreiheit")
