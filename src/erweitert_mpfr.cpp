// SPDX-License-Identifier: GPL-3.0-or-later
// The double-extended arithmetic on GNU MPFR: a 64-bit significand, the
// format's exponent range and its subnormals, every result rounded once to
// nearest even, so that + - * / and the square root give exactly what the x87
// unit gives, and the arctangent and sine are correctly rounded.
#include "erweitert.h"

#include <mpfr.h>

namespace {

constexpr mpfr_prec_t Stellen = 64;
// MPFR counts exponents for a significand in [1/2, 1): the smallest subnormal
// 2^-16445 is 1/2 * 2^-16444, and every value stays below 2^16384.
constexpr mpfr_exp_t KleinsterExponent = -16444;
constexpr mpfr_exp_t GroessterExponent = 16384;

// The working numbers of this thread, with the format's exponent range set
// once for the thread; none is allocated per operation.
struct TArbeitsplatz {
    mpfr_t a, b, r;
    TArbeitsplatz() {
        mpfr_set_emin(KleinsterExponent);
        mpfr_set_emax(GroessterExponent);
        mpfr_inits2(Stellen, a, b, r, static_cast<mpfr_ptr>(nullptr));
    }
    ~TArbeitsplatz() { mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr)); }
    TArbeitsplatz(const TArbeitsplatz&) = delete;
    TArbeitsplatz& operator=(const TArbeitsplatz&) = delete;
};

TArbeitsplatz& Platz() {
    thread_local TArbeitsplatz platz;
    return platz;
}

// Operands are double-extended values, so taking them is exact.
TArbeitsplatz& Laden(long double a, long double b = 0) {
    TArbeitsplatz& p = Platz();
    mpfr_set_ld(p.a, a, MPFR_RNDN);
    mpfr_set_ld(p.b, b, MPFR_RNDN);
    return p;
}

// The result rounded into the subnormal range where it lies there, then
// handed back, which is exact.
long double Ergebnis(TArbeitsplatz& p, int richtung) {
    mpfr_subnormalize(p.r, richtung, MPFR_RNDN);
    return mpfr_get_ld(p.r, MPFR_RNDN);
}

long double Zweistellig(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), long double a,
                        long double b) {
    TArbeitsplatz& p = Laden(a, b);
    return Ergebnis(p, f(p.r, p.a, p.b, MPFR_RNDN));
}

long double Einstellig(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), long double a) {
    TArbeitsplatz& p = Laden(a);
    return Ergebnis(p, f(p.r, p.a, MPFR_RNDN));
}

} // namespace

namespace Rechenwerk {

long double Summe(long double a, long double b) noexcept {
    return Zweistellig(mpfr_add, a, b);
}

long double Differenz(long double a, long double b) noexcept {
    return Zweistellig(mpfr_sub, a, b);
}

long double Produkt(long double a, long double b) noexcept {
    return Zweistellig(mpfr_mul, a, b);
}

long double Quotient(long double a, long double b) noexcept {
    return Zweistellig(mpfr_div, a, b);
}

long double Wurzel(long double a) noexcept {
    return Einstellig(mpfr_sqrt, a);
}

long double ArcTan(long double a) noexcept {
    return Einstellig(mpfr_atan, a);
}

long double Sinus(long double a) noexcept {
    return Einstellig(mpfr_sin, a);
}

double ZuDouble(long double a) noexcept {
    TArbeitsplatz& p = Laden(a);
    // MPFR rounds to double once, into the double's subnormals too.
    return mpfr_get_d(p.a, MPFR_RNDN);
}

const char* Name() noexcept {
    return "mpfr";
}

} // namespace Rechenwerk
