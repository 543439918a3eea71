// SPDX-License-Identifier: GPL-3.0-or-later
// How long the worked solution takes: opened for the example, and brought
// up to date by the next "Berechne !" while it is open (that press's time
// less the same press with it closed). The medians of many runs, in ms.
//
//     rechenweg_lauf [RUNS]
#include "anwendung.h"
#include "drucker.h"
#include "rechenweg.h"
#include "rechenwegfenster.h"
#include "vektor1.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Until every posted event, the paint of each window among them, is done.
void Abarbeiten() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

template <typename F> double Ms(F&& f) {
    QElapsedTimer uhr;
    uhr.start();
    f();
    Abarbeiten();
    return double(uhr.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TForm1 form(QStringLiteral(","));
    form.show();
    Abarbeiten();
    form.BitBtn_Berechne->click();
    Abarbeiten();

    std::vector<double> oeffnen, rechnenOffen, rechnenZu, erstellen;
    const TEingaben beispiel{{3, -4, 5}, {-1, 6, 2}, {5, -3, 4}, -1.5};
    for (int i = 0; i < laeufe; ++i) {
        oeffnen.push_back(Ms([&] { form.RechenwegZeigen(TGroesse::Winkel); }));
        const QString r = i % 2 ? QStringLiteral("-1,5") : QStringLiteral("2,5");
        form.Edit_r->setText(r);
        rechnenOffen.push_back(Ms([&] { form.BitBtn_Berechne->click(); }));
        form.Rechenweg()->close();
        Abarbeiten();
        form.Edit_r->setText(r);
        rechnenZu.push_back(Ms([&] { form.BitBtn_Berechne->click(); }));
        erstellen.push_back(Ms([&] {
            const TRechenweg weg = RechenwegErstellen(beispiel);
            volatile std::size_t laenge =
                Klartext(weg, ",").size() + Latex(weg, ",").size() + HtmlMitMathML(weg, ",").size();
            (void)laenge;
        }));
    }
    std::printf("opened for the example:            %7.2f ms\n", Median(oeffnen));
    std::printf("\"Berechne !\" with it open:         %7.2f ms\n", Median(rechnenOffen));
    std::printf("\"Berechne !\" with it closed:       %7.2f ms\n", Median(rechnenZu));
    std::printf("so its update:                     %7.2f ms\n",
                Median(rechnenOffen) - Median(rechnenZu));
    std::printf("built with its three printers:     %7.2f ms\n", Median(erstellen));
    return 0;
}
