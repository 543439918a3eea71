// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenweg.h"

#include "drucker.h"
#include "exakt.h"
#include "zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Checks the worked solution that RechenwegErstellen builds from three vectors and a factor: the
// wording, the exact roots and fractions, and the digits that must agree with the direct
// calculation. Most checks render the solution with Klartext and compare or search the text;
// others go through Latex, HtmlMitMathML, MathML and Sprechtext, or read the sections and chains
// themselves. The table cases run through one parameterised test, while a seeded random test
// recomputes its reference values with exact fractions. Beispiel is the one input shared between
// tests, so changing it invalidates the full expected text and the LaTeX, MathML and speech
// fragments alike.
const TEingaben Beispiel{{3, -4, 5}, {-1, 6, 2}, {5, -3, 4}, -1.5};

// The window's example, whole, as a pupil would write it down.
TEST(Rechenweg, TheExampleWhole) {
    // The numbers hang together: a · b = −17, |a|² = 50 and |b|² = 41, so the denominator is √2050
    // = √(25·82) = 5·√82, and 17/(5·√82) becomes 17·√82/(5·82) = 17·√82/410. The numerator takes
    // the absolute value, so α is the acute angle, and the lines with 180° − α appear because −17
    // is negative.
    const std::string erwartet =
        "Skalarprodukt a · b\n"
        "a · b = a₁·b₁ + a₂·b₂ + a₃·b₃ = 3·(−1) + (−4)·6 + 5·2 = −3 − 24 + 10 = −17\n"
        "\n"
        "Winkel α zwischen a und b\n"
        "Der Winkel zwischen den Geraden durch a und b ist der spitze: Im Zähler steht der Betrag "
        "des Skalarprodukts.\n"
        "cos α = |a · b| / (|a| · |b|) = |−17|/(√50·√41) = 17/√2050 = 17/(5·√82) = 17·√82/410\n"
        "α = arccos(17·√82/410) ≈ 67,9468091134979°\n"
        "Weil a · b < 0 ist, schließen die Vektoren selbst den stumpfen Winkel 180° − α ein:\n"
        "180° − α ≈ 112,053190886502°\n"
        "\n"
        "Betrag von a\n"
        "|a| = √(a₁² + a₂² + a₃²) = √(3² + (−4)² + 5²) = √(9 + 16 + 25) = √50 = 5·√2 ≈ "
        "7,07106781186548 LE\n"
        "\n"
        "Betrag von b\n"
        "|b| = √(b₁² + b₂² + b₃²) = √((−1)² + 6² + 2²) = √(1 + 36 + 4) = √41 ≈ 6,40312423743285 "
        "LE\n"
        "\n"
        "Summe a + b\n"
        "        ⎛ 3⎞   ⎛−1⎞   ⎛3 + (−1)⎞   ⎛2⎞\n"
        "a + b = ⎜−4⎟ + ⎜ 6⎟ = ⎜  −4 + 6⎟ = ⎜2⎟\n"
        "        ⎝ 5⎠   ⎝ 2⎠   ⎝   5 + 2⎠   ⎝7⎠\n"
        "\n"
        "Differenz b − a\n"
        "        ⎛−1⎞   ⎛ 3⎞   ⎛  −1 − 3⎞   ⎛−4⎞\n"
        "b − a = ⎜ 6⎟ − ⎜−4⎟ = ⎜6 − (−4)⎟ = ⎜10⎟\n"
        "        ⎝ 2⎠   ⎝ 5⎠   ⎝   2 − 5⎠   ⎝−3⎠\n"
        "\n"
        "Kreuzprodukt a × b\n"
        "        ⎛ 3⎞   ⎛−1⎞   ⎛a₂·b₃ − a₃·b₂⎞   ⎛   (−4)·2 − 5·6⎞   ⎛−8 − 30⎞   ⎛−38⎞\n"
        "a × b = ⎜−4⎟ × ⎜ 6⎟ = ⎜a₃·b₁ − a₁·b₃⎟ = ⎜   5·(−1) − 3·2⎟ = ⎜ −5 − 6⎟ = ⎜−11⎟\n"
        "        ⎝ 5⎠   ⎝ 2⎠   ⎝a₁·b₂ − a₂·b₁⎠   ⎝3·6 − (−4)·(−1)⎠   ⎝ 18 − 4⎠   ⎝ 14⎠\n"
        "\n"
        "Vielfaches r · a\n"
        "               ⎛ 3⎞   ⎛   (−1,5)·3⎞   ⎛−4,5⎞\n"
        "r · a = −1,5 · ⎜−4⎟ = ⎜(−1,5)·(−4)⎟ = ⎜   6⎟\n"
        "               ⎝ 5⎠   ⎝   (−1,5)·5⎠   ⎝−7,5⎠\n"
        "\n"
        "Höhe hₐ des Parallelogramms\n"
        "hₐ = |b| · sin α ≈ 6,40312423743285 · sin(67,9468091134979°) ≈ 5,93464404998312 LE\n"
        "Genau, mit dem Betrag des Kreuzprodukts (Flächeninhalt geteilt durch die Grundseite):\n"
        "|a × b| = √((−38)² + (−11)² + 14²) = √(1444 + 121 + 196) = √1761\n"
        "hₐ = |a × b| / |a| = √1761/(5·√2) = √3522/10 ≈ 5,93464404998312 LE\n"
        "\n"
        "Flächeninhalt A des Parallelogramms\n"
        "A = |a| · hₐ ≈ 7,07106781186548 · 5,93464404998312 ≈ 41,9642705167146 FE\n"
        "A = |a × b| = √1761 ≈ 41,9642705167146 FE\n"
        "\n"
        "Volumen V des Spats\n"
        "Mit dem Kreuzprodukt von oben:\n"
        "        ⎛−38⎞\n"
        "a × b = ⎜−11⎟\n"
        "        ⎝ 14⎠\n"
        "V = |(a × b) · c| = |(−38)·5 + (−11)·(−3) + 14·4| = |−190 + 33 + 56| = |−101| = 101 VE\n";
    // The comparison is character for character, so the padding inside the tall brackets, the
    // blank lines between sections and the final newline all count.
    EXPECT_EQ(Klartext(RechenwegErstellen(Beispiel), ","), erwartet);
}

