// SPDX-License-Identifier: GPL-3.0-or-later
// The double-extended arithmetic on the x87 unit: x86 only, the reference
// the MPFR arithmetic is compared with.
#include "erweitert.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the x87 arithmetic needs long double as the x87 double-extended format");

namespace Rechenwerk {
long double Summe(long double a, long double b) noexcept {
    return a + b;
}
long double Differenz(long double a, long double b) noexcept {
    return a - b;
}
long double Produkt(long double a, long double b) noexcept {
    return a * b;
}
long double Quotient(long double a, long double b) noexcept {
    return a / b;
}
long double Wurzel(long double a) noexcept {
    return std::sqrt(a);
}
long double ArcTan(long double a) noexcept {
    return std::atan(a);
}
long double Sinus(long double a) noexcept {
    return std::sin(a);
}
double ZuDouble(long double a) noexcept {
    return static_cast<double>(a);
}
const char* Name() noexcept {
    return "x87";
}
} // namespace Rechenwerk
