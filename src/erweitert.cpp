// SPDX-License-Identifier: GPL-3.0-or-later
#include "erweitert.h"

#include <cfenv>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#define VEKTOR_X87_STEUERWORT 1
#include <fpu_control.h>
#endif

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
