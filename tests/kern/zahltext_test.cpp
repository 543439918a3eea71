// SPDX-License-Identifier: GPL-3.0-or-later
// The number text: writing doubles and reading texts, exactly.
#include "erweitert_literal.h"
#include "zahltext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace {

const std::string Komma = ",";
const std::string Punkt = ".";
// The Arabic decimal separator, two bytes in UTF-8.
const std::string Arabisch = "\xD9\xAB";

struct TextFall {
    const char* name;
    double x;
    const char* komma;
    const char* punkt;
    friend void PrintTo(const TextFall& f, std::ostream* os) { *os << f.name; }
};

class ZahltextTabelle : public ::testing::TestWithParam<TextFall> {};

TEST_P(ZahltextTabelle, SchreibtMitKommaUndPunkt) {
    const TextFall& f = GetParam();
    EXPECT_EQ(Zahltext(f.x, Komma), f.komma);
    EXPECT_EQ(Zahltext(f.x, Punkt), f.punkt);
}

constexpr double Max = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Zahltext, ZahltextTabelle,
    ::testing::Values(
        TextFall{"Null", 0.0, "0", "0"}, TextFall{"NegativeNull", -0.0, "0", "0"},
        TextFall{"Ganz", 5, "5", "5"}, TextFall{"NegativMitBruch", -4.5, "-4,5", "-4.5"},
        TextFall{"Halb", 0.5, "0,5", "0.5"},
        TextFall{"KleinsteFesteDarstellung", 1e-4, "0,0001", "0.0001"},
        TextFall{"NullenNachDemTrenner", 0.00123, "0,00123", "0.00123"},
        TextFall{"KleinWirdWissenschaftlich", 1e-5, "1E-5", "1E-5"},
        TextFall{"GroessteFesteDarstellung", 1e14, "100000000000000", "100000000000000"},
        TextFall{"AufgefuellteNullen", 1.5e10, "15000000000", "15000000000"},
        TextFall{"GrossWirdWissenschaftlich", 1e15, "1E15", "1E15"},
        TextFall{"WissenschaftlichMitBruch", 1.5e20, "1,5E20", "1.5E20"},
        TextFall{"NegativerExponent", -1.25e-10, "-1,25E-10", "-1.25E-10"},
        TextFall{"FuenfzehnStellen", 7.0710678118654755, "7,07106781186548", "7.07106781186548"},
        TextFall{"SechzehnteStelleRundetAb", 1.0 / 3, "0,333333333333333", "0.333333333333333"},
        TextFall{"SechzehnteStelleRundetAuf", 2.0 / 3, "0,666666666666667", "0.666666666666667"},
        TextFall{"GerundeteNullenFallenWeg", 0.1 + 0.2, "0,3", "0.3"},
        // 999999999999999.875: fifteen nines and an 8 carry into a sixteenth digit.
        TextFall{"UebertragErhoehtDenExponenten", 999999999999999.9, "1E15", "1E15"},
        TextFall{"UebertragBleibtFest", 99999999999999.99, "100000000000000", "100000000000000"},
        // 1.970426788663174999527...: 18 digits give ...17500, then the
        // 16th digit 5 rounds up (once rounded to 15, it would round down).
        TextFall{"ZweiRundungen", 0x1.f86de3d8787bep+0, "1,97042678866318", "1.97042678866318"},
        TextFall{"GroessterDouble", Max, "1,79769313486232E308", "1.79769313486232E308"},
        TextFall{"KleinsterNormaler", 0x1p-1022, "2,2250738585072E-308", "2.2250738585072E-308"},
        TextFall{"KleinsterSubnormaler", 0x1p-1074, "4,94065645841247E-324",
                 "4.94065645841247E-324"},
        TextFall{"Subnormal", -0x1.8p-1070, "-1,18575755001899E-322", "-1.18575755001899E-322"},
        TextFall{"Winkel", 67.94680911349793, "67,9468091134979", "67.9468091134979"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zahltext, TrennerAusMehrerenBytes) {
    EXPECT_EQ(Zahltext(-4.5, Arabisch), "-4" + Arabisch + "5");
    EXPECT_EQ(Zahltext(1.5e-7, Arabisch), "1" + Arabisch + "5E-7");
}

// The same value under two separators, one call after the other: nothing
// of the first call's separator stays behind for the second.
TEST(Zahltext, FolgtDemUebergebenenTrenner) {
    EXPECT_EQ(Zahltext(-1.5, Komma), "-1,5");
    EXPECT_EQ(Zahltext(-1.5, Punkt), "-1.5");
    EXPECT_EQ(Zahltext(-1.5, Komma), "-1,5");
}

// A reading: the value, or nothing for an invalid text.
struct WertFall {
    const char* name;
    std::string text;
    std::string trenner;
    std::optional<TErweitert> wert;
    friend void PrintTo(const WertFall& f, std::ostream* os) { *os << f.name; }
};

class ZahlwertTabelle : public ::testing::TestWithParam<WertFall> {};

TEST_P(ZahlwertTabelle, LiestOderWeistZurueck) {
    const WertFall& f = GetParam();
    if (f.wert) {
        const TErweitert w = Zahlwert(f.text, f.trenner);
        EXPECT_EQ(w, *f.wert);
        EXPECT_EQ(w.IstNegativ(), f.wert->IstNegativ());
    } else {
        try {
            Zahlwert(f.text, f.trenner);
            ADD_FAILURE() << "read as a number";
        } catch (const TUngueltigeZahl& e) {
            EXPECT_EQ(e.text(), f.text);
        }
    }
}

const std::nullopt_t Ungueltig = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Zahlwert, ZahlwertTabelle,
    ::testing::Values(
        WertFall{"Ganz", "5", Komma, 5.0}, WertFall{"Plus", "+5", Komma, 5.0},
        WertFall{"Minus", "-5", Komma, -5.0}, WertFall{"TrennerAmEnde", "5,", Komma, 5.0},
        WertFall{"TrennerVorn", ",5", Komma, 0.5}, WertFall{"NurTrenner", ",", Komma, 0.0},
        WertFall{"MinusTrenner", "-,", Komma, -0.0}, WertFall{"ExponentNull", "5E0", Komma, 5.0},
        WertFall{"LeererExponent", "1E", Komma, 1.0},
        WertFall{"ExponentNurVorzeichen", "1e-", Komma, 1.0},
        WertFall{"KleinesE", "1,5e+3", Komma, 1500.0},
        // Values that are not exact binary fractions are written in hex,
        // exactly as the format holds them.
        WertFall{"NegativerExponent", "15E-4", Komma, 0xc.49ba5e353f7ced9p-13_x},
        WertFall{"NachkommaUndExponent", "0,15E-2", Komma, 0xc.49ba5e353f7ced9p-13_x},
        WertFall{"Bruch", "3,14159", Komma, 0xc.90fcf80dc33721dp-2_x},
        WertFall{"Leerzeichen", "  -1,5  ", Komma, -1.5},
        WertFall{"FuehrendeNullen", "0000000000000000000000000042", Komma, 42.0},
        WertFall{"ExponentBis500", "1E0500", Komma, 0xf.9b2ff649b8695d7p+1657_x},
        // The scaling by three rounded factors, each product rounded, lands
        // one unit in the last place away from the nearest value here.
        WertFall{"ExponentUnter500", "1E4931", Komma, 0xAC23C22116CBF8A3p16317_x},
        WertFall{"JenseitsDesDoubleBereichs", "1E400", Komma, 0xDA763FC8CB9FF9E5p1265_x},
        WertFall{"Punkt", "1.5", Punkt, 1.5},
        WertFall{"MehrereBytes",
                 "1\xD9\xAB"
                 "5",
                 Arabisch, 1.5},
        WertFall{"MehrereBytesAllein", "\xD9\xAB", Arabisch, 0.0},
        WertFall{"Leer", "", Komma, Ungueltig}, WertFall{"NurLeerzeichen", "   ", Komma, Ungueltig},
        WertFall{"NurPlus", "+", Komma, Ungueltig}, WertFall{"NurMinus", " - ", Komma, Ungueltig},
        WertFall{"PunktUnterKomma", "1.5", Komma, Ungueltig},
        WertFall{"KommaUnterPunkt", "1,5", Punkt, Ungueltig},
        WertFall{"NurExponent", "E5", Komma, Ungueltig},
        WertFall{"Buchstabe", "x", Komma, Ungueltig},
        WertFall{"LeerzeichenInnen", "1 5", Komma, Ungueltig},
        WertFall{"Tausendertrenner", "1.000,5", Komma, Ungueltig},
        WertFall{"ZweiTrenner", "1,5,3", Komma, Ungueltig},
        WertFall{"Rest", "1e5x", Komma, Ungueltig},
        WertFall{"ZweiVorzeichen", "+-1", Komma, Ungueltig},
        WertFall{"Tabulator", "\t1", Komma, Ungueltig},
        WertFall{"TabulatorHinten", "1\t", Komma, Ungueltig},
        WertFall{"Unendlich", "INF", Komma, Ungueltig}, WertFall{"NaN", "NAN", Komma, Ungueltig},
        WertFall{"ArabischeZiffer", "\xD9\xA1", Komma, Ungueltig},
        WertFall{"HalberTrenner", "1\xD9", Arabisch, Ungueltig},
        WertFall{"ExponentAb500", "1E5000", Komma, Ungueltig},
        WertFall{"JenseitsDesErweitertenBereichs", "9E4932", Komma, Ungueltig},
        // 10^5120 does not exist in the format: no factor can stand for it.
        WertFall{"FaktorJenseitsDesBereichs", "1E-4999" + std::string(",") + std::string(200, '0'),
                 Komma, Ungueltig}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zahlwert, MeldungZitiertDenGanzenText) {
    try {
        Zahlwert("  1.5 ", Komma);
        FAIL();
    } catch (const TUngueltigeZahl& e) {
        EXPECT_STREQ(e.what(), "'  1.5 ' ist kein gültiger Fließkommawert");
    }
}

TEST(Zahlwert, RundenAufDoubleIstSacheDesAufrufers) {
    EXPECT_THROW(ZuDouble(Zahlwert("1E400", Komma)), TUeberlauf);
    EXPECT_THROW(ZuDouble(Zahlwert("-1,8E308", Komma)), TUeberlauf);
    EXPECT_EQ(ZuDouble(Zahlwert("1E-400", Komma)), 0.0);
    EXPECT_EQ(ZuDouble(Zahlwert("1E-4999", Komma)), 0.0);
    EXPECT_EQ(ZuDouble(Zahlwert("4,94065645841247E-324", Komma)), 0x1p-1074);
    EXPECT_EQ(ZuDouble(Zahlwert("1,79769313486231E308", Komma)), 0x1.fffffffffffe2p+1023);
}

TEST(Zahlwert, FolgtDemUebergebenenTrenner) {
    EXPECT_EQ(Zahlwert("2,5", Komma), TErweitert(2.5));
    EXPECT_THROW(Zahlwert("2.5", Komma), TUngueltigeZahl);
    EXPECT_EQ(Zahlwert("2.5", Punkt), TErweitert(2.5));
    EXPECT_THROW(Zahlwert("2,5", Punkt), TUngueltigeZahl);
}

// A megabyte of digits is read or refused at once, never quadratically.
TEST(Zahlwert, LangeTexteInLinearerZeit) {
    const std::string nullen(1 << 20, '0');
    EXPECT_EQ(Zahlwert(nullen + "7", Komma), TErweitert(7.0));
    EXPECT_THROW(Zahlwert(std::string(1 << 20, '9'), Komma), TUngueltigeZahl);
    EXPECT_THROW(Zahlwert("1," + nullen, Komma), TUngueltigeZahl);
    EXPECT_THROW(Zahlwert("1E" + std::string(1 << 20, '1'), Komma), TUngueltigeZahl);
    EXPECT_THROW(Zahlwert(std::string(1 << 20, ' ') + "x", Komma), TUngueltigeZahl);
}

#if defined(__cpp_lib_to_chars)
// The general format of the C++ library, written with "E" and without a
// plus sign or leading exponent zeros: 1.5e+20 becomes 1.5E20.
std::string AllgemeinesFormat(double x) {
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 15);
    std::string text(puffer, ende);
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string exponent = text.substr(e + 1);
    const bool negativ = exponent[0] == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return text.substr(0, e) + "E" + (negativ ? "-" : "") + exponent;
}

