// SPDX-License-Identifier: GPL-3.0-or-later
// The double-extended arithmetic on the x87 unit: x86 only, the reference
// the MPFR arithmetic is compared with. Here, and only here, a value is a
// long double: the x87 format is the fields themselves, significand first,
// then sign and exponent, little-endian.
#include "erweitert.h"

#include <cmath>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 arithmetic needs long double as the x87 double-extended format");

namespace {

long double X87(TFelder f) noexcept {
    unsigned char bytes[sizeof(long double)] = {};
    const auto vorzeichenUndExponent =
        static_cast<std::uint16_t>(f.exponent | (f.negativ ? 0x8000 : 0));
    std::memcpy(bytes, &f.signifikand, 8);
    std::memcpy(bytes + 8, &vorzeichenUndExponent, 2);
    long double w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

TFelder Felder(long double w) noexcept {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &w, sizeof w);
    TFelder f;
    std::uint16_t vorzeichenUndExponent;
    std::memcpy(&f.signifikand, bytes, 8);
    std::memcpy(&vorzeichenUndExponent, bytes + 8, 2);
    f.exponent = vorzeichenUndExponent & 0x7fff;
    f.negativ = (vorzeichenUndExponent & 0x8000) != 0;
    return f;
}

} // namespace

namespace Rechenwerk {
TFelder Summe(TFelder a, TFelder b) noexcept {
    return Felder(X87(a) + X87(b));
}
TFelder Differenz(TFelder a, TFelder b) noexcept {
    return Felder(X87(a) - X87(b));
}
TFelder Produkt(TFelder a, TFelder b) noexcept {
    return Felder(X87(a) * X87(b));
}
TFelder Quotient(TFelder a, TFelder b) noexcept {
    return Felder(X87(a) / X87(b));
}
TFelder Wurzel(TFelder a) noexcept {
    return Felder(std::sqrt(X87(a)));
}
TFelder ArcTan(TFelder a) noexcept {
    return Felder(std::atan(X87(a)));
}
TFelder Sinus(TFelder a) noexcept {
    return Felder(std::sin(X87(a)));
}
double ZuDouble(TFelder a) noexcept {
    return static_cast<double>(X87(a));
}
const char* Name() noexcept {
    return "x87";
}
} // namespace Rechenwerk
