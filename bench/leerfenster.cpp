// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: a bare Qt Widgets window with
// the same kinds and numbers of widgets, placed the same way and in the same
// fonts, doing nothing else. Built for the benchmark only; not shipped.
#include "schriften.h"
#include "seite.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds one window and hands control to the event loop. A layout stretches a scroll area over the
// window, and the area carries a fixed-size page on which the controls sit at absolute
// coordinates. The window is declared after the application object, so it is destroyed first and
// deletes its child widgets with it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SchriftenLaden();
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    QFont schrift(QStringLiteral("DejaVu Sans Condensed"));
    schrift.setPixelSize(11);
    fenster.setFont(schrift);
    QFont fett = schrift;
    fett.setPixelSize(16);
    fett.setBold(true);
    auto* bereich = new QScrollArea(&fenster);
    bereich->setFrameShape(QFrame::NoFrame);
    auto* inhalt = new QWidget;
    inhalt->setFixedSize(881, 465);
    bereich->setWidget(inhalt);
    auto* anordnung = new QVBoxLayout(&fenster);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(bereich);

    // Created before the group boxes, because later siblings stack on top: made after them, this
    // page-sized label would cover them.
    auto* rahmen = new QLabel(inhalt);
    rahmen->setGeometry(0, 0, 881, 465);
    QPixmap bild(546, 200);
    bild.fill(Qt::white);
    auto* bildLabel = new QLabel(rahmen);
    bildLabel->setGeometry(312, 16, 561, 225);
    bildLabel->setPixmap(bild);
    auto* eingaben = new QGroupBox(QStringLiteral("Eingaben"), inhalt);
    eingaben->setGeometry(16, 8, 289, 233);
    auto* ausgaben = new QGroupBox(QStringLiteral("Ausgaben"), inhalt);
    ausgaben->setGeometry(16, 248, 865, 217);
    // Child widgets without a font of their own inherit this one, so the contents of both boxes
    // are bold at 16 pixels too.
    eingaben->setFont(fett);
    ausgaben->setFont(fett);

    // Only the first label goes into eingaben; i = 8 lands in ausgaben at x = 16 + 60 * 8 = 496.
    for (int i = 0; i < 9; ++i)
        (new QLabel(QStringLiteral("Label"), i == 0 ? eingaben : ausgaben))
            ->setGeometry(16 + 60 * i, 24, 60, 25);
    for (int i = 0; i < 8; ++i)
        (new QLineEdit(i == 0 ? eingaben : ausgaben))->setGeometry(16 + 60 * i, 60, 97, 28);
    for (int i = 0; i < 7; ++i) {
        auto* tabelle = new QTableWidget(4, 1, i < 3 ? eingaben : ausgaben);
        // The column repeats after three tables: i = 5 gives x = 8 + 90 * 2 = 188.
        tabelle->setGeometry(8 + 90 * (i % 3), 100, 78, 107);
        tabelle->verticalHeader()->hide();
    }
    QPixmap glyph(18, 18);
    glyph.fill(Qt::green);
    auto* berechne = new QPushButton(QIcon(glyph), QStringLiteral("Berechne !"), eingaben);
    berechne->setGeometry(144, 168, 129, 41);
    auto* ende = new QPushButton(QIcon(glyph), QStringLiteral("&Schließen"), inhalt);
    ende->setGeometry(680, 424, 129, 25);

    fenster.move(189, 224);
    fenster.resize(881, 465);
    SeiteEinrichten(fenster);
    // Shown last, since children added to a visible window stay hidden until shown themselves.
    fenster.show();
    return QApplication::exec();
}
