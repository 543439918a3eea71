// The double-extended value type: its rounding and the conditions it raises.
#include "erweitert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    const T gross = T::Exakt(std::numeric_limits<long double>::max());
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

TEST(Erweitert, KonstantenSindDieNaechstenErweitertenWerte) {
    EXPECT_EQ(Pi.wert(), 0xc.90fdaa22168c235p-2L);
    EXPECT_EQ(EinsDurchPi.wert(), 0xa.2f9836e4e44152ap-5L);
    EXPECT_EQ(Hundertachtzig.wert(), 180.0L);
    EXPECT_EQ(EinsDurchHundertachtzig.wert(), 0xb.60b60b60b60b60bp-11L);
}

} // namespace
