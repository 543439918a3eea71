// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the floating-point rules, the application object,
// the one window, and the event loop until that window is closed.
#include "anwendung.h"
#include "anzeigewaechter.h"
#include "erweitert.h"
#include "seite.h"
#include "vektor1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    GleitkommaregelnSetzen();
    // The program takes no command line: Qt sees only the program's name, so
    // none of its own options (-reverse, -platform, -qwindowgeometry …) act.
    char programmname[] = "vektorberechnungen";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programmname, nullptr};

    TAnzeigeWaechter waechter;
    QApplication Application(qtArgc, qtArgv);
    waechter.Freigeben();
    AnwendungEinrichten(Application);

    // The window writes and reads numbers with the user's separator, and
    // with the new one after the system announces a change.
    TForm1 Form1(DezimaltrennerDesSystems());
    DezimaltrennerVerfolgen(
        &Form1, [&Form1](const QString& trenner) { Form1.DezimaltrennerSetzen(trenner); });
    SeiteEinrichten(Form1);
    Form1.show();
    QApplication::exec();
    return 0;
}
