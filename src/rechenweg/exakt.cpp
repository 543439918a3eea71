// SPDX-License-Identifier: GPL-3.0-or-later
#include "exakt.h"

#include "zahltext.h"

#include <mpfr.h>

#include <cctype>
#include <memory>

namespace {

// Enough bits that a value's 15 digits, and whether it lies within half a
// unit of a text, are decided far beyond any rounding of this precision.
constexpr mpfr_prec_t Genauigkeit = 256;

// An MPFR number for the approximations, cleared when it goes.
class TNaeherung {
public:
    // Sets the precision but no value: until a function stores a result, the number is NaN.
    TNaeherung() { mpfr_init2(w, Genauigkeit); }
    // A copy would share the digits' memory with the original, and both destructors would free it.
    // The functions here therefore pass results out through references.
    TNaeherung(const TNaeherung&) = delete;
    TNaeherung& operator=(const TNaeherung&) = delete;
    ~TNaeherung() { mpfr_clear(w); }
    mpfr_t w;
};

// Computes √radikand · faktor in 256 bits, rounding at each step. The result serves approximate
// texts and the arc cosine; RundetZu compares exactly and does without it.
void Annaehern(const TWurzelForm& x, TNaeherung& ergebnis) {
    TNaeherung wurzel;
    mpfr_set_z(wurzel.w, x.radikand.w_, MPFR_RNDN);
    mpfr_sqrt(wurzel.w, wurzel.w, MPFR_RNDN);
    mpfr_mul_q(ergebnis.w, wurzel.w, x.faktor.w_, MPFR_RNDN);
}

// v with 15 significant digits in the window's layout.
std::string Text15(const TNaeherung& v) {
    // Zero has no first significant digit, so the digits and exponent used below would say nothing
    // about it.
    if (mpfr_zero_p(v.w))
        return "0";
    mpfr_exp_t e = 0;
    // MPFR returns bare digits with an implied point before the first: 7.0710678… gives
    // "707106781186548" and the exponent 1. Given nullptr, it allocates the text itself, and that
    // memory has to go back through mpfr_free_str.
    char* roh = mpfr_get_str(nullptr, &e, 10, 15, v.w, MPFR_RNDN);
    const std::unique_ptr<char, void (*)(char*)> frei(roh, mpfr_free_str);
    std::string ziffern = roh;
    const bool negativ = !ziffern.empty() && ziffern[0] == '-';
    if (negativ)
        ziffern.erase(0, 1);
    // The text is always filled up to 15 digits: one half arrives as "500000000000000" and shrinks
    // to "5". One digit is kept in any case.
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    return Zahlanordnung(negativ, ziffern, static_cast<int>(e), ".");
}

// The number text's exponent e with |value| = 0.d1d2… · 10^e, its first
// digit d1 not zero; nothing for zero.
std::optional<long> Exponent(std::string_view text) {
    if (!text.empty() && text[0] == '-')
        text.remove_prefix(1);
    long e = 0;
    const std::size_t marke = text.find('E');
    if (marke != std::string_view::npos) {
        e = std::stol(std::string(text.substr(marke + 1)));
        text = text.substr(0, marke);
    }
    const std::size_t punkt = text.find('.');
    const std::size_t ganze = punkt == std::string_view::npos ? text.size() : punkt;
    std::string ziffern(text.substr(0, ganze));
    if (punkt != std::string_view::npos)
        ziffern += text.substr(punkt + 1);
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos)
        return std::nullopt;
    // For "0.0125" the digits are "00125" with one before the point and the first non-zero at
    // index 2, so the result is 0 + 1 − 2 = −1, as 0.0125 = 0.125 · 10^−1. For "125E3" it is 3 + 3
    // − 0 = 6.
    return e + static_cast<long>(ganze) - static_cast<long>(erste);
}

