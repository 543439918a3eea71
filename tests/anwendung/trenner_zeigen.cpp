// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the application as the program does and prints the decimal
// separator it hands the window, so that tests can vary the environment.
#include "anwendung.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    std::fputs(DezimaltrennerDesSystems().toUtf8().constData(), stdout);
    return 0;
}
