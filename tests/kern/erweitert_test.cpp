// SPDX-License-Identifier: GPL-3.0-or-later
// The double-extended value type: its fields, its rounding and the
// conditions it raises.
#include "erweitert.h"
#include "erweitert_literal.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#define MIT_X87_STEUERWORT 1
#endif

#ifdef VEKTOR_MIT_MPFR
#include <mpfr.h>
#endif

namespace {

using T = TErweitert;

TEST(Erweitert, ProdukteUndSummenBleibenImErweitertenFormat) {
    // 2^-60 vanishes in a double sum but not in a double-extended one.
    const T s = T(1) + 0x1p-60;
    EXPECT_EQ(s, 0x8.000000000000008p-3_x); // 1 + 2^-60
    EXPECT_EQ(ZuDouble(s - 1), 0x1p-60);
    // (2^600)^2 is far beyond the double range, not beyond the extended one.
    EXPECT_EQ(ZuDouble(T(0x1p600) * 0x1p600 / 0x1p700), 0x1p500);
}

TEST(Erweitert, RundenAufDoubleIstZweifachWennDasErgebnisZwischenstufeHat) {
    // 1 + 2^-53 + 2^-64 rounds to 1 + 2^-53 in the extended format (a tie to
    // even there), and that is again a tie in double, resolved to 1.
    EXPECT_EQ(ZuDouble(T(1) + 0x1.002p-53), 1.0);
}

TEST(Erweitert, NullDurchNullIstUngueltig) {
    EXPECT_THROW(T(0) / 0, TUngueltigeOperation);
    EXPECT_THROW(T(-0.0) / 0, TUngueltigeOperation);
}

TEST(Erweitert, DivisionDurchNullIstEigenerFehler) {
    EXPECT_THROW(T(1) / 0, TDivisionDurchNull);
    EXPECT_THROW(T(-1e-300) / -0.0, TDivisionDurchNull);
}

TEST(Erweitert, WurzelAusNegativerZahlIstUngueltig) {
    EXPECT_THROW(Wurzel(T(-1)), TUngueltigeOperation);
    EXPECT_THROW(Wurzel(T(-0x1p-1074)), TUngueltigeOperation);
    EXPECT_EQ(Wurzel(T(-0.0)), 0x0p0_x);
    EXPECT_TRUE(Wurzel(T(-0.0)).IstNegativ());
    EXPECT_EQ(ZuDouble(Wurzel(T(2))), 0x1.6a09e667f3bcdp+0);
}

TEST(Erweitert, UeberlaufDesErweitertenBereichs) {
    const T gross = GroessterErweiterter;
    EXPECT_THROW(gross * 2, TUeberlauf);
    EXPECT_THROW(gross + gross, TUeberlauf);
    EXPECT_THROW(-gross - gross, TUeberlauf);
    EXPECT_THROW(gross / 0.5, TUeberlauf);
}

TEST(Erweitert, UeberlaufBeimRundenAufDouble) {
    EXPECT_THROW(ZuDouble(T(0x1p1023) * 2), TUeberlauf);
    EXPECT_THROW(ZuDouble(T(-0x1p1023) * 2), TUeberlauf);
    // The largest double plus just under half an ulp still rounds down to it.
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(ZuDouble(T(max) + 0x1.ffp969), max);
    EXPECT_THROW(ZuDouble(T(max) + 0x1p970), TUeberlauf);
}

TEST(Erweitert, UnterlaufIstKeinFehler) {
    EXPECT_EQ(ZuDouble(T(0x1p-1000) * 0x1p-60), 0x1p-1060);
    EXPECT_EQ(ZuDouble(T(0x1p-1000) * 0x1p-1000), 0.0);
    EXPECT_TRUE(std::signbit(ZuDouble(T(-0x1p-1000) * 0x1p-1000)));
}

TEST(Erweitert, GroessterWertUndKleinsterSubnormaler) {
    // Just below the overflow threshold, and the format's own subnormals.
    EXPECT_EQ(GroessterErweiterter * 1, 0xf.fffffffffffffffp+16380_x);
    const T klein = 0x1p-16445_x;
    EXPECT_EQ(klein * 1, 0x1p-16445_x);
    EXPECT_EQ(klein / 2, 0x0p0_x);
    EXPECT_EQ(klein * 3 / 2, 0x1p-16444_x); // 1.5 units: a tie, to even
    EXPECT_EQ(0x1p-16382_x - klein, 0x0.fffffffffffffffep-16382_x);
}

TEST(Erweitert, KonstantenSindDieNaechstenErweitertenWerte) {
    EXPECT_EQ(Pi, 0xc.90fdaa22168c235p-2_x);
    EXPECT_EQ(EinsDurchPi, 0xa.2f9836e4e44152ap-5_x);
    EXPECT_EQ(Hundertachtzig, T(180.0));
    EXPECT_EQ(EinsDurchHundertachtzig, 0xb.60b60b60b60b60bp-11_x);
}

// The fields are the format's own, whichever processor holds them.
struct FelderFall {
    const char* name;
    TErweitert wert;
    TFelder felder;
    const char* hex;
    friend void PrintTo(const FelderFall& f, std::ostream* os) { *os << f.name; }
};

class FelderTabelle : public ::testing::TestWithParam<FelderFall> {};

TEST_P(FelderTabelle, FelderUndHex) {
    const FelderFall& f = GetParam();
    EXPECT_EQ(f.wert.felder(), f.felder)
        << std::hex << f.wert.felder().signifikand << " " << f.wert.felder().exponent;
    EXPECT_EQ(Hex(f.wert), f.hex);
    EXPECT_EQ(AusHex(f.hex).felder(), f.felder);
}

constexpr std::uint64_t Oben = std::uint64_t{1} << 63;

INSTANTIATE_TEST_SUITE_P(
    Erweitert, FelderTabelle,
    ::testing::Values(
        FelderFall{"Eins", 1.0, {Oben, 0x3fff, false}, "0x8p-3"},
        FelderFall{"MinusAnderthalb", -1.5, {Oben | Oben >> 1, 0x3fff, true}, "-0xcp-3"},
        FelderFall{"Null", 0.0, {0, 0, false}, "0x0p+0"},
        FelderFall{"MinusNull", -0.0, {0, 0, true}, "-0x0p+0"},
        FelderFall{"GroessterDouble",
                   std::numeric_limits<double>::max(),
                   {~std::uint64_t{0} << 11, 0x43fe, false},
                   "0xf.ffffffffffff8p+1020"},
        // A subnormal double is a normal double-extended value.
        FelderFall{"KleinsterDouble", 0x1p-1074, {Oben, 0x3fff - 1074, false}, "0x8p-1077"},
        FelderFall{"Pi", Pi, {0xc90fdaa22168c235, 0x4000, false}, "0xc.90fdaa22168c235p-2"},
        FelderFall{"GroessterErweiterter",
                   GroessterErweiterter,
                   {~std::uint64_t{0}, 0x7ffe, false},
                   "0xf.fffffffffffffffp+16380"},
        FelderFall{"KleinsterSubnormaler", TErweitert::Aus(1, -16445), {1, 0, false}, "0x8p-16448"},
        FelderFall{"GroessterSubnormaler",
                   TErweitert::Aus(Oben - 1, -16445),
                   {Oben - 1, 0, false},
                   "0xf.ffffffffffffffep-16386"}));

TEST(Erweitert, VergleichNachDemWert) {
    EXPECT_EQ(T(0.0), T(-0.0));
    EXPECT_LT(T(-2), T(-1));
    EXPECT_LT(T(-1), T(-0.0));
    EXPECT_LT(T(0.0), 0x1p-16445_x);
    EXPECT_LT(0x1p-16445_x, 0x1p-16382_x);
    EXPECT_LT(0x0.fffffffffffffffep-16382_x, 0x1p-16382_x);
    EXPECT_GT(-0x1p-16445_x, T(-1e-300));
    EXPECT_LT(T(1e300), GroessterErweiterter);
}

TEST(Erweitert, FelderMitNanUndUnendlichSindFehler) {
    EXPECT_THROW(TErweitert::AusFeldern({Oben, 0x7fff, false}), TUeberlauf);
    EXPECT_THROW(TErweitert::AusFeldern({Oben, 0x7fff, true}), TUeberlauf);
    EXPECT_THROW(TErweitert::AusFeldern({Oben | 1, 0x7fff, false}), TUngueltigeOperation);
    EXPECT_THROW(TErweitert::Aus(1, 16384), TUeberlauf);
    EXPECT_THROW(TErweitert::Aus(3, -16446), TUeberlauf); // 1.5 units of the last place
}

TEST(Erweitert, GleitkommaregelnStellenDieRundungWiederHer) {
    std::fesetround(FE_UPWARD);
    GleitkommaregelnSetzen();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

#ifdef MIT_X87_STEUERWORT
TEST(Erweitert, GleitkommaregelnStellenDieX87GenauigkeitWiederHer) {
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw = static_cast<fpu_control_t>((cw & ~_FPU_EXTENDED) | _FPU_DOUBLE);
    _FPU_SETCW(cw);
    GleitkommaregelnSetzen();
    // At double precision the x87 would drop 2^-60 from the sum.
    volatile long double eins = 1, winzig = 0x1p-60L;
    EXPECT_EQ(eins + winzig - eins, 0x1p-60L);
}
#endif

} // namespace

#ifdef VEKTOR_MIT_MPFR
// Another MPFR user in the process finds its exponent range and its flags as
// it left them, whatever our steps met on the way.
TEST(Erweitert, MpfrBereichUndFlaggenBleibenWieSieWaren) {
    mpfr_set_emin(-100);
    mpfr_set_emax(100);
    mpfr_clear_flags();
    mpfr_set_inexflag();
    EXPECT_EQ(ZuDouble(T(0x1p600) * 0x1p600 / 0x1p700), 0x1p500);
    EXPECT_THROW(GroessterErweiterter * 2, TUeberlauf);
    EXPECT_EQ(ZuDouble(0x1p-16445_x * 0x1p-60), 0.0);
    EXPECT_EQ(mpfr_get_emin(), -100);
    EXPECT_EQ(mpfr_get_emax(), 100);
    EXPECT_EQ(mpfr_flags_save(), MPFR_FLAGS_INEXACT);
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_clear_flags();
}
#endif
