// SPDX-License-Identifier: GPL-3.0-or-later
// Double-extended arithmetic with the program's error rules.
//
// Every intermediate of the calculation is an IEEE 754 double-extended value
// (64-bit significand, 15-bit exponent), rounded to nearest. Results are
// rounded to double only where an operation says so, through ZuDouble().
// An invalid operation, a division of a non-zero number by zero and an
// overflow are errors; underflow and inexact results are not.
//
// The value holds the format's fields itself, not a long double: that type is
// the format on x86 only, a plain double on 32-bit ARM and with Microsoft's
// compiler, and IBM's double-double on POWER. So the same fields, and the
// same digits, come out on every processor.
//
// The conditions are found by looking at operands and results, not at a
// status flag: a checked value cannot be reordered away by the compiler.
#pragma once

#include "fehler.h"

#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

// The fields of a double-extended value as the format lays them out: the
// significand with its explicit integer bit, the exponent biased by 16383.
// Exponent 0 holds zero and the subnormals (value = significand * 2^-16445),
// exponent 0x7fff the infinities (significand 2^63) and NaNs; any other
// exponent e a normal value significand * 2^(e - 16446) whose significand
// has its top bit set.
struct TFelder {
    std::uint64_t signifikand = 0;
    std::uint16_t exponent = 0;
    bool negativ = false;

    friend constexpr bool operator==(TFelder, TFelder) = default;
};

// The arithmetic behind TErweitert. The build chooses one implementation
// (VEKTOR_ARITHMETIK): GNU MPFR, the same on every processor, or the x87
// unit, on x86 only, kept as the reference the tests compare with. Each
// function returns the double-extended result rounded to nearest even, with
// subnormal results where the format has them, an infinity for an overflow
// and a NaN for an invalid operation; it raises nothing itself.
namespace Rechenwerk {
#include "rechenwerk.inc"
} // namespace Rechenwerk

// A finite double-extended value whose arithmetic raises the program's errors.
class TErweitert {
public:
    // Every finite double is a double-extended value: taking it is exact.
    TErweitert(double d) noexcept : f_(AusDouble(d)) {}

    // The value ganz * 2^zweierexponent, which must be exact in the format
    // (as the constants and tables are); anything else does not compile
    // where it is a constant, and is the overflow error at run time.
    static constexpr TErweitert Aus(std::uint64_t ganz, int zweierexponent);

    // A value given by its fields; a NaN is the invalid operation, an
    // infinity the overflow.
    static constexpr TErweitert AusFeldern(TFelder f) { return Geprueft(f); }

    constexpr TFelder felder() const noexcept { return f_; }

    friend TErweitert operator+(TErweitert a, TErweitert b) {
        return Geprueft(Rechenwerk::Summe(a.f_, b.f_));
    }
    friend TErweitert operator-(TErweitert a, TErweitert b) {
        return Geprueft(Rechenwerk::Differenz(a.f_, b.f_));
    }
    friend TErweitert operator*(TErweitert a, TErweitert b) {
        return Geprueft(Rechenwerk::Produkt(a.f_, b.f_));
    }
    friend TErweitert operator/(TErweitert a, TErweitert b) {
        if (b.IstNull()) {
            if (a.IstNull())
                throw TUngueltigeOperation();
            throw TDivisionDurchNull();
        }
        return Geprueft(Rechenwerk::Quotient(a.f_, b.f_));
    }
    friend constexpr TErweitert operator-(TErweitert a) noexcept {
        a.f_.negativ = !a.f_.negativ;
        return a;
    }

    // Compared as numbers: -0 equals 0, though the two keep their signs, so
    // the order is a weak one.
    friend constexpr bool operator==(TErweitert a, TErweitert b) noexcept { return (a <=> b) == 0; }
    friend constexpr std::weak_ordering operator<=>(TErweitert a, TErweitert b) noexcept {
        if (a.IstNull() && b.IstNull())
            return std::weak_ordering::equivalent;
        if (a.f_.negativ != b.f_.negativ)
            return a.f_.negativ ? std::weak_ordering::less : std::weak_ordering::greater;
        // Exponent, then significand, grow with the magnitude, the
        // subnormals included.
        const auto betrag = [](TFelder x, TFelder y) -> std::weak_ordering {
            if (x.exponent != y.exponent)
                return x.exponent <=> y.exponent;
            return x.signifikand <=> y.signifikand;
        };
        return a.f_.negativ ? betrag(b.f_, a.f_) : betrag(a.f_, b.f_);
    }

    constexpr bool IstNull() const noexcept { return f_.exponent == 0 && f_.signifikand == 0; }
    constexpr bool IstNegativ() const noexcept { return f_.negativ; }

private:
    constexpr explicit TErweitert(TFelder f) noexcept : f_(f) {}

    static TFelder AusDouble(double d) noexcept;

    // Operands are always finite, so an infinite result is an overflow of
    // the double-extended range, and a NaN can only come from an invalid step.
    static constexpr TErweitert Geprueft(TFelder f) {
        if (f.exponent == 0x7fff) {
            if (f.signifikand != std::uint64_t{1} << 63)
                throw TUngueltigeOperation();
            throw TUeberlauf();
        }
        return TErweitert(f);
    }

    TFelder f_;
};