// Half a unit of the 15th significant digit of a text with exponent e.
TBruch HalbeEinheit(long e) {
    TGanz zehn;
    // The 15th digit has the place value 10^(e−15). GMP takes an unsigned power, so the sign of e
    // − 15 decides whether the power goes above or below the bar. For e = 1 the result is 1/(2 ·
    // 10^14), that is 5E-15.
    mpz_ui_pow_ui(zehn.w_, 10, static_cast<unsigned long>(e >= 15 ? e - 15 : 15 - e));
    return e >= 15 ? TBruch(zehn, 2) : TBruch(1, zehn * 2);
}

} // namespace

std::string TGanz::Dezimal() const {
    // GMP allocates the text with malloc unless other memory functions are set, so free is its
    // counterpart.
    const std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, w_), free);
    return text.get();
}

std::size_t TGanz::Stellen() const {
    return Dezimal().size() - (Vorzeichen() < 0 ? 1 : 0);
}

TGanz operator*(const TGanz& a, const TGanz& b) {
    TGanz p;
    mpz_mul(p.w_, a.w_, b.w_);
    return p;
}

TBruch::TBruch(const TGanz& zaehler, const TGanz& nenner) {
    mpq_init(w_);
    mpz_set(mpq_numref(w_), zaehler.w_);
    mpz_set(mpq_denref(w_), nenner.w_);
    // Reduces the fraction and makes the denominator positive, so 6/−4 becomes −3/2. The other mpq
    // functions expect this form. The denominator must not be zero.
    mpq_canonicalize(w_);
}

// Gathers all digits as one integer and counts the decimals in e. "-1.25E3" gives 125 with e = −2
// + 3 = 1, hence −1250. Nothing is rounded.
std::optional<TBruch> TBruch::AusText(std::string_view text) {
    std::size_t i = 0;
    const bool negativ = i < text.size() && text[i] == '-';
    if (negativ)
        ++i;
    std::string ziffern;
    long e = 0;
    bool punkt = false;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        // A second point does not match here, fails the digit test and makes the whole text
        // invalid.
        if (text[i] == '.' && !punkt) {
            punkt = true;
        } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            ziffern += text[i];
            if (punkt)
                --e;
        } else {
            return std::nullopt;
        }
    }
    if (ziffern.empty() || ziffern.size() > 400)
        return std::nullopt;
    if (i < text.size()) {
        const std::string_view rest = text.substr(i + 1);
        // Five characters at most keep the conversion from overflowing and limit the size of the
        // power of ten built below.
        if (rest.empty() || rest.size() > 5)
            return std::nullopt;
        std::size_t j = rest[0] == '-' ? 1 : 0;
        if (j == rest.size())
            return std::nullopt;
        for (std::size_t k = j; k < rest.size(); ++k)
            if (!std::isdigit(static_cast<unsigned char>(rest[k])))
                return std::nullopt;
        e += std::stol(std::string(rest));
    }
    TGanz mantisse, zehn;
    mpz_set_str(mantisse.w_, ziffern.c_str(), 10);
    if (negativ)
        mpz_neg(mantisse.w_, mantisse.w_);
    mpz_ui_pow_ui(zehn.w_, 10, static_cast<unsigned long>(e < 0 ? -e : e));
    return e < 0 ? TBruch(mantisse, zehn) : TBruch(mantisse * zehn, 1);
}

TGanz TBruch::Zaehler() const {
    TGanz z;
    mpz_set(z.w_, mpq_numref(w_));
    return z;
}

TGanz TBruch::Nenner() const {
    TGanz n;
    mpz_set(n.w_, mpq_denref(w_));
    return n;
}

TBruch TBruch::Betrag() const {
    TBruch b;
    mpq_abs(b.w_, w_);
    return b;
}

