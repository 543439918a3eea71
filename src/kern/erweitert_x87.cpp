// SPDX-License-Identifier: GPL-3.0-or-later
// The double-extended arithmetic on the x87 unit: x86 only, the reference
// the MPFR arithmetic is compared with. Here, and only here, a value is a
// long double, converted from and to its fields at this boundary.
#include "erweitert.h"

#include "x87_felder.h"

#include <cmath>

namespace Rechenwerk {
TFelder Summe(TFelder a, TFelder b) noexcept {
    return FelderVonX87(AlsX87(a) + AlsX87(b));
}
TFelder Differenz(TFelder a, TFelder b) noexcept {
    return FelderVonX87(AlsX87(a) - AlsX87(b));
}
TFelder Produkt(TFelder a, TFelder b) noexcept {
    return FelderVonX87(AlsX87(a) * AlsX87(b));
}
TFelder Quotient(TFelder a, TFelder b) noexcept {
    return FelderVonX87(AlsX87(a) / AlsX87(b));
}
TFelder Wurzel(TFelder a) noexcept {
    return FelderVonX87(std::sqrt(AlsX87(a)));
}
TFelder ArcTan(TFelder a) noexcept {
    return FelderVonX87(std::atan(AlsX87(a)));
}
TFelder Sinus(TFelder a) noexcept {
    return FelderVonX87(std::sin(AlsX87(a)));
}
double ZuDouble(TFelder a) noexcept {
    return static_cast<double>(AlsX87(a));
}
const char* Name() noexcept {
    return "x87";
}
} // namespace Rechenwerk
