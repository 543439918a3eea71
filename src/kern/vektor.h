// SPDX-License-Identifier: GPL-3.0-or-later
// Vectors in 3-space and the operations the window's results come from.
//
// Each operation works in double-extended precision inside and rounds its
// result to double at the end (a vector component by component). An
// operation that uses another one works with that one's double result.
// Any operation may raise TUngueltigeOperation or TUeberlauf (fehler.h).
#pragma once

#include "fehler.h"

struct TVektor {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const TVektor&, const TVektor&) = default;
};

// The length of v.
double Betrag(TVektor v);

// a + b.
TVektor Summe(TVektor a, TVektor b);

// r · v.
TVektor MalSkalar(TVektor v, double r);

// b − a: the first argument is subtracted from the second.
TVektor Differenz(TVektor a, TVektor b);

// a · b.
double SkalarProd(TVektor a, TVektor b);

// The angle between the lines of a and b in degrees, from 0 to 90: for a
// negative scalar product it is 180° minus the angle between the vectors.
// Invalid operation when a or b is the zero vector. It works with
// SkalarProd's double, except where that double is zero or subnormal while
// the double-extended sum behind it is not: then with that sum, so that tiny
// vectors get their true angle.
double Winkel(TVektor a, TVektor b);

// a × b.
TVektor KreuzProd(TVektor a, TVektor b);

// (a × b) · c, signed.
double SpatProd(TVektor a, TVektor b, TVektor c);

// The height of the parallelogram on a and b, measured from side a; never
// negative. Invalid operation where Winkel has one.
double Hoehe_ha(TVektor a, TVektor b);

// The area of the parallelogram on a and b. Invalid operation where Winkel has one.
double ParallelogrammFlaeche(TVektor a, TVektor b);