std::optional<std::string> TBruch::Dezimal(std::size_t hoechstens) const {
    if (Vorzeichen() == 0)
        return "0";
    // A finite decimal has no prime but 2 and 5 in its denominator.
    TGanz rest = Nenner();
    // Takes all factors 2, then 5, out of the denominator and counts them. For 3/40 the counts are
    // 3 and 1, so three decimals are needed, and the rest of 1 shows that the decimal ends.
    const unsigned long zweien = mpz_remove(rest.w_, rest.w_, TGanz(2).w_);
    const unsigned long fuenfen = mpz_remove(rest.w_, rest.w_, TGanz(5).w_);
    if (mpz_cmp_ui(rest.w_, 1) != 0)
        return std::nullopt;
    const unsigned long stellen = zweien > fuenfen ? zweien : fuenfen;
    if (stellen > 40)
        return std::nullopt;
    TGanz skaliert, zehn;
    mpz_ui_pow_ui(zehn.w_, 10, stellen);
    mpz_mul(skaliert.w_, mpq_numref(w_), zehn.w_);
    // The denominator divides 10^stellen by the choice of stellen. mpz_divexact needs that: with a
    // remainder its result would be meaningless.
    mpz_divexact(skaliert.w_, skaliert.w_, mpq_denref(w_));
    mpz_abs(skaliert.w_, skaliert.w_);
    std::string ziffern = skaliert.Dezimal();
    // Leading zeros leave at least one digit before the point: 3/40 scales to "75", becomes "0075"
    // and then "0.075".
    if (ziffern.size() <= stellen)
        ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    const std::size_t ganze = ziffern.size() - stellen;
    std::string text = ziffern.substr(0, ganze);
    if (stellen > 0)
        text += '.' + ziffern.substr(ganze);
    // Significant digits: from the first non-zero to the last one.
    const std::size_t erste = ziffern.find_first_not_of('0');
    const std::size_t letzte = ziffern.find_last_not_of('0');
    // Zeros at either end do not count as significant, so 0.075 and 1200 have two digits each.
    // Zero returned early, so both searches have found a digit.
    if (letzte - erste + 1 > hoechstens || ganze > 20 || stellen > 8)
        return std::nullopt;
    return (Vorzeichen() < 0 ? "-" : "") + text;
}

TBruch operator+(const TBruch& a, const TBruch& b) {
    TBruch s;
    mpq_add(s.w_, a.w_, b.w_);
    return s;
}

TBruch operator-(const TBruch& a, const TBruch& b) {
    TBruch d;
    mpq_sub(d.w_, a.w_, b.w_);
    return d;
}

TBruch operator*(const TBruch& a, const TBruch& b) {
    TBruch p;
    mpq_mul(p.w_, a.w_, b.w_);
    return p;
}

// The divisor must not be zero; GMP stops with a division by zero.
TBruch operator/(const TBruch& a, const TBruch& b) {
    TBruch q;
    mpq_div(q.w_, a.w_, b.w_);
    return q;
}

TBruch operator-(const TBruch& a) {
    TBruch n;
    mpq_neg(n.w_, a.w_);
    return n;
}

TBruch TWurzelForm::Quadrat() const {
    return faktor * faktor * TBruch(radikand, 1);
}

std::optional<TWurzelForm> WurzelZiehen(const TBruch& s) {
    if (s.Vorzeichen() < 0)
        return std::nullopt;
    if (s.Vorzeichen() == 0)
        return TWurzelForm{};
    // √(n/d) = √(n·d)/d.
    const TGanz nenner = s.Nenner();
    // For 8/9 this is 72 = 2³ · 3². The loop moves 2 · 3 = 6 outside and leaves 2 inside, which
    // gives 6/9 · √2, reduced to 2/3 · √2.
    TGanz rest = s.Zaehler() * nenner;
    if (rest.Stellen() > 40)
        return std::nullopt;
    TGanz aussen(1), innen(1);
    // Composite values of p never divide the rest, because their prime factors have already been
    // removed. No table of primes is needed.
    for (unsigned long p = 2; p <= 1000; ++p) {
        if (!mpz_divisible_ui_p(rest.w_, p))
            continue;
        unsigned long anzahl = 0;
        while (mpz_divisible_ui_p(rest.w_, p)) {
            mpz_divexact_ui(rest.w_, rest.w_, p);
            ++anzahl;
        }
        // Each pair of equal factors leaves the root as one factor; an odd one stays inside.
        for (unsigned long k = 0; k < anzahl / 2; ++k)
            mpz_mul_ui(aussen.w_, aussen.w_, p);
        if (anzahl % 2 == 1)
            mpz_mul_ui(innen.w_, innen.w_, p);
    }
    // A rest of 1 passes here too and changes nothing. Otherwise a square such as 1009² leaves the
    // root as 1009.
    if (mpz_perfect_square_p(rest.w_)) {
        mpz_sqrt(rest.w_, rest.w_);
        aussen = aussen * rest;
    } else if (mpz_cmp_ui(rest.w_, 1000000000UL) < 0) {
        // Every prime of the rest exceeds 1000, so below 1000³ it has at
        // most two, and not the same one twice.
        innen = innen * rest;
    } else {
        // A larger rest might still hide a square factor, so no form is returned instead of one
        // that may not be fully reduced.
        return std::nullopt;
    }
    return TWurzelForm{TBruch(aussen, nenner), innen};
}

