// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahltext.h"

#include "zehnerpotenzen.inc"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr int Stellen = 15;
// The digits the value is first rounded to, before the rounding to Stellen.
constexpr int Zwischenstellen = 18;

// The magnitude of x (finite, not zero) as the digits d1 ... dn without
// trailing zeros and the exponent E with |x| = 0.d1...dn * 10^E.
struct TZiffern {
    std::string ziffern;
    int exponent;
};

TZiffern Ziffern(double x) {
    // to_chars gives the exact value rounded to 18 digits, ties to even:
    // "d.ddddddddddddddddde-XX".
    std::array<char, 64> puffer{};
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), std::fabs(x),
                      std::chars_format::scientific, Zwischenstellen - 1);
    const std::string_view text(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));
    const std::size_t e = text.find('e');
    std::string ziffern;
    ziffern += text[0];
    ziffern += text.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    exponent += 1;

    // Then to 15 digits, a 16th digit of 5 or more rounding up.
    const bool aufrunden = ziffern[Stellen] >= '5';
    ziffern.resize(Stellen);
    if (aufrunden) {
        int i = Stellen - 1;
        while (i >= 0 && ziffern[i] == '9')
            ziffern[i--] = '0';
        if (i >= 0) {
            ++ziffern[i];
        } else {
            ziffern.insert(ziffern.begin(), '1');
            ziffern.pop_back();
            ++exponent;
        }
    }
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    return {std::move(ziffern), exponent};
}

struct TLeser {
    std::string_view text;
    std::size_t pos = 0;

    bool Ende() const { return pos >= text.size(); }
    char Zeichen() const { return Ende() ? '\0' : text[pos]; }
    bool IstZiffer() const { return !Ende() && text[pos] >= '0' && text[pos] <= '9'; }
    bool Nimm(char c) {
        if (Zeichen() != c)
            return false;
        ++pos;
        return true;
    }
    bool Nimm(std::string_view s) {
        if (s.empty() || text.substr(pos, s.size()) != s)
            return false;
        pos += s.size();
        return true;
    }
    void Leerzeichen() {
        while (Nimm(' ')) {
        }
    }
};

// 10^m as a product of at most three table entries, applied to `wert` by
// multiplying or dividing, each step rounded to double-extended.
TErweitert Skalieren(TErweitert wert, std::size_t m, bool dividieren) {
    const auto anwenden = [&](TErweitert faktor) {
        if (faktor == 1)
            return;
        wert = dividieren ? wert / faktor : wert * faktor;
    };
    anwenden(Zehnerpotenzen1[m % 32]);
    anwenden(Zehnerpotenzen32[(m / 32) % 16]);
    const std::size_t i = m / 512;
    // 10^5120 and beyond do not exist in the format.
    if (i >= std::size(Zehnerpotenzen512))
        throw TUeberlauf();
    anwenden(Zehnerpotenzen512[i]);
    return wert;
}

} // namespace

std::string Zahltext(double x, std::string_view trenner) {
    if (x == 0)
        return "0";
    // Not produced by the calculation, which raises an error first.
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";

    const auto [d, e] = Ziffern(x);
    const int n = static_cast<int>(d.size());
    std::string text = x < 0 ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text += '0';
            text += trenner;
            text.append(static_cast<std::size_t>(-e), '0');
            text += d;
        } else {
            text += d.substr(0, static_cast<std::size_t>(std::min(e, n)));
            if (n < e)
                text.append(static_cast<std::size_t>(e - n), '0');
            if (n > e) {
                text += trenner;
                text += d.substr(static_cast<std::size_t>(e));
            }
        }
    } else {
        text += d[0];
        if (n > 1) {
            text += trenner;
            text += d.substr(1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}

TErweitert Zahlwert(std::string_view text, std::string_view trenner) {
    TLeser l{text};
    l.Leerzeichen();
    const bool negativ = l.Zeichen() == '-';
    if (!l.Nimm('-'))
        l.Nimm('+');

    try {
        // The value is accumulated digit by digit; an overflow on the way is
        // final (no exponent can bring it back), which keeps the reading
        // linear however long the text.
        TErweitert wert = 0;
        bool genommen = false;
        while (l.IstZiffer()) {
            wert = wert * 10 + (l.Zeichen() - '0');
            ++l.pos;
            genommen = true;
        }
        std::size_t nachkomma = 0;
        if (l.Nimm(trenner)) {
            genommen = true;
            while (l.IstZiffer()) {
                wert = wert * 10 + (l.Zeichen() - '0');
                ++l.pos;
                ++nachkomma;
            }
        }
        if (!genommen)
            throw TUngueltigeZahl(text);

        long long exponent = 0;
        if (l.Nimm('E') || l.Nimm('e')) {
            const bool minus = l.Zeichen() == '-';
            if (!l.Nimm('-'))
                l.Nimm('+');
            // Digits are taken while the exponent is below 500; any left over
            // make the text invalid below.
            long long e = 0;
            while (l.IstZiffer() && e < 500) {
                e = e * 10 + (l.Zeichen() - '0');
                ++l.pos;
            }
            exponent = minus ? -e : e;
        }
        l.Leerzeichen();
        if (!l.Ende())
            throw TUngueltigeZahl(text);

        const long long p = exponent - static_cast<long long>(nachkomma);
        wert = Skalieren(wert, static_cast<std::size_t>(p < 0 ? -p : p), p < 0);
        return negativ ? -wert : wert;
    } catch (const TUeberlauf&) {
        throw TUngueltigeZahl(text);
    } catch (const TUngueltigeOperation&) {
        throw TUngueltigeZahl(text);
    }
}