// Against the library's single rounding to 15 digits: the texts are the same
// except where rounding to 18 digits first makes a tie of the 16th digit, that
// is where the 16th to 18th digits are 500 after that first rounding.
TEST(Zahltext, GleichtDemAllgemeinenFormatBisAufDoppelteRundung) {
    std::mt19937_64 zufall(4711);
    int abweichend = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = zufall();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x) || x == 0)
            continue;
        const std::string text = Zahltext(x, Punkt);
        if (text == AllgemeinesFormat(x))
            continue;
        char puffer[64];
        const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x),
                                                  std::chars_format::scientific, 17);
        const std::string achtzehn(puffer, ende);
        // "d.dddddddddddddddddde..." : the 16th to 18th digits follow the 15th.
        ASSERT_EQ(achtzehn.substr(16, 3), "500") << achtzehn << " " << text;
        ++abweichend;
    }
    // About one double in two thousand has such digits.
    EXPECT_LT(abweichend, 400);
}
#else
TEST(Zahltext, GleichtDemAllgemeinenFormatBisAufDoppelteRundung) {
    GTEST_SKIP() << "this C++ library has no to_chars for floating-point numbers to compare with";
}
#endif

// Written and read back, a double keeps its 15 significant digits. The
// number of cases can be raised with VEKTOR_RUNDLAUF for a long run.
TEST(Zahltext, RundlaufBehaeltFuenfzehnStellen) {
    const char* anzahl = std::getenv("VEKTOR_RUNDLAUF");
    const long faelle = anzahl ? std::atol(anzahl) : 200000;
    std::mt19937_64 zufall(20261216);
    long geprueft = 0;
    for (long i = 0; i < faelle; ++i) {
        const std::uint64_t bits = zufall();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x))
            continue;
        const std::string text = Zahltext(x, Komma);
        const TErweitert w = Zahlwert(text, Komma);
        // Near the largest double the 15 digits round above it.
        if (w > Max || w < -Max) {
            EXPECT_THROW(ZuDouble(w), TUeberlauf) << text;
            continue;
        }
        const double y = ZuDouble(w);
        const double fehler = std::fabs(y - x);
        ASSERT_LE(fehler, 5.2e-15 * std::fabs(x) + 0x1p-1074) << std::hexfloat << x << " " << text;
        ++geprueft;
    }
    EXPECT_GT(geprueft, faelle / 2);
}

} // namespace
