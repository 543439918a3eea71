// SPDX-License-Identifier: GPL-3.0-or-later
// The start diagnosis: the Debian package it names for a missing library.
#include "anzeigewaechter.h"

#include <QTest>

// Checks PaketDerBibliothek against a table: each row pairs a library's file name with the package
// expected for it, and the test function runs once per row.
class AnzeigewaechterTest : public QObject {
    Q_OBJECT

private slots:
    // The package named for a missing library follows Debian's naming rule.
    void paketDerBibliothek_data() {
        QTest::addColumn<QString>("bibliothek");
        QTest::addColumn<QString>("paket");
        QTest::newRow("Name ohne Ziffer") << "libxcb-cursor.so.0"
                                          << "libxcb-cursor0";
        // A name that ends in a digit gets a hyphen before the version, which keeps the two
        // numbers apart: 11 and 0 give x11-0, not x110.
        QTest::newRow("Name mit Ziffer") << "libxkbcommon-x11.so.0"
                                         << "libxkbcommon-x11-0";
        QTest::newRow("Großbuchstaben") << "libX11-xcb.so.1"
                                        << "libx11-xcb1";
        QTest::newRow("Qts Wayland") << "libQt6WaylandClient.so.6"
                                     << "libqt6waylandclient6";
        // An exception to the rule, which would give libqt6xcbqpa6 here.
        QTest::newRow("Qts X11") << "libQt6XcbQpa.so.6"
                                 << "libqt6gui6";
        // Only the first number of the version counts: 0.21.0 gives 0.
        QTest::newRow("lange Version") << "libwayland-client.so.0.21.0"
                                       << "libwayland-client0";
    }
    void paketDerBibliothek() {
        QFETCH(QString, bibliothek);
        QFETCH(QString, paket);
        QCOMPARE(QString::fromStdString(PaketDerBibliothek(bibliothek.toStdString())), paket);
    }
};

QTEST_MAIN(AnzeigewaechterTest)
#include "anzeigewaechter_test.moc"
