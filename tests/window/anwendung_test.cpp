// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, the message rule, the error reporting around
// event handlers, and the decimal separator taken from the environment.
#include "anwendung.h"
#include "anzeigewaechter.h"
#include "fehler.h"
#include "fehlermeldung.h"
#include "meldungsfenster.h"
#include "vektor1.h"
#include "zahltext.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <new>

using Ausloeser = std::function<void()>;
// QTest keeps the values of a data table as QVariant, so a std::function can be a column only once
// its type is declared to the meta-type system.
Q_DECLARE_METATYPE(Ausloeser)
using Zugriff = std::function<void(TForm1&)>;
// Takes the window as an argument because the rows using it are built before the test creates its
// TForm1.
Q_DECLARE_METATYPE(Zugriff)

class AnwendungTest : public QObject {
    Q_OBJECT

    struct Meldung {
        QString titel, text;
    };
    // Filled by the reporter that init() installs and read back by geschuetzterHandler(). A test
    // that removes the reporter gets the real message box instead, and nothing is added here.
    QList<Meldung> meldungen;

private slots:
    // QTest runs this once, before the first test. The cast result is dereferenced unchecked,
    // which relies on QTEST_MAIN having created a QApplication.
    void initTestCase() { AnwendungEinrichten(*qobject_cast<QApplication*>(qApp)); }

    // QTest calls this before each test function and again before each row of its data table, so
    // the message count starts from zero for every row.
    void init() {
        meldungen.clear();
        // The reporter captures this test object and stores title and text instead of opening a
        // box, so a throwing handler returns without waiting for a user.
        FehlerMelderSetzen([this](const QString& titel, const QString& text) {
            meldungen.append({titel, text});
        });
    }

    // An empty function takes the recording reporter out again. Tests that need the real box make
    // the same call at their start.
    void cleanup() { FehlerMelderSetzen({}); }

