// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehler.h"

#include <gtest/gtest.h>

#include <string>

// Pins the exact German wording of the four error types, the verbatim quoting of a rejected text,
// and the common base through which one TFehler handler catches them all.
TEST(Fehler, JedeArtTraegtIhreDeutscheMeldung) {
    EXPECT_STREQ(TUngueltigeOperation().what(), "Fehler bei Fließkommaoperation");
    EXPECT_STREQ(TDivisionDurchNull().what(), "Fließkommadivision durch Null");
    EXPECT_STREQ(TUeberlauf().what(), "Überlauf bei Fließkommaoperation");
}

TEST(Fehler, UngueltigeZahlZitiertDenTextMitSeinenLeerzeichen) {
    const TUngueltigeZahl f("  1.5 ");
    EXPECT_STREQ(f.what(), "'  1.5 ' ist kein gültiger Fließkommawert");
    EXPECT_EQ(f.text(), "  1.5 ");
    EXPECT_STREQ(TUngueltigeZahl("").what(), "'' ist kein gültiger Fließkommawert");
}

TEST(Fehler, AlleArtenHabenEineGemeinsameBasis) {
    EXPECT_THROW(throw TUngueltigeOperation(), TFehler);
    EXPECT_THROW(throw TDivisionDurchNull(), TFehler);
    EXPECT_THROW(throw TUeberlauf(), TFehler);
    EXPECT_THROW(throw TUngueltigeZahl("x"), TFehler);
}

TEST(Fehler, DieMeldungIstGanzAuchMitNullzeichen) {
    using namespace std::string_literals;
    // The s suffix keeps all five characters; built from a plain literal, the string would end
    // after "5".
    const TUngueltigeZahl f("5\0abc"s);
    // Compared as whole strings, since EXPECT_STREQ on what() would stop at the null character,
    // after "'5".
    EXPECT_EQ(f.Meldung(), "'5\0abc' ist kein gültiger Fließkommawert"s);
    EXPECT_EQ(f.text(), "5\0abc"s);
    EXPECT_EQ(TUeberlauf().Meldung(), "Überlauf bei Fließkommaoperation");
}
