// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, the message rule, the error reporting around
// event handlers, and the decimal separator taken from the environment.
#include "anwendung.h"
#include "fehler.h"
#include "vektor1.h"
#include "zahltext.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>

using Ausloeser = std::function<void()>;
Q_DECLARE_METATYPE(Ausloeser)

class AnwendungTest : public QObject {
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
        QTest::newRow("ausserhalb BMP")
            << QString::fromUtf8("\U0001D400BC.exe") << QString::fromUtf8("\U0001D400bc");
        QTest::newRow("Punkt vorn") << ".versteckt"
                                    << "";
    }
    void titel() {
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        QCOMPARE(Anwendungstitel(datei), titel);
    }

    void titelDesLaufendenProgramms() { QCOMPARE(Titel(), QStringLiteral("anwendung_tests")); }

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
        QTest::newRow("ungültige Zahl") << Ausloeser([] { throw TUngueltigeZahl(" <b>1</b> "); })
                                        << "' <b>1</b> ' ist kein gültiger Fließkommawert.";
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
    // the text shown literally; the window owning it is usable afterwards.
    void meldungsfenster() {
        FehlerMelderSetzen({});
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        QMessageBox* gesehen = nullptr;
        QString label;
        Qt::TextFormat format = Qt::AutoText;
        bool fensterGesperrt = false;
        QTimer::singleShot(0, [&] {
            gesehen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!gesehen)
                return;
            QCOMPARE(gesehen->icon(), QMessageBox::Critical);
            QCOMPARE(gesehen->windowTitle(), Titel());
            QCOMPARE(gesehen->standardButtons(), QMessageBox::Ok);
            QCOMPARE(gesehen->parentWidget(), &fenster);
            format = gesehen->textFormat();
            for (const QLabel* l : gesehen->findChildren<QLabel*>())
                if (l->text().contains(u"kein"))
                    label = l->text();
            fensterGesperrt = !fenster.isEnabled() || QApplication::activeModalWidget() == gesehen;
            QTest::keyClick(gesehen, Qt::Key_Return);
        });
        Geschuetzt([] { throw TUngueltigeZahl("<b>1</b>"); })();

        QVERIFY(gesehen);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(label, QStringLiteral("'<b>1</b>' ist kein gültiger Fließkommawert."));
        QVERIFY(fensterGesperrt);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(fenster.isEnabled());
    }

    // The separator follows LC_ALL, then LC_NUMERIC, then LANG, whether or
    // not the C library has that locale generated.
    void dezimaltrenner_data() {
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
        QTest::newRow("LC_ALL vor allem") << "de_AT.UTF-8"
                                          << "en_US.UTF-8"
                                          << "en_GB.UTF-8"
                                          << ",";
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
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
            umgebung.remove(QString::fromLatin1(name));
        const auto setzen = [&](const char* name, const QString& wert) {
            if (!wert.isEmpty())
                umgebung.insert(QString::fromLatin1(name), wert);
        };
        setzen("LC_ALL", lcAll);
        setzen("LC_NUMERIC", lcNumeric);
        setzen("LANG", lang);
        QProcess probe;
        probe.setProcessEnvironment(umgebung);
        probe.start(QStringLiteral(TRENNER_ZEIGEN), {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), trenner);
    }

    // An announced change of the system's settings reads the separator again.
    void einstellungsAenderung() {
        DezimaltrennerSetzen("x");
        QEvent ereignis(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &ereignis);
        QCOMPARE(QString::fromStdString(Dezimaltrenner()), DezimaltrennerDesSystems());
    }
};

QTEST_MAIN(AnwendungTest)
#include "anwendung_test.moc"
