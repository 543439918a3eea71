// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenweg.h"

#include "drucker.h"
#include "exakt.h"
#include "zahltext.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

using TDrei = std::array<TBruch, 3>;

// Before the exact value of a result whose window digits it does not round
// to: which of the two lines is which.
constexpr const char* AbweichungsSatz =
    "Das Fenster zeigt das Ergebnis seiner Rechnung mit gerundeten Zwischenwerten; genau "
    "gerechnet und auf 15 Stellen gerundet ist der Wert:";

// Terms.
TTerm Zahl(std::string text) {
    // The braces fill TTerm in the order art, text, index, vektor, teile, minus, so a change to
    // that struct's member order has to be repeated in this group of builders.
    return {TArt::Zahl, std::move(text), {}, false, {}, {}};
}
TTerm Zahl(double x) {
    // The text always has '.' as its separator, the form that TBruch::AusText reads and that
    // TBruch::Dezimal writes. This is what lets the closing code compare an exact value with the
    // window's value as plain strings.
    return Zahl(Zahltext(x, "."));
}
TTerm Symbol(std::string name, std::string index = {}, bool vektor = false) {
    return {TArt::Symbol, std::move(name), std::move(index), vektor, {}, {}};
}
TTerm Vektor(const char* name) {
    return Symbol(name, {}, true);
}
// Builds a term out of parts. The text stays empty for most kinds; Einheit puts the unit there and
// Funktion the function's name.
TTerm Knoten(TArt art, std::vector<TTerm> teile, std::string text = {}) {
    TTerm t{art, std::move(text), {}, false, std::move(teile), {}};
    return t;
}
TTerm Einstellig(TArt art, TTerm t) {
    return Knoten(art, {std::move(t)});
}
TTerm Mal(TTerm a, TTerm b) {
    return Knoten(TArt::Produkt, {std::move(a), std::move(b)});
}
TTerm Durch(TTerm a, TTerm b) {
    return Knoten(TArt::Bruch, {std::move(a), std::move(b)});
}
// minus runs parallel to teile: minus[i] true means that part i is subtracted. Callers must pass
// both with the same length.
TTerm Summe(std::vector<TTerm> teile, std::vector<bool> minus) {
    TTerm t = Knoten(TArt::Summe, std::move(teile));
    t.minus = std::move(minus);
    return t;
}
TTerm Spalte(TTerm x, TTerm y, TTerm z) {
    return Knoten(TArt::Spalte, {std::move(x), std::move(y), std::move(z)});
}
TTerm Einheit(TTerm t, const char* einheit) {
    return Knoten(TArt::Einheit, {std::move(t)}, einheit);
}
TTerm Funktion(const char* name, TTerm t) {
    return Knoten(TArt::Funktion, {std::move(t)}, name);
}
TTerm BetragVon(const char* vektor) {
    return Einstellig(TArt::Betrag, Vektor(vektor));
}
// A number substituted into a formula: a negative one in brackets.
TTerm Eingesetzt(TTerm zahl) {
    // The sign is taken from the text, so the product of 4 and -6 reads 4 · (−6). A term that is
    // not a plain number passes through unchanged.
    if (zahl.art == TArt::Zahl && !zahl.text.empty() && zahl.text[0] == '-')
        return Einstellig(TArt::Klammer, std::move(zahl));
    return zahl;
}

// An exact value as a number term, where it is a decimal read at a glance.
std::optional<TTerm> Dezimalzahl(const TBruch& q) {
    if (std::optional<std::string> d = q.Dezimal())
        return Zahl(std::move(*d));
    return std::nullopt;
}

// A sum of values already worked out: "−3 − 24 + 10".
std::optional<TTerm> Ausgerechnet(const std::vector<TBruch>& werte) {
    // The first value keeps its own sign inside its number; a later negative one is written as its
    // magnitude with the minus flag set. For −3, −24, 10 the parts are −3, 24, 10 and the flags
    // false, true, false. A single value that cannot be read as a decimal gives up the whole sum,
    // so a chain never shows a partial one.
    std::vector<TTerm> teile;
    std::vector<bool> minus;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const bool abziehen = i > 0 && werte[i].Vorzeichen() < 0;
        std::optional<TTerm> z = Dezimalzahl(abziehen ? werte[i].Betrag() : werte[i]);
        if (!z)
            return std::nullopt;
        teile.push_back(std::move(*z));
        minus.push_back(abziehen);
    }
    return Summe(std::move(teile), std::move(minus));
}

// An exact rational or q·√m: as a number, as "5·√2", "√3522/10", "17·√82/410".
std::optional<TTerm> Form(const TWurzelForm& w) {
    // A rational value is tried as a decimal first and becomes a fraction only if that fails: 1/3
    // is no finite decimal and turns into the fraction 1/3. The limit of 24 digits counts all
    // printed numbers of the form together, and beyond it the caller gets nothing.
    if (w.Rational()) {
        if (std::optional<TTerm> z = Dezimalzahl(w.faktor))
            return z;
        // Only lengths and cosines come here, which are never negative.
        if (w.faktor.Vorzeichen() < 0 ||
            w.faktor.Zaehler().Stellen() + w.faktor.Nenner().Stellen() > 24)
            return std::nullopt;
        return Durch(Zahl(w.faktor.Zaehler().Dezimal()), Zahl(w.faktor.Nenner().Dezimal()));
    }
    const TGanz z = w.faktor.Zaehler(), n = w.faktor.Nenner();
    if (z.Stellen() + n.Stellen() + w.radikand.Stellen() > 24)
        return std::nullopt;
    TTerm wurzel = Einstellig(TArt::Wurzel, Zahl(w.radikand.Dezimal()));
    // A factor of 1 above or below the line is left out. For √5/10 the factor is 1/10 and the
    // radicand 5, so the top is the bare root and the bottom 10; for 17·√82/410 the top keeps its
    // 17.
    TTerm oben = z == TGanz(1) ? wurzel : Mal(Zahl(z.Dezimal()), wurzel);
    return n == TGanz(1) ? oben : Durch(std::move(oben), Zahl(n.Dezimal()));
}

