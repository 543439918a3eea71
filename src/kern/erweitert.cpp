// SPDX-License-Identifier: GPL-3.0-or-later
#include "erweitert.h"

#include <bit>
#include <cfenv>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#define VEKTOR_X87_STEUERWORT 1
#include <fpu_control.h>
#endif

std::string Hex(TErweitert x) {
    const TFelder f = x.felder();
    std::string text = f.negativ ? "-0x" : "0x";
    if (x.IstNull())
        return text + "0p+0";
    // Subnormals are shown normalised, like every other value.
    const int k = std::countl_zero(f.signifikand);
    const std::uint64_t m = f.signifikand << k;
    const int exponent = (f.exponent == 0 ? 1 : f.exponent) - k - 16386;
    constexpr char Ziffern[] = "0123456789abcdef";
    text += Ziffern[m >> 60];
    std::string rest;
    for (int i = 56; i >= 0; i -= 4)
        rest += Ziffern[(m >> i) & 0xf];
    while (!rest.empty() && rest.back() == '0')
        rest.pop_back();
    if (!rest.empty())
        text += '.' + rest;
    text += 'p';
    text += exponent < 0 ? "-" : "+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

void GleitkommaregelnSetzen() noexcept {
    std::fesetround(FE_TONEAREST);
#ifdef VEKTOR_X87_STEUERWORT
    // Precision control "extended" is both bits set; the exception masks stay
    // as they are, since the conditions are checked on the values themselves.
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw |= _FPU_EXTENDED;
    _FPU_SETCW(cw);
#endif
}
