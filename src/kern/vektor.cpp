// SPDX-License-Identifier: GPL-3.0-or-later
#include "vektor.h"

#include "erweitert.h"

#include <cmath>

using T = TErweitert;

double Betrag(TVektor v) {
    T t = T(v.x) * v.x;
    t = T(v.y) * v.y + t;
    t = T(v.z) * v.z + t;
    return ZuDouble(Wurzel(t));
}

TVektor Summe(TVektor a, TVektor b) {
    return {ZuDouble(T(b.x) + a.x), ZuDouble(T(b.y) + a.y), ZuDouble(T(b.z) + a.z)};
}

TVektor MalSkalar(TVektor v, double r) {
    return {ZuDouble(T(r) * v.x), ZuDouble(T(r) * v.y), ZuDouble(T(r) * v.z)};
}

TVektor Differenz(TVektor a, TVektor b) {
    const TVektor m = MalSkalar(a, -1);
    return Summe(b, m);
}

namespace {

// The scalar product's double-extended sum, before it is rounded to double.
T SkalarSumme(TVektor a, TVektor b) {
    return (T(a.x) * b.x + T(a.y) * b.y) + T(a.z) * b.z;
}

} // namespace

double SkalarProd(TVektor a, TVektor b) {
    return ZuDouble(SkalarSumme(a, b));
}

double Winkel(TVektor a, TVektor b) {
    const T summe = SkalarSumme(a, b);
    const double s = ZuDouble(summe);
    // For tiny vectors the double product underflows to zero or to a
    // subnormal with few significant bits, which would give parallel vectors
    // 90° or any pair a wrong angle. The extended sum has the range to hold
    // it, so the angle is taken from that sum then; otherwise from s.
    const bool unterlauf = std::fabs(s) < 0x1p-1022 && summe != T(0);
    const T t = (unterlauf ? summe : T(s)) / Betrag(a);
    double k = ZuDouble(t / Betrag(b));
    // |a · b| never exceeds |a| |b|, so a cosine beyond ±1 is rounding alone:
    // the vectors are parallel, and the angle is 0 rather than an error.
    if (std::fabs(k) > 1)
        k = std::copysign(1.0, k);
    if (k == 0)
        return 90;
    const T q = T(1) / (T(k) * k) - 1;
    const T w = Wurzel(q);
    return ZuDouble(ArcTan(w) * Hundertachtzig * EinsDurchPi);
}

TVektor KreuzProd(TVektor a, TVektor b) {
    return {ZuDouble(T(a.y) * b.z - T(a.z) * b.y), ZuDouble(T(a.z) * b.x - T(a.x) * b.z),
            ZuDouble(T(a.x) * b.y - T(a.y) * b.x)};
}

double SpatProd(TVektor a, TVektor b, TVektor c) {
    return SkalarProd(KreuzProd(a, b), c);
}

double Hoehe_ha(TVektor a, TVektor b) {
    const double w = Winkel(a, b);
    const T u = T(w) * EinsDurchHundertachtzig * Pi;
    return ZuDouble(Sinus(u) * Betrag(b));
}

double ParallelogrammFlaeche(TVektor a, TVektor b) {
    const double h = Hoehe_ha(a, b);
    return ZuDouble(T(Betrag(a)) * h);
}
