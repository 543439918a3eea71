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

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::is_iec559,
              "Vektorberechnungen needs long double as the x87 double-extended format "
              "(64-bit significand, 15-bit exponent); this compiler or processor has another.");

// A double-extended value whose arithmetic raises the program's errors.
class TErweitert {
public:
    constexpr TErweitert(double d) noexcept : wert_(d) {}
    static constexpr TErweitert Exakt(long double w) noexcept { return TErweitert(w, 0); }

    constexpr long double wert() const noexcept { return wert_; }

    friend TErweitert operator+(TErweitert a, TErweitert b) { return Geprueft(a.wert_ + b.wert_); }
    friend TErweitert operator-(TErweitert a, TErweitert b) { return Geprueft(a.wert_ - b.wert_); }
    friend TErweitert operator*(TErweitert a, TErweitert b) { return Geprueft(a.wert_ * b.wert_); }
    friend TErweitert operator/(TErweitert a, TErweitert b) {
        if (b.wert_ == 0) {
            if (a.wert_ == 0)
                throw TUngueltigeOperation();
            throw TDivisionDurchNull();
        }
        return Geprueft(a.wert_ / b.wert_);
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

// The double-extended constants nearest to these values.
inline constexpr TErweitert Pi = TErweitert::Exakt(3.14159265358979323846264338327950288L);
inline constexpr TErweitert EinsDurchPi =
    TErweitert::Exakt(0.318309886183790671537767526745028724L);
inline constexpr TErweitert Hundertachtzig = TErweitert::Exakt(180.0L);
inline constexpr TErweitert EinsDurchHundertachtzig = TErweitert::Exakt(1.0L / 180.0L);

// Rounds to double. A value beyond the double range is the overflow error;
// one below it becomes a subnormal number or zero without an error.
inline double ZuDouble(TErweitert x) {
    const double d = static_cast<double>(x.wert());
    if (std::isinf(d))
        throw TUeberlauf();
    return d;
}

// The square root; of a negative number it is the invalid operation.
inline TErweitert Wurzel(TErweitert x) {
    if (x.wert() < 0)
        throw TUngueltigeOperation();
    return TErweitert::Exakt(std::sqrt(x.wert()));
}

inline TErweitert ArcTan(TErweitert x) noexcept {
    return TErweitert::Exakt(std::atan(x.wert()));
}
inline TErweitert Sinus(TErweitert x) noexcept {
    return TErweitert::Exakt(std::sin(x.wert()));
}

// Puts the floating-point rules in force for the calling thread: rounding
// to nearest and, on x87, the full 64-bit significand for every operation.
void GleitkommaregelnSetzen() noexcept;
