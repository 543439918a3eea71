// SPDX-License-Identifier: GPL-3.0-or-later
#include "schriften.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

// Windows and a browser have none of the DejaVu fonts: the window's captions are measured
// for DejaVu Sans Condensed, everything else is set in DejaVu Sans as on a
// Linux desktop, and the diagram, drawn anew on a scaled screen, is lettered
// in DejaVu Serif. Their licence lets them travel inside the program. In a
// browser they are the only fonts there are.
void SchriftenLaden() {
#ifdef VEKTOR_SCHRIFTEN_MITGEBEN
    const QDir ordner(QStringLiteral(":/schriften"));
    for (const QString& datei : ordner.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(ordner.filePath(datei));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
}
