// SPDX-License-Identifier: GPL-3.0-or-later
// Angle, height and area for N random pairs of vectors, written as raw
// doubles (NaN where an error was raised). Built once per arithmetic, the two
// files show how often the arithmetics give a different final double
// (bench/arithmetiken_vergleichen.sh).
#include "erweitert.h"
#include "fehler.h"
#include "vektor.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: winkel_lauf N OUTPUT\n");
        return 2;
    }
    GleitkommaregelnSetzen();
    const long n = std::stol(argv[1]);
    std::FILE* aus = std::fopen(argv[2], "wb");
    if (!aus)
        return 1;
    std::mt19937_64 gen(1216);
    std::uniform_int_distribution<int> art(0, 3), exponent(-300, 300);
    std::uniform_real_distribution<double> eins(-1, 1);
    const auto komponente = [&](int a, double skala) {
        switch (a) {
        case 0: // small integers, as typed
            return double(std::uniform_int_distribution<int>(-9, 9)(gen));
        case 1: // decimals of one magnitude
            return eins(gen) * skala;
        default: // any magnitude
            return std::ldexp(eins(gen), exponent(gen));
        }
    };
    for (long i = 0; i < n; ++i) {
        const int a = art(gen);
        const double skala = std::ldexp(1.0, exponent(gen));
        TVektor u{komponente(a, skala), komponente(a, skala), komponente(a, skala)};
        TVektor v{komponente(a, skala), komponente(a, skala), komponente(a, skala)};
        if (a == 3) // nearly parallel
            v = {u.x * (1 + eins(gen) * 1e-9), u.y, u.z * (1 - eins(gen) * 1e-9)};
        double w[3];
        const auto sicher = [](auto f) {
            try {
                return f();
            } catch (const TFehler&) {
                return std::numeric_limits<double>::quiet_NaN();
            }
        };
        w[0] = sicher([&] { return Winkel(u, v); });
        w[1] = sicher([&] { return Hoehe_ha(u, v); });
        w[2] = sicher([&] { return ParallelogrammFlaeche(u, v); });
        std::fwrite(w, sizeof w, 1, aus);
    }
    std::printf("%s: %ld cases\n", Rechenwerk::Name(), n);
    return std::fclose(aus) == 0 ? 0 : 1;
}
