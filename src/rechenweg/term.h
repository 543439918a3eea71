// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution as one structure: sections of lines, a line a chain
// of terms joined by "=" or "≈", or a sentence. It knows nothing of the
// ways it is shown; each view is a printer of it (drucker.h).
#pragma once

#include <string>
#include <vector>

enum class TArt {
    Zahl,   // text: a number as the window writes it, with '.' ("-4.5", "1E200")
    Symbol, // text: the name ("a", "α", "h"), index: its index ("1", "a"); vektor: a vector's name
    Text,   // text: words inside a formula
    Summe,  // teile, minus[i]: whether teile[i] is subtracted (never the first)
    Produkt,  // teile, with the Malpunkt between them
    Kreuz,    // teile[0] × teile[1]
    Bruch,    // teile[0] / teile[1]
    Quadrat,  // teile[0]²
    Wurzel,   // √teile[0]
    Betrag,   // |teile[0]|
    Klammer,  // (teile[0])
    Spalte,   // the column vector of teile[0], teile[1], teile[2]
    Funktion, // text: "cos", "arccos" or "sin" of teile[0]
    Einheit,  // teile[0] with the unit text: "°", "LE", "FE" or "VE"
};

struct TTerm {
    TArt art = TArt::Zahl;
    std::string text;
    std::string index;
    bool vektor = false;
    std::vector<TTerm> teile;
    std::vector<bool> minus;
};

// glieder[0] R glieder[1] R …, each relation "=" or, where ungefaehr[i],
// "≈" between glieder[i] and glieder[i + 1].
struct TKette {
    std::vector<TTerm> glieder;
    std::vector<bool> ungefaehr;
};

// A chain, or where it has no glieder, the German sentence `satz` (plain
// text, perhaps quoting what the user typed).
struct TZeile {
    TKette kette;
    std::string satz;
    bool IstSatz() const { return kette.glieder.empty(); }
};

// The results in the order the window computes them.
enum class TGroesse {
    SkalarProd,
    Winkel,
    BetragA,
    BetragB,
    Summe,
    Differenz,
    Kreuzprodukt,
    Vielfaches,
    Hoehe,
    Flaeche,
    Volumen,
};
constexpr int GroessenAnzahl = 11;

struct TAbschnitt {
    TGroesse groesse;
    std::string titel;
    std::vector<TZeile> zeilen;
};

struct TRechenweg {
    // The sections of the results the calculation reached; where it ended
    // in an error, the last one says why it stopped there.
    std::vector<TAbschnitt> abschnitte;
    // Where the calculation did not start, or started not at all, why.
    std::string hinweis;
    // The results whose exact value, rounded to 15 digits, reads otherwise
    // than the window's text; each section says so in its own lines too.
    std::vector<TGroesse> abweichungen;

    // The section of a result, or null where the calculation did not reach it.
    const TAbschnitt* Abschnitt(TGroesse g) const {
        for (const TAbschnitt& a : abschnitte)
            if (a.groesse == g)
                return &a;
        return nullptr;
    }
};
