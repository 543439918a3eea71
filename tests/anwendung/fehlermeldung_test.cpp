// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where errors reach the user: the message rule, handlers
// that throw, the real box over the window, and what the window takes from
// the keyboard and from accessibility clients while the box is open.
#include "anwendung.h"
#include "fehler.h"
#include "fehlermeldung.h"
#include "meldungsfenster.h"
#include "vektor1.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <new>

using Ausloeser = std::function<void()>;
Q_DECLARE_METATYPE(Ausloeser)
using Zugriff = std::function<void(TForm1&)>;
Q_DECLARE_METATYPE(Zugriff)

class FehlermeldungTest : public QObject {
    Q_OBJECT

    struct Meldung {
        QString titel, text;
    };
    QList<Meldung> meldungen;

private slots:
    void initTestCase() { AnwendungEinrichten(*qobject_cast<QApplication*>(qApp)); }

    void init() {
        meldungen.clear();
        FehlerMelderSetzen([this](const QString& titel, const QString& text) {
            meldungen.append({titel, text});
        });
    }

    void cleanup() { FehlerMelderSetzen({}); }

    void meldungstext_data() {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("text");
        QTest::newRow("Buchstabe") << "Fehler bei Fließkommaoperation"
                                   << "Fehler bei Fließkommaoperation.";
        QTest::newRow("Apostroph") << "'1.5' ist kein gültiger Fließkommawert"
                                   << "'1.5' ist kein gültiger Fließkommawert.";
        QTest::newRow("Umlaut") << "Überlauf"
                                << "Überlauf.";
        QTest::newRow("Schrägstrich") << "a/"
                                      << "a/.";
        QTest::newRow("Ziffer") << "x 0"
                                << "x 0.";
        QTest::newRow("Punkt") << "Fertig."
                               << "Fertig.";
        QTest::newRow("Ausrufezeichen") << "Achtung!"
                                        << "Achtung!";
        QTest::newRow("Klammer") << "(x)"
                                 << "(x)";
        QTest::newRow("Minus") << "x-"
                               << "x-";
        QTest::newRow("Komma") << "x,"
                               << "x,";
        QTest::newRow("Leerzeichen") << "x "
                                     << "x ";
        QTest::newRow("leer") << ""
                              << "";
    }
    void meldungstext() {
        QFETCH(QString, meldung);
        QFETCH(QString, text);
        QCOMPARE(Meldungstext(meldung), text);
    }

