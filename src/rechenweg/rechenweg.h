// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution of a calculation: every result the window computes,
// as a pupil writes it down, exact where the numbers allow, its last value
// the window's own digits.
#pragma once

#include "term.h"
#include "vektor.h"

#include <string>

struct TEingaben {
    TVektor a, b, c;
    double r = 0;
};

// The worked solution of the calculation with these inputs: the same
// operations in the same order as the window, each input taken as the
// decimal the window writes for it. Where an operation ends in an error the
// solution ends with that result's section, which says why in a sentence
// that agrees with the message box. Never raises an error of its own.
TRechenweg RechenwegErstellen(const TEingaben& eingaben);

// The worked solution of a calculation that ended while its inputs were
// read, with the box's message `meldung`; or, with an empty message, of no
// calculation yet.
TRechenweg RechenwegOhneRechnung(const std::string& meldung);
