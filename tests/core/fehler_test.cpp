/*
 * Checks the error types from outside: the exact German wording of what(), the rejected text kept
 * unchanged, and one base class through which a single handler catches them.
 */
#include "fehler.h"

#include <gtest/gtest.h>

#include <string>

TEST(Fehler, JedeArtTraegtIhreDeutscheMeldung) {
    EXPECT_STREQ(TUngueltigeOperation().what(), "Fehler bei Fließkommaoperation");
    EXPECT_STREQ(TDivisionDurchNull().what(), "Fließkommadivision durch Null");
    EXPECT_STREQ(TUeberlauf().what(), "Überlauf bei Fließkommaoperation");
}

TEST(Fehler, UngueltigeZahlZitiertDenTextMitSeinenLeerzeichen) {
    // Blanks at both ends would expose trimming, in the message or in text().
    const TUngueltigeZahl f("  1.5 ");
    EXPECT_STREQ(f.what(), "'  1.5 ' ist kein gültiger Fließkommawert");
    EXPECT_EQ(f.text(), "  1.5 ");
    EXPECT_STREQ(TUngueltigeZahl("").what(), "'' ist kein gültiger Fließkommawert");
}

TEST(Fehler, AlleArtenHabenEineGemeinsameBasis) {
    // EXPECT_THROW passes here only if a TFehler handler catches the derived type.
    EXPECT_THROW(throw TUngueltigeOperation(), TFehler);
    EXPECT_THROW(throw TDivisionDurchNull(), TFehler);
    EXPECT_THROW(throw TUeberlauf(), TFehler);
    EXPECT_THROW(throw TUngueltigeZahl("x"), TFehler);
}
