// SPDX-License-Identifier: GPL-3.0-or-later
// Exact numbers for the worked solution: integers and fractions on GMP, and
// roots q·√m with a rational q and a square-free natural m. Value types;
// nothing here keeps state.
#pragma once

#include <gmp.h>

#include <optional>
#include <string>
#include <string_view>

// An integer of any size.
class TGanz {
public:
    TGanz() { mpz_init(w_); }
    TGanz(long n) { mpz_init_set_si(w_, n); } // NOLINT: an integer is a TGanz
    TGanz(const TGanz& o) { mpz_init_set(w_, o.w_); }
    TGanz(TGanz&& o) noexcept : TGanz() { mpz_swap(w_, o.w_); }
    TGanz& operator=(TGanz o) noexcept {
        mpz_swap(w_, o.w_);
        return *this;
    }
    ~TGanz() { mpz_clear(w_); }

    // The decimal digits, with a leading '-' for a negative number.
    std::string Dezimal() const;
    // The number of decimal digits of the magnitude (1 for zero).
    std::size_t Stellen() const;
    int Vorzeichen() const { return mpz_sgn(w_); }

    friend TGanz operator*(const TGanz& a, const TGanz& b);
    friend bool operator==(const TGanz& a, const TGanz& b) { return mpz_cmp(a.w_, b.w_) == 0; }

    mpz_t w_;
};

// A fraction, always reduced, its denominator positive.
class TBruch {
public:
    TBruch() { mpq_init(w_); }
    TBruch(long n) { // NOLINT: an integer is a TBruch
        mpq_init(w_);
        mpq_set_si(w_, n, 1);
    }
    TBruch(const TGanz& zaehler, const TGanz& nenner);
    TBruch(const TBruch& o) {
        mpq_init(w_);
        mpq_set(w_, o.w_);
    }
    TBruch(TBruch&& o) noexcept : TBruch() { mpq_swap(w_, o.w_); }
    TBruch& operator=(TBruch o) noexcept {
        mpq_swap(w_, o.w_);
        return *this;
    }
    ~TBruch() { mpq_clear(w_); }

    // The value of a number text of the window's kind with '.' as its
    // separator ("-4.5", "1E200", "1.5E-7"); nothing for any other text.
    static std::optional<TBruch> AusText(std::string_view text);

    TGanz Zaehler() const;
    TGanz Nenner() const;
    int Vorzeichen() const { return mpq_sgn(w_); }
    bool Ganz() const { return mpz_cmp_ui(mpq_denref(w_), 1) == 0; }
    TBruch Betrag() const;

    // The number written out in fixed notation with '.' as its separator
    // and a leading '-' where negative, if it is a finite decimal of at most
    // `hoechstens` significant digits whose magnitude lies between 1E-8 and
    // 1E20; nothing otherwise, since such a decimal is no longer read at a
    // glance.
    std::optional<std::string> Dezimal(std::size_t hoechstens = 20) const;

    friend TBruch operator+(const TBruch& a, const TBruch& b);
    friend TBruch operator-(const TBruch& a, const TBruch& b);
    friend TBruch operator*(const TBruch& a, const TBruch& b);
    // b must not be zero.
    friend TBruch operator/(const TBruch& a, const TBruch& b);
    friend TBruch operator-(const TBruch& a);
    friend int Vergleich(const TBruch& a, const TBruch& b) { return mpq_cmp(a.w_, b.w_); }
    friend bool operator==(const TBruch& a, const TBruch& b) { return mpq_equal(a.w_, b.w_) != 0; }

    mpq_t w_;
};

// q · √m, m square-free; m = 1 for a rational value.
struct TWurzelForm {
    TBruch faktor;
    TGanz radikand{1};

    bool Rational() const { return mpz_cmp_ui(radikand.w_, 1) == 0; }
    // The square of the value: q² · m.
    TBruch Quadrat() const;
};

// √s for s ≥ 0, with the square factors of s taken out of the root and the
// denominator made rational (√(1/20) = √5/10). Nothing where that cannot be
// decided quickly: numerator and denominator of more than 40 digits
// together, or a factor above 10^9 whose primes exceed 1000.
std::optional<TWurzelForm> WurzelZiehen(const TBruch& s);

// The sign of x − c.
int Vergleich(const TWurzelForm& x, const TBruch& c);

// Whether x written with 15 significant digits may read as the number text
// `text` (the window's text of a value, with '.'): x lies within half a unit
// of that text's last digit of 15 around it (zero only for zero).
bool RundetZu(const TWurzelForm& x, std::string_view text);

// x with 15 significant digits in the window's layout of numbers, with '.'.
std::string Naeherung(const TWurzelForm& x);

// The angle arccos(x) in degrees (0 ≤ x ≤ 1), and whether it reads as
// `text` in the sense of RundetZu; its 15-digit text.
bool ArccosRundetZu(const TWurzelForm& x, std::string_view text);
std::string ArccosNaeherung(const TWurzelForm& x);

// s rounded to 15 significant digits in the window's layout, with '.'.
std::string Gerundet(const TBruch& s);