inline TFelder TErweitert::AusDouble(double d) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const bool negativ = (bits >> 63) != 0;
    const auto exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff)
        return {(std::uint64_t{1} << 63) | (bruch << 11), 0x7fff, negativ};
    // A finite double is ganz * 2^(exponent - 1075), its subnormals
    // bruch * 2^-1074; every one of them is exact here, and a normal value
    // (or zero).
    TFelder f = exponent == 0 ? Aus(bruch, -1074).f_
                              : Aus((std::uint64_t{1} << 52) | bruch, exponent - 1075).f_;
    f.negativ = negativ;
    return f;
}

constexpr TErweitert TErweitert::Aus(std::uint64_t ganz, int zweierexponent) {
    if (ganz == 0)
        return TErweitert(TFelder{});
    const int k = std::countl_zero(ganz);
    const std::uint64_t m = ganz << k;
    // ganz * 2^z = m * 2^(z - k) = m * 2^(e - 16446)
    const int e = zweierexponent - k + 16446;
    if (e >= 0x7fff)
        throw TUeberlauf();
    if (e >= 1)
        return TErweitert(TFelder{m, static_cast<std::uint16_t>(e), false});
    const int schieben = 1 - e;
    if (schieben > 63 || (m & ((std::uint64_t{1} << schieben) - 1)) != 0)
        throw TUeberlauf(); // below the format's smallest step: not exact
    return TErweitert(TFelder{m >> schieben, 0, false});
}

// The double-extended constants nearest to these values.
inline constexpr TErweitert Pi = TErweitert::Aus(0xc90fdaa22168c235, -62);
inline constexpr TErweitert EinsDurchPi = TErweitert::Aus(0xa2f9836e4e44152a, -65);
inline constexpr TErweitert Hundertachtzig = TErweitert::Aus(180, 0);
inline constexpr TErweitert EinsDurchHundertachtzig = TErweitert::Aus(0xb60b60b60b60b60b, -71);
// The largest finite double-extended value.
inline constexpr TErweitert GroessterErweiterter = TErweitert::Aus(0xffffffffffffffff, 16320);

// Rounds to double. A value beyond the double range is the overflow error;
// one below it becomes a subnormal number or zero without an error.
inline double ZuDouble(TErweitert x) {
    const double d = Rechenwerk::ZuDouble(x.felder());
    if (std::isinf(d))
        throw TUeberlauf();
    return d;
}

// The square root; of a negative number it is the invalid operation.
inline TErweitert Wurzel(TErweitert x) {
    if (x.IstNegativ() && !x.IstNull())
        throw TUngueltigeOperation();
    return TErweitert::AusFeldern(Rechenwerk::Wurzel(x.felder()));
}

inline TErweitert ArcTan(TErweitert x) {
    return TErweitert::AusFeldern(Rechenwerk::ArcTan(x.felder()));
}
inline TErweitert Sinus(TErweitert x) {
    return TErweitert::AusFeldern(Rechenwerk::Sinus(x.felder()));
}

// The value in C's hexadecimal form for a double-extended value, its first
// digit the top four bits of the significand: "0xc.90fdaa22168c235p-2",
// "-0x8p-16448" (the smallest subnormal), "0x0p+0". Tests print values so.
std::string Hex(TErweitert x);

// Reads that form back ("0x" or "0X", hex digits with an optional point, "p"
// and a decimal exponent; an optional "-" in front), exactly; a value that
// does not fit the format exactly does not compile where it is a constant.
constexpr TErweitert AusHex(std::string_view text);

// Puts the floating-point rules in force for the calling thread: rounding
// to nearest and, on x87, the full 64-bit significand for every operation.
void GleitkommaregelnSetzen() noexcept;

constexpr TErweitert AusHex(std::string_view text) {
    bool negativ = false;
    if (!text.empty() && text.front() == '-') {
        negativ = true;
        text.remove_prefix(1);
    }
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        throw TUngueltigeZahl(text);
    std::size_t i = 2;
    std::uint64_t ganz = 0;
    int exponent = 0;
    bool punkt = false, ziffer = false;
    for (; i < text.size() && text[i] != 'p' && text[i] != 'P'; ++i) {
        const char c = text[i];
        int wert;
        if (c >= '0' && c <= '9')
            wert = c - '0';
        else if (c >= 'a' && c <= 'f')
            wert = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            wert = c - 'A' + 10;
        else if (c == '.' && !punkt) {
            punkt = true;
            continue;
        } else
            throw TUngueltigeZahl(text);
        ziffer = true;
        if (ganz >> 60 != 0) {
            // No room for another digit: it must be zero, and only scales.
            if (wert != 0)
                throw TUngueltigeZahl(text);
            if (!punkt)
                exponent += 4;
            continue;
        }
        ganz = ganz << 4 | static_cast<std::uint64_t>(wert);
        if (punkt)
            exponent -= 4;
    }
    if (!ziffer)
        throw TUngueltigeZahl(text);
    if (i < text.size()) {
        ++i;
        bool minus = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            minus = text[i++] == '-';
        int p = 0;
        if (i == text.size())
            throw TUngueltigeZahl(text);
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9' || p > 100000)
                throw TUngueltigeZahl(text);
            p = p * 10 + (text[i] - '0');
        }
        exponent += minus ? -p : p;
    }
    const TErweitert w = TErweitert::Aus(ganz, exponent);
    return negativ ? -w : w;
}
