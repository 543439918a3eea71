// SPDX-License-Identifier: GPL-3.0-or-later
// The MPFR arithmetic beside the x87 unit (x86 only), over a million random
// cases per operation (VEKTOR_VERGLEICH sets another number): + - * / and the
// square root and the rounding to double give the same bits; where the
// arctangent or the sine differ, the x87 path's C library was not correctly
// rounded, which MPFR at 256 bits confirms. The ten operations, Zahltext and
// Zahlwert are built from these steps alone, so they agree wherever these do.
#include "erweitert.h"
#include "x87_felder.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

// The x87 arithmetic, built beside this one under another name.
namespace RechenwerkX87 {
#include "rechenwerk.inc"
} // namespace RechenwerkX87

namespace {

long Anzahl() {
    const char* n = std::getenv("VEKTOR_VERGLEICH");
    return n ? std::atol(n) : 1'000'000;
}

// This test runs on x86 alone, where a long double is the double-extended
// format itself: its operands are made as long doubles and handed to the two
// arithmetics as their fields.
TFelder F(long double w) {
    return FelderVonX87(w);
}
long double L(TFelder f) {
    return AlsX87(f);
}

bool Gleich(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// Random operands of the kinds that matter: doubles over their whole range
// (subnormals too), double-extended values from the smallest subnormal to
// the largest, values near each other (cancellation), and small integers.
class TZufall {
public:
    long double Wert() {
        switch (wahl_(gen_)) {
        case 0: {
            double d;
            const std::uint64_t bits = gen_();
            std::memcpy(&d, &bits, sizeof d);
            return std::isfinite(d) ? d : 1.5;
        }
        case 1:
            return Erweitert(std::uniform_int_distribution<int>(-16445, 16383)(gen_));
        case 2:
            return Erweitert(std::uniform_int_distribution<int>(-1100, 1100)(gen_));
        case 3:
            return Erweitert(std::uniform_int_distribution<int>(-16445, -16370)(gen_));
        default:
            return static_cast<long double>(std::uniform_int_distribution<int>(-20, 20)(gen_));
        }
    }
    // Something near a: a few units in its last places away.
    long double Nahe(long double a) {
        const int ulps = std::uniform_int_distribution<int>(-3, 3)(gen_);
        long double b = a;
        for (int i = 0; i < std::abs(ulps); ++i)
            b = std::nextafter(b, ulps > 0 ? HUGE_VALL : -HUGE_VALL);
        return std::isfinite(b) ? b : a;
    }
    bool Muenze() { return gen_() & 1; }

private:
    long double Erweitert(int exponent) {
        const std::uint64_t m = gen_() | (std::uint64_t(1) << 63);
        const long double w = std::ldexp(static_cast<long double>(m), exponent - 63);
        return Muenze() ? -w : w;
    }
    std::mt19937_64 gen_{20261216};
    std::uniform_int_distribution<int> wahl_{0, 4};
};

using Zweistellig = TFelder (*)(TFelder, TFelder) noexcept;

struct TZweistellig {
    const char* name;
    Zweistellig mpfr, x87;
};

TEST(Vergleich, GrundrechnungenGebenDieselbenBits) {
    const TZweistellig ops[] = {
        {"Summe", Rechenwerk::Summe, RechenwerkX87::Summe},
        {"Differenz", Rechenwerk::Differenz, RechenwerkX87::Differenz},
        {"Produkt", Rechenwerk::Produkt, RechenwerkX87::Produkt},
        {"Quotient", Rechenwerk::Quotient, RechenwerkX87::Quotient},
    };
    TZufall zufall;
    const long n = Anzahl();
    for (const TZweistellig& op : ops) {
        long abweichend = 0;
        for (long i = 0; i < n; ++i) {
            const long double a = zufall.Wert();
            const long double b = zufall.Muenze() ? zufall.Wert() : zufall.Nahe(a);
            const long double m = L(op.mpfr(F(a), F(b))), x = L(op.x87(F(a), F(b)));
            if (!Gleich(m, x) && ++abweichend <= 5)
                ADD_FAILURE() << op.name << std::hexfloat << " " << a << ", " << b << ": mpfr " << m
                              << ", x87 " << x;
        }
        EXPECT_EQ(abweichend, 0) << op.name;
    }
}

TEST(Vergleich, WurzelUndRundenAufDoubleGebenDieselbenBits) {
    TZufall zufall;
    const long n = Anzahl();
    long abweichend = 0;
    for (long i = 0; i < n; ++i) {
        const long double a = std::fabs(zufall.Wert());
        if (!Gleich(L(Rechenwerk::Wurzel(F(a))), L(RechenwerkX87::Wurzel(F(a)))) &&
            ++abweichend <= 5)
            ADD_FAILURE() << "Wurzel " << std::hexfloat << a;
        const long double b = zufall.Wert();
        const double m = Rechenwerk::ZuDouble(F(b)), x = RechenwerkX87::ZuDouble(F(b));
        if (!Gleich(m, x) && ++abweichend <= 5)
            ADD_FAILURE() << "ZuDouble " << std::hexfloat << b << ": " << m << " / " << x;
    }
    EXPECT_EQ(abweichend, 0);
}

// The correctly rounded double-extended value of f(a), from 256 bits.
long double Korrekt(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), long double a) {
    mpfr_t x, genau;
    mpfr_init2(x, 256);
    mpfr_init2(genau, 256);
    mpfr_set_ld(x, a, MPFR_RNDN);
    f(genau, x, MPFR_RNDN);
    mpfr_t r;
    mpfr_init2(r, 64);
    const int t = mpfr_set(r, genau, MPFR_RNDN);
    mpfr_subnormalize(r, t, MPFR_RNDN);
    const long double w = mpfr_get_ld(r, MPFR_RNDN);
    mpfr_clears(x, genau, r, static_cast<mpfr_ptr>(nullptr));
    return w;
}

struct TEinstellig {
    const char* name;
    TFelder (*mpfr)(TFelder) noexcept;
    TFelder (*x87)(TFelder) noexcept;
    int (*genau)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    long double bis; // arguments from 0 to this, as the angle and height use them
};

TEST(Vergleich, ArcTanUndSinusWeichenNurAbWoDieCBibliothekFalschRundet) {
    const TEinstellig ops[] = {
        {"ArcTan", Rechenwerk::ArcTan, RechenwerkX87::ArcTan, mpfr_atan, 1e20L},
        {"Sinus", Rechenwerk::Sinus, RechenwerkX87::Sinus, mpfr_sin, 1.5707963267948966L},
    };
    std::mt19937_64 gen(7);
    const long n = Anzahl();
    for (const TEinstellig& op : ops) {
        long abweichend = 0;
        for (long i = 0; i < n; ++i) {
            // Spread over the magnitudes: a random exponent, then a significand.
            const int e = std::uniform_int_distribution<int>(-70, int(std::log2(op.bis)))(gen);
            const long double a =
                std::ldexp(std::uniform_real_distribution<long double>(1, 2)(gen), e);
            if (a > op.bis)
                continue;
            const long double m = L(op.mpfr(F(a))), x = L(op.x87(F(a)));
            if (Gleich(m, x))
                continue;
            ++abweichend;
            const long double k = Korrekt(op.genau, a);
            ASSERT_TRUE(Gleich(m, k)) << op.name << std::hexfloat << " " << a;
            ASSERT_FALSE(Gleich(x, k)) << op.name << std::hexfloat << " " << a;
        }
        std::printf("%s: %ld of %ld results differ, each where the C library's is not "
                    "correctly rounded (%.3f %%)\n",
                    op.name, abweichend, n, 100.0 * double(abweichend) / double(n));
    }
}

} // namespace