    // The rows fix the rule: drop the directory, cut at the first dot, keep the first character as
    // it is and put the rest in lower case. "/opt/my.tool.exe" gives "my.tool.exe", then "my";
    // "VektorBerechnungen" loses its inner capital, while "vektorberechnungen" gains none at the
    // start.
    void titel_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Grossbuchstaben") << "C:/Programme/CALC.EXE"
                                         << "Calc";
        QTest::newRow("mehrere Punkte") << "/opt/my.tool.exe"
                                        << "my";
        QTest::newRow("ohne Endung") << "/usr/bin/vektorberechnungen"
                                     << "vektorberechnungen";
        QTest::newRow("gemischt") << "VektorBerechnungen"
                                  << "Vektorberechnungen";
        QTest::newRow("Umlaute") << "ÄRGER.ÜBER.EXE"
                                 << "Ärger";
        QTest::newRow("erstes klein") << "éTÉ"
                                      << "été";
        // U+1D400 takes two UTF-16 units in a QString. The first character must be kept as a whole
        // pair, and only the "BC" after it becomes "bc".
        QTest::newRow("ausserhalb BMP")
            << QString::fromUtf8("\U0001D400BC.exe") << QString::fromUtf8("\U0001D400bc");
        // The first dot is also the first character, so nothing is left before it and the title is
        // empty.
        QTest::newRow("Punkt vorn") << ".versteckt"
                                    << "";
    }
    void titel() {
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        QCOMPARE(Anwendungstitel(datei), titel);
    }

    // Titel() takes no file name, unlike Anwendungstitel(). The expected value is already in the
    // form of the rule above: no directory, no dot and no capital letters.
    void titelDesLaufendenProgramms() { QCOMPARE(Titel(), QStringLiteral("anwendung_tests")); }

    // What decides is the last character of the message. A letter, a digit or a slash gets a full
    // stop added; a full stop, exclamation mark, bracket, minus, comma or space leaves the text
    // unchanged.
    void meldungstext_data() {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("text");
        QTest::newRow("Buchstabe") << "Fehler bei Fließkommaoperation"
                                   << "Fehler bei Fließkommaoperation.";
        QTest::newRow("Apostroph") << "'1.5' ist kein gültiger Fließkommawert"
                                   << "'1.5' ist kein gültiger Fließkommawert.";
        QTest::newRow("Umlaut") << "Überlauf"
                                << "Überlauf.";
        // The slash marks the boundary: its code 0x2F comes directly after the full stop's 0x2E.
        // The rows that stay unchanged end in characters from 0x20 to 0x2E, those that gain a full
        // stop in characters from 0x2F up.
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
        // There is no last character to look at, and an empty message must not turn into a lone
        // full stop.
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
        // The column holds a function that throws, so each row can raise a different C++ type. The
        // lambdas are wrapped in Ausloeser explicitly because QTest compares the type of a value
        // with the type of its column.
        QTest::addColumn<Ausloeser>("ausloeser");
        QTest::addColumn<QString>("text");
        QTest::newRow("ungültige Operation")
            << Ausloeser([] { throw TUngueltigeOperation(); }) << "Fehler bei Fließkommaoperation.";
        QTest::newRow("Division durch Null")
            << Ausloeser([] { throw TDivisionDurchNull(); }) << "Fließkommadivision durch Null.";
        QTest::newRow("Überlauf") << Ausloeser([] { throw TUeberlauf(); })
                                  << "Überlauf bei Fließkommaoperation.";
        // The message puts the input between U+2068 and U+2069, which isolate its writing
        // direction from the sentence around it. Blanks and markup inside must come through as
        // typed.
        QTest::newRow("ungültige Zahl")
            << Ausloeser([] { throw TUngueltigeZahl(" <b>1</b> "); })
            << QStringLiteral("'\u2068 <b>1</b> \u2069' ist kein gültiger Fließkommawert.");
        // The message reaches the box whole, however long and whatever it holds.
        QTest::newRow("NUL") << Ausloeser([] { throw TUngueltigeZahl(std::string("5\0abc", 5)); })
                             << QStringLiteral("'\u20685") + QChar(0) +
                                    QStringLiteral("abc\u2069' ist kein gültiger Fließkommawert.");
        // The byte 0xFF cannot occur in UTF-8, so the conversion puts the replacement character
        // U+FFFD in its place and the message still appears.
        QTest::newRow("ungültiges UTF-8")
            << Ausloeser([] { throw TUngueltigeZahl("1\xff"); })
            << QStringLiteral("'\u20681\ufffd\u2069' ist kein gültiger Fließkommawert.");
        // 1 << 20 is 1048576 nines, and the expected text holds the same number, so any shortening
        // on the way to the reporter fails the comparison.
        QTest::newRow("ein Megabyte")
            << Ausloeser([] { throw TUngueltigeZahl(std::string(1 << 20, '9')); })
            << QStringLiteral("'\u2068") + QString(1 << 20, u'9') +
                   QStringLiteral("\u2069' ist kein gültiger Fließkommawert.");
        QTest::newRow("Speicher") << Ausloeser([] { throw std::bad_alloc(); })
                                  << "Zu wenig Arbeitsspeicher.";
        // An int is no std::exception and carries no text, so the wrapper has to accept a thrown
        // value of any type and supply a general message.
        QTest::newRow("fremde Art") << Ausloeser([] { throw 42; }) << "Unbekannter Fehler.";
    }
    void geschuetzterHandler() {
        QFETCH(Ausloeser, ausloeser);
        QFETCH(QString, text);
        QPushButton knopf(QStringLiteral("Knopf"));
        int vorher = 0, nachher = 0;
        // Qt calls the receivers of a signal in the order they were connected. The throwing
        // handler sits between two counters, so nachher rises only if the exception stays inside
        // the wrapper and does not leave the signal.
        connect(&knopf, &QPushButton::clicked, &knopf, [&] { ++vorher; });
        connect(&knopf, &QPushButton::clicked, &knopf, Geschuetzt([&] { ausloeser(); }));
        connect(&knopf, &QPushButton::clicked, &knopf, [&] { ++nachher; });
        knopf.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knopf));

        // The second round shows that the button and the wrapper still work after an error. Each
        // click must add exactly one message and one step to both counters.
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
        // Removes the recorder that init() has just installed, so the error below opens the real
        // box.
        FehlerMelderSetzen({});
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.activateWindow();
        // The control is chosen and its focus awaited before the error, since the end of the test
        // checks that this same control gets the focus back.
        fenster.Edit_r->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fenster.Edit_r);

        bool gesehen = false;
        // The wrapped call further down does not return until the box is closed. The checks are
        // therefore queued first, and the timer fires inside the event loop that the open box
        // runs.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<TMeldungsfenster*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Set only once a box was found. Without this flag the checks in the timer could be
            // skipped and the test would still pass.
            gesehen = true;
            QCOMPARE(box->windowTitle(), Titel());
            QCOMPARE(box->parentWidget(), &fenster);
            QVERIFY(box->OK()->isDefault());
            QCOMPARE(box->findChildren<QPushButton*>().size(), 1);
            QCOMPARE(box->Text(), QStringLiteral("'\u2068<b>1</b>\u2069' ist kein gültiger "
                                                 u"Fließkommawert."));
            // Plain text: the markup is in the document as typed, not as bold.
            QVERIFY(!box->Textfeld()->toHtml().contains(u"font-weight:700"));
            // Qt's modality blocks input but does not clear a window's enabled flag, so this holds
            // only if the window is disabled explicitly.
            QVERIFY(!fenster.isEnabled());
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Geschuetzt() returns a callable and the last pair of brackets runs it. Control comes
        // back here after the timer's Return key has closed the box.
        Geschuetzt([] { throw TUngueltigeZahl("<b>1</b>"); })();

        QVERIFY(gesehen);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(fenster.isEnabled());
        // The window system activates a window asynchronously, so this comparison is retried
        // instead of being made once.
        QTRY_COMPARE(QApplication::activeWindow(), &fenster);
        QCOMPARE(QApplication::focusWidget(), fenster.Edit_r);
        // Typing proves that the focus is usable: the key must arrive in the field exactly once.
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
        // Takes the active state from the window without giving it to another. The application
        // then has no focus widget, while the window still remembers which of its children had the
        // focus; the two checks below confirm both halves.
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!QApplication::focusWidget());
        QCOMPARE(fenster.focusWidget(), fenster.Edit_r);

        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        Geschuetzt([] { throw TUeberlauf(); })();
        // The window is not active yet, so what can be checked here is the child it remembers.
        // Activating it afterwards must turn that into the real focus.
        QCOMPARE(fenster.focusWidget(), fenster.Edit_r);
        fenster.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), fenster.Edit_r);
    }

    // The window's place is 189, 224 where it fits the screen (the window
    // tests on 1280 x 1024 check that); on this 1024 x 768 screen it moves
    // left just enough to fit, and keeps its top.
    void fensterPasstAufDenBildschirm() {
        TForm1 fenster;
        // At x = 189 a width of 881 would end at 1070, which is 46 pixels past the screen's 1024.
        // Moving left by 46 gives 143, that is 1024 - 881. The position is compared before show(),
        // so it must already be set by the constructor.
        QCOMPARE(fenster.pos(), QPoint(1024 - 881, 224));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            fenster.frameGeometry()));
    }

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
        // open() returns at once, unlike the wrapped calls in the other tests, so the key can be
        // sent in line without a timer.
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // The focus starts on OK, which is the default button.
        QTRY_COMPARE(QApplication::focusWidget(), box.OK());
        QVERIFY(box.OK()->isDefault());
        // The key goes to the focused OK button and not to the box, as a user's key would. Space
        // presses a button only if that button has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
        QTRY_VERIFY(!box.isVisible());
    }

    // Whatever the message, the box fits the available area of a 1024 x 768
    // screen with OK inside it, and its text is the whole message.
    void meldungsfensterPasst_data() {
        QTest::addColumn<QString>("text");
        // The phrase has 23 characters, so the loop ends after 435 rounds with 10005 characters,
        // with a space to wrap at after every word.
        QString woerter;
        while (woerter.size() < 10000)
            woerter += QStringLiteral("Wort und noch ein Wort ");
        QString binaer;
        // A fixed start value gives the same text on each run, so a failure can be repeated. The
        // unsigned 32-bit product wraps around by definition.
        quint32 zustand = 12345;
        // Every 61st character is a line break, the first at i = 60. The others come from the
        // upper bits of the state, which vary better than the lower ones, and lie between 1 and
        // 127: the remainder is at most 126, and adding 1 keeps NUL out, which has its own row.
        for (int i = 0; i < 4096; ++i) {
            zustand = zustand * 1103515245u + 12345u;
            binaer += i % 61 == 60 ? QChar(u'\n') : QChar(char16_t(1 + (zustand >> 16) % 0x7f));
        }
        QTest::newRow("10 KB Wörter") << woerter;
        // Without spaces there is no word boundary to wrap at, so the box must break or scroll the
        // text itself to stay within the screen.
        QTest::newRow("100000 ohne Leerzeichen") << QString(100000, u'7');
        QTest::newRow("4 KB Binärmüll") << binaer;
        // U+202E reverses the direction of the text after it. The closing U+2069 ends that effect,
        // so the rest of the sentence keeps its order.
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
        // The test depends on a screen of this size with no area reserved for panels. On another
        // screen it stops here, before the limits below lose their meaning.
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
        // A widget's own position is relative to its parent, so the corner of OK is mapped into
        // the box's coordinates before the two rectangles are compared.
        const QRect ok(box.OK()->mapTo(&box, QPoint(0, 0)), box.OK()->size());
        QVERIFY(box.rect().contains(ok));
        QVERIFY(box.OK()->isVisible());
        QCOMPARE(box.Text(), text);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::AlertMessage);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Calc"));
        // An accessibility client gets the visible symbol U+2400 in place of each NUL, while
        // Text() above returns the message with its NUL unchanged.
        QString gezeigt = text;
        gezeigt.replace(QChar(0), QChar(0x2400));
        QCOMPARE(zugang->text(QAccessible::Description), gezeigt);
        // Ctrl+C copies the whole message, not a shortened one.
        QApplication::clipboard()->clear();
        // The clipboard has just been emptied, so the text of an earlier row cannot satisfy the
        // comparison. What is copied is the original message, not the form with U+2400.
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        // A short message gives a box of the usual size, not one filling the screen.
        if (text.size() < 100)
            QVERIFY(rahmen.width() < 600 && rahmen.height() < 200);
    }

    // While a box is open, an accessibility client's "press" on a button
    // runs its handler no more: one box at a time.
    void eineMeldungZurZeit() {
        FehlerMelderSetzen({});
        QPushButton knopf(QStringLiteral("Berechne !"));
        int laeufe = 0;
        // The counter rises before the throw, so it counts how often the handler was entered,
        // whether or not a box appeared.
        connect(&knopf, &QPushButton::clicked, &knopf, Geschuetzt([&] {
            ++laeufe;
            throw TUeberlauf();
        }));
        knopf.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knopf));
        int boxen = 0;
        QTimer::singleShot(0, [&] {
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&knopf);
            // Five presses arrive while the first box is open. Without a lock each could enter the
            // handler and open a box of its own; laeufe and boxen must both stay at 1.
            for (int i = 0; i < 5; ++i)
                zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<TMeldungsfenster*>(w) && w->isVisible())
                    ++boxen;
            // Closes the box, which lets the mouse click below return. Until then that click is
            // still waiting inside the handler's error report.
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QCOMPARE(laeufe, 1);
        QCOMPARE(boxen, 1);
        // Once the box is closed the handler runs again.
        QTimer::singleShot(
            0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        // Also blocks until its box is closed, which the timer queued just before takes care of.
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QCOMPARE(laeufe, 2);
    }

    // Behind an open box the window takes nothing from an accessibility
    // client either: no text into an edit or a cell, no caret or selection,
    // no press of a button. Once the box is closed, the same call works.
    void hinterDerBox_data() {
        QTest::addColumn<Zugriff>("zugriff");
        // The interface is looked up when the row runs, from the window passed in. At the time the
        // table is built there is no window to ask.
        const auto edit = [](TForm1& f) {
            return QAccessible::queryAccessibleInterface(f.Edit_r);
        };
        const auto zelle = [](TForm1& f, int zeile) {
            return QAccessible::queryAccessibleInterface(f.Vektor_a_txt)
                ->tableInterface()
                ->cellAt(zeile, 0);
        };
        // The captures must be copies: edit and zelle are local to this function, which has ended
        // by the time the test calls the stored row.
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
        // Closing changes no text or selection, so this row depends on the window's visibility
        // being part of the compared state.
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
        // The caret starts at 0 so that the row setting it to 2 makes a visible difference.
        fenster.Edit_r->setCursorPosition(0);
        // Puts all that the rows can change into one list of strings: text, caret and selection of
        // the edits, cells, current row and selection of the grids, and whether the window is
        // visible. A row with a new kind of effect needs its state added here.
        const auto zustand = [&fenster] {
            QStringList teile;
            for (const QLineEdit* e : fenster.findChildren<QLineEdit*>())
                teile << e->text() << QString::number(e->cursorPosition()) << e->selectedText();
            for (const TStringGrid* g : fenster.findChildren<TStringGrid*>()) {
                // Cells() takes the column first and then the row, the reverse of cellAt() in the
                // table above.
                for (int zeile = 0; zeile < g->RowCount(); ++zeile)
                    teile << g->Cells(0, zeile);
                teile << QString::number(g->currentRow());
                for (const QModelIndex& gewaehlt : g->selectionModel()->selectedIndexes())
                    teile << QStringLiteral("gewählt %1").arg(gewaehlt.row());
            }
            teile << QString::number(fenster.isVisible());
            return teile;
        };
        const QStringList vorher = zustand();

        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            gesehen = true;
            zugriff(fenster);
            // Lets effects that were only queued take place while the box is still open; otherwise
            // they could arrive after it has closed.
            QCoreApplication::processEvents();
            QTest::keyClick(box, Qt::Key_Return);
        });
        Geschuetzt([] { throw TUeberlauf(); })();
        QVERIFY(gesehen);
        QCOMPARE(zustand(), vorher);

        // The same call must now change the state. This shows that the access itself works, so the
        // unchanged state before was due to the open box. The check is retried because the effect
        // may come through the event loop.
        zugriff(fenster);
        QTRY_VERIFY(zustand() != vorher);
    }

    // The package named for a missing library follows Debian's naming rule.
    void paketDerBibliothek_data() {
        // The package name is the library name in lower case followed by the first number after
        // ".so.". "libwayland-client.so.0.21.0" therefore ends in 0, and 21.0 is dropped.
        QTest::addColumn<QString>("bibliothek");
        QTest::addColumn<QString>("paket");
        QTest::newRow("Name ohne Ziffer") << "libxcb-cursor.so.0"
                                          << "libxcb-cursor0";
        // A name ending in a digit gets a hyphen before the version. Without it x11 and 0 would
        // run together as x110.
        QTest::newRow("Name mit Ziffer") << "libxkbcommon-x11.so.0"
                                         << "libxkbcommon-x11-0";
        QTest::newRow("Großbuchstaben") << "libX11-xcb.so.1"
                                        << "libx11-xcb1";
        QTest::newRow("Qts Wayland") << "libQt6WaylandClient.so.6"
                                     << "libqt6waylandclient6";
        // An exception to the rule, which would give libqt6xcbqpa6: this library is expected in
        // the package libqt6gui6.
        QTest::newRow("Qts X11") << "libQt6XcbQpa.so.6"
                                 << "libqt6gui6";
        QTest::newRow("lange Version") << "libwayland-client.so.0.21.0"
                                       << "libwayland-client0";
    }
    void paketDerBibliothek() {
        QFETCH(QString, bibliothek);
        QFETCH(QString, paket);
        QCOMPARE(QString::fromStdString(PaketDerBibliothek(bibliothek.toStdString())), paket);
    }

