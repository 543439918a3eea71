// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the program into the page: the WebAssembly file with its progress,
// then the runtime, which puts Qt's screen into #fenster. The program tells
// the page the window's size and its end through vektorSeite. After the
// first visit a service worker serves every file, with or without network.
"use strict";

(() => {
  const laden = document.getElementById("laden");
  const ladetext = document.getElementById("ladetext");
  const fortschritt = document.getElementById("fortschritt");
  const fenster = document.getElementById("fenster");
  const ende = document.getElementById("ende");
  const wasmBytes = Number(document.body.dataset.wasmBytes) || 0;
  let modul = null;

  function fehler(text) {
    ladetext.textContent = text;
    fortschritt.hidden = true;
    laden.hidden = false;
    fenster.hidden = true;
  }

  // The size the window asked for, until Qt's screen has taken it.
  let groesse = null;
  function screenAnpassen() {
    if (modul && groesse)
      modul.qtResizeContainerElement(fenster);
  }

  function leinwandFokussieren() {
    const leinwand = fenster.querySelector("canvas");
    if (leinwand && document.activeElement !== leinwand)
      leinwand.focus({ preventScroll: true });
  }
  // Qt keeps a click from moving the focus: a click or tap into the window
  // gives the canvas the keys back (after a click on the page around it).
  fenster.addEventListener("pointerdown", leinwandFokussieren, true);

  globalThis.vektorSeite = {
    // The window's size in CSS pixels: Qt's screen takes it (a window of
    // the browser's Qt fills its screen), and a narrower viewport (a
    // phone) shows the whole page scaled down. The window's filling the
    // screen reports the screen's size back: that is no new size.
    fenster(breite, hoehe) {
      if (fenster.offsetWidth === breite && fenster.offsetHeight === hoehe)
        return;
      if (groesse && !fenster.classList.contains("wartend"))
        return;
      groesse = [breite, hoehe];
      fenster.style.width = breite + "px";
      fenster.style.height = hoehe + "px";
      fenster.classList.remove("wartend");
      laden.hidden = true;
      const viewport = document.querySelector('meta[name="viewport"]');
      if (viewport)
        viewport.content = "width=" + (breite + 16);
      // Not inside the program's own call: once it has returned. Qt's
      // canvas takes the keys where it has the focus; it could not take it
      // while it was hidden.
      setTimeout(() => {
        screenAnpassen();
        leinwandFokussieren();
      }, 0);
      document.body.dataset.bereit = "ja";
      // Qt draws the window in the next frame; the one after it has it on
      // the screen. The benchmark reads this mark.
      requestAnimationFrame(() => requestAnimationFrame(() => performance.mark("fenster-gezeichnet")));
    },
    // A tab cannot close itself: the page says that the program has ended.
    beendet() {
      fenster.hidden = true;
      laden.hidden = true;
      ende.hidden = false;
      document.title = "Vektorberechnungen (beendet)";
      document.getElementById("neustart").focus();
    },
  };

  function zeigeFortschritt(geladen) {
    const prozent = wasmBytes ? Math.min(100, Math.floor((100 * geladen) / wasmBytes)) : 0;
    fortschritt.value = prozent;
    ladetext.textContent = "Vektorberechnungen wird geladen … " + prozent + " %";
  }

  async function holeWasm(adresse) {
    const antwort = await fetch(adresse);
    if (!antwort.ok)
      throw new Error(adresse + ": " + antwort.status + " " + antwort.statusText);
    if (!antwort.body)
      return new Uint8Array(await antwort.arrayBuffer());
    const leser = antwort.body.getReader();
    const teile = [];
    let geladen = 0;
    for (;;) {
      const { done, value } = await leser.read();
      if (done)
        break;
      teile.push(value);
      geladen += value.length;
      zeigeFortschritt(geladen);
    }
    const bytes = new Uint8Array(geladen);
    let stelle = 0;
    for (const teil of teile) {
      bytes.set(teil, stelle);
      stelle += teil.length;
    }
    return bytes;
  }

  function webglDa() {
    try {
      const probe = document.createElement("canvas");
      return !!(probe.getContext("webgl") || probe.getContext("experimental-webgl"));
    } catch (e) {
      return false;
    }
  }

  async function starten() {
    if (typeof WebAssembly !== "object") {
      fehler("Dieser Browser kann Vektorberechnungen nicht ausführen: Ihm fehlt WebAssembly.");
      return;
    }
    if (!webglDa()) {
      fehler("Dieser Browser kann Vektorberechnungen nicht ausführen: Ihm fehlt WebGL.");
      return;
    }
    // Qt's screen needs a size from the start, larger than the window, so
    // that the window takes its own; it is hidden and out of the page's
    // flow until that size is known.
    fenster.hidden = false;
    fenster.classList.add("wartend");
    fenster.style.width = "2000px";
    fenster.style.height = "1500px";
    zeigeFortschritt(0);
    try {
      const wasm = await WebAssembly.compile(await holeWasm("vektorberechnungen.wasm"));
      ladetext.textContent = "Vektorberechnungen startet …";
      modul = await createQtAppInstance({
        qtContainerElements: [fenster],
        qtFontDpi: 96,
        instantiateWasm(imports, fertig) {
          WebAssembly.instantiate(wasm, imports).then(
            (instanz) => fertig(instanz, wasm),
            (grund) => fehler("Vektorberechnungen ließ sich nicht starten: " + grund));
          return {};
        },
        locateFile: (datei) => datei,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: (grund) => fehler("Vektorberechnungen wurde abgebrochen: " + grund),
      });
      screenAnpassen();
    } catch (grund) {
      fehler("Vektorberechnungen ließ sich nicht laden: " + grund);
    }
  }

  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("sw.js").catch((grund) => console.warn(grund));
  starten();
})();