// One row of the table below. It is an aggregate, so the order of the fields is the order of the
// values in each row.
struct TFall {
    const char* name;
    TEingaben eingaben;
    // Decimal separator handed to Klartext; the expected lines must be written with the same one.
    const char* trenner;
    std::vector<std::string> zeilen;     // lines the solution holds, in this order
    // The default lets a row leave this list out, as FortyFiveDegreesAndTheObtuseAngle does.
    std::vector<std::string> nicht = {}; // lines it must not hold
};

// Adds nothing of its own; TEST_P needs a fixture class that carries the parameter type.
class RechenwegFaelle : public testing::TestWithParam<TFall> {};

TEST_P(RechenwegFaelle, HoldsItsLinesInOrder) {
    const TFall& f = GetParam();
    const std::string text = Klartext(RechenwegErstellen(f.eingaben), f.trenner);
    // Search position in bytes, not characters: the texts hold multi-byte signs such as α and √,
    // but find and size count the same way, so the two fit together.
    std::size_t stelle = 0;
    for (const std::string& zeile : f.zeilen) {
        // The appended newline ties the match to the end of a line but not to its start. "α =
        // arccos(0) = 90°" therefore fails if an approximation follows it, while a row may give
        // just the tail of a longer line.
        const std::size_t gefunden = text.find(zeile + "\n", stelle);
        // This must be an assertion that ends the test: going on with npos would make the next
        // search position meaningless.
        ASSERT_NE(gefunden, std::string::npos)
            << "missing after place " << stelle << ": " << zeile << "\n"
            << text;
        // Moving past the match enforces the order, and a text listed twice would have to occur
        // twice. The newline itself is not skipped.
        stelle = gefunden + zeile.size();
    }
    // These are searched from the start of the text and without a newline, so a fragment such as
    // "stumpf" is forbidden anywhere, even within a longer word.
    for (const std::string& zeile : f.nicht)
        EXPECT_EQ(text.find(zeile), std::string::npos) << zeile << "\n" << text;
}