#ifndef Q_OS_WIN
    // The separator follows LC_ALL, then LC_NUMERIC, then LANG, whether or
    // not the C library has that locale generated.
    void dezimaltrenner_data() {
        // An empty cell means that the variable is absent from the probe's environment, not that
        // it is set to an empty value.
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcNumeric");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("trenner");
        QTest::newRow("de_DE") << ""
                               << ""
                               << "de_DE.UTF-8"
                               << ",";
        QTest::newRow("en_US") << ""
                               << ""
                               << "en_US.UTF-8"
                               << ".";
        QTest::newRow("fr_FR ohne Zeichensatz") << ""
                                                << ""
                                                << "fr_FR"
                                                << ",";
        QTest::newRow("de_CH") << ""
                               << ""
                               << "de_CH.UTF-8"
                               << ".";
        QTest::newRow("C") << ""
                           << ""
                           << "C"
                           << ".";
        QTest::newRow("nichts gesetzt") << ""
                                        << ""
                                        << ""
                                        << ".";
        QTest::newRow("LC_NUMERIC vor LANG") << ""
                                             << "en_US.UTF-8"
                                             << "de_DE.UTF-8"
                                             << ".";
        // LC_ALL alone asks for a comma here; the other two would give a point, so the result
        // shows which variable was used.
        QTest::newRow("LC_ALL vor allem") << "de_AT.UTF-8"
                                          << "en_US.UTF-8"
                                          << "en_GB.UTF-8"
                                          << ",";
        // U+066B takes two bytes in UTF-8, so a separator cut to a single char would fail this
        // row.
        QTest::newRow("mehrere Bytes") << ""
                                       << ""
                                       << "ar_EG.UTF-8" << QString(QChar(0x066B));
    }
    void dezimaltrenner() {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcNumeric);
        QFETCH(QString, lang);
        QFETCH(QString, trenner);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // The variables of the session running the tests are removed first, or they would decide
        // the rows that leave a column empty.
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
            umgebung.remove(QString::fromLatin1(name));
        const auto setzen = [&](const char* name, const QString& wert) {
            if (!wert.isEmpty())
                umgebung.insert(QString::fromLatin1(name), wert);
        };
        setzen("LC_ALL", lcAll);
        setzen("LC_NUMERIC", lcNumeric);
        setzen("LANG", lang);
        // The separator is read in a process of its own, which starts with the prepared
        // environment and leaves that of the test program untouched.
        QProcess probe;
        probe.setProcessEnvironment(umgebung);
        probe.start(QStringLiteral(TRENNER_ZEIGEN), {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // The output is compared as a whole, so the probe must print the separator alone, without
        // a line break.
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), trenner);
    }
