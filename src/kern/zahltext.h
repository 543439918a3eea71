// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of numbers. Nothing here goes through the C library's
// locale: the decimal separator is always the caller's, one character in
// UTF-8 (never empty), passed with each conversion; this module keeps no
// state.
#pragma once

#include "erweitert.h"

#include <string>
#include <string_view>

// The text of x in general format with 15 significant digits: fixed
// notation for magnitudes from 1E-4 up to below 1E15, otherwise scientific
// ("1,5E20", "1E-5"); no thousands separator; zero of either sign is "0".
// Never fails.
std::string Zahltext(double x, std::string_view trenner);

// The layout Zahltext gives the digits d1 ... dn (no trailing zero, n ≥ 1)
// of a magnitude 0.d1...dn · 10^e: fixed notation for e from -3 to 15,
// otherwise scientific; a leading '-' where `negativ`.
std::string Zahlanordnung(bool negativ, std::string_view ziffern, int e, std::string_view trenner);

// The value of a number text: blanks, an optional sign, digits with an
// optional separator and more digits, an optional exponent ("E" or "e", a
// sign, digits), blanks. Evaluated in double-extended arithmetic; rounding
// the value to double is the caller's step. Raises TUngueltigeZahl, quoting
// the whole text, for anything else and for a value beyond the
// double-extended range. Takes time linear in the text's length.
TErweitert Zahlwert(std::string_view text, std::string_view trenner);
