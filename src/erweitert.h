// SPDX-License-Identifier: GPL-3.0-or-later
// Double-extended arithmetic with the program's error rules.
//
// Every intermediate of the calculation is an IEEE 754 double-extended value
// (64-bit significand, 15-bit exponent), rounded to nearest. Results are
// rounded to double only where an operation says so, through ZuDouble().
// An invalid operation, a division of a non-zero number by zero and an
// overflow are errors; underflow and inexact results are not.
//
// The conditions are found by looking at operands and results, not at the
// processor's status flags: the compiler may move x87 instructions past a
// flag test, while a checked value cannot be reordered away.
#pragma once

#include "fehler.h"

#include <cmath>
#include <compare>
#include <limits>

// Every double-extended value is held in a long double: on x86 that is the
// format itself, on 64-bit ARM (IEEE binary128) a wider one that holds each
// of its values exactly. A platform whose long double is narrower cannot
// hold the values, whichever arithmetic computes them.
static_assert(std::numeric_limits<long double>::digits >= 64 &&
                  std::numeric_limits<long double>::max_exponent >= 16384 &&
                  std::numeric_limits<long double>::min_exponent <= -16381,
              "Vektorberechnungen needs a long double that holds every double-extended value "
              "(64-bit significand, 15-bit exponent); this compiler's is narrower.");

// The arithmetic behind TErweitert. The build chooses one implementation
// (VEKTOR_ARITHMETIK): GNU MPFR, the same on every processor, or the x87
// unit, on x86 only, kept as the reference the tests compare with. Each
// function returns the double-extended result rounded to nearest even, with
// subnormal results where the format has them, an infinity for an overflow
// and a NaN for an invalid operation; it raises nothing itself.
namespace Rechenwerk {
#include "rechenwerk.inc"
} // namespace Rechenwerk

// A double-extended value whose arithmetic raises the program's errors.
class TErweitert {
public:
    constexpr TErweitert(double d) noexcept : wert_(d) {}
    static constexpr TErweitert Exakt(long double w) noexcept { return TErweitert(w, 0); }

    constexpr long double wert() const noexcept { return wert_; }

    friend TErweitert operator+(TErweitert a, TErweitert b) {
        return Geprueft(Rechenwerk::Summe(a.wert_, b.wert_));
    }
    friend TErweitert operator-(TErweitert a, TErweitert b) {
        return Geprueft(Rechenwerk::Differenz(a.wert_, b.wert_));
    }
    friend TErweitert operator*(TErweitert a, TErweitert b) {
        return Geprueft(Rechenwerk::Produkt(a.wert_, b.wert_));
    }
    friend TErweitert operator/(TErweitert a, TErweitert b) {
        if (b.wert_ == 0) {
            if (a.wert_ == 0)
                throw TUngueltigeOperation();
            throw TDivisionDurchNull();
        }
        return Geprueft(Rechenwerk::Quotient(a.wert_, b.wert_));
    }
    friend TErweitert operator-(TErweitert a) noexcept { return Exakt(-a.wert_); }

    friend bool operator==(TErweitert a, TErweitert b) noexcept { return a.wert_ == b.wert_; }
    friend auto operator<=>(TErweitert a, TErweitert b) noexcept { return a.wert_ <=> b.wert_; }

private:
    constexpr TErweitert(long double w, int) noexcept : wert_(w) {}

    // Operands are always finite, so an infinite result is an overflow of
    // the double-extended range, and a NaN can only come from an invalid step.
    static TErweitert Geprueft(long double w) {
        if (std::isnan(w))
            throw TUngueltigeOperation();
        if (std::isinf(w))
            throw TUeberlauf();
        return Exakt(w);
    }

    long double wert_;
};

// The double-extended constants nearest to these values, written in hex so
// that a wider long double does not round them otherwise.
inline constexpr TErweitert Pi = TErweitert::Exakt(0xc.90fdaa22168c235p-2L);
inline constexpr TErweitert EinsDurchPi = TErweitert::Exakt(0xa.2f9836e4e44152ap-5L);
inline constexpr TErweitert Hundertachtzig = TErweitert::Exakt(180.0L);
inline constexpr TErweitert EinsDurchHundertachtzig = TErweitert::Exakt(0xb.60b60b60b60b60bp-11L);
// The largest finite double-extended value.
inline constexpr TErweitert GroessterErweiterter = TErweitert::Exakt(0xf.fffffffffffffffp+16380L);

// Rounds to double. A value beyond the double range is the overflow error;
// one below it becomes a subnormal number or zero without an error.
inline double ZuDouble(TErweitert x) {
    const double d = Rechenwerk::ZuDouble(x.wert());
    if (std::isinf(d))
        throw TUeberlauf();
    return d;
}

// The square root; of a negative number it is the invalid operation.
inline TErweitert Wurzel(TErweitert x) {
    if (x.wert() < 0)
        throw TUngueltigeOperation();
    return TErweitert::Exakt(Rechenwerk::Wurzel(x.wert()));
}

inline TErweitert ArcTan(TErweitert x) noexcept {
    return TErweitert::Exakt(Rechenwerk::ArcTan(x.wert()));
}
inline TErweitert Sinus(TErweitert x) noexcept {
    return TErweitert::Exakt(Rechenwerk::Sinus(x.wert()));
}

// Puts the floating-point rules in force for the calling thread: rounding
// to nearest and, on x87, the full 64-bit significand for every operation.
void GleitkommaregelnSetzen() noexcept;
