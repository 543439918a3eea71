# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's page in headless Chromium, driven through the DevTools
protocol as a person uses it: key presses and typed text, mouse clicks and
touch taps at the controls' places (fenster.STEUERELEMENTE), the clipboard
read back with its permission granted, screenshots of the window. The site
is served from a folder by a small web server on 127.0.0.1, which records
every request and can be stopped and started again (offline)."""

import base64
import gzip
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

from bild import png_lesen
from fenster import mitte, zugangsname
from grundlagen import Zeitueberschreitung, warten

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"


class Webserver:
    """Serves `ordner` on 127.0.0.1 at a port of its own, .wasm as
    application/wasm; `anfragen` lists every path asked for. With `komprimiert`,
    every file goes compressed to a browser that accepts it, as a static
    host sends it."""

    def __init__(self, ordner, komprimiert=False):
        self.ordner, self.anfragen, self.port, self._server = ordner, [], 0, None
        self.komprimiert = komprimiert

    def starten(self):
        ordner, anfragen, komprimieren = self.ordner, self.anfragen, self.komprimiert
        gepackt = {}

        class Bearbeiter(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript",
                              ".webmanifest": "application/manifest+json"}

            def __init__(self, *a, **k):
                super().__init__(*a, directory=ordner, **k)

            def log_message(self, *a):
                pass

            def do_GET(self):
                anfragen.append(self.path)
                pfad = self.translate_path(self.path)
                if os.path.isdir(pfad):
                    pfad = os.path.join(pfad, "index.html")
                if (not komprimieren or "gzip" not in self.headers.get("Accept-Encoding", "")
                        or not os.path.isfile(pfad)):
                    super().do_GET()
                    return
                if pfad not in gepackt:
                    with open(pfad, "rb") as f:
                        gepackt[pfad] = gzip.compress(f.read(), 9, mtime=0)
                daten = gepackt[pfad]
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(pfad))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(daten)))
                self.end_headers()
                try:
                    self.wfile.write(daten)
                except ConnectionError:
                    pass  # the browser went away (the page was left)

        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), Bearbeiter)
        self.port = self._server.server_address[1]
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        return self

    def anhalten(self):
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._server = None

    @property
    def adresse(self):
        return f"http://127.0.0.1:{self.port}/"


# Keys by the names the X drivers use: (key, code, Windows key code, text).
_TASTEN = {
    "Tab": ("Tab", "Tab", 9, ""), "Return": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, ""), "BackSpace": ("Backspace", "Backspace", 8, ""),
    "Delete": ("Delete", "Delete", 46, ""), "space": (" ", "Space", 32, " "),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""), "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""), "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Home": ("Home", "Home", 36, ""), "End": ("End", "End", 35, ""),
}
_MODIFIKATOREN = {"alt": 1, "ctrl": 2, "shift": 8}
_BEFEHLE = {"ctrl+c": "copy", "ctrl+x": "cut", "ctrl+v": "paste"}


def _taste(name):
    if name in _TASTEN:
        return _TASTEN[name]
    if len(name) == 1:
        if name.isalpha():
            return (name, "Key" + name.upper(), ord(name.upper()), name)
        if name.isdigit():
            return (name, "Digit" + name, ord(name), name)
        return (name, "", 0, name)
    raise ValueError(f"unbekannte Taste {name!r}")


class Chromium:
    """Headless Chromium with one page, its DevTools connection, and what
    its console said."""

    def __init__(self, sprache="de-DE", breite=1280, hoehe=900, mobil=False, barrierefrei=False,
                 anzeige=None, profil=None):
        self.sprache, self.breite, self.hoehe, self.mobil = sprache, breite, hoehe, mobil
        # A profile of the caller's, kept after the browser: a second start
        # with it is a repeat visit (its caches, its service workers).
        self.eigenes_profil = profil
        self.barrierefrei = barrierefrei
        # On a display of its own (an XSitzung), a window as a pupil's: what
        # a screen reader on that display's session reads.
        self.anzeige = anzeige
        self.konsole, self.anfragen, self._nummer = [], [], 0

    def __enter__(self):
        self._profil = self.eigenes_profil or tempfile.mkdtemp(prefix="vektor-chromium-")
        argumente = [
            CHROMIUM, "--headless=new", "--remote-debugging-port=0",
            f"--user-data-dir={self._profil}", f"--accept-lang={self.sprache}",
            f"--window-size={self.breite},{self.hoehe}", "--enable-unsafe-swiftshader",
            "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-default-apps",
            "--disable-extensions", "--metrics-recording-only", "--disable-domain-reliability",
            "--disable-client-side-phishing-detection", "--password-store=basic",
            "--hide-scrollbars", "--force-color-profile=srgb", "about:blank"]
        # The tree a screen reader reads, built as for one.
        if self.barrierefrei:
            argumente.insert(1, "--force-renderer-accessibility")
        if self.anzeige:
            # A window as a pupil's, without the offer to translate the page
            # into the window's own language.
            argumente.remove("--headless=new")
            argumente[1:1] = ["--disable-features=Translate"]
        # The sandbox cannot start as root.
        if os.geteuid() == 0:
            argumente.insert(1, "--no-sandbox")
        datei = os.path.join(self._profil, "DevToolsActivePort")
        if os.path.exists(datei):
            os.remove(datei)  # the port of the profile's last browser
        self.prozess = subprocess.Popen(argumente, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL,
                                        env=self.anzeige.umgebung if self.anzeige else None)

        def anschluss():
            if not os.path.exists(datei):
                return None
            with open(datei) as f:
                teile = f.read().split()
            return teile[:2] if len(teile) >= 2 else None
        warten(anschluss, 30, "den DevTools-Anschluss von Chromium")
        port, pfad = anschluss()
        self._ws = websocket.create_connection(f"ws://127.0.0.1:{port}{pfad}", timeout=60,
                                               suppress_origin=True)
        self._ereignisse = []
        ziel = self.befehl("Target.createTarget", url="about:blank")["targetId"]
        self._sitzung = self.befehl("Target.attachToTarget", targetId=ziel,
                                    flatten=True)["sessionId"]
        for bereich in ("Page", "Runtime", "Network", "Log"):
            self.seite(bereich + ".enable")
        self.seite("Emulation.setFocusEmulationEnabled", enabled=True)
        if self.mobil:
            self.seite("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        return self

    def __exit__(self, *fehler):
        try:
            self._ws.close()
        finally:
            self.prozess.terminate()
            try:
                self.prozess.wait(10)
            except subprocess.TimeoutExpired:
                self.prozess.kill()
            if not self.eigenes_profil:
                shutil.rmtree(self._profil, ignore_errors=True)

    # -- the protocol
    def _senden(self, methode, sitzung, parameter):
        self._nummer += 1
        nachricht = {"id": self._nummer, "method": methode, "params": parameter}
        if sitzung:
            nachricht["sessionId"] = sitzung
        self._ws.send(json.dumps(nachricht))
        nummer = self._nummer
        while True:
            antwort = json.loads(self._ws.recv())
            if antwort.get("id") == nummer:
                if "error" in antwort:
                    raise RuntimeError(f"{methode}: {antwort['error']}")
                return antwort.get("result", {})
            self._ereignis(antwort)

    def _ereignis(self, e):
        methode, p = e.get("method"), e.get("params", {})
        if methode == "Runtime.consoleAPICalled":
            self.konsole.append(" ".join(str(a.get("value", a.get("description", "")))
                                         for a in p.get("args", [])))
        elif methode == "Log.entryAdded":
            self.konsole.append(p["entry"].get("text", ""))
        elif methode == "Runtime.exceptionThrown":
            einzelheiten = p.get("exceptionDetails", {})
            beschreibung = einzelheiten.get("exception", {}).get("description", "")
            self.konsole.append("Ausnahme: " + beschreibung[:2000] + " " +
                                json.dumps(einzelheiten)[:400])
        elif methode == "Network.requestWillBeSent":
            self.anfragen.append(p["request"]["url"])

    def befehl(self, methode, **parameter):
        """A command to the browser."""
        return self._senden(methode, None, parameter)

    def seite(self, methode, **parameter):
        """A command to the page."""
        return self._senden(methode, self._sitzung, parameter)

    def ausfuehren(self, ausdruck, geste=False):
        """The value of a JavaScript expression in the page (a promise's
        result, awaited)."""
        r = self.seite("Runtime.evaluate", expression=ausdruck, returnByValue=True,
                       awaitPromise=True, userGesture=geste)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{ausdruck}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def pumpen(self):
        """Takes in the events that have arrived."""
        self.ausfuehren("0")

    # -- the page
    def oeffnen(self, adresse):
        self.seite("Page.navigate", url=adresse)

    def neu_laden(self):
        self.seite("Page.reload", ignoreCache=False)

    def warte_auf_fenster(self, sekunden=60.0):
        """Waits until the program has shown its window in the page; its
        rectangle in CSS pixels."""
        def bereit():
            try:
                return self.ausfuehren("!!document.body && document.body.dataset.bereit === 'ja'")
            except RuntimeError:
                return False  # the page is still being replaced
        warten(bereit, sekunden, "das Fenster des Programms in der Seite")
        r = self.ausfuehren("(() => { const r = document.getElementById('fenster')"
                            ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        self.links, self.oben = r[0], r[1]
        return r

    # -- the accessibility tree, as a screen reader meets the page
    def zugangsbaum(self):
        """Every node of the tree that is not ignored: role, name, value,
        description, focused, modal, and its DOM node."""
        self.seite("Accessibility.enable")
        knoten = []
        for k in self.seite("Accessibility.getFullAXTree")["nodes"]:
            if k.get("ignored"):
                continue
            merkmale = {m["name"]: m["value"].get("value") for m in k.get("properties", [])}
            knoten.append({
                "rolle": k.get("role", {}).get("value"), "name": k.get("name", {}).get("value"),
                "wert": k.get("value", {}).get("value", ""),
                "beschreibung": k.get("description", {}).get("value"),
                "fokussiert": bool(merkmale.get("focused")), "modal": bool(merkmale.get("modal")),
                "dom": k.get("backendDOMNodeId")})
        return knoten

    def _zugangsknoten(self, rolle, name):
        treffer = [k for k in self.zugangsbaum() if k["rolle"] == rolle and k["name"] == name]
        if len(treffer) != 1:
            raise AssertionError(f"{len(treffer)} Knoten {rolle} {name!r} im Baum")
        return treffer[0]

    def zugangswert(self, rolle, name):
        return self._zugangsknoten(rolle, name)["wert"]

    def zugangswerte(self, rolle, name):
        """The values of every such node: none while the tree is being
        rebuilt (the box just closed), to be waited for."""
        return [k["wert"] for k in self.zugangsbaum() if k["rolle"] == rolle and k["name"] == name]

    def zugang_fokussieren(self, rolle, name):
        """A screen reader's move of the focus to the node."""
        self.seite("DOM.focus", backendNodeId=self._zugangsknoten(rolle, name)["dom"])

    def zugang_druecken(self, rolle, name):
        """A screen reader's activation of the node: what Chromium's
        default action does to a button, a click on its element."""
        dom = self._zugangsknoten(rolle, name)["dom"]
        objekt = self.seite("DOM.resolveNode", backendNodeId=dom)["object"]["objectId"]
        self.seite("Runtime.callFunctionOn", objectId=objekt,
                   functionDeclaration="function () { this.click(); }")

    # -- a person's input, at points in CSS pixels of the page
    def klick(self, x, y):
        for art in ("mousePressed", "mouseReleased"):
            self.seite("Input.dispatchMouseEvent", type=art, x=x, y=y, button="left",
                       clickCount=1)

    def tipp(self, x, y):
        self.seite("Input.dispatchTouchEvent", type="touchStart",
                   touchPoints=[{"x": x, "y": y, "id": 1}])
        self.seite("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def halten(self, x, y, sekunden):
        """A finger held on a point of the page, then lifted."""
        self.seite("Input.dispatchTouchEvent", type="touchStart",
                   touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(sekunden)
        self.seite("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def taste(self, kombination):
        """One key with its modifiers ("Tab", "ctrl+a", "Return", "alt+s")."""
        teile = kombination.split("+") if len(kombination) > 1 else [kombination]
        modifikatoren = sum(_MODIFIKATOREN[m] for m in teile[:-1])
        key, code, vk, text = _taste(teile[-1])
        if modifikatoren & ~_MODIFIKATOREN["shift"]:
            text = ""
        unten = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                 "windowsVirtualKeyCode": vk, "modifiers": modifikatoren}
        if text:
            unten["text"] = text
        # What the browser's own keyboard handling does with these: the
        # copy, cut and paste commands, whose events the page receives.
        befehl = _BEFEHLE.get(kombination)
        if befehl:
            unten["commands"] = [befehl]
        self.seite("Input.dispatchKeyEvent", **unten)
        self.seite("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                   windowsVirtualKeyCode=vk, modifiers=modifikatoren)

    def eingabe_festlegen(self, text):
        """What an on-screen keyboard or a dictation commits through the
        input method: text into the focused element, with no key event."""
        self.seite("Input.insertText", text=text)

    def zusammensetzen(self, text):
        """An input method's composition, one more character each step,
        then committed."""
        for i in range(1, len(text) + 1):
            self.seite("Input.imeSetComposition", text=text[:i], selectionStart=i,
                       selectionEnd=i)
        self.seite("Input.insertText", text=text)

    def zwischenablage_erlauben(self, adresse):
        self.befehl("Browser.grantPermissions", origin=adresse.rstrip("/"),
                    permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def aufnahme(self, links, oben, breite, hoehe):
        """The page's pixels in a rectangle of CSS pixels, as a Bild."""
        r = self.seite("Page.captureScreenshot", format="png", clip={
            "x": links, "y": oben, "width": breite, "height": hoehe, "scale": 1})
        datei = tempfile.NamedTemporaryFile(suffix=".png", delete=False)
        try:
            datei.write(base64.b64decode(r["data"]))
            datei.close()
            return png_lesen(datei.name)
        finally:
            os.unlink(datei.name)


class Hand:
    """A person's hands on the window in the page: the same calls as
    fenster.Bedienung on an X display."""

    def __init__(self, browser, geduld=10.0):
        self.b, self.geduld = browser, geduld

    def _punkt(self, name, zeile=None):
        x, y = mitte(name, zeile)
        return self.b.links + x, self.b.oben + y

    def klicke(self, name, zeile=None):
        self.b.klick(*self._punkt(name, zeile))

    def klicke_bei(self, x, y):
        """A click at a point of the window."""
        self.b.klick(self.b.links + x, self.b.oben + y)

    def tippe_an(self, name, zeile=None):
        """A tap of a finger on a touch screen."""
        self.b.tipp(*self._punkt(name, zeile))

    def tippe_an_bei(self, x, y):
        self.b.tipp(self.b.links + x, self.b.oben + y)

    def gib_ein(self, text):
        """Text committed by an on-screen keyboard's input method."""
        self.b.eingabe_festlegen(text)

    def setze_zusammen(self, text):
        """Text composed by an input method, then committed."""
        self.b.zusammensetzen(text)

    def tippe(self, *tasten):
        """Presses keys by their names ("Tab", "ctrl+a", "Return", "alt+s")."""
        for kombination in tasten:
            self.b.taste(kombination)

    def schreibe(self, text):
        """Types a text character by character, as key presses."""
        for zeichen in text:
            self.tippe(zeichen if zeichen != " " else "space")

    # What the clipboard holds before Ctrl+C: no text of the program's. (A
    # NUL character would not do: Firefox drops it on the way through the
    # X clipboard, and the mark read back differed from the one written.)
    LEER = "[nichts kopiert]"

    def kopiere(self, geduld=None):
        """Ctrl+C, read back from the browser's clipboard (cleared first),
        waited for up to `geduld` seconds. A read the browser refuses for
        the moment (Firefox, while its window has not yet the focus back)
        is tried again."""
        self.b.ausfuehren(f"navigator.clipboard.writeText({self.LEER!r})", geste=True)
        self.tippe("ctrl+c")
        text = [None]

        def da():
            try:
                text[0] = self.b.ausfuehren("navigator.clipboard.readText()", geste=True)
            except RuntimeError as fehler:
                if "NotAllowedError" not in str(fehler):
                    raise
                return False
            return text[0] != self.LEER
        warten(da, geduld or self.geduld, "den kopierten Text in der Zwischenablage")
        return text[0]

    def _fokus_abwarten(self, name):
        """Waits, as a person waits for the caret, until the page's focus has
        followed the window's to the control: the browser hands keys to the
        focused element at once, while Qt takes a click in its next turn,
        which on a busy machine may come after the keys. Goes on after
        `geduld` seconds either way; what follows then says what is wrong."""
        bedeutung = json.dumps(zugangsname(name))
        try:
            warten(lambda: self.b.ausfuehren(
                "(() => { const e = document.activeElement;"
                " const g = e && e.closest ? e.closest('[role=grid]') : null;"
                f" return (e && e.getAttribute && e.getAttribute('aria-label')) === {bedeutung}"
                f" || (!!g && g.getAttribute('aria-label') === {bedeutung}); }})()"),
                self.geduld, f"den Fokus auf {name}")
        except Zeitueberschreitung:
            pass

    def kopiere_aus(self, name, zeile=None, geduld=None):
        self.klicke(name, zeile)
        self._fokus_abwarten(name)
        self.tippe("ctrl+a")
        return self.kopiere(geduld)

    def ersetze(self, name, text):
        self.klicke(name)
        self._fokus_abwarten(name)
        self.tippe("ctrl+a")
        self.schreibe(text)