// i counts from 0 as in TDrei, while the printed index counts from 1.
TTerm Komponente(const char* vektor, int i) {
    return Symbol(vektor, std::to_string(i + 1));
}

// Goes through the number's text rather than the double's bits, so 0.1 becomes exactly 1/10 and
// not the nearby binary fraction. The exact calculation thus starts from the same digits that the
// solution prints. A text that AusText does not read counts as zero.
TDrei Exakt(const TVektor& v) {
    auto wert = [](double x) {
        return TBruch::AusText(Zahltext(x, ".")).value_or(TBruch());
    };
    return {wert(v.x), wert(v.y), wert(v.z)};
}

// Component i (0 to 2) of a vector as it stands inside a formula, in brackets if negative.
TTerm Eingesetzt(const TVektor& v, int i) {
    const double x = i == 0 ? v.x : (i == 1 ? v.y : v.z);
    return Eingesetzt(Zahl(x));
}

TTerm Spalte(const TVektor& v) {
    return Spalte(Zahl(v.x), Zahl(v.y), Zahl(v.z));
}

// The rest of a chain after its exact part: the window's text `fenster`,
// with "=" where the exact value is that very number and "≈" otherwise. A
// difference between the two is said in the lines that follow.
class TAbschluss {
public:
    // Holds references only, so the TRechenweg and the section must outlive it. Each step creates
    // one as a local and drops it at its end.
    TAbschluss(TRechenweg& weg, TAbschnitt& abschnitt) : weg_(weg), abschnitt_(abschnitt) {}

    // Closes a chain and writes it to the section. The chain needs at least one glied, since
    // back() is read at once, and it is moved from here, so the caller must not use it afterwards.
    // einheit may be null for a value without a unit; groesse is the left side of the extra line
    // if the values deviate.
    void Schliessen(TKette& kette, const std::optional<TWurzelForm>& exakt, double fenster,
                    const char* einheit, const TTerm& groesse) {
        // "=" needs a rational exact value whose decimal text is the window's text, character for
        // character. An irrational value, a fraction such as 1/3 without a decimal, or no exact
        // value at all leads to "≈".
        const std::string text = Zahltext(fenster, ".");
        bool gleich = false;
        if (exakt && exakt->Rational())
            gleich = exakt->faktor.Dezimal() == text;
        // The caller may already have appended the exact decimal. If it is the window's number
        // too, it is not repeated and only receives its unit: … = √25 = 5 LE, not … = 5 = 5 LE.
        const bool schonDa =
            gleich && kette.glieder.back().art == TArt::Zahl && kette.glieder.back().text == text;
        // Here the last glied is an exact number that differs from the window's, so both sides of
        // the "≈" get the unit. Formulas, fractions and roots stay without one. The test for
        // schonDa keeps the unit from being put on twice, as the next block adds it to the last
        // glied in either case.
        if (einheit && !schonDa && kette.glieder.back().art == TArt::Zahl)
            kette.glieder.back() = Einheit(std::move(kette.glieder.back()), einheit);
        if (!schonDa) {
            kette.glieder.push_back(Zahl(text));
            kette.ungefaehr.push_back(!gleich);
        }
        if (einheit)
            kette.glieder.back() = Einheit(std::move(kette.glieder.back()), einheit);
        // The chain has to go in before the deviation lines, which refer back to the value it ends
        // with.
        abschnitt_.zeilen.push_back({std::move(kette), {}});
        // "≈" alone is no deviation: √2 against a correctly rounded 15-digit text passes RundetZu
        // and adds nothing. Without an exact value there is nothing to compare, and the section
        // ends with the chain.
        if (exakt && !gleich && !RundetZu(*exakt, text))
            Abweichung(groesse, Naeherung(*exakt), einheit);
    }

    // Records the section's quantity in the result's list of deviations and appends two lines: the
    // explaining sentence, then the quantity ≈ its exact value rounded to 15 digits. The angle
    // calls this directly, because its exact value is an arccos and not a TWurzelForm.
    void Abweichung(const TTerm& groesse, const std::string& genau, const char* einheit) {
        weg_.abweichungen.push_back(abschnitt_.groesse);
        abschnitt_.zeilen.push_back({{}, AbweichungsSatz});
        TTerm wert = Zahl(genau);
        if (einheit)
            wert = Einheit(std::move(wert), einheit);
        abschnitt_.zeilen.push_back({{{groesse, std::move(wert)}, {true}}, {}});
    }

private:
    TRechenweg& weg_;
    TAbschnitt& abschnitt_;
};

// Runs the steps of the solution one after the other over one set of inputs. A step gets the
// window's value from the program's own double functions, builds the chain of terms from the exact
// copies of the inputs, and closes it by comparing the two. The steps share the result under
// construction, the flag that stops them and the form of |a × b|. An object is good for a single
// Erstellen, which moves the result out.
class TErsteller {
public:
    explicit TErsteller(const TEingaben& e)
        : e_(e), a_(Exakt(e.a)), b_(Exakt(e.b)), c_(Exakt(e.c)) {}

