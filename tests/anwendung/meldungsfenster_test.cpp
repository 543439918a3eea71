// SPDX-License-Identifier: GPL-3.0-or-later
// The error box itself: its keys, and that it fits a small screen whatever
// the message, which it keeps whole for copying and for screen readers.
#include "anwendung.h"
#include "meldungsfenster.h"
#include "vektor1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class MeldungsfensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(*qobject_cast<QApplication*>(qApp)); }

    // Enter, Space and Escape each close the box.
    void meldungsfensterTasten_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void meldungsfensterTasten() {
        QFETCH(int, taste);
        TMeldungsfenster box(QStringLiteral("Calc"), QStringLiteral("Überlauf."), nullptr);
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // The focus starts on OK, which is the default button.
        QTRY_COMPARE(QApplication::focusWidget(), box.OK());
        QVERIFY(box.OK()->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
        QTRY_VERIFY(!box.isVisible());
    }

    // Whatever the message, the box fits the available area of a 1024 x 768
    // screen with OK inside it, and its text is the whole message.
    void meldungsfensterPasst_data() {
        QTest::addColumn<QString>("text");
        QString woerter;
        while (woerter.size() < 10000)
            woerter += QStringLiteral("Wort und noch ein Wort ");
        QString binaer;
        quint32 zustand = 12345;
        for (int i = 0; i < 4096; ++i) {
            zustand = zustand * 1103515245u + 12345u;
            binaer += i % 61 == 60 ? QChar(u'\n') : QChar(char16_t(1 + (zustand >> 16) % 0x7f));
        }
        QTest::newRow("10 KB Wörter") << woerter;
        QTest::newRow("100000 ohne Leerzeichen") << QString(100000, u'7');
        QTest::newRow("4 KB Binärmüll") << binaer;
        QTest::newRow("RLO") << QStringLiteral(
            "'\u2068\u202E1,5\u2069' ist kein gültiger Fließkommawert.");
        QTest::newRow("NUL") << QStringLiteral("'\u20685") + QChar(0) +
                                    QStringLiteral("abc\u2069' ist kein.");
        QTest::newRow("Markup") << QStringLiteral("'<h1>x</h1><img src=a>' ist kein.");
        QTest::newRow("kurz") << QStringLiteral("Überlauf bei Fließkommaoperation.");
    }
    void meldungsfensterPasst() {
        QFETCH(QString, text);
        const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(bildschirm.size(), QSize(1024, 768));
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        TMeldungsfenster box(QStringLiteral("Calc"), text, &fenster);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect rahmen = box.frameGeometry();
        QVERIFY2(bildschirm.contains(rahmen), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(rahmen.x())
                                                             .arg(rahmen.y())
                                                             .arg(rahmen.width())
                                                             .arg(rahmen.height())));
        const QRect ok(box.OK()->mapTo(&box, QPoint(0, 0)), box.OK()->size());
        QVERIFY(box.rect().contains(ok));
        QVERIFY(box.OK()->isVisible());
        QCOMPARE(box.Text(), text);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::AlertMessage);
        QVERIFY(zugang->state().modal);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Calc"));
        QString gezeigt = text;
        gezeigt.replace(QChar(0), QChar(0x2400));
        QCOMPARE(zugang->text(QAccessible::Description), gezeigt);
        // Ctrl+C copies the whole message, not a shortened one.
        QApplication::clipboard()->clear();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        // A short message gives a box of the usual size, not one filling the screen.
        if (text.size() < 100)
            QVERIFY(rahmen.width() < 600 && rahmen.height() < 200);
    }
};

QTEST_MAIN(MeldungsfensterTest)
#include "meldungsfenster_test.moc"
