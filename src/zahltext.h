// The text form of numbers and the decimal separator it uses.
#pragma once

#include <string>

// The decimal separator for every number written or read: one character,
// UTF-8 encoded. It is "." until the application sets the user's own.
const std::string& Dezimaltrenner() noexcept;

// Sets the separator to `trenner`, one character in UTF-8; empty gives ".".
void DezimaltrennerSetzen(std::string trenner);