    // The order is part of the logic. The first error ends the solution, so it decides which
    // sections appear, and the step for the height must run before the one for the area, which
    // reads the kreuzForm_ it leaves behind.
    TRechenweg Erstellen() {
        Schritt(TGroesse::SkalarProd, "Skalarprodukt a · b",
                [this](TAbschnitt& s) { SkalarProdukt(s); });
        Schritt(TGroesse::Winkel, "Winkel α zwischen a und b",
                [this](TAbschnitt& s) { WinkelZeilen(s); });
        Schritt(TGroesse::BetragA, "Betrag von a",
                [this](TAbschnitt& s) { Laenge(s, "a", e_.a, a_); });
        Schritt(TGroesse::BetragB, "Betrag von b",
                [this](TAbschnitt& s) { Laenge(s, "b", e_.b, b_); });
        Schritt(TGroesse::Summe, "Summe a + b",
                [this](TAbschnitt& s) { SummeOderDifferenz(s, false); });
        Schritt(TGroesse::Differenz, "Differenz b − a",
                [this](TAbschnitt& s) { SummeOderDifferenz(s, true); });
        Schritt(TGroesse::Kreuzprodukt, "Kreuzprodukt a × b",
                [this](TAbschnitt& s) { Kreuzprodukt(s); });
        Schritt(TGroesse::Vielfaches, "Vielfaches r · a", [this](TAbschnitt& s) { Vielfaches(s); });
        Schritt(TGroesse::Hoehe, "Höhe hₐ des Parallelogramms",
                [this](TAbschnitt& s) { Hoehe(s); });
        Schritt(TGroesse::Flaeche, "Flächeninhalt A des Parallelogramms",
                [this](TAbschnitt& s) { Flaeche(s); });
        Schritt(TGroesse::Volumen, "Volumen V des Spats", [this](TAbschnitt& s) { Volumen(s); });
        // The explicit move is needed because weg_ is a member; a plain return would copy the
        // whole solution.
        return std::move(weg_);
    }

private:
    // One result's section; an error ends the solution there, with the
    // sentence that says why.
    void Schritt(TGroesse g, const char* titel, const std::function<void(TAbschnitt&)>& inhalt) {
        if (beendet_)
            return;
        // The section is added before its content is built, so a failing step still has a heading
        // under which to explain itself. The reference below stays valid only while no further
        // section is added, so a step must not touch weg_.abschnitte.
        weg_.abschnitte.push_back({g, titel, {}});
        TAbschnitt& abschnitt = weg_.abschnitte.back();
        try {
            inhalt(abschnitt);
        } catch (const TFehler& fehler) {
            // Whatever the step had written by then is dropped, so the section holds nothing but
            // the sentence. Exceptions other than TFehler are not caught here and leave Erstellen.
            abschnitt.zeilen.clear();
            abschnitt.zeilen.push_back({{}, Stopp(g, fehler)});
            beendet_ = true;
        }
    }

    // Picks the reason from the most specific to the most general: a zero vector in the angle
    // step, then an overflow, then the bare message. The zero vector is tested on the inputs and
    // not on the type of the error.
    std::string Stopp(TGroesse g, const TFehler& fehler) const {
        const std::string meldung = "„" + fehler.Meldung() + "“";
        const bool aNull = e_.a == TVektor{}, bNull = e_.b == TVektor{};
        if (g == TGroesse::Winkel && (aNull || bNull)) {
            const std::string v = aNull && bNull ? "a und b sind Nullvektoren: Sie haben"
                                  : aNull        ? "a ist der Nullvektor: Er hat"
                                                 : "b ist der Nullvektor: Er hat";
            return v +
                   " keine Richtung, also gibt es keinen Winkel zwischen a und b. Die "
                   "Rechnung endet hier mit der Meldung " +
                   meldung + ".";
        }
        if (dynamic_cast<const TUeberlauf*>(&fehler))
            return "Der Wert liegt außerhalb des Zahlbereichs, den das Programm darstellen "
                   "kann. Die Rechnung endet hier mit der Meldung " +
                   meldung + ".";
        return "Die Rechnung endet hier mit der Meldung " + meldung + ".";
    }

    // The products a.i · b.i written out and their values.
    void SkalarProdukt(TAbschnitt& s) {
        // The window's value is computed first, as in the other steps: if the call throws, no
        // exact work has been done in vain.
        const double fenster = SkalarProd(e_.a, e_.b);
        TAbschluss ende(weg_, s);
        TKette k;
        k.glieder.push_back(Mal(Vektor("a"), Vektor("b")));
        std::vector<TTerm> formel, eingesetzt;
        std::vector<TBruch> produkte;
        for (int i = 0; i < 3; ++i) {
            formel.push_back(Mal(Komponente("a", i), Komponente("b", i)));
            eingesetzt.push_back(Mal(Eingesetzt(e_.a, i), Eingesetzt(e_.b, i)));
            produkte.push_back(a_[i] * b_[i]);
        }
        Anhaengen(k, Summe(std::move(formel), {false, false, false}));
        Anhaengen(k, Summe(std::move(eingesetzt), {false, false, false}));
        const TBruch wert = produkte[0] + produkte[1] + produkte[2];
        std::optional<TWurzelForm> exakt;
        // For a = (1, 4, 2) and b = (−3, −6, 5) the chain goes on with −3 − 24 + 10 and then −17.
        // If a product or the total is not readable, exakt stays empty, and the chain ends with
        // "≈" and the window's value without a check for a deviation.
        if (std::optional<TTerm> summe = Ausgerechnet(produkte)) {
            Anhaengen(k, std::move(*summe));
            if (std::optional<TTerm> z = Dezimalzahl(wert)) {
                Anhaengen(k, std::move(*z));
                exakt = TWurzelForm{wert, 1};
            }
        }
        ende.Schliessen(k, exakt, fenster, nullptr, Mal(Vektor("a"), Vektor("b")));
    }