// The rows pair ordinary values with the edges. In Decimals, √9,43 = √943/10, so 0,28/(√943/10) =
// 2,8/√943 = 2,8·√943/943, which is 14·√943/4715 once numerator and denominator are multiplied by
// 5. In OverflowStopsWhereTheWindowStops the scalar product would be 1E400, beyond a double's
// range of about 1,8E308, so not even the heading of the angle may follow. The names become part
// of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RechenwegFaelle,
    testing::Values(
        TFall{"ExactlyARightAngle",
              {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2},
              ",",
              {"cos α = |a · b| / (|a| · |b|) = |0|/(√1·√1) = 0/√1 = 0/1 = 0",
               "α = arccos(0) = 90°", "hₐ = |a × b| / |a| = 1/1 = 1 LE"},
              {"stumpf", "≈ 90"}},
        TFall{
            "FortyFiveDegreesAndTheObtuseAngle",
            {{1, 0, 0}, {-1, 1, 0}, {0, 0, 1}, 1},
            ",",
            {"cos α = |a · b| / (|a| · |b|) = |−1|/(√1·√2) = 1/√2 = √2/2", "α = arccos(√2/2) = 45°",
             "Weil a · b < 0 ist, schließen die Vektoren selbst den stumpfen Winkel 180° − α ein:",
             "180° − α = 135°",
             "|b| = √(b₁² + b₂² + b₃²) = √((−1)² + 1² + 0²) = √(1 + 1 + 0) = √2 ≈ 1,4142135623731 "
             "LE"}},
        TFall{"ParallelNoAngle",
              {{1, 2, 3}, {2, 4, 6}, {1, 1, 1}, 0.5},
              ",",
              {"cos α = |a · b| / (|a| · |b|) = |28|/(√14·√56) = 28/√784 = 28/28 = 1",
               "α = arccos(1) = 0°",
               "|b| = √(b₁² + b₂² + b₃²) = √(2² + 4² + 6²) = √(4 + 16 + 36) = √56 = 2·√14 ≈ "
               "7,48331477354788 LE",
               "hₐ = |a × b| / |a| = 0/√14 = 0 LE", "A = |a × b| = 0 FE",
               "V = |(a × b) · c| = |0·1 + 0·1 + 0·1| = |0 + 0 + 0| = 0 VE"},
              {"genau gerechnet und auf 15 Stellen gerundet"}},
        // The cosine rounds above 1 in the window, which then gives 0° as well.
        TFall{"ParallelCosineAboveOne",
              {{1, 1, 1}, {2, 2, 2}, {1, 0, 0}, 1},
              ",",
              {"α = arccos(1) = 0°", "V = |(a × b) · c| = |0·1 + 0·0 + 0·0| = |0 + 0 + 0| = 0 VE"},
              {"genau gerechnet und auf 15 Stellen gerundet"}},
        TFall{"TheSameVectorTwice",
              {{3, -4, 5}, {3, -4, 5}, {1, 1, 1}, 1},
              ",",
              {"α = arccos(1) = 0° ≈ 8,53773646251594E-7°",
               "Das Fenster zeigt das Ergebnis seiner Rechnung mit gerundeten Zwischenwerten; "
               "genau gerechnet und auf 15 Stellen gerundet ist der Wert:",
               "α ≈ 0°", "hₐ = |a × b| / |a| = 0/(5·√2) = 0 LE ≈ 1,05367121277235E-7 LE",
               "hₐ ≈ 0 LE"}},
        TFall{"AZeroVectorStopsAtTheAngle",
              {{0, 0, 0}, {1, 2, 3}, {1, 1, 1}, 1},
              ",",
              {"a · b = a₁·b₁ + a₂·b₂ + a₃·b₃ = 0·1 + 0·2 + 0·3 = 0 + 0 + 0 = 0",
               "Winkel α zwischen a und b",
               "a ist der Nullvektor: Er hat keine Richtung, also gibt es keinen Winkel zwischen a "
               "und "
               "b. Die Rechnung endet hier mit der Meldung „Fehler bei Fließkommaoperation“."},
              {"Betrag von a", "cos α"}},
        TFall{"Decimals",
              {{0.1, -1.5, 0.2}, {0.3, 0.1, 2}, {1, 0, 0}, 0.1},
              ",",
              {"a · b = a₁·b₁ + a₂·b₂ + a₃·b₃ = 0,1·0,3 + (−1,5)·0,1 + 0,2·2 = 0,03 − 0,15 + 0,4 = "
               "0,28",
               "cos α = |a · b| / (|a| · |b|) = |0,28|/(√2,3·√4,1) = 0,28/√9,43 = 0,28/(√943/10) = "
               "14·√943/4715",
               "|a| = √(a₁² + a₂² + a₃²) = √(0,1² + (−1,5)² + 0,2²) = √(0,01 + 2,25 + 0,04) = √2,3 "
               "= √230/10 ≈ 1,51657508881031 LE",
               "hₐ = |a × b| / |a| = (√23379/50)/(√230/10) = √5377170/1150 ≈ 2,01641093120382 LE",
               "V = |(a × b) · c| = |(−3,02)·1 + (−0,14)·0 + 0,46·0| = |−3,02 + 0 + 0| = |−3,02| = "
               "3,02 VE"}},
        // Squares of 1E200 are no decimal to read: the steps stop at the
        // substitution, with "≈" and the window's digits.
        TFall{"NoExactFormFor1E200",
              {{1e200, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1},
              ",",
              {"α ≈ 90°", "|a| = √(a₁² + a₂² + a₃²) = √((1E200)² + 0² + 0²) ≈ 1E200 LE",
               "A = |a × b| ≈ 1E200 FE", "V = |(a × b) · c| = |0·0 + 0·0 + 1E200·1| ≈ 1E200 VE"},
              {"= 1E200 LE", "= 1E200 FE", "= 1E200 VE"}},
        TFall{"OverflowStopsWhereTheWindowStops",
              {{1e200, 0, 0}, {1e200, 0, 0}, {0, 0, 1}, 1},
              ",",
              {"Skalarprodukt a · b",
               "Der Wert liegt außerhalb des Zahlbereichs, den das Programm darstellen kann. Die "
               "Rechnung endet hier mit der Meldung „Überlauf bei Fließkommaoperation“."},
              {"Winkel"}},
        TFall{"WithAPoint",
              {{3, -4, 5}, {-1, 6, 2}, {5, -3, 4}, -1.5},
              ".",
              {"α = arccos(17·√82/410) ≈ 67.9468091134979°",
               "r · a = −1.5 · ⎜−4⎟ = ⎜(−1.5)·(−4)⎟ = ⎜   6⎟"},
              {"−1,5", "67,9"}}),
    [](const testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

TEST(Rechenweg, BeforeAndWithoutACalculation) {
    EXPECT_EQ(
        Klartext(RechenwegOhneRechnung(""), ","),
        "Noch nichts berechnet: Der Rechenweg erscheint, sobald „Berechne !“ gedrückt wurde.\n");
    // The message itself contains single quotes and a comma; it must come out unchanged between
    // the German quotation marks.
    const TRechenweg weg = RechenwegOhneRechnung("'1,5x' ist kein gültiger Fließkommawert");
    // With no sections, the rendered text consists of the notice alone.
    EXPECT_TRUE(weg.abschnitte.empty());
    EXPECT_EQ(Klartext(weg, ","),
              "Die Eingaben ließen sich nicht lesen, die Rechnung endete mit der "
              "Meldung „'1,5x' ist kein gültiger Fließkommawert“. Es wurde "
              "nichts berechnet.\n");
}

// What a user typed stays text in every view: no markup, no command.
TEST(Rechenweg, UserTextIsPlainTextInEveryView) {
    // The message mixes characters special to HTML (<, >, &) with ones special to LaTeX ($, \, {
    // and }), so one input exercises both kinds of escaping.
    const TRechenweg weg =
        RechenwegOhneRechnung("'<b>&x</b>$\\input{a}' ist kein gültiger Fließkommawert");
    const std::string html = HtmlMitMathML(weg, ",");
    // Each character has to be escaped exactly once. Replacing < before & would turn "&lt;" into
    // "&amp;lt;", and this search would fail.
    EXPECT_NE(html.find("&lt;b&gt;&amp;x&lt;/b&gt;"), std::string::npos) << html;
    // The search covers the whole output, so the HTML view cannot use a plain <b> tag for its own
    // layout either.
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    const std::string latex = Latex(weg, ",");
    // The braces after \textbackslash belong to the replacement. Escaping backslashes first and
    // braces in a second pass would damage them, giving \textbackslash\{\}.
    EXPECT_NE(latex.find("\\$\\textbackslash{}input\\{a\\}"), std::string::npos) << latex;
}

TEST(Rechenweg, TheExampleInLatexMathMLAndSpeech) {
    const TRechenweg weg = RechenwegErstellen(Beispiel);
    const std::string latex = Latex(weg, ",");
    // Fragments, not whole documents: the cosine line breaks off after its general form. The
    // decimal comma stands in braces because TeX's math mode would otherwise set a space after it,
    // as after punctuation.
    for (const char* zeile :
         {"\\[ \\left|\\vec{a}\\right| = \\sqrt{a_{1}^{2} + a_{2}^{2} + a_{3}^{2}} = "
          "\\sqrt{3^{2} + \\left(-4\\right)^{2} + 5^{2}} = \\sqrt{9 + 16 + 25} = \\sqrt{50} = "
          "5 \\cdot \\sqrt{2} \\approx 7{,}07106781186548\\,\\mathrm{LE} \\]",
          "\\[ \\cos \\alpha = \\frac{\\left|\\vec{a} \\cdot "
          "\\vec{b}\\right|}{\\left|\\vec{a}\\right| "
          "\\cdot \\left|\\vec{b}\\right|}",
          "\\begin{pmatrix} -4{,}5 \\\\ 6 \\\\ -7{,}5 \\end{pmatrix} \\]",
          "\\paragraph{Höhe h$_a$ des Parallelogramms}"})
        EXPECT_NE(latex.find(zeile), std::string::npos) << zeile << "\n" << latex;

    const TAbschnitt* betrag = weg.Abschnitt(TGroesse::BetragA);
    // The pointer is dereferenced next, so a missing section has to end the test here.
    ASSERT_TRUE(betrag);
    // Spoken text has to carry the grouping that the root sign shows: a sum under the root is
    // enclosed by "Klammer auf" and "Klammer zu", a single number such as 50 is not. The unit is
    // spoken as a word, and "≈" becomes "ungefähr".
    EXPECT_EQ(
        Sprechtext(betrag->zeilen[0].kette, ","),
        "Betrag von a gleich Wurzel aus Klammer auf a 1 Quadrat plus a 2 Quadrat plus a 3 "
        "Quadrat Klammer zu gleich Wurzel aus Klammer auf 3 Quadrat plus Klammer auf minus 4 "
        "Klammer zu Quadrat plus 5 Quadrat Klammer zu gleich Wurzel aus Klammer auf 9 plus 16 "
        "plus 25 Klammer zu gleich Wurzel aus 50 gleich 5 mal Wurzel aus 2, ungefähr "
        "7,07106781186548 Längeneinheiten");
    // rfind with position 0 can match only at the very beginning, so this is a prefix test. The
    // label opens with the same words as the spoken text above.
    EXPECT_EQ(MathML(betrag->zeilen[0].kette, ",")
                  .rfind("<math display=\"block\" aria-label=\"Betrag von a gleich Wurzel aus", 0),
              0u);
    const std::string html = HtmlMitMathML(weg, ",");
    // The fragment runs from √50 to the closing math tag, so it also fixes that the unit is the
    // last thing in the chain.
    EXPECT_NE(
        html.find("<msqrt><mrow><mn>50</mn></mrow></msqrt><mo>=</mo><mrow><mrow><mn>5</mn></mrow>"
                  "<mo>·</mo><msqrt><mrow><mn>2</mn></mrow></msqrt></mrow><mo>≈</mo><mrow><mrow>"
                  "<mn>7,07106781186548</mn></mrow><mspace width=\"0.25em\"></mspace><mi "
                  "mathvariant=\"normal\">LE</mi></mrow></math>"),
        std::string::npos)
        << html;
    // The sign is an operator element of its own, written as the minus character and not as a
    // hyphen. The value is the first row of r · a, (−1,5)·3 = −4,5.
    EXPECT_NE(html.find("<mtable><mtr><mtd><mrow><mo>−</mo><mn>4,5</mn></mrow></mtd></mtr>"),
              std::string::npos);
}

// A window's number text as the solution writes it, with the minus sign.
std::string MitMinus(const std::string& text) {
    // Only a leading hyphen is replaced: "-4.5" becomes "−4.5", while the exponent in "1E-7" keeps
    // its hyphen, as the solution writes it too. The empty check comes first because it guards
    // text[0].
    return text.empty() || text[0] != '-' ? text : "−" + text.substr(1);
}

// The last value of a chain, its unit left off.
std::string Schlusswert(const TKette& k) {
    // The chain must have at least one glied, since back() on an empty container is undefined.
    TTerm t = k.glieder.back();
    if (t.art == TArt::Einheit)
        t = t.teile[0];
    // The point matches the separator used for the number texts this result is compared with.
    return Linear(t, ".");
}

// For random small integer and one-decimal vectors: the cosine's exact
// form squared is (a · b)² / (|a|² · |b|²), every root's form squared its
// radicand, and each section's last value the window's digits.
TEST(Rechenweg, RandomVectorsAgreeWithTheirExactValuesAndTheWindow) {
    // The fixed seed makes a failure repeatable. The engine's sequence is set by the C++ standard,
    // but the distribution's mapping is not, so another standard library may draw other vectors.
    std::mt19937 zufall(33);
    std::uniform_int_distribution<int> ziffer(-30, 30);
    int abweichungen = 0;
    for (int i = 0; i < 300; ++i) {
        // Even rounds use integers from −30 to 30, odd rounds the same range in tenths: 17 gives
        // 17 or 1.7.
        const double teiler = i % 2 ? 10 : 1;
        // Braced initialisation evaluates from left to right, so the draws for x, y and z, and for
        // the vectors in e below, come in a fixed order.
        auto v = [&] {
            return TVektor{ziffer(zufall) / teiler, ziffer(zufall) / teiler,
                           ziffer(zufall) / teiler};
        };
        const TEingaben e{v(), v(), v(), ziffer(zufall) / teiler};
        const TRechenweg weg = RechenwegErstellen(e);
        const TAbschnitt* winkel = weg.Abschnitt(TGroesse::Winkel);
        ASSERT_TRUE(winkel);
        // A zero vector has no angle, so the solution ends after the scalar product and the angle
        // section. Skipping the rest also keeps the zero lengths out of the divisions below.
        if (e.a == TVektor{} || e.b == TVektor{}) {
            EXPECT_EQ(weg.abschnitte.size(), 2u);
            continue;
        }
        ASSERT_EQ(weg.abschnitte.size(), std::size_t{GroessenAnzahl});
        abweichungen += static_cast<int>(weg.abweichungen.size());

        auto exakt = [](double x) {
            // Going through the decimal text turns 0.1 into exactly 1/10; the double itself is
            // only the nearest binary fraction. The dereference relies on the text being readable,
            // which holds for these short decimals.
            return *TBruch::AusText(Zahltext(x, "."));
        };
        const TBruch a[3] = {exakt(e.a.x), exakt(e.a.y), exakt(e.a.z)};
        const TBruch b[3] = {exakt(e.b.x), exakt(e.b.y), exakt(e.b.z)};
        // For the example at the top, s would be −17, qa 50 and qb 41.
        const TBruch s = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        const TBruch qa = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
        const TBruch qb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
        // The cosine's form is the last glied of the angle's second line.
        const std::optional<TWurzelForm> nenner = WurzelZiehen(qa * qb);
        ASSERT_TRUE(nenner);
        // Rationalises |s|/√(qa·qb). With the example, √2050 has factor 5 and radicand 82, so the
        // new factor is 17/(5·82) = 17/410 beside √82.
        const TWurzelForm kosinus{s.Betrag() / (nenner->faktor * TBruch(nenner->radikand, 1)),
                                  nenner->radikand};
        // Squaring removes the root, so both sides are exact fractions and need no tolerance:
        // (17/410)²·82 = 289/2050. The sign dropped by Betrag does not matter here either.
        EXPECT_EQ(kosinus.Quadrat(), s * s / (qa * qb));

        // Reference digits from the direct floating-point functions. The entries must stay in step
        // with groessen, because the loop below pairs them by index. The triple product is signed,
        // the volume is not, hence fabs.
        const std::string fenster[] = {Zahltext(SkalarProd(e.a, e.b), "."),
                                       Zahltext(Winkel(e.a, e.b), "."),
                                       Zahltext(Betrag(e.a), "."),
                                       Zahltext(Betrag(e.b), "."),
                                       Zahltext(Hoehe_ha(e.a, e.b), "."),
                                       Zahltext(ParallelogrammFlaeche(e.a, e.b), "."),
                                       Zahltext(std::fabs(SpatProd(e.a, e.b, e.c)), ".")};
        const TGroesse groessen[] = {TGroesse::SkalarProd, TGroesse::Winkel, TGroesse::BetragA,
                                     TGroesse::BetragB,    TGroesse::Hoehe,  TGroesse::Flaeche,
                                     TGroesse::Volumen};
        // The bound is the length of both arrays; a new quantity needs an entry in each and a
        // higher bound.
        for (int g = 0; g < 7; ++g) {
            const TAbschnitt* abschnitt = weg.Abschnitt(groessen[g]);
            ASSERT_TRUE(abschnitt);
            // The window's value ends the section's first chain of the result.
            bool gefunden = false;
            // Sentences have no value to compare, so IstSatz is asked before the chain is read.
            // Several chains may stand in a section; the angle's first one ends with the cosine,
            // not with the angle.
            for (const TZeile& z : abschnitt->zeilen)
                if (!z.IstSatz() && Schlusswert(z.kette) == MitMinus(fenster[g]))
                    gefunden = true;
            EXPECT_TRUE(gefunden) << static_cast<int>(groessen[g]) << ": " << fenster[g] << "\n"
                                  << Klartext(weg, ".");
        }
        const TVektor kreuz = KreuzProd(e.a, e.b);
        // Where the window's digits differ from the exact ones (cancellation
        // in its rounded products), lines saying so follow the chain.
        const TAbschnitt* kreuzAbschnitt = weg.Abschnitt(TGroesse::Kreuzprodukt);
        // A reference into weg, which lives until the end of the round. The last glied of the
        // first chain is the finished column.
        const TTerm& spalte = kreuzAbschnitt->zeilen[0].kette.glieder.back();
        // Extra lines and an entry in abweichungen must occur together: one without the other
        // fails, and so does a duplicate entry.
        EXPECT_EQ(kreuzAbschnitt->zeilen.size() > 1,
                  std::count(weg.abweichungen.begin(), weg.abweichungen.end(),
                             TGroesse::Kreuzprodukt) == 1);
        // Linear is expected to write a column in one line; the example's cross product would read
        // "(−38; −11; 14)".
        std::string erwartet = "(";
        erwartet += MitMinus(Zahltext(kreuz.x, "."));
        erwartet += "; ";
        erwartet += MitMinus(Zahltext(kreuz.y, "."));
        erwartet += "; ";
        erwartet += MitMinus(Zahltext(kreuz.z, "."));
        erwartet += ")";
        EXPECT_EQ(Linear(spalte, "."), erwartet);
    }
    // Small decimals give the window's digits exactly but where a = b and
    // the like; these are reported, not failures.
    RecordProperty("abweichungen", abweichungen);
}

} // namespace
