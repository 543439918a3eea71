// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of numbers and the decimal separator it uses. Nothing here
// goes through the C library's locale: the separator is the program's own.
#pragma once

#include "erweitert.h"

#include <string>
#include <string_view>

// The decimal separator for every number written or read: one character,
// UTF-8 encoded. It is "." until the application sets the user's own.
const std::string& Dezimaltrenner() noexcept;

// Sets the separator to `trenner`, one character in UTF-8; empty gives ".".
void DezimaltrennerSetzen(std::string trenner);

// The text of x in general format with 15 significant digits: fixed
// notation for magnitudes from 1E-4 up to below 1E15, otherwise scientific
// ("1,5E20", "1E-5"); no thousands separator; zero of either sign is "0".
// Never fails.
std::string Zahltext(double x, std::string_view trenner);
inline std::string Zahltext(double x) {
    return Zahltext(x, Dezimaltrenner());
}

// The value of a number text: blanks, an optional sign, digits with an
// optional separator and more digits, an optional exponent ("E" or "e", a
// sign, digits), blanks. Evaluated in double-extended arithmetic; rounding
// the value to double is the caller's step. Raises TUngueltigeZahl, quoting
// the whole text, for anything else and for a value beyond the
// double-extended range. Takes time linear in the text's length.
TErweitert Zahlwert(std::string_view text, std::string_view trenner);
inline TErweitert Zahlwert(std::string_view text) {
    return Zahlwert(text, Dezimaltrenner());
}
