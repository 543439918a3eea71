// SPDX-License-Identifier: GPL-3.0-or-later
#include "exakt.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// value() throws on a refused text, so a mistyped operand fails its test instead of entering a
// comparison.
TBruch B(std::string_view text) {
    return TBruch::AusText(text).value();
}

TEST(Exakt, NumberTextsAreTheirDecimals) {
    EXPECT_EQ(B("0.1"), TBruch(1) / TBruch(10));
    EXPECT_EQ(B("-1.5"), TBruch(-3) / TBruch(2));
    EXPECT_EQ(B("1.5E-7"), TBruch(15) / TBruch(100000000));
    EXPECT_EQ(B("1E3"), TBruch(1000));
    // Each of these must give an empty optional. The decimal comma and a plus sign in the exponent
    // are refused too, and the last text fails only through its six-digit exponent.
    for (const char* falsch : {"", "-", "1,5", "1E", "1E+3", "1.2.3", "0x10", "1E123456"})
        EXPECT_FALSE(TBruch::AusText(falsch)) << falsch;
}

TEST(Exakt, DecimalsOnlyWhereReadAtAGlance) {
    EXPECT_EQ(B("-4.5").Dezimal(), "-4.5");
    EXPECT_EQ((B("0.1") * B("0.1")).Dezimal(), "0.01");
    EXPECT_EQ(B("1E19").Dezimal(), "10000000000000000000");
    EXPECT_FALSE((TBruch(1) / TBruch(3)).Dezimal());
    // Unlike 1/3, this and the next two have finite decimals, yet they are refused as well.
    EXPECT_FALSE(B("1E400").Dezimal());
    EXPECT_FALSE(B("1E-10").Dezimal());
    EXPECT_FALSE(B("1.23456789012345678901").Dezimal());
}

struct TWurzelFall {
    const char* radikand;
    const char* faktor; // q of q·√m, as a fraction "n/d"
    long m;
};

TEST(Exakt, RootsArePartlyExtractedAndTheirDenominatorsRational) {
    const TWurzelFall faelle[] = {
        {"50", "5/1", 2},
        {"41", "1/1", 41},
        {"25", "5/1", 1},
        {"0.05", "1/10", 5},
        {"0", "0/1", 1},
        {"2050", "5/1", 82},
        {"35.22", "1/10", 3522},
        {"999966000289", "999983/1", 1}, // 999983 is prime
        {"1999932000578", "999983/1", 2},
    };
    for (const TWurzelFall& f : faelle) {
        const std::optional<TWurzelForm> w = WurzelZiehen(B(f.radikand));
        ASSERT_TRUE(w) << f.radikand;
        // Numerator and denominator are compared as text, so the factor must come in lowest terms:
        // 0.05 = 5/100 gives 1/10·√5, and 2050 = 25·82 gives 5/1·√82.
        EXPECT_EQ(w->faktor.Zaehler().Dezimal() + "/" + w->faktor.Nenner().Dezimal(), f.faktor)
            << f.radikand;
        EXPECT_EQ(w->radikand, TGanz(f.m)) << f.radikand;
    }
    // Primes above 1000 whose product exceeds 10^9 cannot be told from a square-free rest.
    EXPECT_FALSE(WurzelZiehen(TBruch(1000003) * TBruch(1000033)));
    EXPECT_FALSE(WurzelZiehen(TBruch(-1)));
}

// For random small integer and one-decimal radicands: the form squared is
// the radicand, and its radicand has no square factor.
TEST(Exakt, RandomRootsSquareBackToTheirRadicand) {
    std::mt19937 zufall(20270102);
    std::uniform_int_distribution<long> n(0, 3000000);
    for (int i = 0; i < 2000; ++i) {
        const TBruch s = TBruch(n(zufall)) / TBruch(i % 2 ? 100 : 1);
        const std::optional<TWurzelForm> w = WurzelZiehen(s);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Quadrat(), s);
        // Trial squares start at 4 and end once p² exceeds the radicand, as no larger square can
        // divide a positive number. A drawn 0 must come back as 0·√1: a radicand of 0 would be
        // divisible by 4 and fail.
        for (unsigned long p = 2; p * p <= 3000000UL * 100; ++p)
            if (mpz_divisible_ui_p(w->radikand.w_, p * p)) {
                ADD_FAILURE() << w->radikand.Dezimal() << " has the square " << p * p;
                break;
            } else if (p * p > mpz_get_ui(w->radikand.w_)) {
                break;
            }
    }
}

TEST(Exakt, AValueReadsAsAWindowTextWithinHalfItsLastUnit) {
    const TWurzelForm wurzel2{1, 2}; // 1.41421356237309504880…
    EXPECT_TRUE(RundetZu(wurzel2, "1.4142135623731"));
    // √2 lies about 5.05e-15 above this text, just over half its last unit of 1e-14. Fifteen
    // digits round up to …310, whose final zero is dropped.
    EXPECT_FALSE(RundetZu(wurzel2, "1.41421356237309"));
    EXPECT_TRUE(RundetZu(TWurzelForm{-17, 1}, "-17"));
    // A billionth is far less than half a unit from 0, but "0" is accepted for an exact zero only.
    EXPECT_FALSE(RundetZu(TWurzelForm{TBruch(1) / TBruch(1000000000), 1}, "0"));
    EXPECT_TRUE(RundetZu(TWurzelForm{0, 1}, "0"));
    EXPECT_TRUE(RundetZu(TWurzelForm{B("1E200"), 1}, "1E200"));
    EXPECT_EQ(Naeherung(wurzel2), "1.4142135623731");
    EXPECT_EQ(Naeherung(TWurzelForm{B("1E-5"), 3}), "1.73205080756888E-5");
    // The exact difference 112.0531908865021 has sixteen digits, and the last is rounded away.
    EXPECT_EQ(Gerundet(TBruch(180) - B("67.9468091134979")), "112.053190886502");
    EXPECT_EQ(ArccosNaeherung(TWurzelForm{TBruch(1) / TBruch(2), 2}), "45");
    // 17/410·√82 equals 17/√2050, because √2050 = 5·√82. The angle is in degrees, and the next
    // line shows that one unit less in the last digit is already refused.
    EXPECT_TRUE(ArccosRundetZu(TWurzelForm{TBruch(17) / TBruch(410), 82}, "67.9468091134979"));
    EXPECT_FALSE(ArccosRundetZu(TWurzelForm{TBruch(17) / TBruch(410), 82}, "67.9468091134978"));
}

} // namespace