    // A button whose handler throws reports the error, keeps working, and
    // the other receivers of its signal still run.
    void geschuetzterHandler_data() {
        QTest::addColumn<Ausloeser>("ausloeser");
        QTest::addColumn<QString>("text");
        QTest::newRow("ungültige Operation")
            << Ausloeser([] { throw TUngueltigeOperation(); }) << "Fehler bei Fließkommaoperation.";
        QTest::newRow("Division durch Null")
            << Ausloeser([] { throw TDivisionDurchNull(); }) << "Fließkommadivision durch Null.";
        QTest::newRow("Überlauf") << Ausloeser([] { throw TUeberlauf(); })
                                  << "Überlauf bei Fließkommaoperation.";
        QTest::newRow("ungültige Zahl")
            << Ausloeser([] { throw TUngueltigeZahl(" <b>1</b> "); })
            << QStringLiteral("'\u2068 <b>1</b> \u2069' ist kein gültiger Fließkommawert.");
        // The message reaches the box whole, however long and whatever it holds.
        QTest::newRow("NUL") << Ausloeser([] { throw TUngueltigeZahl(std::string("5\0abc", 5)); })
                             << QStringLiteral("'\u20685") + QChar(0) +
                                    QStringLiteral("abc\u2069' ist kein gültiger Fließkommawert.");
        QTest::newRow("ungültiges UTF-8")
            << Ausloeser([] { throw TUngueltigeZahl("1\xff"); })
            << QStringLiteral("'\u20681\ufffd\u2069' ist kein gültiger Fließkommawert.");
        QTest::newRow("ein Megabyte")
            << Ausloeser([] { throw TUngueltigeZahl(std::string(1 << 20, '9')); })
            << QStringLiteral("'\u2068") + QString(1 << 20, u'9') +
                   QStringLiteral("\u2069' ist kein gültiger Fließkommawert.");
        QTest::newRow("Speicher") << Ausloeser([] { throw std::bad_alloc(); })
                                  << "Zu wenig Arbeitsspeicher.";
        QTest::newRow("fremde Art") << Ausloeser([] { throw 42; }) << "Unbekannter Fehler.";
    }
    void geschuetzterHandler() {
        QFETCH(Ausloeser, ausloeser);
        QFETCH(QString, text);
        QPushButton knopf(QStringLiteral("Knopf"));
        int vorher = 0, nachher = 0;
        connect(&knopf, &QPushButton::clicked, &knopf, [&] { ++vorher; });
        connect(&knopf, &QPushButton::clicked, &knopf, Geschuetzt([&] { ausloeser(); }));
        connect(&knopf, &QPushButton::clicked, &knopf, [&] { ++nachher; });
        knopf.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knopf));

        for (int klick = 1; klick <= 2; ++klick) {
            QTest::mouseClick(&knopf, Qt::LeftButton);
            QCOMPARE(vorher, klick);
            QCOMPARE(nachher, klick);
            QCOMPARE(meldungen.size(), klick);
            QCOMPARE(meldungen.last().titel, Titel());
            QCOMPARE(meldungen.last().text, text);
            QVERIFY(!knopf.isDown());
        }
    }

    // The real message box: stop icon, the title as caption, one OK button,
    // the text shown literally; the window owning it is disabled while the
    // box is open, and afterwards enabled, active, with its focus back.
    void meldungsfenster() {
        FehlerMelderSetzen({});
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.activateWindow();
        fenster.Edit_r->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fenster.Edit_r);

        // The handler returns with the box open: the event loop serves it.
        Geschuetzt([] { throw TUngueltigeZahl("<b>1</b>"); })();
        QPointer box = qobject_cast<TMeldungsfenster*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(MeldungOffen());
        QCOMPARE(box->windowTitle(), Titel());
        QCOMPARE(box->parentWidget(), &fenster);
        QVERIFY(box->OK()->isDefault());
        QCOMPARE(box->findChildren<QPushButton*>().size(), 1);
        QCOMPARE(box->Text(), QStringLiteral("'\u2068<b>1</b>\u2069' ist kein gültiger "
                                             u"Fließkommawert."));
        // Plain text: the markup is in the document as typed, not as bold.
        QVERIFY(!box->Textfeld()->toHtml().contains(u"font-weight:700"));
        QVERIFY(!fenster.isEnabled());
        QTest::keyClick(box, Qt::Key_Return);

        // Closed, then deleted.
        QVERIFY(!MeldungOffen());
        QTRY_VERIFY(!box);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(fenster.isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), &fenster);
        QCOMPARE(QApplication::focusWidget(), fenster.Edit_r);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QCOMPARE(fenster.Edit_r->text().count(u'7'), 1);
    }

    // A second Enter pressed quickly reaches the window after the box has
    // closed but before the display server has made it active again: no
    // control has the focus then. The box it opens still gives the focus
    // back to the control the window will activate, not to its first one.
    void meldungVorDerAktivierung() {
        FehlerMelderSetzen({});
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        fenster.Edit_r->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fenster.Edit_r);
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!QApplication::focusWidget());
        QCOMPARE(fenster.focusWidget(), fenster.Edit_r);

        Geschuetzt([] { throw TUeberlauf(); })();
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(fenster.focusWidget(), fenster.Edit_r);
        fenster.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), fenster.Edit_r);
    }

    // While a box is open, an accessibility client's "press" on a button
    // runs its handler no more: one box at a time.
    void eineMeldungZurZeit() {
        FehlerMelderSetzen({});
        QPushButton knopf(QStringLiteral("Berechne !"));
        int laeufe = 0;
        connect(&knopf, &QPushButton::clicked, &knopf, Geschuetzt([&] {
            ++laeufe;
            throw TUeberlauf();
        }));
        knopf.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knopf));
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QVERIFY(QApplication::activeModalWidget());
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&knopf);
        for (int i = 0; i < 5; ++i)
            zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        int boxen = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TMeldungsfenster*>(w) && w->isVisible())
                ++boxen;
        QCOMPARE(laeufe, 1);
        QCOMPARE(boxen, 1);
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        // Once the box is closed the handler runs again.
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QCOMPARE(laeufe, 2);
        QVERIFY(QApplication::activeModalWidget());
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // Behind an open box the window takes nothing from an accessibility
    // client either: no text into an edit or a cell, no caret or selection,
    // no press of a button. Once the box is closed, the same call works.
    void hinterDerBox_data() {
        QTest::addColumn<Zugriff>("zugriff");
        const auto edit = [](TForm1& f) {
            return QAccessible::queryAccessibleInterface(f.Edit_r);
        };
        const auto zelle = [](TForm1& f, int zeile) {
            return QAccessible::queryAccessibleInterface(f.Vektor_a_txt)
                ->tableInterface()
                ->cellAt(zeile, 0);
        };
        QTest::newRow("Text ersetzen") << Zugriff([=](TForm1& f) {
            edit(f)->editableTextInterface()->replaceText(0, 4, QStringLiteral("7"));
        });
        QTest::newRow("Wert setzen") << Zugriff(
            [=](TForm1& f) { edit(f)->setText(QAccessible::Value, QStringLiteral("7")); });
        QTest::newRow("Text einfügen") << Zugriff([=](TForm1& f) {
            edit(f)->editableTextInterface()->insertText(1, QStringLiteral("7"));
        });
        QTest::newRow("Text löschen")
            << Zugriff([=](TForm1& f) { edit(f)->editableTextInterface()->deleteText(0, 1); });
        QTest::newRow("Caret setzen")
            << Zugriff([=](TForm1& f) { edit(f)->textInterface()->setCursorPosition(2); });
        QTest::newRow("Text wählen")
            << Zugriff([=](TForm1& f) { edit(f)->textInterface()->setSelection(0, 1, 3); });
        QTest::newRow("Zelle schreiben") << Zugriff(
            [=](TForm1& f) { zelle(f, 1)->setText(QAccessible::Value, QStringLiteral("7")); });
        QTest::newRow("Zelle wählen") << Zugriff([=](TForm1& f) {
            zelle(f, 2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        });
        QTest::newRow("Zeile wählen") << Zugriff([](TForm1& f) {
            QAccessible::queryAccessibleInterface(f.Vektor_a_txt)->tableInterface()->selectRow(2);
        });
        QTest::newRow("Schließen drücken") << Zugriff([](TForm1& f) {
            QAccessible::queryAccessibleInterface(f.BitBtn_Ende)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        });
    }
    void hinterDerBox() {
        QFETCH(Zugriff, zugriff);
        FehlerMelderSetzen({});
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.Edit_r->setCursorPosition(0);
        const auto zustand = [&fenster] {
            QStringList teile;
            for (const QLineEdit* e : fenster.findChildren<QLineEdit*>())
                teile << e->text() << QString::number(e->cursorPosition()) << e->selectedText();
            for (const TStringGrid* g : fenster.findChildren<TStringGrid*>()) {
                for (int zeile = 0; zeile < g->RowCount(); ++zeile)
                    teile << g->Cells(0, zeile);
                teile << QString::number(g->AktuelleZelle().row());
                for (const QModelIndex& gewaehlt : g->selectionModel()->selectedIndexes())
                    teile << QStringLiteral("gewählt %1").arg(gewaehlt.row());
            }
            teile << QString::number(fenster.isVisible());
            return teile;
        };
        const QStringList vorher = zustand();

        Geschuetzt([] { throw TUeberlauf(); })();
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        zugriff(fenster);
        QCoreApplication::processEvents();
        QCOMPARE(zustand(), vorher);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(zustand(), vorher);

        zugriff(fenster);
        QTRY_VERIFY(zustand() != vorher);
    }
};

QTEST_MAIN(FehlermeldungTest)
#include "fehlermeldung_test.moc"
