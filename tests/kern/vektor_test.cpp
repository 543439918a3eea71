// SPDX-License-Identifier: GPL-3.0-or-later
// The ten vector operations, checked bit for bit: every expected double is
// written as a hex float or as the decimal that names exactly that double.
#include "vektor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

void PrintTo(const TVektor& v, std::ostream* os) {
    *os << '(' << std::hexfloat << v.x << ", " << v.y << ", " << v.z << ')';
}

namespace {

// The window's start-up example.
struct Beispiel : ::testing::Test {
    const TVektor a{3, -4, 5};
    const TVektor b{-1, 6, 2};
    const TVektor c{5, -3, 4};
    const double r = -1.5;
};

TEST_F(Beispiel, AlleZehnOperationen) {
    EXPECT_EQ(SkalarProd(a, b), -17.0);
    EXPECT_EQ(Betrag(a), 7.0710678118654755);
    EXPECT_EQ(Betrag(a), 0x1.c48c6001f0ac0p+2);
    EXPECT_EQ(Betrag(b), 6.4031242374328485);
    EXPECT_EQ(Winkel(a, b), 67.94680911349793);
    EXPECT_EQ(Summe(a, b), (TVektor{2, 2, 7}));
    EXPECT_EQ(Differenz(a, b), (TVektor{-4, 10, -3}));
    EXPECT_EQ(KreuzProd(a, b), (TVektor{-38, -11, 14}));
    EXPECT_EQ(MalSkalar(a, r), (TVektor{-4.5, 6, -7.5}));
    EXPECT_EQ(Hoehe_ha(a, b), 5.934644049983116);
    EXPECT_EQ(ParallelogrammFlaeche(a, b), 41.96427051671458);
    EXPECT_EQ(SpatProd(a, b, c), -101.0);
}

TEST_F(Beispiel, DifferenzZiehtDasErsteArgumentVomZweitenAb) {
    EXPECT_EQ(Differenz(b, a), (TVektor{4, -10, 3}));
}

TEST_F(Beispiel, SpatproduktHatEinVorzeichen) {
    EXPECT_EQ(SpatProd(b, a, c), 101.0);
    EXPECT_EQ(SpatProd(a, b, a), 0.0);
}

// The angle is the acute one between the lines of a and b; the height and
// the area follow from it. Values the window's example does not show were
// checked against an independent evaluation of the same steps with mpmath
// at 64-bit precision.
struct WinkelFall {
    friend void PrintTo(const WinkelFall& f, std::ostream* os) { *os << f.name; }
    const char* name;
    TVektor a, b;
    double winkel, hoehe, flaeche;
};

class WinkelTabelle : public ::testing::TestWithParam<WinkelFall> {};

TEST_P(WinkelTabelle, WinkelHoeheUndFlaeche) {
    const WinkelFall& f = GetParam();
    EXPECT_EQ(Winkel(f.a, f.b), f.winkel);
    EXPECT_EQ(Hoehe_ha(f.a, f.b), f.hoehe);
    EXPECT_EQ(ParallelogrammFlaeche(f.a, f.b), f.flaeche);
}

INSTANTIATE_TEST_SUITE_P(
    Vektor, WinkelTabelle,
    ::testing::Values(
        // The cosine is exactly zero: 90 without any arctangent.
        WinkelFall{"Senkrecht", {1, 0, 0}, {0, 1, 0}, 90, 1, 1},
        // An obtuse angle between the vectors gives the acute one between the lines.
        WinkelFall{"Stumpf",
                   {1, 0, 0},
                   {-1, 1, 0},
                   45.00000000000001,
                   0x1.0000000000001p+0,
                   0x1.0000000000001p+0},
        // The cosine rounds to exactly 1.
        WinkelFall{"ParallelExakt", {1, 2, 3}, {2, 4, 6}, 0, 0, 0},
        // The cosine rounds to 1.0000000000000002; parallel all the same.
        WinkelFall{"ParallelGerundet", {1, 1, 1}, {2, 2, 2}, 0, 0, 0},
        WinkelFall{"AntiparallelGerundet", {1, 1, 1}, {-2, -2, -2}, 0, 0, 0},
        // The cosine rounds to 0.9999999999999999: a tiny angle, not 0.
        WinkelFall{"MitSichSelbst",
                   {3, -4, 5},
                   {3, -4, 5},
                   8.537736462515938E-7,
                   0x1.c48c6001f0abfp-24,
                   0x1.9p-21},
        // A cosine of 1E-300 squared stays in range in the extended format.
        WinkelFall{"KosinusWinzig", {1, 0, 0}, {1e-300, 1, 0}, 90, 1, 1},
        // Tiny vectors: the double scalar product underflows to 0, and the
        // angle comes from its extended sum (the window still shows a * b = 0).
        WinkelFall{"WinzigParallel", {1e-200, 0, 0}, {1e-200, 0, 0}, 0, 0, 0},
        // An extended sum of exactly zero stays perpendicular; the area
        // 1E-400 is below the doubles and rounds to 0.
        WinkelFall{
            "WinzigSenkrecht", {1e-200, 0, 0}, {0, 1e-200, 0}, 90, 0x1.87e92154ef7acp-665, 0},
        // A subnormal double product keeps 11 bits (it would give 45.0006°);
        // the extended sum gives what the same vectors 1E10 times larger give.
        WinkelFall{"Winzig45",
                   {1e-160, 0, 0},
                   {1e-160, 1e-160, 0},
                   0x1.67fffffffffffp+5,
                   0x1.67e9c127b6e73p-532,
                   0x0.00000000007e8p-1022},
        // A small but normal product is used as it is.
        WinkelFall{"KleinNormal",
                   {1e-150, 0, 0},
                   {1e-150, 1e-150, 0},
                   0x1.67fffffffffffp+5,
                   0x1.a2fe76a3f9473p-499,
                   0x1.56e1fc2f8f357p-997}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Vektor, WinzigeVektorenBehaltenIhrSkalarproduktAlsDouble) {
    EXPECT_EQ(SkalarProd({1e-200, 0, 0}, {1e-200, 0, 0}), 0.0);
    EXPECT_EQ(SkalarProd({1e-160, 0, 0}, {1e-160, 1e-160, 0}), 0x0.00000000007e8p-1022);
}

TEST(Vektor, NullvektorHatLaengeUndSkalarproduktNull) {
    const TVektor null{0, 0, 0};
    const TVektor b{-1, 6, 2};
    EXPECT_EQ(Betrag(null), 0.0);
    EXPECT_EQ(SkalarProd(null, b), 0.0);
    EXPECT_EQ(KreuzProd(null, b), (TVektor{0, 0, 0}));
}

TEST(Vektor, WinkelMitNullvektorIstUngueltig) {
    const TVektor null{0, 0, 0};
    const TVektor b{-1, 6, 2};
    for (const auto& [x, y] : {std::pair{null, b}, std::pair{b, null}, std::pair{null, null}}) {
        EXPECT_THROW(Winkel(x, y), TUngueltigeOperation);
        EXPECT_THROW(Hoehe_ha(x, y), TUngueltigeOperation);
        EXPECT_THROW(ParallelogrammFlaeche(x, y), TUngueltigeOperation);
    }
}

TEST(Vektor, QuadrateLaufenImErweitertenBereich) {
    // The square 1E400 does not fit a double, its root does.
    EXPECT_EQ(Betrag({1e200, 0, 0}), 1e200);
    EXPECT_EQ(Betrag({1e308, 1e308, 0}), 0x1.92c80954c51f5p+1023);
    // Squares below the double range do not vanish either.
    EXPECT_EQ(Betrag({0, 0x1p-600, 0}), 0x1p-600);
}

TEST(Vektor, ErgebnisJenseitsDesDoubleBereichsIstUeberlauf) {
    const TVektor gross{1e200, 0, 0};
    const double max = std::numeric_limits<double>::max();
    EXPECT_THROW(SkalarProd(gross, gross), TUeberlauf);
    EXPECT_THROW(Summe({max, 0, 0}, {max, 0, 0}), TUeberlauf);
    EXPECT_THROW(Differenz({-max, 0, 0}, {max, 0, 0}), TUeberlauf);
    EXPECT_THROW(MalSkalar({0, 0, max}, 2), TUeberlauf);
    EXPECT_THROW(KreuzProd({0, 1e200, 0}, {0, 0, 1e200}), TUeberlauf);
    EXPECT_THROW(SpatProd({0, 1e200, 0}, {0, 0, 1e200}, {1, 0, 0}), TUeberlauf);
    EXPECT_THROW(Betrag({max, max, 0}), TUeberlauf);
    EXPECT_THROW(ParallelogrammFlaeche({max, 0, 0}, {0, max, 0}), TUeberlauf);
}

TEST(Vektor, SummeRundetErstErweitertDannDouble) {
    // 1 + (2^-53 + 2^-64) is a tie in both roundings: first to 1 + 2^-53,
    // then to 1. A single rounding to double would give 1 + 2^-52.
    const TVektor s = Summe({1, 0, 0}, {0x1.002p-53, 0, 0});
    EXPECT_EQ(s.x, 1.0);
}

TEST(Vektor, NegativerFaktorGibtNegativeNull) {
    const TVektor v = MalSkalar({0, 1, 0}, -1.5);
    EXPECT_TRUE(std::signbit(v.x));
    EXPECT_EQ(v.y, -1.5);
}

TEST(Vektor, KleineWerteWerdenSubnormalOhneFehler) {
    const TVektor v = MalSkalar({0x1p-1000, 0x1p-1074, 1}, 0x1p-70);
    EXPECT_EQ(v, (TVektor{0x1p-1070, 0, 0x1p-70}));
}

} // namespace
