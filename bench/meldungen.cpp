// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory over many error boxes: the real window, a factor that is no
// number, "Berechne !" pressed again and again, each box closed by Enter as a
// user closes it. Prints the resident size after the first hundred boxes and
// after all of them, and the growth per box in between.
#include "anwendung.h"
#include "erweitert.h"
#include "fehlermeldung.h"
#include "vektor1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stol(zeile.substr(6));
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    GleitkommaregelnSetzen();
    const int anzahl = argc > 1 ? std::stoi(argv[1]) : 3000;
    const int anfang = 100;
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    TForm1 Form1;
    Form1.show();
    Form1.Edit_r->setText(QStringLiteral("keine Zahl"));

    long nachAnfang = 0;
    int offen = 0;
    // Each box is closed by Enter on its OK button once it is shown.
    QTimer schliesser;
    schliesser.setInterval(0);
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++offen;
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &druck);
        }
    });
    schliesser.start();
    QTimer::singleShot(0, [&] {
        for (int i = 1; i <= anzahl; ++i) {
            Form1.BitBtn_Berechne->click();
            if (i == anfang)
                nachAnfang = ResidentKiB();
        }
        const long amEnde = ResidentKiB();
        std::printf("boxes shown and closed:        %d\n", offen);
        std::printf("resident after %5d boxes:    %ld KiB\n", anfang, nachAnfang);
        std::printf("resident after %5d boxes:    %ld KiB\n", anzahl, amEnde);
        std::printf("growth per box after the first %d: %.3f KiB\n", anfang,
                    double(amEnde - nachAnfang) / (anzahl - anfang));
        QApplication::quit();
    });
    QApplication::exec();
    return 0;
}
