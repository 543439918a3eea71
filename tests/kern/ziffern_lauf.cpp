// SPDX-License-Identifier: GPL-3.0-or-later
// The same digits on every processor, as a test: for a fixed set of vector
// pairs (the window's example, then 20,000 drawn by a generator of integers
// alone: small integers, decimals of one magnitude, magnitudes around 2^±300,
// any magnitude up to 2^±1000, nearly parallel pairs), every result of the
// window's calculation as its exact double and its number text, each text
// read back, or the error raised. The file written must be the same, byte
// for byte, wherever the core runs; ziffern_pruefen.cmake compares its hash.
//
//   ziffern_lauf FILE
#include "erweitert.h"
#include "fehler.h"
#include "vektor.h"
#include "zahltext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

std::uint64_t Bits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}
double AusBits(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// SplitMix64: the same numbers everywhere, unlike the standard library's
// distributions, which each library draws in its own way.
class TZufall {
public:
    std::uint64_t Zahl() {
        std::uint64_t z = (zustand_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // An integer from 0 to n - 1 (n small: the bias is far below notice).
    int Bis(int n) { return static_cast<int>(Zahl() % static_cast<std::uint64_t>(n)); }

    // A double from its fields: a random sign and significand, an exponent
    // from unten to oben (unbiased, normal range only).
    double Double(int unten, int oben) {
        const std::uint64_t bits = Zahl();
        const auto exponent = static_cast<std::uint64_t>(unten + Bis(oben - unten + 1) + 1023);
        return AusBits((bits & 0x800fffffffffffff) | exponent << 52);
    }

private:
    std::uint64_t zustand_ = 20261217;
};

// C's hexadecimal form without "0x", as the standard library's to_chars
// writes it: "1.8p+1", "-0.0000000000001p-1022", "0p+0".
void Hex(std::string& zeile, double x) {
    const std::uint64_t bits = Bits(x);
    if ((bits >> 63) != 0)
        zeile += '-';
    const auto exponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0 && bruch == 0) {
        zeile += "0p+0";
        return;
    }
    zeile += exponent == 0 ? '0' : '1';
    if (bruch != 0) {
        zeile += '.';
        for (int stelle = 12; stelle >= 0 && bruch != 0; --stelle) {
            zeile += "0123456789abcdef"[(bruch >> (4 * stelle)) & 0xf];
            bruch &= (std::uint64_t{1} << (4 * stelle)) - 1;
        }
    }
    const int zweier = exponent == 0 ? -1022 : exponent - 1023;
    zeile += zweier < 0 ? "p-" : "p+";
    zeile += std::to_string(std::abs(zweier));
}

// A result: its double, its number text and that text read back again.
void Zahl(std::string& zeile, double x) {
    zeile += ' ';
    Hex(zeile, x);
    const std::string text = Zahltext(x, ",");
    zeile += ' ';
    zeile += text;
    zeile += ' ';
    try {
        Hex(zeile, ZuDouble(Zahlwert(text, ",")));
    } catch (const TFehler& f) {
        zeile += f.Meldung();
    }
}

template <typename F> void Ergebnis(std::string& zeile, const char* name, F f) {
    zeile += ' ';
    zeile += name;
    try {
        const auto wert = f();
        if constexpr (std::is_same_v<decltype(wert), const TVektor>) {
            Zahl(zeile, wert.x);
            Zahl(zeile, wert.y);
            Zahl(zeile, wert.z);
        } else {
            Zahl(zeile, wert);
        }
    } catch (const TFehler& f) {
        zeile += " {";
        zeile += f.Meldung();
        zeile += '}';
    }
}

// A pair of the given kind, and the factor r.
struct TFall {
    TVektor a, b, c;
    double r;
};

TFall Ziehen(TZufall& z, int art) {
    const auto vektor = [&](auto komponente) {
        return TVektor{komponente(), komponente(), komponente()};
    };
    const auto ganz = [&] {
        return static_cast<double>(z.Bis(19) - 9);
    };
    TFall f{};
    switch (art) {
    case 0: // small integers, as typed
        f = {vektor(ganz), vektor(ganz), vektor(ganz), ganz()};
        break;
    case 1: { // decimals of one magnitude
        const int e = z.Bis(81) - 40;
        const auto dezimal = [&] {
            return z.Double(e, e + 3);
        };
        f = {vektor(dezimal), vektor(dezimal), vektor(dezimal), z.Double(-3, 3)};
        break;
    }
    case 2: { // around 2^300 or 2^-300
        const int e = z.Bis(2) ? 290 : -310;
        const auto gross = [&] {
            return z.Double(e, e + 20);
        };
        f = {vektor(gross), vektor(gross), vektor(gross), z.Double(-20, 20)};
        break;
    }
    case 3: { // any magnitude up to 2^±1000, overflows and underflows included
        const auto beliebig = [&] {
            return z.Double(-1000, 1000);
        };
        f = {vektor(beliebig), vektor(beliebig), vektor(beliebig), beliebig()};
        break;
    }
    default: { // nearly parallel: b is a times 2^s, a few units in the last place away
        const int e = z.Bis(41) - 20;
        const auto mittel = [&] {
            return z.Double(e, e + 2);
        };
        f.a = vektor(mittel);
        // Made from the bits alone: double arithmetic here would round
        // otherwise where the x87 unit computes doubles.
        const auto skala = static_cast<std::uint64_t>(z.Bis(9)) << 52;
        const auto nahe = [&](double x) {
            const auto ulps = static_cast<std::uint64_t>(z.Bis(7));
            return AusBits(Bits(x) + skala + ulps - 3);
        };
        f.b = {nahe(f.a.x), nahe(f.a.y), nahe(f.a.z)};
        f.c = vektor(mittel);
        f.r = z.Double(-4, 4);
        break;
    }
    }
    return f;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ziffern_lauf FILE\n");
        return 2;
    }
    GleitkommaregelnSetzen();
    std::FILE* aus = std::fopen(argv[1], "wb");
    if (!aus)
        return 1;
    TZufall z;
    constexpr int Faelle = 20'001;
    for (int i = 0; i < Faelle; ++i) {
        const TFall f = i == 0 ? TFall{{3, -4, 5}, {-1, 6, 2}, {5, -3, 4}, -1.5} : Ziehen(z, i % 5);
        const TVektor &a = f.a, &b = f.b, &c = f.c;
        std::string zeile = std::to_string(i);
        for (const double x : {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, f.r}) {
            zeile += ' ';
            Hex(zeile, x);
        }
        Ergebnis(zeile, "SkalarProd", [&] { return SkalarProd(a, b); });
        Ergebnis(zeile, "Winkel", [&] { return Winkel(a, b); });
        Ergebnis(zeile, "Betrag_a", [&] { return Betrag(a); });
        Ergebnis(zeile, "Betrag_b", [&] { return Betrag(b); });
        Ergebnis(zeile, "Summe", [&] { return Summe(a, b); });
        Ergebnis(zeile, "Differenz", [&] { return Differenz(a, b); });
        Ergebnis(zeile, "KreuzProd", [&] { return KreuzProd(a, b); });
        Ergebnis(zeile, "MalSkalar", [&] { return MalSkalar(a, f.r); });
        Ergebnis(zeile, "Hoehe_ha", [&] { return Hoehe_ha(a, b); });
        Ergebnis(zeile, "Flaeche", [&] { return ParallelogrammFlaeche(a, b); });
        Ergebnis(zeile, "SpatProd", [&] { return SpatProd(a, b, c); });
        zeile += '\n';
        std::fputs(zeile.c_str(), aus);
    }
    return std::fclose(aus) == 0 ? 0 : 1;
}
