// SPDX-License-Identifier: GPL-3.0-or-later
// Reading any text either gives a value or raises the invalid-number error;
// rounding the value to double may add the overflow error, and writing it
// back never fails. The first byte picks the separator.
#include "zahltext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0)
        return 0;
    static const std::string trenner[] = {",", ".", "\xD9\xAB", "E"};
    const std::string& t = trenner[daten[0] % 4];
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    try {
        const TErweitert w = Zahlwert(text, t);
        if (w > GroessterErweiterter || w < -GroessterErweiterter)
            std::abort();
        try {
            const double x = ZuDouble(w);
            if (Zahltext(x, t).empty())
                std::abort();
        } catch (const TUeberlauf&) {
        }
    } catch (const TUngueltigeZahl& e) {
        if (e.text() != text)
            std::abort();
    }
    return 0;
}