    // Serves both a and b; v supplies the printed numbers and x the exact ones, so they must
    // belong to the same vector. For (3, 4, 0) the chain runs √(3² + 4² + 0²) = √(9 + 16 + 0) =
    // √25 = 5.
    void Laenge(TAbschnitt& s, const char* name, const TVektor& v, const TDrei& x) {
        const double fenster = Betrag(v);
        TAbschluss ende(weg_, s);
        TKette k;
        k.glieder.push_back(BetragVon(name));
        std::vector<TTerm> formel, eingesetzt;
        std::vector<TBruch> quadrate;
        for (int i = 0; i < 3; ++i) {
            formel.push_back(Einstellig(TArt::Quadrat, Komponente(name, i)));
            eingesetzt.push_back(Einstellig(TArt::Quadrat, Eingesetzt(v, i)));
            quadrate.push_back(x[i] * x[i]);
        }
        Anhaengen(k, Einstellig(TArt::Wurzel, Summe(std::move(formel), {false, false, false})));
        Anhaengen(k, Einstellig(TArt::Wurzel, Summe(std::move(eingesetzt), {false, false, false})));
        std::optional<TWurzelForm> exakt = WurzelFormZeilen(k, quadrate);
        ende.Schliessen(k, exakt, fenster, "LE", BetragVon(name));
    }

    // √(q1 + q2 + q3) = √s = its simplified form, where the numbers allow.
    std::optional<TWurzelForm> WurzelFormZeilen(TKette& k, const std::vector<TBruch>& quadrate) {
        // quadrate must hold three values. They are squares, so their sum is never negative, as
        // WurzelZiehen requires.
        const std::optional<TTerm> summe = Ausgerechnet(quadrate);
        if (!summe)
            return std::nullopt;
        Anhaengen(k, Einstellig(TArt::Wurzel, *summe));
        const TBruch s = quadrate[0] + quadrate[1] + quadrate[2];
        std::optional<TTerm> radikand = Dezimalzahl(s);
        if (!radikand)
            return std::nullopt;
        Anhaengen(k, Einstellig(TArt::Wurzel, std::move(*radikand)));
        std::optional<TWurzelForm> w = WurzelZiehen(s);
        if (!w)
            return std::nullopt;
        // A form too long to print is only left out of the chain. w is still returned, so the
        // closing comparison with the window's value takes place all the same.
        if (std::optional<TTerm> form = Form(*w))
            Anhaengen(k, std::move(*form));
        return w;
    }