int Vergleich(const TWurzelForm& x, const TBruch& c) {
    if (x.Rational())
        return Vergleich(x.faktor, c);
    const int vx = x.faktor.Vorzeichen(), vc = c.Vorzeichen();
    // Different signs settle the order without any squaring, and so does a zero on the left.
    if (vx != vc || vx == 0)
        return vx > vc ? 1 : (vx < vc ? -1 : 0);
    // With equal signs the squares decide, exactly and without taking a root: √2 against 3/2
    // compares 2 with 9/4. For two negative values the larger square is the smaller number, so the
    // result is turned round.
    const int quadrate = Vergleich(x.Quadrat(), c * c);
    return vx > 0 ? quadrate : -quadrate;
}

bool RundetZu(const TWurzelForm& x, std::string_view text) {
    const std::optional<TBruch> w = TBruch::AusText(text);
    if (!w)
        return false;
    const std::optional<long> e = Exponent(text);
    // A text of zero has no 15th significant digit to take half a unit of, so it fits an exact
    // zero alone.
    if (!e)
        return x.faktor.Vorzeichen() == 0;
    const TBruch h = HalbeEinheit(*e);
    // Both ends count, so a value exactly halfway fits either neighbour. √50 fits
    // "7.07106781186548": they differ by about 4.8E-15, and half a unit is 5E-15.
    return Vergleich(x, *w - h) >= 0 && Vergleich(x, *w + h) <= 0;
}

std::string Naeherung(const TWurzelForm& x) {
    TNaeherung v;
    Annaehern(x, v);
    return Text15(v);
}

namespace {

// Degrees from radians: one half gives 60. The value must lie between −1 and 1, since mpfr_acos
// returns NaN outside that range.
void ArccosGrad(const TWurzelForm& x, TNaeherung& grad) {
    TNaeherung v, pi;
    Annaehern(x, v);
    mpfr_acos(grad.w, v.w, MPFR_RNDN);
    mpfr_const_pi(pi.w, MPFR_RNDN);
    mpfr_mul_ui(grad.w, grad.w, 180, MPFR_RNDN);
    mpfr_div(grad.w, grad.w, pi.w, MPFR_RNDN);
}

} // namespace

bool ArccosRundetZu(const TWurzelForm& x, std::string_view text) {
    const std::optional<TBruch> w = TBruch::AusText(text);
    const std::optional<long> e = Exponent(text);
    if (!w || !e)
        return false;
    TNaeherung grad, grenze;
    ArccosGrad(x, grad);
    const TBruch h = HalbeEinheit(*e);
    // The limits are exact fractions and are rounded to 256 bits only for this comparison. Unlike
    // RundetZu, the test works on an approximation, because squaring does not make an arc cosine
    // rational.
    mpfr_set_q(grenze.w, (*w - h).w_, MPFR_RNDN);
    if (mpfr_less_p(grad.w, grenze.w))
        return false;
    mpfr_set_q(grenze.w, (*w + h).w_, MPFR_RNDN);
    return !mpfr_greater_p(grad.w, grenze.w);
}

std::string ArccosNaeherung(const TWurzelForm& x) {
    TNaeherung grad;
    ArccosGrad(x, grad);
    return Text15(grad);
}

std::string Gerundet(const TBruch& s) {
    TNaeherung v;
    mpfr_set_q(v.w, s.w_, MPFR_RNDN);
    return Text15(v);
}
