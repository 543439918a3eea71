# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the site together in ZIEL from the program's two files (PROGRAMM_JS,
# PROGRAMM_WASM, named vektorberechnungen.js and .wasm in the site), the
# page's sources in QUELLE, the icons in SYMBOLE and the formulas' font
# MATHE:
# the page with the size of the WebAssembly file for its progress, the
# manifest, and the service worker with the list of files and their hash.
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
file(COPY_FILE ${PROGRAMM_JS} ${ZIEL}/vektorberechnungen.js)
file(COPY_FILE ${PROGRAMM_WASM} ${ZIEL}/vektorberechnungen.wasm)
file(COPY ${QUELLE}/seite.js ${QUELLE}/seite.css DESTINATION ${ZIEL})
file(GLOB symbole ${SYMBOLE}/symbol-*.png)
file(COPY ${symbole} DESTINATION ${ZIEL})
file(COPY_FILE ${MATHE} ${ZIEL}/mathe.ttf)

file(SIZE ${ZIEL}/vektorberechnungen.wasm VEKTOR_WASM_BYTES)
configure_file(${QUELLE}/index.html.in ${ZIEL}/index.html @ONLY)
configure_file(${QUELLE}/manifest.webmanifest.in ${ZIEL}/manifest.webmanifest @ONLY)

# Every file but the worker itself, and "./", the address the page is
# opened by.
file(GLOB dateien RELATIVE ${ZIEL} ${ZIEL}/*)
list(SORT dateien)
set(inhalt "")
set(VEKTOR_SEITE_DATEIEN "\"./\"")
foreach(datei IN LISTS dateien)
    file(SHA256 ${ZIEL}/${datei} summe)
    string(APPEND inhalt "${datei} ${summe}\n")
    string(APPEND VEKTOR_SEITE_DATEIEN ", \"${datei}\"")
endforeach()
string(SHA256 VEKTOR_SEITE_HASH "${inhalt}")
string(SUBSTRING ${VEKTOR_SEITE_HASH} 0 12 VEKTOR_SEITE_HASH)
configure_file(${QUELLE}/sw.js.in ${ZIEL}/sw.js @ONLY)