    // Writes two chains, first cos α and then α, and a third for the obtuse angle if the scalar
    // product is negative. The cosine is formed from |a · b|, so it is never negative and α lies
    // between 0° and 90°.
    void WinkelZeilen(TAbschnitt& s) {
        const double fenster = Winkel(e_.a, e_.b);
        TAbschluss ende(weg_, s);
        s.zeilen.push_back({{},
                            "Der Winkel zwischen den Geraden durch a und b ist der spitze: "
                            "Im Zähler steht der Betrag des Skalarprodukts."});
        const TTerm cos = Funktion("cos", Symbol("α"));
        TKette k;
        k.glieder.push_back(cos);
        Anhaengen(k, Durch(Einstellig(TArt::Betrag, Mal(Vektor("a"), Vektor("b"))),
                           Mal(BetragVon("a"), BetragVon("b"))));
        // Scalar product and squared lengths stay rational; a root first comes in with √(qa · qb).
        const TBruch skalar = a_[0] * b_[0] + a_[1] * b_[1] + a_[2] * b_[2];
        const TBruch qa = a_[0] * a_[0] + a_[1] * a_[1] + a_[2] * a_[2];
        const TBruch qb = b_[0] * b_[0] + b_[1] * b_[1] + b_[2] * b_[2];
        std::optional<TWurzelForm> kosinus;
        const std::optional<TTerm> zs = Dezimalzahl(skalar), za = Dezimalzahl(qa),
                                   zb = Dezimalzahl(qb), zp = Dezimalzahl(qa * qb);
        // All four numbers must be readable, or the chain stops at the general formula, kosinus
        // stays empty and α is given by the window's value alone.
        if (zs && za && zb && zp) {
            Anhaengen(k, Durch(Einstellig(TArt::Betrag, *zs),
                               Mal(Einstellig(TArt::Wurzel, *za), Einstellig(TArt::Wurzel, *zb))));
            const std::optional<TWurzelForm> nenner = WurzelZiehen(qa * qb);
            // Can be dereferenced below without a test: a number and its magnitude have the same
            // digits, and zs has just been found readable.
            const std::optional<TTerm> betrag = Dezimalzahl(skalar.Betrag());
            Anhaengen(k, Durch(*betrag, Einstellig(TArt::Wurzel, *zp)));
            if (nenner) {
                // |s| / (k·√m) = |s|·√m / (k·m)
                const TBruch m(nenner->radikand, 1);
                if (std::optional<TTerm> f = Form(*nenner))
                    Anhaengen(k, Durch(*betrag, std::move(*f)));
                // Taking the radicand over from the denominator keeps it square-free, as
                // TWurzelForm demands. For a = (1, 0, 0) and b = (1, 1, 0) the denominator is
                // 1·√2, so the factor is 1/(1·2) and the cosine √2/2. The division needs both
                // vectors to be nonzero.
                kosinus = TWurzelForm{skalar.Betrag() / (nenner->faktor * m), nenner->radikand};
                // A cosine that cannot be printed is discarded altogether, because the line for α
                // dereferences Form(*kosinus) without asking again.
                if (std::optional<TTerm> f = Form(*kosinus))
                    Anhaengen(k, std::move(*f));
                else
                    kosinus.reset();
            }
        }
        s.zeilen.push_back({std::move(k), {}});

        TKette w;
        w.glieder.push_back(Symbol("α"));
        if (kosinus) {
            w.glieder.push_back(Funktion("arccos", *Form(*kosinus)));
            w.ungefaehr.push_back(false);
        }
        // One of the angles known exactly, or -1.
        const long genau = kosinus ? BesondererWinkel(*kosinus) : -1;
        // The exact degrees go in first and Schliessen compares them with the window's text. If
        // that reads 45, the chain ends in 45°; if it reads 44.9999999999999, it ends in 45° ≈
        // 44.9999999999999° and the check for a deviation follows.
        if (genau >= 0) {
            Anhaengen(w, Zahl(std::to_string(genau)));
            ende.Schliessen(w, TWurzelForm{TBruch(genau), 1}, fenster, "°", Symbol("α"));
        } else {
            // The ending is written by hand here, always with "≈", since Schliessen could compare
            // only a TWurzelForm. The deviation is tested only where the cosine is known exactly.
            const std::string text = Zahltext(fenster, ".");
            w.glieder.push_back(Einheit(Zahl(text), "°"));
            w.ungefaehr.push_back(true);
            s.zeilen.push_back({std::move(w), {}});
            if (kosinus && !ArccosRundetZu(*kosinus, text))
                ende.Abweichung(Symbol("α"), ArccosNaeherung(*kosinus), "°");
        }

        if (skalar.Vorzeichen() < 0) {
            s.zeilen.push_back({{},
                                "Weil a · b < 0 ist, schließen die Vektoren selbst den "
                                "stumpfen Winkel 180° − α ein:"});
            TKette stumpf;
            stumpf.glieder.push_back(
                Summe({Einheit(Zahl("180"), "°"), Symbol("α")}, {false, true}));
            // With a known angle the difference is exact, for example 180° − 60° = 120°.
            if (genau >= 0) {
                stumpf.glieder.push_back(Einheit(Zahl(std::to_string(180 - genau)), "°"));
                stumpf.ungefaehr.push_back(false);
            } else {
                // Subtracts the angle as printed, not the double behind it, so a reader gets the
                // same result from the digits shown. The dereference relies on AusText reading
                // every text that Zahltext yields for an angle.
                const TBruch rest = TBruch(180) - *TBruch::AusText(Zahltext(fenster, "."));
                stumpf.glieder.push_back(Einheit(Zahl(Gerundet(rest)), "°"));
                stumpf.ungefaehr.push_back(true);
            }
            s.zeilen.push_back({std::move(stumpf), {}});
        }
    }

    // 0°, 30°, 45°, 60° and 90° by the square of their cosine; -1 for any other.
    static long BesondererWinkel(const TWurzelForm& kosinus) {
        // Comparing squares avoids roots: √2/2 gives 1/4 · 2 = 1/2 and so 45. It is unambiguous
        // because the cosine is not negative. The list is complete for rational degrees: if cos² α
        // is rational, so is cos 2α, and by Niven's theorem 2α can then only be 0°, 60°, 90°, 120°
        // or 180°.
        const TBruch q = kosinus.Quadrat();
        const std::array<std::pair<TBruch, long>, 5> winkel = {{
            {TBruch(0), 90},
            {TBruch(1, 4), 60},
            {TBruch(1, 2), 45},
            {TBruch(3, 4), 30},
            {TBruch(1), 0},
        }};
        for (const auto& [quadrat, grad] : winkel)
            if (q == quadrat)
                return grad;
        return -1;
    }

    void SummeOderDifferenz(TAbschnitt& s, bool differenz) {
        const TVektor fenster = differenz ? Differenz(e_.a, e_.b) : Summe(e_.a, e_.b);
        TKette k;
        const TTerm links = differenz ? Summe({Vektor("b"), Vektor("a")}, {false, true})
                                      : Summe({Vektor("a"), Vektor("b")}, {false, false});
        k.glieder.push_back(links);
        // The difference is b − a, so the operands change places. The vectors for printing and the
        // exact ones below must be swapped alike, or the written terms would no longer match the
        // values checked.
        const TVektor& erster = differenz ? e_.b : e_.a;
        const TVektor& zweiter = differenz ? e_.a : e_.b;
        const TDrei& x = differenz ? b_ : a_;
        const TDrei& y = differenz ? a_ : b_;
        Anhaengen(k, Summe({Spalte(erster), Spalte(zweiter)}, {false, differenz}));
        std::array<TTerm, 3> einzeln;
        TDrei werte;
        for (int i = 0; i < 3; ++i) {
            // The first number opens the row and needs no brackets; the second follows a sign and
            // gets them if negative, as in 2 − (−3).
            einzeln[i] =
                Summe({Zahl(Zahltext(i == 0 ? erster.x : (i == 1 ? erster.y : erster.z), ".")),
                       Eingesetzt(zweiter, i)},
                      {false, differenz});
            werte[i] = differenz ? x[i] - y[i] : x[i] + y[i];
        }
        Anhaengen(k, Spalte(einzeln[0], einzeln[1], einzeln[2]));
        VektorSchliessen(s, k, werte, fenster, links);
    }

