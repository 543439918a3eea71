// SPDX-License-Identifier: GPL-3.0-or-later
#include "drucker.h"

#include <algorithm>

namespace {

// A number text of the window's kind taken apart: "-1.5E-7" is negative,
// "1.5" and "-7".
struct TZahlteile {
    bool negativ = false;
    // Holds the digits with the point already replaced by the separator, so this text is for
    // display and cannot be read back as a number text.
    std::string mantisse;
    // Keeps its own minus sign, unlike the mantissa, and stays empty where the text has no 'E'.
    // The printers leave out the power of ten when it is empty.
    std::string exponent;
};

// With "," as separator, "-1.5E-7" becomes negative, "1,5" and "-7". The separator may be longer
// than one character: TLatex passes "{,}".
TZahlteile Zerlegen(const std::string& text, std::string_view trenner) {
    TZahlteile z;
    std::string_view t = text;
    if (!t.empty() && t[0] == '-') {
        z.negativ = true;
        t.remove_prefix(1);
    }
    // The exponent is cut off before the point is replaced, so the loop below sees the mantissa
    // alone.
    const std::size_t e = t.find('E');
    if (e != std::string_view::npos) {
        z.exponent = t.substr(e + 1);
        t = t.substr(0, e);
    }
    for (char c : t) {
        if (c == '.')
            z.mantisse += trenner;
        else
            z.mantisse += c;
    }
    return z;
}

// Searches the whole tree and stops at the first hit. A leaf has no parts, so any_of returns false
// there and the recursion ends.
bool HatSymbol(const TTerm& t) {
    return t.art == TArt::Symbol ||
           std::any_of(t.teile.begin(), t.teile.end(), [](const TTerm& u) { return HatSymbol(u); });
}

bool HatVektorOderFunktion(const TTerm& t) {
    return t.vektor || t.art == TArt::Funktion ||
           std::any_of(t.teile.begin(), t.teile.end(),
                       [](const TTerm& u) { return HatVektorOderFunktion(u); });
}

// Decides in TZerleger::Term whether a term can be printed as one line or has to be split into
// pieces.
bool HatSpalte(const TTerm& t) {
    return t.art == TArt::Spalte ||
           std::any_of(t.teile.begin(), t.teile.end(), [](const TTerm& u) { return HatSpalte(u); });
}

// Looks at number texts alone: a product that begins with a negative factor does not count as
// negative.
bool Negativ(const TTerm& t) {
    return t.art == TArt::Zahl && !t.text.empty() && t.text[0] == '-';
}

// Whether a factor, a base or a fraction's part needs brackets around it.
bool KlammerAlsFaktor(const TTerm& t) {
    // A sum binds more loosely than the multiplication sign: (2 + 3)·4 without brackets would read
    // as 2 + 3·4.
    return t.art == TArt::Summe;
}
// The square binds to what stands directly before it. Without brackets (−4)² would read as −4²,
// which is −16, and in 1E5² the square would seem to belong to the exponent alone.
bool KlammerAlsBasis(const TTerm& t) {
    return t.art == TArt::Summe || t.art == TArt::Produkt || t.art == TArt::Bruch ||
           t.art == TArt::Kreuz || Negativ(t) ||
           (t.art == TArt::Zahl && t.text.find('E') != std::string::npos);
}
// Read from left to right, 1/2·3 means (1/2)·3, so a product or a fraction below the bar needs
// brackets in one-line text. LaTeX and MathML draw a real bar and do without this test.
bool KlammerAlsNenner(const TTerm& t) {
    return t.art == TArt::Summe || t.art == TArt::Produkt || t.art == TArt::Bruch;
}

// Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped.
// "√2" has four bytes and the width 2. Padding by size() would push the lines of a column apart.
std::size_t Breite(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Returns nullptr for a character without a subscript form in the table; the caller then writes
// the character itself.
const char* Tief(char c) {
    static constexpr const char* ziffern[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    if (c >= '0' && c <= '9')
        return ziffern[c - '0'];
    return c == 'a' ? "ₐ" : nullptr;
}

// Linear Unicode.
class TLinear {
public:
    explicit TLinear(std::string_view trenner) : trenner_(trenner) {}

    // Prints a term by calling itself for the parts. Each case relies on the number of parts its
    // kind needs, for instance three for a column, and reads them by position without a check.
    std::string operator()(const TTerm& t) const {
        switch (t.art) {
        case TArt::Zahl: {
            const TZahlteile z = Zerlegen(t.text, trenner_);
            std::string s = (z.negativ ? "−" : "") + z.mantisse;
            // The exponent stays in the E notation with its own hyphen, while the mantissa gets
            // the minus sign of mathematics: "-1.5E-7" prints as "−1,5E-7" with a comma as
            // separator.
            if (!z.exponent.empty())
                s += "E" + z.exponent;
            return s;
        }
        case TArt::Symbol: {
            std::string s = t.text;
            for (char c : t.index)
                if (const char* tief = Tief(c))
                    s += tief;
                else
                    s += c;
            return s;
        }
        case TArt::Text:
            return t.text;
        case TArt::Summe: {
            std::string s = (*this)(t.teile[0]);
            // The list minus runs parallel to the parts. Its entry 0 is not read, so a first
            // summand can be negative only through its own text.
            for (std::size_t i = 1; i < t.teile.size(); ++i)
                s += (t.minus[i] ? " − " : " + ") + (*this)(t.teile[i]);
            return s;
        }
        case TArt::Produkt:
        case TArt::Kreuz: {
            // Spaced where a factor is a vector, a function or a long number.
            const bool weit = t.art == TArt::Kreuz ||
                              std::any_of(t.teile.begin(), t.teile.end(), [this](const TTerm& f) {
                                  // The width is measured on the printed factor, so a factor may
                                  // be printed here once and again in the loop below.
                                  // 7,07106781186548 has 16 characters and gets the spaced dot,
                                  // while 17·√82 stays tight.
                                  return HatVektorOderFunktion(f) || Breite((*this)(f)) > 8;
                              });
            const std::string zeichen =
                t.art == TArt::Kreuz ? " × " : (weit ? std::string(" · ") : std::string("·"));
            std::string s;
            for (std::size_t i = 0; i < t.teile.size(); ++i)
                s += (i ? zeichen : "") + Geklammert(t.teile[i], KlammerAlsFaktor(t.teile[i]));
            return s;
        }
        case TArt::Bruch: {
            // Fractions of plain numbers are written tight, as in 17/410; with a symbol anywhere
            // inside, the slash gets spaces.
            const std::string zeichen = HatSymbol(t) ? " / " : "/";
            // A product above the bar needs no brackets, since 17·√82/410 has the same value read
            // from left to right. A fraction above the bar gets them, so that two slashes do not
            // run together.
            return Geklammert(t.teile[0],
                              t.teile[0].art == TArt::Summe || t.teile[0].art == TArt::Bruch) +
                   zeichen + Geklammert(t.teile[1], KlammerAlsNenner(t.teile[1]));
        }
        case TArt::Quadrat:
            return Geklammert(t.teile[0], KlammerAlsBasis(t.teile[0])) + "²";
        case TArt::Wurzel: {
            const TTerm& r = t.teile[0];
            // The sign √ has no bar to show where it ends, so anything beyond a symbol or a number
            // without a minus is put in brackets: √82, but √(3² + 4²).
            const bool einfach = (r.art == TArt::Zahl && !Negativ(r)) || r.art == TArt::Symbol;
            return "√" + Geklammert(r, !einfach);
        }
        case TArt::Betrag:
            return "|" + (*this)(t.teile[0]) + "|";
        case TArt::Klammer:
            return "(" + (*this)(t.teile[0]) + ")";
        case TArt::Spalte:
            // Semicolons keep the components apart even where the decimal separator is a comma:
            // (1,5; 2; 3).
            return "(" + (*this)(t.teile[0]) + "; " + (*this)(t.teile[1]) + "; " +
                   (*this)(t.teile[2]) + ")";
        case TArt::Funktion:
            if (t.teile[0].art == TArt::Symbol)
                return t.text + " " + (*this)(t.teile[0]);
            return t.text + "(" + (*this)(t.teile[0]) + ")";
        case TArt::Einheit:
            // The degree sign follows the number directly; any other unit is set off by a space.
            return (*this)(t.teile[0]) + (t.text == "°" ? "°" : " " + t.text);
        }
        return {};
    }

private:
    std::string Geklammert(const TTerm& t, bool klammern) const {
        return klammern ? "(" + (*this)(t) + ")" : (*this)(t);
    }
    // A view, not a copy: the separator's text must outlive the printer. The public functions
    // create their printers inside the call, so the caller's text lasts long enough.
    std::string_view trenner_;
};

// The pieces of a chain.
class TZerleger {
public:
    explicit TZerleger(std::string_view trenner) : linear_(trenner) {}

    // Appends to the last piece unless that is a column, so two text pieces never stand side by
    // side. Textzeilen relies on this: a chain without columns arrives there as a single piece.
    void Text(const std::string& s) {
        if (!stuecke.empty() && !stuecke.back().spalte)
            stuecke.back().text += s;
        else
            stuecke.push_back({false, s, {}});
    }

    // Splits a term only as far down as a column lies. Parts without a column go to TLinear whole,
    // and their text joins the piece before them.
    void Term(const TTerm& t) {
        if (!HatSpalte(t)) {
            Text(linear_(t));
            return;
        }
        switch (t.art) {
        case TArt::Spalte:
            // The components are printed as one-line text, so a fraction inside a column keeps its
            // slash form.
            stuecke.push_back(
                {true, {}, {linear_(t.teile[0]), linear_(t.teile[1]), linear_(t.teile[2])}});
            return;
        case TArt::Summe:
            for (std::size_t i = 0; i < t.teile.size(); ++i) {
                if (i)
                    Text(t.minus[i] ? " − " : " + ");
                Term(t.teile[i]);
            }
            return;
        case TArt::Produkt:
        case TArt::Kreuz:
            // A product that holds a column takes the spaced dot without the width test that
            // TLinear makes.
            for (std::size_t i = 0; i < t.teile.size(); ++i) {
                if (i)
                    Text(t.art == TArt::Kreuz ? " × " : " · ");
                Term(t.teile[i]);
            }
            return;
        case TArt::Klammer:
        case TArt::Betrag: {
            // The signs are one-line text, so beside a column of three they stand in the middle
            // row and do not grow with it.
            const char* zeichen = t.art == TArt::Klammer ? "(" : "|";
            Text(zeichen);
            Term(t.teile[0]);
            Text(t.art == TArt::Klammer ? ")" : "|");
            return;
        }
        case TArt::Einheit:
            Term(t.teile[0]);
            Text(t.text == "°" ? "°" : " " + t.text);
            return;
        // A fraction, square, root or function around a column has no layout in pieces here. It
        // falls back to one line, with the column written as (1; 2; 3).
        default:
            Text(linear_(t));
        }
    }

    // Public so that Stuecke can move the finished list out. It grows over all calls of Text and
    // Term, so one object serves exactly one chain.
    std::vector<TStueck> stuecke;

private:
    TLinear linear_;
};

std::string RechtsGekuerzt(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// LaTeX.
std::string LatexText(const std::string& text) {
    // Works in two passes, and their order matters: first the special characters of LaTeX are
    // escaped, then signs are replaced by formulas in $…$. The other way round, the new dollar
    // signs and backslashes would be escaped too. Bytes of multi-byte characters match no case and
    // pass unchanged.
    std::string s;
    for (char c : text) {
        switch (c) {
        case '\\':
            // A doubled backslash would mean a line break in LaTeX, so the character is written by
            // its command. The braces added here go to the result, which this loop does not read
            // again.
            s += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '%':
        case '_':
            // Without the backslash a '%' would turn the rest of the line into a LaTeX comment,
            // and a '$' would open math mode.
            s += '\\';
            s += c;
            break;
        case '^':
            // The empty braces give the accent nothing to sit on, so the character itself appears
            // and the next letter stays bare.
            s += "\\^{}";
            break;
        case '~':
            s += "\\~{}";
            break;
        default:
            s += c;
        }
    }
    // The signs of mathematics in a sentence or a title, in math mode.
    const std::pair<const char*, const char*> zeichen[] = {
        {"·", "$\\cdot$"}, {"×", "$\\times$"}, {"α", "$\\alpha$"}, {"ₐ", "$_a$"},
        {"−", "$-$"},      {"°", "$^\\circ$"}, {"<", "$<$"},       {">", "$>$"}};
    // The search goes on behind the inserted text. That is what ends the loop for "<", whose
    // replacement "$<$" contains the sign itself. No replacement contains a sign of a later pair,
    // so the order of the pairs does not matter.
    for (const auto& [von, nach] : zeichen)
        for (std::size_t p = s.find(von); p != std::string::npos;
             p = s.find(von, p + std::string_view(nach).size()))
            s.replace(p, std::string_view(von).size(), nach);
    return s;
}

class TLatex {
public:
    // In math mode LaTeX treats a bare comma as punctuation and adds a space after it. In braces
    // it is an ordinary sign, so 1{,}5 is set as one number. The result is a new string, hence an
    // owned member and not a view.
    explicit TLatex(std::string_view trenner)
        : komma_(trenner == "," ? "{,}" : std::string(trenner)) {}

    std::string operator()(const TTerm& t) const {
        switch (t.art) {
        case TArt::Zahl: {
            const TZahlteile z = Zerlegen(t.text, komma_);
            std::string s = (z.negativ ? "-" : "") + z.mantisse;
            // Unlike TLinear, this writes the power out: "-1.5E-7" becomes -1{,}5 \cdot 10^{-7}
            // with a comma as separator. The braces keep an exponent of several characters
            // together.
            if (!z.exponent.empty())
                s += " \\cdot 10^{" + z.exponent + "}";
            return s;
        }
        case TArt::Symbol: {
            std::string s = t.text == "α" ? "\\alpha" : t.text;
            // The arrow goes on before the index, so it covers the letter alone: \vec{a}_{1}.
            if (t.vektor)
                s = "\\vec{" + s + "}";
            if (!t.index.empty())
                s += "_{" + t.index + "}";
            return s;
        }
        case TArt::Text:
            // \text returns to text mode inside the formula, so the escapes and the $…$ that
            // LatexText writes work here as they do in a sentence.
            return "\\text{" + LatexText(t.text) + "}";
        case TArt::Summe: {
            std::string s = (*this)(t.teile[0]);
            for (std::size_t i = 1; i < t.teile.size(); ++i)
                s += (t.minus[i] ? " - " : " + ") + (*this)(t.teile[i]);
            return s;
        }
        case TArt::Produkt:
        case TArt::Kreuz: {
            std::string s;
            for (std::size_t i = 0; i < t.teile.size(); ++i)
                s += (i ? (t.art == TArt::Kreuz ? " \\times " : " \\cdot ") : "") +
                     Geklammert(t.teile[i], KlammerAlsFaktor(t.teile[i]));
            return s;
        }
        case TArt::Bruch:
            // The bar already groups both parts, so neither needs brackets.
            return "\\frac{" + (*this)(t.teile[0]) + "}{" + (*this)(t.teile[1]) + "}";
        case TArt::Quadrat:
            return Geklammert(t.teile[0], KlammerAlsBasis(t.teile[0])) + "^{2}";
        case TArt::Wurzel:
            return "\\sqrt{" + (*this)(t.teile[0]) + "}";
        case TArt::Betrag:
            return "\\left|" + (*this)(t.teile[0]) + "\\right|";
        case TArt::Klammer:
            return "\\left(" + (*this)(t.teile[0]) + "\\right)";
        case TArt::Spalte:
            // pmatrix draws its own brackets and comes from amsmath, the package named in the
            // first line that Latex writes.
            return "\\begin{pmatrix} " + (*this)(t.teile[0]) + " \\\\ " + (*this)(t.teile[1]) +
                   " \\\\ " + (*this)(t.teile[2]) + " \\end{pmatrix}";
        case TArt::Funktion: {
            // The function's name turns into a command, such as \cos or \arccos, so it has to be
            // one that LaTeX or amsmath defines.
            const std::string name = "\\" + t.text;
            if (t.teile[0].art == TArt::Symbol)
                return name + " " + (*this)(t.teile[0]);
            return name + "\\left(" + (*this)(t.teile[0]) + "\\right)";
        }
        case TArt::Einheit:
            return (*this)(t.teile[0]) +
                   (t.text == "°" ? std::string("^{\\circ}") : "\\,\\mathrm{" + t.text + "}");
        }
        return {};
    }

private:
    std::string Geklammert(const TTerm& t, bool klammern) const {
        return klammern ? "\\left(" + (*this)(t) + "\\right)" : (*this)(t);
    }
    std::string komma_;
};

// MathML.
std::string Xml(const std::string& text) {
    // One pass over the input escapes '&' without touching the entities already written. The
    // double quote is included because MathML puts the result into an attribute in double quotes.
    std::string s;
    for (char c : text) {
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        default:
            s += c;
        }
    }
    return s;
}

class TMathML {
public:
    explicit TMathML(std::string_view trenner) : trenner_(trenner) {}

    // Each kind returns exactly one element. That must stay so: mfrac, msup, msub and mover tell
    // their children apart by position, and a second element beside the first would be taken for
    // the next child.
    std::string operator()(const TTerm& t) const {
        switch (t.art) {
        case TArt::Zahl: {
            const TZahlteile z = Zerlegen(t.text, trenner_);
            std::string s = (z.negativ ? "<mo>−</mo>" : "") + ("<mn>" + Xml(z.mantisse) + "</mn>");
            if (!z.exponent.empty()) {
                // The exponent's minus becomes an operator of its own, so "-7" gives
                // <mo>−</mo><mn>7</mn> and the hyphen does not end up inside the number.
                const bool minus = z.exponent[0] == '-';
                const std::string e = minus ? z.exponent.substr(1) : z.exponent;
                s += "<mo>·</mo><msup><mn>10</mn><mrow>" + std::string(minus ? "<mo>−</mo>" : "") +
                     "<mn>" + e + "</mn></mrow></msup>";
            }
            // The row binds sign, digits and power into one element, so that a square or a
            // fraction takes the number as a whole.
            return "<mrow>" + s + "</mrow>";
        }
        case TArt::Symbol: {
            std::string s = "<mi>" + Xml(t.text) + "</mi>";
            if (t.vektor)
                s = "<mover>" + s + "<mo stretchy=\"false\">→</mo></mover>";
            if (!t.index.empty()) {
                // The first character decides for the whole index whether it is marked as a number
                // or as an identifier.
                const bool ziffer = t.index[0] >= '0' && t.index[0] <= '9';
                s = "<msub>" + s + (ziffer ? "<mn>" : "<mi>") + Xml(t.index) +
                    (ziffer ? "</mn>" : "</mi>") + "</msub>";
            }
            return s;
        }
        case TArt::Text:
            return "<mtext>" + Xml(t.text) + "</mtext>";
        case TArt::Summe: {
            std::string s = (*this)(t.teile[0]);
            for (std::size_t i = 1; i < t.teile.size(); ++i)
                s += (t.minus[i] ? "<mo>−</mo>" : "<mo>+</mo>") + (*this)(t.teile[i]);
            return "<mrow>" + s + "</mrow>";
        }
        case TArt::Produkt:
        case TArt::Kreuz: {
            std::string s;
            for (std::size_t i = 0; i < t.teile.size(); ++i)
                s += (i ? (t.art == TArt::Kreuz ? "<mo>×</mo>" : "<mo>·</mo>") : "") +
                     Geklammert(t.teile[i], KlammerAlsFaktor(t.teile[i]));
            return "<mrow>" + s + "</mrow>";
        }
        case TArt::Bruch:
            return "<mfrac>" + (*this)(t.teile[0]) + (*this)(t.teile[1]) + "</mfrac>";
        case TArt::Quadrat:
            return "<msup>" + Geklammert(t.teile[0], KlammerAlsBasis(t.teile[0])) +
                   "<mn>2</mn></msup>";
        case TArt::Wurzel:
            return "<msqrt>" + (*this)(t.teile[0]) + "</msqrt>";
        case TArt::Betrag:
            return "<mrow><mo>|</mo>" + (*this)(t.teile[0]) + "<mo>|</mo></mrow>";
        case TArt::Klammer:
            return Geklammert(t.teile[0], true);
        case TArt::Spalte: {
            // One table row for each component. The brackets are operators beside the table and
            // stretch to its height.
            std::string s = "<mrow><mo>(</mo><mtable>";
            for (const TTerm& k : t.teile)
                s += "<mtr><mtd>" + (*this)(k) + "</mtd></mtr>";
            return s + "</mtable><mo>)</mo></mrow>";
        }
        case TArt::Funktion: {
            // The function applied (for a reader of the formula), and before
            // an argument without brackets the thin space of print: cos α.
            const bool klammern = t.teile[0].art != TArt::Symbol;
            const std::string name = "<mi>" + Xml(t.text) + "</mi><mo>&#x2061;</mo>" +
                                     (klammern ? "" : "<mspace width=\"0.1667em\"></mspace>");
            return "<mrow>" + name + Geklammert(t.teile[0], klammern) + "</mrow>";
        }
        case TArt::Einheit:
            // The degree sign sits directly on the value, other units follow after a space. The
            // normal variant keeps a unit of one letter upright, which MathML would otherwise set
            // in italics.
            if (t.text == "°")
                return "<mrow>" + (*this)(t.teile[0]) + "<mo>°</mo></mrow>";
            return "<mrow>" + (*this)(t.teile[0]) +
                   "<mspace width=\"0.25em\"></mspace><mi mathvariant=\"normal\">" + Xml(t.text) +
                   "</mi></mrow>";
        }
        return {};
    }

private:
    std::string Geklammert(const TTerm& t, bool klammern) const {
        return klammern ? "<mrow><mo>(</mo>" + (*this)(t) + "<mo>)</mo></mrow>" : (*this)(t);
    }
    std::string_view trenner_;
};

// Speech.
class TSprache {
public:
    explicit TSprache(std::string_view trenner) : trenner_(trenner) {}

    // A listener sees neither bars nor root signs, so grouping has to be said. The brackets here
    // follow Einfach more than the tests used for print.
    std::string operator()(const TTerm& t) const {
        switch (t.art) {
        case TArt::Zahl: {
            const TZahlteile z = Zerlegen(t.text, trenner_);
            std::string s = (z.negativ ? "minus " : "") + z.mantisse;
            // "-1.5E-7" is read as "minus 1,5 mal 10 hoch minus 7" with a comma as separator. The
            // signs become words, so nothing depends on how a screen reader treats a hyphen.
            if (!z.exponent.empty()) {
                const bool minus = z.exponent[0] == '-';
                s += " mal 10 hoch " + std::string(minus ? "minus " : "") +
                     (minus ? z.exponent.substr(1) : z.exponent);
            }
            return s;
        }
        case TArt::Symbol: {
            // The arrow of a vector is not spoken; an index follows its letter after a space, as
            // in "a 1".
            std::string s = t.text == "α" ? "Alpha" : t.text;
            if (!t.index.empty())
                s += " " + t.index;
            return s;
        }
        case TArt::Text:
            return t.text;
        case TArt::Summe: {
            std::string s = (*this)(t.teile[0]);
            for (std::size_t i = 1; i < t.teile.size(); ++i)
                s += (t.minus[i] ? " minus " : " plus ") + (*this)(t.teile[i]);
            return s;
        }
        case TArt::Produkt:
        case TArt::Kreuz: {
            std::string s;
            for (std::size_t i = 0; i < t.teile.size(); ++i)
                s += (i ? (t.art == TArt::Kreuz ? " kreuz " : " mal ") : "") +
                     Geklammert(t.teile[i], KlammerAlsFaktor(t.teile[i]));
            return s;
        }
        case TArt::Bruch:
            // A product before "durch" is said without brackets, since from left to right its
            // value is the same. After "durch" it gets them, or the listener would divide by the
            // first factor alone.
            return Geklammert(t.teile[0], !Einfach(t.teile[0]) && t.teile[0].art != TArt::Produkt) +
                   " durch " + Geklammert(t.teile[1], !Einfach(t.teile[1]));
        case TArt::Quadrat:
            // A negative number counts as simple but still needs brackets here: "Klammer auf minus
            // 4 Klammer zu Quadrat".
            return Geklammert(t.teile[0], !Einfach(t.teile[0]) || Negativ(t.teile[0])) + " Quadrat";
        case TArt::Wurzel:
            return "Wurzel aus " + Geklammert(t.teile[0], !Einfach(t.teile[0]));
        case TArt::Betrag:
            return "Betrag von " + Geklammert(t.teile[0], !Einfach(t.teile[0]));
        case TArt::Klammer:
            return Geklammert(t.teile[0], true);
        case TArt::Spalte:
            // The closing words tell the listener where the last component ends and the chain goes
            // on.
            return "Vektor " + (*this)(t.teile[0]) + "; " + (*this)(t.teile[1]) + "; " +
                   (*this)(t.teile[2]) + "; Ende Vektor";
        case TArt::Funktion: {
            // The last branch takes every name other than cos and arccos, so a further function
            // needs a branch of its own or it is read as a sine.
            const std::string name = t.text == "cos"      ? "Kosinus"
                                     : t.text == "arccos" ? "Arkuskosinus von"
                                                          : "Sinus von";
            return name + " " + (*this)(t.teile[0]);
        }
        case TArt::Einheit: {
            // Here too the last branch catches everything else: a new unit without its own branch
            // would be read as a unit of volume.
            const std::string einheit = t.text == "°"    ? "Grad"
                                        : t.text == "LE" ? "Längeneinheiten"
                                        : t.text == "FE" ? "Flächeneinheiten"
                                                         : "Volumeneinheiten";
            return (*this)(t.teile[0]) + " " + einheit;
        }
        }
        return {};
    }

private:
    // Tells whether a term can stand beside a spoken operator without the listener losing track of
    // where it ends.
    static bool Einfach(const TTerm& t) {
        switch (t.art) {
        case TArt::Zahl:
        case TArt::Symbol:
        case TArt::Spalte:
            return true;
        // Said with brackets of their own where their content needs them.
        case TArt::Betrag:
        case TArt::Wurzel:
        case TArt::Klammer:
            return true;
        // A square is as simple as its base: "a Quadrat" needs no brackets, the square of a sum
        // does.
        case TArt::Quadrat:
            return Einfach(t.teile[0]);
        default:
            return false;
        }
    }
    std::string Geklammert(const TTerm& t, bool klammern) const {
        return klammern ? "Klammer auf " + (*this)(t) + " Klammer zu" : (*this)(t);
    }
    std::string_view trenner_;
};

// Works with any printer that turns a term into a string. The joining texts come from the caller
// in the syntax of the same view and bring their own spaces. Entry i − 1 of ungefaehr belongs to
// the join before member i, so three members need two entries.
template <class TDruck>
std::string Verbunden(const TKette& k, const TDruck& druck, const char* gleich,
                      const char* ungefaehr) {
    std::string s;
    for (std::size_t i = 0; i < k.glieder.size(); ++i) {
        if (i)
            s += k.ungefaehr[i - 1] ? ungefaehr : gleich;
        s += druck(k.glieder[i]);
    }
    return s;
}

} // namespace

std::string Linear(const TTerm& term, std::string_view trenner) {
    return TLinear(trenner)(term);
}

std::vector<TStueck> Stuecke(const TKette& kette, std::string_view trenner) {
    TZerleger z(trenner);
    for (std::size_t i = 0; i < kette.glieder.size(); ++i) {
        // The sign goes through Text as well and merges with the text pieces around it, which
        // keeps a chain without columns in one piece.
        if (i)
            z.Text(kette.ungefaehr[i - 1] ? " ≈ " : " = ");
        z.Term(kette.glieder[i]);
    }
    // A member of a local object is not moved on return by itself; without std::move the list
    // would be copied.
    return std::move(z.stuecke);
}

std::vector<std::string> Textzeilen(const TKette& kette, std::string_view trenner) {
    const std::vector<TStueck> stuecke = Stuecke(kette, trenner);
    const bool spalten =
        std::any_of(stuecke.begin(), stuecke.end(), [](const TStueck& s) { return s.spalte; });
    // Without a column all the text has merged into the first piece. An empty chain gives one
    // empty line, not an empty list.
    if (!spalten)
        return {stuecke.empty() ? std::string() : stuecke[0].text};
    std::array<std::string, 3> zeilen;
    for (const TStueck& s : stuecke) {
        if (!s.spalte) {
            // Text stands in the middle row, and the outer rows get as many spaces as it has
            // characters, so the next column starts at the same place in all three.
            const std::string leer(Breite(s.text), ' ');
            zeilen[0] += leer;
            zeilen[1] += s.text;
            zeilen[2] += leer;
            continue;
        }
        // The widest component sets the width and the others are padded on the left. For 1, −4 and
        // 5 the width is 2, and the rows are "⎛ 1⎞", "⎜−4⎟" and "⎝ 5⎠". As the width is the
        // maximum, the unsigned subtraction below cannot wrap.
        std::size_t breite = 0;
        for (const std::string& z : s.zeilen)
            breite = std::max(breite, Breite(z));
        static constexpr const char* links[] = {"⎛", "⎜", "⎝"};
        static constexpr const char* rechts[] = {"⎞", "⎟", "⎠"};
        for (int i = 0; i < 3; ++i)
            zeilen[i] += std::string(links[i]) + std::string(breite - Breite(s.zeilen[i]), ' ') +
                         s.zeilen[i] + rechts[i];
    }
    // Text after the last column leaves spaces at the end of the outer rows; they are cut off
    // here.
    return {RechtsGekuerzt(zeilen[0]), RechtsGekuerzt(zeilen[1]), RechtsGekuerzt(zeilen[2])};
}

std::string Klartext(const TRechenweg& weg, std::string_view trenner) {
    std::string s;
    if (!weg.hinweis.empty())
        s += weg.hinweis + "\n";
    for (const TAbschnitt& a : weg.abschnitte) {
        // The blank line goes between blocks, so a text without a note does not begin with one.
        if (!s.empty())
            s += "\n";
        s += a.titel + "\n";
        for (const TZeile& z : a.zeilen) {
            if (z.IstSatz()) {
                s += z.satz + "\n";
                continue;
            }
            for (const std::string& zeile : Textzeilen(z.kette, trenner))
                s += zeile + "\n";
        }
    }
    return s;
}

std::string Latex(const TRechenweg& weg, std::string_view trenner) {
    const TLatex druck(trenner);
    std::string s = "% Rechenweg; braucht \\usepackage{amsmath}\n";
    if (!weg.hinweis.empty())
        s += LatexText(weg.hinweis) + "\n";
    for (const TAbschnitt& a : weg.abschnitte) {
        s += "\n\\paragraph{" + LatexText(a.titel) + "}\n";
        for (const TZeile& z : a.zeilen) {
            // Sentences are escaped as text, chains go through TLatex as displayed formulas.
            // Swapped, the formula commands would be escaped and appear as plain characters.
            if (z.IstSatz())
                s += LatexText(z.satz) + "\n";
            else
                s += "\\[ " + Verbunden(z.kette, druck, " = ", " \\approx ") + " \\]\n";
        }
    }
    return s;
}

std::string MathML(const TKette& kette, std::string_view trenner) {
    // The spoken form of the same chain becomes the label. It passes through Xml because it stands
    // inside an attribute.
    return "<math display=\"block\" aria-label=\"" + Xml(Sprechtext(kette, trenner)) + "\">" +
           Verbunden(kette, TMathML(trenner), "<mo>=</mo>", "<mo>≈</mo>") + "</math>";
}

std::string HtmlMitMathML(const TRechenweg& weg, std::string_view trenner) {
    std::string s;
    if (!weg.hinweis.empty())
        s += "<p>" + Xml(weg.hinweis) + "</p>\n";
    for (const TAbschnitt& a : weg.abschnitte) {
        // The number behind groesse is written out and so belongs to the output: renumbering its
        // values changes the HTML.
        s += "<section data-groesse=\"" + std::to_string(static_cast<int>(a.groesse)) + "\"><h3>" +
             Xml(a.titel) + "</h3>\n";
        for (const TZeile& z : a.zeilen)
            s += (z.IstSatz() ? "<p>" + Xml(z.satz) + "</p>" : MathML(z.kette, trenner)) + "\n";
        s += "</section>\n";
    }
    return s;
}

std::string Sprechtext(const TKette& kette, std::string_view trenner) {
    return Verbunden(kette, TSprache(trenner), " gleich ", ", ungefähr ");
}
