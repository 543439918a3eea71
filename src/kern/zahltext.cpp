// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahltext.h"

#include "zehnerpotenzen.inc"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

// A natural number in base 10^9, its lowest group first.
class TGross {
public:
    explicit TGross(std::uint64_t n) {
        while (n != 0) {
            gruppen_.push_back(static_cast<std::uint32_t>(n % Basis));
            n /= Basis;
        }
    }
    // Multiplies by f^n, f at most 2^32 - 1, n times.
    void Mal(std::uint32_t f, int n) {
        for (; n > 0; --n) {
            std::uint64_t uebertrag = 0;
            for (std::uint32_t& g : gruppen_) {
                const std::uint64_t p = std::uint64_t{g} * f + uebertrag;
                g = static_cast<std::uint32_t>(p % Basis);
                uebertrag = p / Basis;
            }
            while (uebertrag != 0) {
                gruppen_.push_back(static_cast<std::uint32_t>(uebertrag % Basis));
                uebertrag /= Basis;
            }
        }
    }
    std::string Dezimal() const {
        std::string text = std::to_string(gruppen_.back());
        for (auto g = gruppen_.rbegin() + 1; g != gruppen_.rend(); ++g) {
            const std::string teil = std::to_string(*g);
            text.append(9 - teil.size(), '0');
            text += teil;
        }
        return text;
    }

private:
    static constexpr std::uint64_t Basis = 1'000'000'000;
    std::vector<std::uint32_t> gruppen_;
};

// The exact decimal digits of |x| (finite, not zero), without leading
// zeros (trailing ones may come), and E with |x| = 0.d1d2... * 10^E. x = m * 2^k with an integer m
// of at most 53 bits: for k >= 0 the digits are those of m * 2^k, for
// k < 0 those of m * 5^-k, whose value is 10^-k times |x|.
TZiffern ExakteZiffern(double x) {
    int k = 0;
    const double bruch = std::frexp(std::fabs(x), &k); // |x| = bruch * 2^k, bruch in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 53));
    k -= 53;
    TGross n(m);
    if (k >= 0) {
        n.Mal(std::uint32_t{1} << 29, k / 29);
        n.Mal(std::uint32_t{1} << (k % 29), 1);
    } else {
        const std::uint32_t fuenfHoch13 = 1'220'703'125;
        n.Mal(fuenfHoch13, -k / 13);
        std::uint32_t rest = 1;
        for (int i = 0; i < -k % 13; ++i)
            rest *= 5;
        n.Mal(rest, 1);
    }
    std::string ziffern = n.Dezimal();
    const int exponent = static_cast<int>(ziffern.size()) + (k < 0 ? k : 0);
    return {std::move(ziffern), exponent};
}

// Adds one in the last place of the digits, keeping their count; 99...9
// becomes 10...0 with the exponent one higher.
void Aufrunden(std::string& ziffern, int& exponent) {
    auto i = ziffern.size();
    while (i > 0 && ziffern[i - 1] == '9')
        ziffern[--i] = '0';
    if (i > 0) {
        ++ziffern[i - 1];
    } else {
        ziffern.insert(ziffern.begin(), '1');
        ziffern.pop_back();
        ++exponent;
    }
}

TZiffern Ziffern(double x) {
    // First the exact value rounded to 18 digits, ties to even.
    auto [ziffern, exponent] = ExakteZiffern(x);
    if (ziffern.size() > static_cast<std::size_t>(Zwischenstellen)) {
        const std::string_view rest = std::string_view(ziffern).substr(Zwischenstellen);
        const bool ueberHalb =
            rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != rest.npos);
        const bool halb = rest[0] == '5' && !ueberHalb;
        const bool ungerade = (ziffern[Zwischenstellen - 1] - '0') % 2 != 0;
        ziffern.resize(Zwischenstellen);
        if (ueberHalb || (halb && ungerade))
            Aufrunden(ziffern, exponent);
    }
    ziffern.resize(Zwischenstellen, '0');

    // Then to 15 digits, a 16th digit of 5 or more rounding up.
    const bool aufrunden = ziffern[Stellen] >= '5';
    ziffern.resize(Stellen);
    if (aufrunden)
        Aufrunden(ziffern, exponent);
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
    return Zahlanordnung(x < 0, d, e, trenner);
}

std::string Zahlanordnung(bool negativ, std::string_view d, int e, std::string_view trenner) {
    const int n = static_cast<int>(d.size());
    std::string text = negativ ? "-" : "";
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