    void Kreuzprodukt(TAbschnitt& s) {
        const TVektor fenster = KreuzProd(e_.a, e_.b);
        TKette k;
        k.glieder.push_back(Knoten(TArt::Kreuz, {Vektor("a"), Vektor("b")}));
        Anhaengen(k, Knoten(TArt::Kreuz, {Spalte(e_.a), Spalte(e_.b)}));
        // Component i: a.j · b.l − a.l · b.j, as the rows of the cross product.
        constexpr int j[3] = {1, 2, 0}, l[3] = {2, 0, 1};
        std::array<TTerm, 3> formel, eingesetzt, produkte;
        TDrei werte;
        bool lesbar = true;
        for (int i = 0; i < 3; ++i) {
            // For i = 0, j is 1 and l is 2, and since Komponente counts from 1 the row reads a₂ ·
            // b₃ − a₃ · b₂.
            formel[i] = Summe({Mal(Komponente("a", j[i]), Komponente("b", l[i])),
                               Mal(Komponente("a", l[i]), Komponente("b", j[i]))},
                              {false, true});
            eingesetzt[i] = Summe({Mal(Eingesetzt(e_.a, j[i]), Eingesetzt(e_.b, l[i])),
                                   Mal(Eingesetzt(e_.a, l[i]), Eingesetzt(e_.b, j[i]))},
                                  {false, true});
            // werte is filled even where the products cannot be printed, as the check against the
            // window's column needs all three exact values.
            const TBruch p = a_[j[i]] * b_[l[i]], q = a_[l[i]] * b_[j[i]];
            werte[i] = p - q;
            // p − q written as "p − q", or "p + |q|" where q is negative.
            const std::optional<TTerm> zp = Dezimalzahl(p), zq = Dezimalzahl(q.Betrag());
            if (zp && zq)
                produkte[i] = Summe({*zp, *zq}, {false, q.Vorzeichen() >= 0});
            else
                lesbar = false;
        }
        Anhaengen(k, Spalte(formel[0], formel[1], formel[2]));
        Anhaengen(k, Spalte(eingesetzt[0], eingesetzt[1], eingesetzt[2]));
        // One unreadable product drops the whole column, since a column needs all three rows.
        // lesbar is also handed on, so that the result then appears with "≈".
        if (lesbar)
            Anhaengen(k, Spalte(produkte[0], produkte[1], produkte[2]));
        VektorSchliessen(s, k, werte, fenster, Knoten(TArt::Kreuz, {Vektor("a"), Vektor("b")}),
                         lesbar);
    }

    void Vielfaches(TAbschnitt& s) {
        const TVektor fenster = MalSkalar(e_.a, e_.r);
        // r is made exact by way of its text, just as Exakt does for the vectors.
        const TBruch r = TBruch::AusText(Zahltext(e_.r, ".")).value_or(TBruch());
        TKette k;
        k.glieder.push_back(Mal(Symbol("r"), Vektor("a")));
        Anhaengen(k, Mal(Zahl(e_.r), Spalte(e_.a)));
        // In front of the column r stands first and without brackets; inside the rows a negative r
        // gets them, as in (−2) · 3.
        const TTerm faktor = Eingesetzt(Zahl(e_.r));
        Anhaengen(k, Spalte(Mal(faktor, Eingesetzt(e_.a, 0)), Mal(faktor, Eingesetzt(e_.a, 1)),
                            Mal(faktor, Eingesetzt(e_.a, 2))));
        VektorSchliessen(s, k, {r * a_[0], r * a_[1], r * a_[2]}, fenster,
                         Mal(Symbol("r"), Vektor("a")));
    }

    // The result column: exact where each component is a readable decimal
    // equal to the window's, otherwise "≈" and the window's column.
    void VektorSchliessen(TAbschnitt& s, TKette& k, const TDrei& werte, const TVektor& fenster,
                          const TTerm& groesse, bool lesbar = true) {
        // Keeps two separate verdicts over the three components: gleich, that each text is
        // identical, decides between "=" and "≈"; nahe, that each window value is a correct
        // rounding, decides whether a deviation is reported. A column can thus be "≈" and still
        // need no further remark.
        const std::array<double, 3> f = {fenster.x, fenster.y, fenster.z};
        bool gleich = lesbar, nahe = true;
        std::array<TTerm, 3> genau;
        for (int i = 0; i < 3; ++i) {
            const std::string text = Zahltext(f[i], ".");
            const std::optional<std::string> d = werte[i].Dezimal();
            gleich = gleich && d == text;
            nahe = nahe && RundetZu(TWurzelForm{werte[i], 1}, text);
            genau[i] = Zahl(d ? *d : Gerundet(werte[i]));
        }
        // The exact column is put in between only if it differs from the window's and each
        // component is a readable decimal; otherwise it would repeat the result or show rounded
        // numbers after "=".
        if (!gleich && lesbar) {
            bool alleLesbar = true;
            for (int i = 0; i < 3; ++i)
                alleLesbar = alleLesbar && werte[i].Dezimal().has_value();
            if (alleLesbar)
                Anhaengen(k, Spalte(genau[0], genau[1], genau[2]));
        }
        k.glieder.push_back(Spalte(Zahl(f[0]), Zahl(f[1]), Zahl(f[2])));
        k.ungefaehr.push_back(!gleich);
        s.zeilen.push_back({std::move(k), {}});
        // One component out of place is enough, and then the full column is given again, each
        // component rounded from its exact value.
        if (!nahe) {
            std::array<TTerm, 3> gerundet;
            for (int i = 0; i < 3; ++i)
                gerundet[i] = Zahl(Gerundet(werte[i]));
            weg_.abweichungen.push_back(s.groesse);
            s.zeilen.push_back({{}, AbweichungsSatz});
            s.zeilen.push_back(
                {{{groesse, Spalte(gerundet[0], gerundet[1], gerundet[2])}, {true}}, {}});
        }
    }

