# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in the two other engines pupils meet, driven through the W3C's
WebDriver as a person uses it, with the same calls as browser.Chromium:

- Firefox ESR through WebDriver BiDi (its own, over a websocket), its
  console and the page's requests as BiDi events;
- WebKitGTK (the engine of every iPad browser) through WebKitWebDriver and
  its MiniBrowser (classic WebDriver over HTTP); its console is gathered in
  the page, its requests from the page's resource timing.

Both need an X display (browser.XSitzung's Xvfb): Firefox has no WebGL
without one, WebKitGTK has no headless mode. The browser's language comes
from Firefox's preferences and from WebKitGTK's locale (generated here: a
Debian without de_DE in its locales leaves the engine at en-US).
There is no WebDriver command for an input method: an on-screen keyboard's
commit is the browser's own insertText editing command on the focused
element (execCommand), which raises the same beforeinput and input events
with no key event."""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import urllib.request

import websocket

from bild import png_lesen
from grundlagen import Zeitueberschreitung, gebiet_uebersetzen, prozesse_beenden, warten

FIREFOX = shutil.which("firefox-esr") or shutil.which("firefox") or "/usr/bin/firefox-esr"
WEBKIT_TREIBER = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"


def minibrowser():
    """The MiniBrowser of WebKitGTK (libwebkit2gtk-4.1-0), or None."""
    for pfad in ("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                 "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser"):
        if os.path.exists(pfad):
            return pfad
    try:
        ausgabe = subprocess.run(["dpkg", "-L", "libwebkit2gtk-4.1-0"], capture_output=True,
                                 text=True).stdout
    except OSError:
        return None
    return next((z for z in ausgabe.split() if z.endswith("/MiniBrowser")), None)


def _freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# Keys by the names the X drivers use, as WebDriver's key values.
_TASTEN = {
    "Tab": "\uE004", "Return": "\uE007", "Escape": "\uE00C", "BackSpace": "\uE003",
    "Delete": "\uE017", "space": " ", "Left": "\uE012", "Up": "\uE013", "Right": "\uE014",
    "Down": "\uE015", "Home": "\uE011", "End": "\uE010",
}
_MODIFIKATOREN = {"shift": "\uE008", "ctrl": "\uE009", "alt": "\uE00A"}


def _tastenaktionen(kombination):
    teile = kombination.split("+") if len(kombination) > 1 else [kombination]
    taste = _TASTEN.get(teile[-1], teile[-1])
    if len(taste) != 1:
        raise ValueError(f"unbekannte Taste {kombination!r}")
    mods = [_MODIFIKATOREN[m] for m in teile[:-1]]
    aktionen = [{"type": "keyDown", "value": m} for m in mods]
    aktionen += [{"type": "keyDown", "value": taste}, {"type": "keyUp", "value": taste}]
    aktionen += [{"type": "keyUp", "value": m} for m in reversed(mods)]
    return [{"type": "key", "id": "tastatur", "actions": aktionen}]


def _zeiger(art, x, y, halten=0.0):
    """A press and release at a point; held for `halten` seconds between."""
    pause = [{"type": "pause", "duration": int(halten * 1000)}] if halten else []
    return [{"type": "pointer", "id": art, "parameters": {"pointerType": art}, "actions": [
        {"type": "pointerMove", "x": int(round(x)), "y": int(round(y))},
        {"type": "pointerDown", "button": 0}, *pause, {"type": "pointerUp", "button": 0}]}]


# Collects what the page's console says and what it throws, from its start
# (WebKitGTK's WebDriver has no console of its own).
_KONSOLE_SAMMELN = """
(() => {
  if (window.__konsole) return;
  window.__konsole = [];
  for (const art of ["log", "warn", "error"]) {
    const alt = console[art].bind(console);
    console[art] = (...a) => { window.__konsole.push(a.map(String).join(" ")); alt(...a); };
  }
  addEventListener("error", (e) => window.__konsole.push("Ausnahme: " + e.message +
    (e.error && e.error.stack ? "\\n" + e.error.stack : "")));
  addEventListener("unhandledrejection", (e) => window.__konsole.push("Ausnahme (Promise): " + e.reason));
  document.addEventListener("securitypolicyviolation",
    (e) => window.__konsole.push("Content Security Policy: " + e.violatedDirective));
})()
"""


class _W3CBrowser:
    """What both engines share: the page, the window in it, a person's
    input as WebDriver actions, screenshots."""

    name = ""

    def __init__(self, sitzung, sprache="de-DE", breite=1280, hoehe=900):
        self.x, self.sprache, self.breite, self.hoehe = sitzung, sprache, breite, hoehe
        self.konsole, self.anfragen = [], []
        self.links = self.oben = 0
        self._profil = tempfile.mkdtemp(prefix=f"vektor-{self.name.lower()}-")

    def _beenden(self):
        prozesse_beenden([self.prozess])
        shutil.rmtree(self._profil, ignore_errors=True)

    # -- the page
    def warte_auf_fenster(self, sekunden=90.0):
        # Ready and its place read in one script: between two, a page being
        # reloaded may answer neither.
        def bereit():
            try:
                return self.ausfuehren(
                    "(() => { if (!document.body || document.body.dataset.bereit !== 'ja')"
                    " return null; const r = document.getElementById('fenster')"
                    ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
            except RuntimeError:
                return None
        try:
            r = warten(bereit, sekunden, f"das Fenster des Programms in der Seite ({self.name})")
        except Zeitueberschreitung as z:
            # What the page shows and said instead, so that a run that
            # timed out tells why.
            try:
                stand = self.ausfuehren(
                    "[document.readyState, (document.body && document.body.innerText || '')"
                    ".slice(0, 400), ...(window.__konsole || []).slice(-8)]")
            except RuntimeError as f:
                stand = [str(f)]
            raise Zeitueberschreitung(f"{z}; die Seite: {stand}") from None
        self.links, self.oben = r[0], r[1]
        return r

    def zwischenablage_erlauben(self, adresse):
        pass

    def pumpen(self):
        self.ausfuehren("0")

    # -- a person's input
    def klick(self, x, y):
        self.aktionen(_zeiger("mouse", x, y))

    def tipp(self, x, y):
        self.aktionen(_zeiger("touch", x, y))

    def halten(self, x, y, sekunden):
        """A finger held on a point of the page, then lifted."""
        self.aktionen(_zeiger("touch", x, y, sekunden))

    def taste(self, kombination):
        self.aktionen(_tastenaktionen(kombination))

    def eingabe_festlegen(self, text):
        self.ausfuehren(f"document.execCommand('insertText', false, {json.dumps(text)})")

    def zusammensetzen(self, text):
        self.eingabe_festlegen(text)

    def aufnahme(self, links, oben, breite, hoehe):
        """The page's pixels in a rectangle of CSS pixels, as a Bild."""
        datei = tempfile.NamedTemporaryFile(suffix=".png", delete=False)
        try:
            datei.write(self._bildschirmfoto(links, oben, breite, hoehe))
            datei.close()
            return png_lesen(datei.name)
        finally:
            os.unlink(datei.name)


class Firefox(_W3CBrowser):
    """Firefox ESR on an X display, through WebDriver BiDi."""

    name = "Firefox"

    def __enter__(self):
        with open(os.path.join(self._profil, "user.js"), "w") as f:
            for schluessel, wert in (
                    ("intl.accept_languages", self.sprache),
                    ("browser.shell.checkDefaultBrowser", False),
                    ("datareporting.policy.dataSubmissionEnabled", False),
                    ("toolkit.telemetry.reportingpolicy.firstRun", False),
                    ("browser.aboutwelcome.enabled", False),
                    # navigator.clipboard without the paste prompt, as for tests
                    ("dom.events.testing.asyncClipboard", True),
                    ("dom.events.asyncClipboard.readText", True),
                    ("services.settings.server", "http://127.0.0.1:9/"),
                    ("network.connectivity-service.enabled", False),
                    ("network.captive-portal-service.enabled", False)):
                f.write(f"user_pref({json.dumps(schluessel)}, {json.dumps(wert)});\n")
        port = _freier_port()
        umgebung = dict(self.x.umgebung, MOZ_CRASHREPORTER_DISABLE="1")
        self.prozess = subprocess.Popen(
            [FIREFOX, "--remote-debugging-port", str(port), "--profile", self._profil,
             "--no-remote", "--new-instance", f"--width={self.breite}", f"--height={self.hoehe}",
             "about:blank"], env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def verbunden():
            try:
                return websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=60,
                                                   suppress_origin=True)
            except OSError:
                return None
        self._ws = warten(verbunden, 60, "WebDriver BiDi von Firefox")
        self._nummer = 0
        self.befehl("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
        self.kontext = self.befehl("browsingContext.getTree")["contexts"][0]["context"]
        self.befehl("session.subscribe", events=["log.entryAdded", "network.beforeRequestSent"])
        self.befehl("browsingContext.setViewport", context=self.kontext,
                    viewport={"width": self.breite, "height": self.hoehe})
        return self

    def __exit__(self, *fehler):
        try:
            self.befehl("session.end")
            self._ws.close()
        except Exception:
            pass
        self._beenden()

    def befehl(self, methode, **parameter):
        self._nummer += 1
        nummer = self._nummer
        self._ws.send(json.dumps({"id": nummer, "method": methode, "params": parameter}))
        while True:
            antwort = json.loads(self._ws.recv())
            if antwort.get("type") == "event":
                self._ereignis(antwort)
                continue
            if antwort.get("id") == nummer:
                if antwort.get("type") == "error":
                    raise RuntimeError(f"{methode}: {antwort.get('error')}: {antwort.get('message')}")
                return antwort.get("result", {})

    def _ereignis(self, e):
        p = e.get("params", {})
        if e["method"] == "log.entryAdded":
            text = p.get("text") or ""
            if p.get("type") == "javascript":
                text = "Ausnahme: " + text
            self.konsole.append(text)
        elif e["method"] == "network.beforeRequestSent":
            self.anfragen.append(p["request"]["url"])

    @staticmethod
    def _wert(w):
        art = w.get("type")
        if art in ("string", "number", "boolean"):
            return w.get("value")
        if art in ("null", "undefined"):
            return None
        if art == "array":
            return [Firefox._wert(x) for x in w.get("value", [])]
        if art == "object":
            return {Firefox._wert(k) if isinstance(k, dict) else k: Firefox._wert(v)
                    for k, v in w.get("value", [])}
        return w.get("value")

    def ausfuehren(self, ausdruck, geste=False):
        r = self.befehl("script.evaluate", expression=ausdruck, awaitPromise=True,
                        target={"context": self.kontext}, userActivation=geste)
        if r.get("type") == "exception":
            raise RuntimeError(f"{ausdruck}: {r.get('exceptionDetails', {}).get('text')}")
        return self._wert(r["result"])

    def oeffnen(self, adresse):
        self.befehl("browsingContext.navigate", context=self.kontext, url=adresse,
                    wait="complete")

    def neu_laden(self):
        self.befehl("browsingContext.reload", context=self.kontext, wait="complete")

    def aktionen(self, liste):
        self.befehl("input.performActions", context=self.kontext, actions=liste)
        self.befehl("input.releaseActions", context=self.kontext)

    def _bildschirmfoto(self, links, oben, breite, hoehe):
        r = self.befehl("browsingContext.captureScreenshot", context=self.kontext,
                        clip={"type": "box", "x": links, "y": oben, "width": breite,
                              "height": hoehe})
        return base64.b64decode(r["data"])


class WebKit(_W3CBrowser):
    """WebKitGTK's MiniBrowser on an X display, through WebKitWebDriver."""

    name = "WebKit"

    def __enter__(self):
        sprache = self.sprache.replace("-", "_")
        gebiete = gebiet_uebersetzen(self._profil, sprache)
        # The whole locale, every category: a Python started without one
        # sets LC_CTYPE=C.UTF-8 for its children (PEP 538), and with it the
        # engine's language stays "C".
        umgebung = {n: w for n, w in self.x.umgebung.items() if not n.startswith("LC_")}
        umgebung.update(LOCPATH=gebiete, LANG=sprache + ".UTF-8", LANGUAGE=sprache,
                        LC_ALL=sprache + ".UTF-8")
        port = _freier_port()
        self.prozess = subprocess.Popen([WEBKIT_TREIBER, f"--port={port}"], env=umgebung,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._adresse = f"http://127.0.0.1:{port}"

        def bereit():
            try:
                return self._http("GET", "/status").get("ready")
            except OSError:
                return False
        warten(bereit, 30, "WebKitWebDriver")
        antwort = self._http("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": minibrowser(), "args": ["--automation"]}}}})
        self._sitzung = antwort["sessionId"]
        self._http("POST", self._pfad("window/rect"),
                   {"width": self.breite, "height": self.hoehe + 80})
        return self

    def __exit__(self, *fehler):
        try:
            self._http("DELETE", self._pfad(""))
        except Exception:
            pass
        self._beenden()

    def _pfad(self, rest):
        return f"/session/{self._sitzung}/{rest}".rstrip("/")

    def _http(self, methode, pfad, daten=None):
        anfrage = urllib.request.Request(
            self._adresse + pfad, method=methode,
            data=json.dumps(daten).encode() if daten is not None else None,
            headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(anfrage, timeout=120) as a:
                inhalt = json.loads(a.read() or b"{}")
        except urllib.error.HTTPError as fehler:
            inhalt = json.loads(fehler.read() or b"{}")
            raise RuntimeError(f"{methode} {pfad}: {inhalt.get('value')}") from None
        return inhalt.get("value", inhalt)

    def ausfuehren(self, ausdruck, geste=False):
        skript = ("const fertig = arguments[arguments.length - 1];"
                  f"Promise.resolve().then(() => ({ausdruck}))"
                  ".then((w) => fertig({wert: w === undefined ? null : w}),"
                  " (f) => fertig({fehler: String(f)}));")
        r = self._http("POST", self._pfad("execute/async"), {"script": skript, "args": []})
        if r and "fehler" in r:
            raise RuntimeError(f"{ausdruck}: {r['fehler']}")
        return r.get("wert") if r else None

    def pumpen(self):
        self.konsole[:] = self.ausfuehren("window.__konsole || []")
        eintraege = self.ausfuehren(
            "performance.getEntriesByType('resource').map((e) => e.name)") or []
        self.anfragen[:] = [self.ausfuehren("location.href")] + eintraege

    def oeffnen(self, adresse):
        self._http("POST", self._pfad("url"), {"url": adresse})
        self.ausfuehren(_KONSOLE_SAMMELN)

    def neu_laden(self):
        self._http("POST", self._pfad("refresh"), {})
        self.ausfuehren(_KONSOLE_SAMMELN)

    def aktionen(self, liste):
        self._http("POST", self._pfad("actions"), {"actions": liste})
        self._http("DELETE", self._pfad("actions"))

    def aufnahme(self, links, oben, breite, hoehe):
        # WebDriver's screenshot is the whole viewport's.
        datei = tempfile.NamedTemporaryFile(suffix=".png", delete=False)
        try:
            datei.write(base64.b64decode(self._http("GET", self._pfad("screenshot"))))
            datei.close()
            return png_lesen(datei.name).ausschnitt(links, oben, breite, hoehe)
        finally:
            os.unlink(datei.name)


