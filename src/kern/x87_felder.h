// SPDX-License-Identifier: GPL-3.0-or-later
// On x86, where a long double is the double-extended format itself: a value
// and its fields, significand first, then sign and exponent, little-endian.
// Only the x87 arithmetic and the test that compares it with MPFR need this.
#pragma once

#include "erweitert.h"

#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 arithmetic needs long double as the x87 double-extended format");

inline long double AlsX87(TFelder f) noexcept {
    unsigned char bytes[sizeof(long double)] = {};
    const auto vorzeichenUndExponent =
        static_cast<std::uint16_t>(f.exponent | (f.negativ ? 0x8000 : 0));
    std::memcpy(bytes, &f.signifikand, 8);
    std::memcpy(bytes + 8, &vorzeichenUndExponent, 2);
    long double w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

inline TFelder FelderVonX87(long double w) noexcept {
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