    // The program's way, h = |b| · sin α, and the exact one through |a × b|.
    void Hoehe(TAbschnitt& s) {
        const double fenster = Hoehe_ha(e_.a, e_.b);
        TAbschluss ende(weg_, s);
        const TTerm h = Symbol("h", "a");
        const double winkel = Winkel(e_.a, e_.b), betragB = Betrag(e_.b);
        TKette weg;
        weg.glieder = {h, Mal(BetragVon("b"), Funktion("sin", Symbol("α"))),
                       Mal(Zahl(betragB), Funktion("sin", Einheit(Zahl(winkel), "°")))};
        // The formula is an equality, but putting in the printed values of |b| and α is already
        // "≈", as they are rounded.
        weg.ungefaehr = {false, true};
        // Passing no exact value turns off the comparison for this chain. The exact chain at the
        // end of the step is held against the same window value, so a deviation is reported once
        // and not twice.
        ende.Schliessen(weg, std::nullopt, fenster, "LE", h);

        s.zeilen.push_back({{},
                            "Genau, mit dem Betrag des Kreuzprodukts (Flächeninhalt "
                            "geteilt durch die Grundseite):"});
        TKette kreuz;
        kreuz.glieder.push_back(
            Einstellig(TArt::Betrag, Knoten(TArt::Kreuz, {Vektor("a"), Vektor("b")})));
        std::vector<TTerm> eingesetzt;
        std::vector<TBruch> quadrate;
        const TDrei k = KreuzExakt();
        for (int i = 0; i < 3; ++i) {
            const std::optional<TTerm> z = Dezimalzahl(k[i]);
            eingesetzt.push_back(
                Einstellig(TArt::Quadrat, Eingesetzt(z ? *z : Zahl(Gerundet(k[i])))));
            quadrate.push_back(k[i] * k[i]);
        }
        Anhaengen(kreuz,
                  Einstellig(TArt::Wurzel, Summe(std::move(eingesetzt), {false, false, false})));
        // Kept in the member for the area, which is this same length. For a = (1, 1, 0) and b =
        // (1, 0, 1) the cross product is (1, −1, −1) and the form √3. The chain goes straight into
        // the section without Schliessen, as no window value belongs to it here.
        kreuzForm_ = WurzelFormZeilen(kreuz, quadrate);
        s.zeilen.push_back({std::move(kreuz), {}});

        TKette genau;
        genau.glieder = {
            h, Durch(Einstellig(TArt::Betrag, Knoten(TArt::Kreuz, {Vektor("a"), Vektor("b")})),
                     BetragVon("a"))};
        genau.ungefaehr = {false};
        const TBruch qa = a_[0] * a_[0] + a_[1] * a_[1] + a_[2] * a_[2];
        std::optional<TWurzelForm> exakt;
        // The test of qa keeps the quotient below from dividing by zero.
        if (kreuzForm_ && qa.Vorzeichen() > 0) {
            const std::optional<TTerm> oben = Form(*kreuzForm_);
            const std::optional<TWurzelForm> unten = WurzelZiehen(qa);
            const std::optional<TTerm> untenForm = unten ? Form(*unten) : std::nullopt;
            if (oben && untenForm) {
                Anhaengen(genau, Durch(*oben, *untenForm));
                // Dividing the squares and taking the root once gives a rational denominator
                // directly: with |a × b| = √3 and |a|² = 2, the root of 3/2 is √6/2, which follows
                // √3/√2 in the chain.
                exakt = WurzelZiehen(kreuzForm_->Quadrat() / qa);
                if (exakt) {
                    if (std::optional<TTerm> f = Form(*exakt))
                        Anhaengen(genau, std::move(*f));
                    else
                        exakt.reset();
                }
            }
        }
        ende.Schliessen(genau, exakt, fenster, "LE", h);
    }

    void Flaeche(TAbschnitt& s) {
        const double fenster = ParallelogrammFlaeche(e_.a, e_.b);
        TAbschluss ende(weg_, s);
        TKette weg;
        // Uses the program's own length and height, each a rounded double, hence the "≈" before
        // these numbers.
        weg.glieder = {Symbol("A"), Mal(BetragVon("a"), Symbol("h", "a")),
                       Mal(Zahl(Betrag(e_.a)), Zahl(Hoehe_ha(e_.a, e_.b)))};
        weg.ungefaehr = {false, true};
        ende.Schliessen(weg, std::nullopt, fenster, "FE", Symbol("A"));
        TKette genau;
        genau.glieder = {Symbol("A"),
                         Einstellig(TArt::Betrag, Knoten(TArt::Kreuz, {Vektor("a"), Vektor("b")}))};
        genau.ungefaehr = {false};
        // Set by the step for the height, which must have run to its end, since an error there
        // would have stopped this step too. If it is empty, the chain goes from |a × b| directly
        // to "≈" and the window's value.
        if (kreuzForm_)
            if (std::optional<TTerm> f = Form(*kreuzForm_))
                Anhaengen(genau, std::move(*f));
        ende.Schliessen(genau, kreuzForm_, fenster, "FE", Symbol("A"));
    }

