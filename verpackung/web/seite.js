// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the program into the page: the WebAssembly file, compiled as it
// downloads, with its progress, then the runtime, which puts Qt's screen
// into #fenster. The program tells the page the window's size and its end
// through vektorSeite. After the first visit a service worker serves every
// file, with or without network.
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

  // The window in the middle of the page, on whole pixels of the screen: a
  // canvas on half a pixel is drawn blurred, every letter of it.
  function aufGanzePixel() {
    fenster.style.left = fenster.style.top = "0px";
    const r = fenster.getBoundingClientRect();
    const dpr = globalThis.devicePixelRatio || 1;
    fenster.style.left = Math.round(r.left * dpr) / dpr - r.left + "px";
    fenster.style.top = Math.round(r.top * dpr) / dpr - r.top + "px";
  }
  addEventListener("resize", () => {
    if (!fenster.classList.contains("wartend"))
      aufGanzePixel();
  });

  // The size the window asked for, until Qt's screen has taken it.
  let groesse = null;
  function screenAnpassen() {
    if (modul && groesse)
      modul.qtResizeContainerElement(fenster);
  }

  function leinwand() {
    return fenster.querySelector("canvas");
  }

  // ---- The layer over the window ----
  // One page element in each control's place, made from the window's
  // accessibility interfaces (vektorSeite.baum): a screen reader reads and
  // presses these, and an on-screen keyboard types into their edits. They
  // are transparent and lie under the canvas, where Qt draws and takes
  // every pointer. The element of the control that has the
  // window's focus has the page's focus: keys pressed there go on to Qt's
  // canvas, and text an input method, a paste or a dictation puts into an
  // edit goes to the window's edit (vektorZugangText).
  const schicht = document.createElement("div");
  schicht.id = "zugang";
  const ansage = document.getElementById("ansage");
  const elemente = new Map();
  let qtFokus = 0;
  let eigenerFokus = false;
  let komponiert = false;
  let ersterBaum = true;
  // Qt's wasm platform takes a paste itself where it listens to the whole
  // document, which it does in Chromium; elsewhere it listens to its canvas
  // only, and the layer's edit hands the pasted text on.
  const qtNimmtEinfuegen = globalThis.chrome !== undefined;

  // The page's focus follows the window's, unless the reader is in the
  // worked solution beside it: only a pointer on the window brings it back.
  function fokussieren(ziel) {
    if (!ziel || document.activeElement === ziel)
      return;
    eigenerFokus = true;
    try {
      ziel.focus({ preventScroll: true });
    } finally {
      eigenerFokus = false;
    }
  }
  // What the window's focus is on, in the page: its control's element; a
  // control behind the open box has it only for a moment, until the box's
  // button takes it, and the box itself holds the page's focus meanwhile.
  function fokusZiel() {
    const element = elemente.get(qtFokus);
    const box = schicht.querySelector(BOX);
    if (box && element && !box.contains(element))
      return box.querySelector("button") || box;
    return element;
  }
  let leinwandVorgemerkt = false;
  function elementFokussieren(auchAusDemRechenweg) {
    if (auchAusDemRechenweg !== true && rechenweg.contains(document.activeElement))
      return;
    const ziel = fokusZiel();
    if (ziel) {
      fokussieren(ziel);
      return;
    }
    // No element has the window's focus (a box has just closed, and the
    // window's control is about to take it; a menu): the canvas, which
    // takes the keys, only where nothing of the layer has taken the focus
    // once the program's events of this turn are done. A screen reader
    // would announce the unnamed canvas in between.
    if (leinwandVorgemerkt)
      return;
    leinwandVorgemerkt = true;
    setTimeout(() => {
      leinwandVorgemerkt = false;
      const spaeter = fokusZiel();
      if (spaeter)
        fokussieren(spaeter);
      else if (!schicht.contains(document.activeElement) ||
               document.activeElement.closest("[inert]"))
        fokussieren(leinwand());
    }, 0);
  }

  // The open modal box's element.
  const BOX = '[data-art="dialog"][aria-modal="true"]';
  // How long the window behind a box that opens stays in a screen
  // reader's tree: until it has taken the focus's move into the box.
  const NACH_DEM_FOKUS = 1000;

  const ROLLEN = { gruppe: "group", tabelle: "grid", kopf: "columnheader", zelle: "gridcell",
    bild: "img" };

  function neuesElement(knoten, oben) {
    let e;
    switch (knoten.art) {
    case "eingabe":
      e = document.createElement(knoten.mehrzeilig ? "textarea" : "input");
      if (!knoten.mehrzeilig)
        e.type = "text";
      // Digits, the minus sign and both separators on a phone's keyboard
      // (iOS's decimal pad has no minus); a number is no word to correct.
      e.inputMode = "numeric";
      e.autocomplete = "off";
      e.spellcheck = false;
      e.setAttribute("autocapitalize", "off");
      e.setAttribute("autocorrect", "off");
      e.enterKeyHint = knoten.zelleneditor ? "done" : "go";
      break;
    case "knopf":
      e = document.createElement("button");
      e.type = "button";
      break;
    case "dialog":
      // A dialog, modal where the box is: as an alert dialog, Orca in
      // Chromium said its message three times over (once for each time
      // the browser reports the alert added, once for its button's focus).
      e = document.createElement("div");
      e.setAttribute("role", "dialog");
      e.beschreibung = document.createElement("p");
      e.beschreibung.id = "zugang-text-" + knoten.id;
      e.beschreibung.className = "beschreibung";
      // The message, said as the box's description when the box opens;
      // not a second time as a text of the box (its field "Meldung" holds
      // it to read and copy).
      e.beschreibung.setAttribute("aria-hidden", "true");
      e.append(e.beschreibung);
      e.setAttribute("aria-describedby", e.beschreibung.id);
      e.tabIndex = -1;
      break;
    default:
      e = document.createElement("div");
      if (ROLLEN[knoten.art])
        e.setAttribute("role", ROLLEN[knoten.art]);
      else if (oben)
        e.setAttribute("role", "region");
    }
    e.dataset.id = knoten.id;
    e.dataset.art = knoten.art;
    if (knoten.art === "knopf" || knoten.art === "zelle" || knoten.art === "eingabe" ||
        knoten.art === "tabelle")
      e.tabIndex = -1;
    return e;
  }

  // An attribute set (or with null removed) only where it changes: each
  // change is news to a screen reader, and the tree comes anew with every
  // turn of the program.
  function attributSetzen(e, name, wert) {
    if (wert === null)
      e.removeAttribute(name);
    else if (e.getAttribute(name) !== wert)
      e.setAttribute(name, wert);
  }

  function textSetzen(e, wert, anfang, ende) {
    if (komponiert && e === document.activeElement)
      return;
    if (e.value !== wert)
      e.value = wert;
    // The window's selection also on the edit that is about to take the
    // focus: made after the focus, a screen reader said the text a second
    // time, as a selection.
    if (anfang !== undefined) {
      const von = Math.min(anfang, ende), bis = Math.max(anfang, ende);
      if (e.selectionStart !== von || e.selectionEnd !== bis)
        e.setSelectionRange(von, bis, anfang > ende ? "backward" : "forward");
    }
  }

  // Places and names one element; makes its children's elements.
  function knotenSetzen(knoten, eltern, ursprung, behalten, geaendert) {
    let e = elemente.get(knoten.id);
    if (e && e.dataset.art !== knoten.art) {
      e.remove();
      e = null;
    }
    const frisch = !e;
    const oben = ursprung === null;
    if (!e) {
      e = neuesElement(knoten, oben);
      elemente.set(knoten.id, e);
    }
    behalten.add(knoten.id);
    const [x, y, b, h] = knoten.rechteck;
    const [ux, uy] = oben ? [0, 0] : ursprung;
    e.style.left = x - ux + "px";
    e.style.top = y - uy + "px";
    e.style.width = b + "px";
    e.style.height = h + "px";
    const name = knoten.name || "";
    switch (knoten.art) {
    case "eingabe":
      if (e.getAttribute("aria-label") !== name)
        e.setAttribute("aria-label", name);
      e.readOnly = knoten.nurLesen;
      // A field the program wrote, not the one being typed in.
      // (A field that has just appeared, the box's message, is no result.)
      if (e.value !== knoten.wert && !knoten.fokussiert && !ersterBaum && !frisch && name)
        geaendert.push(name + " " + knoten.wert);
      textSetzen(e, knoten.wert, knoten.fokussiert ? knoten.anfang : undefined, knoten.ende);
      break;
    case "knopf":
    case "kopf":
    case "text":
    case "zelle":
      // The caption in a span of its own, beside the children's elements.
      if (!e.inhalt) {
        e.inhalt = document.createElement("span");
        e.append(e.inhalt);
      }
      if (e.inhalt.textContent !== name)
        e.inhalt.textContent = name;
      break;
    case "dialog":
      attributSetzen(e, "aria-label", name);
      attributSetzen(e, "aria-modal", knoten.modal ? "true" : "false");
      if (e.beschreibung.textContent !== knoten.beschreibung)
        e.beschreibung.textContent = knoten.beschreibung;
      break;
    default:
      attributSetzen(e, "aria-label", name || null);
      // How to leave a grid whose Tab stays among its cells.
      attributSetzen(e, "aria-description", knoten.beschreibung || null);
      if (knoten.art === "bild")
        attributSetzen(e, "aria-hidden", name ? "false" : "true");
    }
    attributSetzen(e, "aria-keyshortcuts", knoten.tasten || null);
    attributSetzen(e, "aria-disabled", knoten.gesperrt ? "true" : null);
    // A window's element enters the page whole, once its subtree is made
    // (see baum): a box that filled up in the page was announced twice.
    if (e.parentNode !== eltern && !oben)
      eltern.append(e);

    if (knoten.art === "tabelle") {
      // Rows of their own, which the interfaces do not have: the header,
      // then each row of cells. They take no place; the cells are placed
      // within the grid.
      const zeilen = new Map();
      for (const kind of knoten.kinder) {
        const nummer = kind.zeile === undefined ? -1 : kind.zeile;
        if (!zeilen.has(nummer))
          zeilen.set(nummer, []);
        zeilen.get(nummer).push(kind);
      }
      const reihen = [];
      for (const [nummer, kinder] of [...zeilen].sort((p, q) => p[0] - q[0])) {
        const schluessel = knoten.id + ":" + nummer;
        let reihe = elemente.get(schluessel);
        if (!reihe) {
          reihe = document.createElement("div");
          reihe.setAttribute("role", "row");
          reihe.className = "reihe";
          // The header row repeats the grid's name: out of a screen
          // reader's reading, the grid has the rows the desktop's has
          // (three, x in the first), named as its header says.
          if (nummer < 0)
            reihe.setAttribute("aria-hidden", "true");
          elemente.set(schluessel, reihe);
        }
        behalten.add(schluessel);
        reihen.push(reihe);
        for (const kind of kinder)
          knotenSetzen(kind, reihe, [x, y], behalten, geaendert);
      }
      ordnen(e, reihen);
    } else {
      const kinder = knoten.kinder.map(
        (kind) => knotenSetzen(kind, e, [x, y], behalten, geaendert));
      ordnen(e, e.beschreibung ? [e.beschreibung, ...kinder] : e.inhalt ? [e.inhalt, ...kinder] : kinder);
    }
    return e;
  }

  // The children in the order of the interfaces, the reading order. Only
  // what is out of place moves: an element moved in the page leaves a
  // screen reader's tree and comes back as a new one, its whole subtree
  // with it (the focused control among them). Children that are not
  // listed (a box just closed) are passed over: they are about to go.
  function ordnen(eltern, kinder) {
    const gelistet = new Set(kinder);
    const jetzt = [...eltern.children].filter((kind) => gelistet.has(kind));
    if (jetzt.length === kinder.length && jetzt.every((kind, i) => kind === kinder[i]))
      return;
    kinder.forEach((kind, i) => {
      const dort = eltern.children[i];
      if (dort !== kind)
        eltern.insertBefore(kind, dort || null);
    });
  }

  // The layer enters the page with the window: laid out in the window
  // while that is still hidden, its elements would move into their places
  // as it appears (a shift of the page's content to the browser).
  function schichtEinsetzen() {
    if (schicht.parentNode !== fenster && !fenster.classList.contains("wartend"))
      fenster.append(schicht);
  }

  // What lies behind an open box is out of reach, also in the moment
  // before the window goes inert.
  function hinterDerBox(element) {
    const box = schicht.querySelector(BOX);
    return box !== null && !box.contains(element);
  }
  schicht.addEventListener("focusin", (ereignis) => {
    const id = Number(ereignis.target.dataset.id);
    if (eigenerFokus || !modul || !id || id === qtFokus)
      return;
    if (hinterDerBox(ereignis.target)) {
      fokussieren(fokusZiel());
      return;
    }
    modul.vektorZugangFokus(id);
  });
  // Keys pressed on an element of the layer are the window's: the canvas,
  // where Qt's platform listens, receives them as pressed, and what Qt
  // takes the element does not act on. An input method's keys (229,
  // "Process") compose in the edit, which hands the text on.
  function tasteWeiter(ereignis) {
    if (ereignis.isComposing || ereignis.keyCode === 229 || ereignis.key === "Process" ||
        ereignis.key === "Unidentified")
      return;
    const ziel = leinwand();
    if (!ziel)
      return;
    const kopie = new KeyboardEvent(ereignis.type, {
      key: ereignis.key, code: ereignis.code, location: ereignis.location,
      repeat: ereignis.repeat, ctrlKey: ereignis.ctrlKey, shiftKey: ereignis.shiftKey,
      altKey: ereignis.altKey, metaKey: ereignis.metaKey, cancelable: true });
    if (!ziel.dispatchEvent(kopie))
      ereignis.preventDefault();
    ereignis.stopPropagation();
  }
  schicht.addEventListener("keydown", tasteWeiter, true);
  schicht.addEventListener("keyup", tasteWeiter, true);

  function textMelden(element) {
    const id = Number(element.dataset.id);
    if (!modul || !id || element.readOnly || element.dataset.art !== "eingabe")
      return;
    modul.vektorZugangText(id, element.value, element.selectionStart ?? element.value.length,
                           element.selectionEnd ?? element.value.length);
  }
  schicht.addEventListener("compositionstart", () => { komponiert = true; });
  schicht.addEventListener("compositionend", (ereignis) => {
    komponiert = false;
    textMelden(ereignis.target);
  });
  schicht.addEventListener("beforeinput", (ereignis) => {
    if (qtNimmtEinfuegen && ereignis.inputType.startsWith("insertFromPaste"))
      ereignis.preventDefault();
  });
  schicht.addEventListener("input", (ereignis) => textMelden(ereignis.target));
  // A screen reader's activation arrives as a click on the element (a
  // pointer never does: it meets the canvas over the layer).
  schicht.addEventListener("click", (ereignis) => {
    const element = ereignis.target.closest("[data-id]");
    const art = element && element.dataset.art;
    if (modul && (art === "knopf" || art === "zelle")) {
      ereignis.preventDefault();
      if (!hinterDerBox(element))
        modul.vektorZugangDruecken(Number(element.dataset.id));
    }
  });

  // Whatever the pointer did on the canvas, the page's focus goes back to
  // the element of the window's focus, inside the tap itself (a phone
  // shows its keyboard only then). A click or tap on the page around the
  // window takes the focus from nobody: the open box keeps the keyboard.
  fenster.addEventListener("focusin", (ereignis) => {
    if (ereignis.target === leinwand() && !eigenerFokus)
      elementFokussieren();
  });
  for (const art of ["pointerup", "touchend", "mouseup"])
    fenster.addEventListener(art, () => elementFokussieren(true));
  document.addEventListener("mousedown", (ereignis) => {
    if (modul && ende.hidden && !fenster.contains(ereignis.target) &&
        !rechenweg.contains(ereignis.target))
      ereignis.preventDefault();
  });
  // The edit being typed in stays in sight above an on-screen keyboard.
  if (globalThis.visualViewport)
    visualViewport.addEventListener("resize", () => {
      if (schicht.contains(document.activeElement))
        document.activeElement.scrollIntoView({ block: "nearest", inline: "nearest" });
    });

  // ---- The worked solution ----
  // Page content beside the window or below it: HTML with MathML that the
  // browser zooms, selects, copies and reads aloud. The program hands it
  // over with every calculation while it is open; its two buttons copy
  // the program's text and LaTeX of it.
  const rechenweg = document.getElementById("rechenweg");
  const rechenwegInhalt = document.getElementById("rechenweg-inhalt");
  const rechenwegMeldung = document.getElementById("rechenweg-meldung");
  const rechenwegKopien = { text: "", latex: "" };

  // Beside the window where the room to its right holds a column of
  // 22 em, else below it.
  function rechenwegLegen() {
    const frei = (document.documentElement.clientWidth - fenster.offsetWidth) / 2;
    const em = parseFloat(getComputedStyle(rechenweg).fontSize) || 16;
    document.body.classList.toggle("rechenweg-daneben", frei >= 22 * em + 16);
  }
  addEventListener("resize", () => {
    if (!rechenweg.hidden)
      rechenwegLegen();
  });

  function rechenwegSchliessen() {
    rechenweg.hidden = true;
    rechenwegMeldung.textContent = "";
    elementFokussieren(true);
  }

  async function kopieren(text, gesagt) {
    try {
      await navigator.clipboard.writeText(text);
    } catch (grund) {
      // Without the asynchronous clipboard (an older engine, a page not
      // served securely), as pages did before it: a selected text copied.
      const feld = document.createElement("textarea");
      feld.className = "unsichtbar";
      feld.value = text;
      rechenweg.append(feld);
      feld.select();
      const kopiert = document.execCommand("copy");
      feld.remove();
      if (!kopiert) {
        rechenwegMeldung.textContent = "Der Browser erlaubt dieser Seite das Kopieren nicht.";
        return;
      }
    }
    rechenwegMeldung.textContent = gesagt;
  }
  document.getElementById("rechenweg-text").addEventListener(
    "click", () => kopieren(rechenwegKopien.text, "Der Rechenweg ist als Text kopiert."));
  document.getElementById("rechenweg-latex").addEventListener(
    "click", () => kopieren(rechenwegKopien.latex, "Der Rechenweg ist als LaTeX kopiert."));
  document.getElementById("rechenweg-schliessen").addEventListener("click", rechenwegSchliessen);
  rechenweg.addEventListener("keydown", (ereignis) => {
    if (ereignis.key === "Escape" && !ereignis.ctrlKey && !ereignis.altKey && !ereignis.metaKey) {
      ereignis.preventDefault();
      rechenwegSchliessen();
    }
  });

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
      schichtEinsetzen();
      aufGanzePixel();
      laden.hidden = true;
      const viewport = document.querySelector('meta[name="viewport"]');
      if (viewport)
        viewport.content = "width=" + (breite + 16);
      // Not inside the program's own call: once it has returned. Qt's
      // canvas takes the keys where it has the focus; it could not take it
      // while it was hidden.
      setTimeout(() => {
        screenAnpassen();
        elementFokussieren();
      }, 0);
      document.body.dataset.bereit = "ja";
      // Qt draws the window in the next frame; the one after it has it on
      // the screen. The benchmark reads this mark.
      requestAnimationFrame(() => requestAnimationFrame(() => {
        if (performance.getEntriesByName("fenster-gezeichnet").length === 0)
          performance.mark("fenster-gezeichnet");
        arbeiterAnmelden();
      }));
    },
    // The window's controls as the accessibility interfaces describe them,
    // window by window (the box among them while it is open), and the id of
    // the one with the window's focus.
    baum(fensterKnoten, fokus) {
      schichtEinsetzen();
      const behalten = new Set();
      const geaendert = [];
      const oben = fensterKnoten.map(
        (knoten) => knotenSetzen(knoten, schicht, null, behalten, geaendert));
      // A window that opens comes after those there; none of them moves
      // (the order Qt lists them in changes as one becomes active), since
      // a moved element leaves a screen reader's tree and comes back as a
      // new one: an open box was announced twice.
      for (const element of oben)
        if (element.parentNode !== schicht)
          schicht.append(element);
      // A modal box leaves the window behind it out of reach. Its button
      // takes the focus (below), and the window goes inert a moment later:
      // a screen reader that finds the control it was on gone from the
      // page as the focus moves takes the move silently, and the box was
      // never said. (The window takes no key nor click meanwhile: the box
      // is modal in the program.) Without a box, the window is back at once.
      const modal = fensterKnoten.some((knoten) => knoten.modal);
      const box = oben.find((element, i) => fensterKnoten[i].modal);
      const trennen = () => oben.forEach((element, i) => {
        element.inert = modal && !fensterKnoten[i].modal && element.isConnected;
      });
      if (modal)
        setTimeout(() => {
          if (schicht.querySelector(BOX) === box)
            trennen();
        }, NACH_DEM_FOKUS);
      else
        trennen();
      // What has gone leaves the page at once, a closed box as one
      // element with everything in it.
      for (const [id, element] of elemente)
        if (!behalten.has(id)) {
          if (element.parentNode && element.parentNode.isConnected)
            element.remove();
          elemente.delete(id);
        }
      qtFokus = fokus;
      elementFokussieren();
      // What a calculation wrote, read out once.
      if (geaendert.length)
        ansage.textContent = geaendert.join("; ");
      ersterBaum = false;
    },
    // The focused edit's text and selection after the window changed them.
    text(id, wert, anfang, ende) {
      const element = elemente.get(id);
      if (element)
        textSetzen(element, wert, anfang, ende);
    },
    // The worked solution of the last calculation (from the program's
    // printer: every text in it escaped, nothing of it the user's markup).
    // Opened, it is scrolled to the result asked for, whose heading takes
    // the focus; else an open one is shown anew where it was read.
    rechenweg(html, text, latex, ziel, oeffnen) {
      if (!oeffnen && rechenweg.hidden)
        return;
      rechenwegKopien.text = text;
      rechenwegKopien.latex = latex;
      rechenwegInhalt.innerHTML = html;
      for (const titel of rechenwegInhalt.querySelectorAll("h3"))
        titel.tabIndex = -1;
      if (!oeffnen)
        return;
      rechenwegMeldung.textContent = "";
      rechenweg.hidden = false;
      rechenwegLegen();
      const abschnitt = rechenwegInhalt.querySelector(`section[data-groesse="${Number(ziel)}"]`) ||
                        rechenwegInhalt.querySelector("section");
      const titel = abschnitt ? abschnitt.querySelector("h3") : null;
      // A heading scrolled to lies below the buttons that stay on top.
      const kopf = document.getElementById("rechenweg-kopf").offsetHeight + "px";
      rechenweg.style.scrollPaddingTop = kopf;
      document.documentElement.style.scrollPaddingTop = kopf;
      // After the program's own call has returned, as for the window.
      setTimeout(() => {
        if (titel) {
          titel.focus({ preventScroll: true });
          titel.scrollIntoView({ block: "start", behavior: "instant" });
        } else {
          rechenweg.scrollIntoView({ block: "start", behavior: "instant" });
        }
      }, 0);
    },
    rechenwegOffen() {
      return !rechenweg.hidden;
    },
    // A tab cannot close itself: the page says that the program has ended.
    beendet() {
      rechenweg.hidden = true;
      schicht.remove();
      fenster.hidden = true;
      laden.hidden = true;
      ende.hidden = false;
      document.title = "Vektorberechnungen (beendet)";
      document.getElementById("neustart").focus();
    },
  };

  // The service worker keeps every file of the site for the next visit,
  // offline too. It fetches them all when it is installed: registered once
  // the window is drawn, not beside the program's own download, which on
  // a slow line it would halve.
  let arbeiterAngemeldet = false;
  function arbeiterAnmelden() {
    if (arbeiterAngemeldet || !("serviceWorker" in navigator) || !window.isSecureContext)
      return;
    arbeiterAngemeldet = true;
    navigator.serviceWorker.register("sw.js").catch((grund) => console.warn(grund));
  }

  function zeigeFortschritt(geladen) {
    const prozent = wasmBytes ? Math.min(100, Math.floor((100 * geladen) / wasmBytes)) : 0;
    fortschritt.value = prozent;
    // The number as wide at 5 as at 100 (figure spaces): the centred line
    // does not move while it counts.
    ladetext.textContent =
      "Vektorberechnungen wird geladen … " + String(prozent).padStart(3, "\u2007") + " %";
  }

  // Counts the bytes of a response's body as they arrive, for the bar;
  // with `sammeln`, keeps them too and returns them whole.
  async function lesen(antwort, sammeln) {
    const leser = antwort.body.getReader();
    const teile = [];
    let geladen = 0;
    for (;;) {
      const { done, value } = await leser.read();
      if (done)
        break;
      if (sammeln)
        teile.push(value);
      geladen += value.length;
      zeigeFortschritt(geladen);
    }
    if (!sammeln)
      return null;
    const bytes = new Uint8Array(geladen);
    let stelle = 0;
    for (const teil of teile) {
      bytes.set(teil, stelle);
      stelle += teil.length;
    }
    return bytes;
  }

  // The program, compiled while it downloads: the engine compiles the
  // fetched response as its bytes arrive, and keeps the compiled code with
  // the response in its cache, so that the next visit compiles nothing. A
  // copy of the response feeds the bar. Where the engine cannot (no
  // streaming compile, a server that does not send the type of
  // WebAssembly), the bytes are read first and compiled then.
  async function uebersetzeWasm(adresse) {
    const antwort = await fetch(adresse);
    if (!antwort.ok)
      throw new Error(adresse + ": " + antwort.status + " " + antwort.statusText);
    const art = (antwort.headers.get("Content-Type") || "").split(";")[0].trim();
    if (typeof WebAssembly.compileStreaming === "function" && antwort.body &&
        art === "application/wasm") {
      const gezaehlt = lesen(antwort.clone(), false);
      const modul = await WebAssembly.compileStreaming(antwort);
      await gezaehlt;
      return modul;
    }
    if (!antwort.body)
      return WebAssembly.compile(await antwort.arrayBuffer());
    return WebAssembly.compile(await lesen(antwort, true));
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
      const wasm = await uebersetzeWasm("vektorberechnungen.wasm");
      // Downloaded and compiled; the benchmark reads this mark too.
      performance.mark("programm-uebersetzt");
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

  starten();
})();
