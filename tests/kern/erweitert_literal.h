// SPDX-License-Identifier: GPL-3.0-or-later
// Double-extended values in tests: written as hex literals with the suffix
// _x (0xc.90fdaa22168c235p-2_x), exact on every processor, and printed in
// the same form when an expectation fails.
#pragma once

#include "erweitert.h"

#include <ostream>

consteval TErweitert operator""_x(const char* text) {
    return AusHex(text);
}

inline void PrintTo(TErweitert x, std::ostream* os) {
    *os << Hex(x);
}
