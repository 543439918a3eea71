// SPDX-License-Identifier: GPL-3.0-or-later
// The double-extended value type: its rounding and the conditions it raises.
#include "erweitert.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#define MIT_X87_STEUERWORT 1
#endif

namespace {

using T = TErweitert;

TEST(Erweitert, ProdukteUndSummenBleibenImErweitertenFormat) {
    // 2^-60 vanishes in a double sum but not in a double-extended one.
    const T s = T(1) + 0x1p-60;
    EXPECT_EQ(s.wert(), 1.0L + 0x1p-60L);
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
    EXPECT_EQ(Wurzel(T(-0.0)).wert(), 0.0L);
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
    EXPECT_EQ((GroessterErweiterter * 1).wert(), 0xf.fffffffffffffffp+16380L);
    const T klein = T::Exakt(0x1p-16445L);
    EXPECT_EQ((klein * 1).wert(), 0x1p-16445L);
    EXPECT_EQ((klein / 2).wert(), 0.0L);
    EXPECT_EQ((klein * 3 / 2).wert(), 0x1p-16444L); // 1.5 units: a tie, to even
    EXPECT_EQ((T::Exakt(0x1p-16382L) - T::Exakt(0x1p-16445L)).wert(), 0x0.fffffffffffffffep-16382L);
}

TEST(Erweitert, KonstantenSindDieNaechstenErweitertenWerte) {
    EXPECT_EQ(Pi.wert(), 0xc.90fdaa22168c235p-2L);
    EXPECT_EQ(EinsDurchPi.wert(), 0xa.2f9836e4e44152ap-5L);
    EXPECT_EQ(Hundertachtzig.wert(), 180.0L);
    EXPECT_EQ(EinsDurchHundertachtzig.wert(), 0xb.60b60b60b60b60bp-11L);
}

TEST(Erweitert, GleitkommaregelnStellenRundungUndGenauigkeitWiederHer) {
    std::fesetround(FE_UPWARD);
#ifdef MIT_X87_STEUERWORT
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw = static_cast<fpu_control_t>((cw & ~_FPU_EXTENDED) | _FPU_DOUBLE);
    _FPU_SETCW(cw);
#endif
    GleitkommaregelnSetzen();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // At double precision the x87 would drop 2^-60 from the sum.
    volatile long double eins = 1, winzig = 0x1p-60L;
    EXPECT_EQ(eins + winzig - eins, 0x1p-60L);
}

} // namespace
