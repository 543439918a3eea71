// SPDX-License-Identifier: GPL-3.0-or-later
// The double-extended arithmetic on GNU MPFR: a 64-bit significand, the
// format's exponent range and its subnormals, every result rounded once to
// nearest even, so that + - * / and the square root give exactly what the x87
// unit gives, and the arctangent and sine are correctly rounded.
//
// MPFR works here directly on significands kept on the stack (its "custom"
// interface): a step allocates nothing, and no value passes through the
// compiler's long double, whose width differs from processor to processor.
#include "erweitert.h"

#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cstddef>

namespace {

static_assert(GMP_NAIL_BITS == 0, "the significand is read as whole limbs");

constexpr mpfr_prec_t Stellen = 64;
constexpr int Limbs = 64 / GMP_NUMB_BITS;
static_assert(Limbs * GMP_NUMB_BITS == 64);

// MPFR counts exponents for a significand in [1/2, 1): a normal value with
// biased exponent e is 0.m * 2^(e - 16382), the smallest subnormal 2^-16445
// is 1/2 * 2^-16444, and every value stays below 2^16384.
constexpr mpfr_exp_t Versatz = 16382;
constexpr mpfr_exp_t KleinsterExponent = -16444;
constexpr mpfr_exp_t GroessterExponent = 16384;
constexpr mpfr_exp_t KleinsterNormaler = 1 - Versatz;

// The format's exponent range for the steps of one operation. MPFR's range
// and its flags belong to the thread; whoever else uses MPFR finds them as
// they were.
class TBereich {
public:
    TBereich() noexcept
        : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flaggen_(mpfr_flags_save()) {
        mpfr_set_emin(KleinsterExponent);
        mpfr_set_emax(GroessterExponent);
    }
    ~TBereich() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(flaggen_, MPFR_FLAGS_ALL);
    }
    TBereich(const TBereich&) = delete;
    TBereich& operator=(const TBereich&) = delete;

private:
    mpfr_exp_t emin_, emax_;
    mpfr_flags_t flaggen_;
};

// One MPFR number whose significand lives in this object.
class TZahl {
public:
    TZahl() noexcept { mpfr_custom_init_set(x_, MPFR_ZERO_KIND, 0, Stellen, limbs_); }

    explicit TZahl(TFelder f) noexcept {
        const int vorzeichen = f.negativ ? -1 : 1;
        if (f.exponent == 0x7fff) {
            const bool nan = f.signifikand != std::uint64_t{1} << 63;
            mpfr_custom_init_set(x_, vorzeichen * (nan ? MPFR_NAN_KIND : MPFR_INF_KIND), 0, Stellen,
                                 limbs_);
        } else if (f.exponent == 0 && f.signifikand == 0) {
            mpfr_custom_init_set(x_, vorzeichen * MPFR_ZERO_KIND, 0, Stellen, limbs_);
        } else {
            // A subnormal's significand is shifted up to MPFR's normal form.
            const int k = f.exponent == 0 ? std::countl_zero(f.signifikand) : 0;
            const mpfr_exp_t e = f.exponent == 0 ? KleinsterNormaler - k : f.exponent - Versatz;
            Schreiben(f.signifikand << k);
            mpfr_custom_init_set(x_, vorzeichen * MPFR_REGULAR_KIND, e, Stellen, limbs_);
        }
    }
    TZahl(const TZahl&) = delete;
    TZahl& operator=(const TZahl&) = delete;

    mpfr_ptr operator*() noexcept { return x_; }

    TFelder Felder() const noexcept {
        TFelder f;
        f.negativ = mpfr_signbit(x_) != 0;
        if (mpfr_nan_p(x_)) {
            f.exponent = 0x7fff;
            f.signifikand = std::uint64_t{3} << 62;
        } else if (mpfr_inf_p(x_)) {
            f.exponent = 0x7fff;
            f.signifikand = std::uint64_t{1} << 63;
        } else if (!mpfr_zero_p(x_)) {
            const std::uint64_t m = Lesen();
            const mpfr_exp_t e = mpfr_custom_get_exp(x_);
            if (e >= KleinsterNormaler) {
                f.exponent = static_cast<std::uint16_t>(e + Versatz);
                f.signifikand = m;
            } else {
                // Rounded to the subnormal's bits already: the shift is exact.
                f.signifikand = m >> (KleinsterNormaler - e);
            }
        }
        return f;
    }

private:
    void Schreiben(std::uint64_t m) noexcept {
        for (int i = 0; i < Limbs; ++i)
            limbs_[i] = static_cast<mp_limb_t>(m >> (i * GMP_NUMB_BITS));
    }
    std::uint64_t Lesen() const noexcept {
        std::uint64_t m = 0;
        for (int i = 0; i < Limbs; ++i)
            m |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
        return m;
    }

    mp_limb_t limbs_[Limbs] = {};
    mpfr_t x_;
};

// The result rounded into the subnormal range where it lies there.
TFelder Ergebnis(TZahl& r, int richtung) {
    mpfr_subnormalize(*r, richtung, MPFR_RNDN);
    return r.Felder();
}

TFelder Zweistellig(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), TFelder a,
                    TFelder b) {
    const TBereich bereich;
    TZahl x(a), y(b), r;
    return Ergebnis(r, f(*r, *x, *y, MPFR_RNDN));
}

TFelder Einstellig(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), TFelder a) {
    const TBereich bereich;
    TZahl x(a), r;
    return Ergebnis(r, f(*r, *x, MPFR_RNDN));
}

} // namespace

namespace Rechenwerk {

TFelder Summe(TFelder a, TFelder b) noexcept {
    return Zweistellig(mpfr_add, a, b);
}

TFelder Differenz(TFelder a, TFelder b) noexcept {
    return Zweistellig(mpfr_sub, a, b);
}

TFelder Produkt(TFelder a, TFelder b) noexcept {
    return Zweistellig(mpfr_mul, a, b);
}

TFelder Quotient(TFelder a, TFelder b) noexcept {
    return Zweistellig(mpfr_div, a, b);
}

TFelder Wurzel(TFelder a) noexcept {
    return Einstellig(mpfr_sqrt, a);
}

TFelder ArcTan(TFelder a) noexcept {
    return Einstellig(mpfr_atan, a);
}

TFelder Sinus(TFelder a) noexcept {
    return Einstellig(mpfr_sin, a);
}

double ZuDouble(TFelder a) noexcept {
    const TBereich bereich;
    TZahl x(a);
    // MPFR rounds to double once, into the double's subnormals too.
    return mpfr_get_d(*x, MPFR_RNDN);
}

const char* Name() noexcept {
    return "mpfr";
}

} // namespace Rechenwerk