#else
    // On Windows the separator is the user's region setting, which a program
    // started after the change reads; of a setting of several characters
    // the first counts.
    void dezimaltrenner_data() {
        QTest::addColumn<QString>("eingestellt");
        QTest::addColumn<QString>("trenner");
        QTest::newRow("Komma") << ","
                               << ",";
        QTest::newRow("Punkt") << "."
                               << ".";
        QTest::newRow("mehrere Bytes") << QString(QChar(0x066B)) << QString(QChar(0x066B));
        QTest::newRow("zwei Zeichen") << ",."
                                      << ",";
    }
    void dezimaltrenner() {
        QFETCH(QString, eingestellt);
        QFETCH(QString, trenner);
        QSettings region(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International"),
                         QSettings::NativeFormat);
        // This is the real setting of the logged-in user, so the old value is kept here and put
        // back before anything is verified.
        const QVariant vorher = region.value(QStringLiteral("sDecimal"));
        region.setValue(QStringLiteral("sDecimal"), eingestellt);
        // Writes the change out before the probe starts, since the other process reads it from the
        // registry.
        region.sync();
        QProcess probe;
        probe.start(QStringLiteral(TRENNER_ZEIGEN), {});
        // The result is only stored at this point. QVERIFY returns from the function when it
        // fails, and the user's setting would then stay changed.
        const bool fertig = probe.waitForFinished(30000);
        // An invalid value means that the entry did not exist before, so it is removed again
        // instead of being written back empty.
        if (vorher.isValid())
            region.setValue(QStringLiteral("sDecimal"), vorher);
        else
            region.remove(QStringLiteral("sDecimal"));
        region.sync();
        QVERIFY(fertig);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), trenner);
    }
#endif

    // An announced change of the system's settings reads the separator again
    // and hands it on, for as long as its receiver lives.
    void einstellungsAenderung() {
        QStringList erhalten;
        // Held by a pointer so that the receiver can be destroyed in the middle of the test while
        // the list lives on.
        auto empfaenger = std::make_unique<QObject>();
        DezimaltrennerVerfolgen(empfaenger.get(),
                                [&erhalten](const QString& trenner) { erhalten << trenner; });
        // Registering alone must not report a value; the first one comes with an event.
        QVERIFY(erhalten.isEmpty());
        QEvent ereignis(QEvent::LocaleChange);
        // sendEvent() delivers at once, before it returns, so the result can be compared without
        // waiting.
        QCoreApplication::sendEvent(qApp, &ereignis);
        QCOMPARE(erhalten, QStringList{DezimaltrennerDesSystems()});
        empfaenger.reset();
        // The same event again after the receiver is gone. The list must stay at one entry, which
        // shows that the connection ended with its receiver.
        QCoreApplication::sendEvent(qApp, &ereignis);
        QCOMPARE(erhalten.size(), 1);
    }
};

// Creates the QApplication that initTestCase() casts to. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AnwendungTest)
#include "anwendung_test.moc"