    // With the cross product as the window computed it, each component a double.
    void Volumen(TAbschnitt& s) {
        // The triple product can be negative depending on the orientation of the vectors; the
        // volume is its magnitude.
        const double spat = SpatProd(e_.a, e_.b, e_.c);
        const double fenster = std::fabs(spat);
        TAbschluss ende(weg_, s);
        const TVektor kreuz = KreuzProd(e_.a, e_.b);
        // Unlike the height, this step starts from the cross product's printed components and not
        // from KreuzExakt, so the numbers put in match the line shown just before. The exact value
        // is therefore exact relative to those components.
        const TDrei k = Exakt(kreuz);
        TKette mit;
        mit.glieder = {Knoten(TArt::Kreuz, {Vektor("a"), Vektor("b")}), Spalte(kreuz)};
        mit.ungefaehr = {false};
        s.zeilen.push_back({{}, "Mit dem Kreuzprodukt von oben:"});
        s.zeilen.push_back({std::move(mit), {}});
        TKette v;
        const TTerm kreuzterm = Knoten(TArt::Kreuz, {Vektor("a"), Vektor("b")});
        v.glieder.push_back(Symbol("V"));
        Anhaengen(v,
                  Einstellig(TArt::Betrag, Mal(Einstellig(TArt::Klammer, kreuzterm), Vektor("c"))));
        std::vector<TTerm> eingesetzt;
        std::vector<TBruch> produkte;
        for (int i = 0; i < 3; ++i) {
            eingesetzt.push_back(Mal(Eingesetzt(kreuz, i), Eingesetzt(e_.c, i)));
            produkte.push_back(k[i] * c_[i]);
        }
        Anhaengen(v, Einstellig(TArt::Betrag, Summe(std::move(eingesetzt), {false, false, false})));
        std::optional<TWurzelForm> exakt;
        if (std::optional<TTerm> summe = Ausgerechnet(produkte)) {
            Anhaengen(v, Einstellig(TArt::Betrag, std::move(*summe)));
            const TBruch wert = produkte[0] + produkte[1] + produkte[2];
            const std::optional<TTerm> z = Dezimalzahl(wert), betrag = Dezimalzahl(wert.Betrag());
            if (z && betrag) {
                // The step |−5| = 5 is written only for a negative sum. With a × b = (1, −1, −1)
                // and c = (0, 2, 3) the chain runs |0 − 2 − 3| = |−5| = 5.
                if (wert.Vorzeichen() < 0)
                    Anhaengen(v, Einstellig(TArt::Betrag, *z));
                Anhaengen(v, *betrag);
                // The magnitude is stored, because it is compared with the window's value, which
                // has lost its sign as well.
                exakt = TWurzelForm{wert.Betrag(), 1};
            }
        }
        ende.Schliessen(v, exakt, fenster, "VE", Symbol("V"));
    }

    // The same components that the cross product step computes by its index tables, taken from the
    // exact inputs without rounding.
    TDrei KreuzExakt() const {
        return {a_[1] * b_[2] - a_[2] * b_[1], a_[2] * b_[0] - a_[0] * b_[2],
                a_[0] * b_[1] - a_[1] * b_[0]};
    }

    // The next glied of a chain, unless it reads as the last one ("√41 = √41").
    static void Anhaengen(TKette& k, TTerm t) {
        // Compares the written form and not the structure, so two differently built terms that
        // read alike count as one. A dropped glied adds no relation either.
        if (!k.glieder.empty() && Linear(k.glieder.back(), ".") == Linear(t, "."))
            return;
        k.glieder.push_back(std::move(t));
        // ungefaehr[i] stands between glied i and glied i + 1 and is thus one entry shorter than
        // glieder. That is why a chain's first glied is pushed directly, without an entry here.
        k.ungefaehr.push_back(false);
    }

    // A copy, so the builder does not depend on the caller's inputs staying alive.
    const TEingaben e_;
    const TDrei a_, b_, c_;
    TRechenweg weg_;
    bool beendet_ = false;
    // √ form of |a × b|, empty until the height step has run and also afterwards if the numbers
    // did not allow a root.
    std::optional<TWurzelForm> kreuzForm_;
};

} // namespace

TRechenweg RechenwegErstellen(const TEingaben& eingaben) {
    return TErsteller(eingaben).Erstellen();
}

// The result for the cases without a calculation: it has no sections, just the hint. An empty
// meldung means that nothing has been calculated yet; any other text is quoted as the message with
// which reading the inputs ended.
TRechenweg RechenwegOhneRechnung(const std::string& meldung) {
    TRechenweg weg;
    weg.hinweis = meldung.empty()
                      ? "Noch nichts berechnet: Der Rechenweg erscheint, sobald „Berechne !“ "
                        "gedrückt wurde."
                      : "Die Eingaben ließen sich nicht lesen, die Rechnung endete mit der "
                        "Meldung „" +
                            meldung + "“. Es wurde nichts berechnet.";
    return weg;
}
