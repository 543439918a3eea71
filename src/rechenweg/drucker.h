// SPDX-License-Identifier: GPL-3.0-or-later
// The views of a worked solution, each a printer of its structure: plain
// Unicode text, LaTeX, MathML for a web page, and the words a screen reader
// says. Every number is written with the decimal separator `trenner`; user
// text in a sentence stays plain text in every view.
#pragma once

#include "term.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A term in one line of Unicode: "√(3² + (−4)² + 5²)", "17·√82/410".
std::string Linear(const TTerm& term, std::string_view trenner);

// A chain laid out for a view that draws column vectors as columns: its
// pieces from left to right, each a piece of one-line text or a column of
// three.
struct TStueck {
    bool spalte = false;
    std::string text;
    std::array<std::string, 3> zeilen;
};
std::vector<TStueck> Stuecke(const TKette& kette, std::string_view trenner);

// A chain as lines of Unicode text: one, or three where it holds a column
// vector (its brackets drawn with ⎛ ⎜ ⎝), aligned for a fixed-width font.
std::vector<std::string> Textzeilen(const TKette& kette, std::string_view trenner);

// The whole worked solution as Unicode text, a section after another.
std::string Klartext(const TRechenweg& weg, std::string_view trenner);

// The whole worked solution as LaTeX for a document with amsmath: each
// section a paragraph, each chain a displayed formula.
std::string Latex(const TRechenweg& weg, std::string_view trenner);

// A chain as MathML Core: one <math display="block"> element.
std::string MathML(const TKette& kette, std::string_view trenner);
// The whole worked solution as an HTML fragment with MathML: a <section>
// for each result with its <h3>, sentences as <p>, chains as <math>, each
// named for a screen reader by its Sprechtext.
std::string HtmlMitMathML(const TRechenweg& weg, std::string_view trenner);

// A chain as a German screen reader reads it: "Betrag von a gleich Wurzel
// aus 50 gleich 5 mal Wurzel aus 2, ungefähr 7,07106781186548 Längeneinheiten".
std::string Sprechtext(const TKette& kette, std::string_view trenner);
