// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the application as the program does and prints the decimal
// separator it has read, so that tests can vary the environment.
#include "anwendung.h"
#include "zahltext.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    std::fputs(Dezimaltrenner().c_str(), stdout);
    return 0;
}
