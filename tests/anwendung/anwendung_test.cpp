// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, the decimal separator it reads from the
// environment and hands on after a change, and the window's place on a
// screen too small for it.
#include "anwendung.h"
#include "vektor1.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

// Qt Test runs each private slot as a test; a slot ending in _data fills the table whose rows its
// partner fetches one by one. The slots share one QApplication, which initTestCase() sets up
// before the first of them.
class AnwendungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(*qobject_cast<QApplication*>(qApp)); }

    void titel_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("titel");
        // The directory goes, the name ends at its first dot, the first character stays and the
        // rest becomes lower case: "CALC.EXE" gives "CALC", then "Calc".
        QTest::newRow("Grossbuchstaben") << "C:/Programme/CALC.EXE"
                                         << "Calc";
        QTest::newRow("mehrere Punkte") << "/opt/my.tool.exe"
                                        << "my";
        QTest::newRow("ohne Endung") << "/usr/bin/vektorberechnungen"
                                     << "vektorberechnungen";
        QTest::newRow("gemischt") << "VektorBerechnungen"
                                  << "Vektorberechnungen";
        // Lower case has to work beyond ASCII: cut at the first dot, "ÄRGER" becomes "Ärger".
        QTest::newRow("Umlaute") << "ÄRGER.ÜBER.EXE"
                                 << "Ärger";
        // The first character is kept as it is, not raised to upper case.
        QTest::newRow("erstes klein") << "éTÉ"
                                      << "été";
        // The first character takes two UTF-16 units here and must come through whole, while "BC"
        // behind it becomes "bc".
        QTest::newRow("ausserhalb BMP")
            << QString::fromUtf8("\U0001D400BC.exe") << QString::fromUtf8("\U0001D400bc");
        // With the dot in front nothing is left of the name, so the title is empty.
        QTest::newRow("Punkt vorn") << ".versteckt"
                                    << "";
    }
    void titel() {
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        QCOMPARE(Anwendungstitel(datei), titel);
    }

    // The expected title comes from the name of the test executable; renaming that target breaks
    // this test.
    void titelDesLaufendenProgramms() { QCOMPARE(Titel(), QStringLiteral("anwendung_tests")); }

    // The window's place is 189, 224 where it fits the screen (the window
    // tests on 1280 x 1024 check that); on this 1024 x 768 screen it moves
    // left just enough to fit, and keeps its top.
    void fensterPasstAufDenBildschirm() {
        TForm1 fenster;
        // At 189 a window 881 wide would end at 1070, 46 beyond the screen's 1024, so it starts at
        // 143 instead. The place must be right before show().
        QCOMPARE(fenster.pos(), QPoint(1024 - 881, 224));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // The frame counts too, with title bar and borders, so this check waits until the window
        // is exposed.
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            fenster.frameGeometry()));
    }

#ifndef Q_OS_WIN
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
        // A locale name without a character set must be understood as well.
        QTest::newRow("fr_FR ohne Zeichensatz") << ""
                                                << ""
                                                << "fr_FR"
                                                << ",";
        // The country counts, not just the language: German in Switzerland takes a point, in
        // Germany a comma.
        QTest::newRow("de_CH") << ""
                               << ""
                               << "de_CH.UTF-8"
                               << ".";
        QTest::newRow("C") << ""
                           << ""
                           << "C"
                           << ".";
        // Empty columns mean that the variable is absent from the child's environment, not that it
        // is set to an empty text.
        QTest::newRow("nichts gesetzt") << ""
                                        << ""
                                        << ""
                                        << ".";
        // LANG alone would give a comma, so the point proves that LC_NUMERIC was preferred.
        QTest::newRow("LC_NUMERIC vor LANG") << ""
                                             << "en_US.UTF-8"
                                             << "de_DE.UTF-8"
                                             << ".";
        // Both other variables stand for a point, so the comma can come from LC_ALL alone.
        QTest::newRow("LC_ALL vor allem") << "de_AT.UTF-8"
                                          << "en_US.UTF-8"
                                          << "en_GB.UTF-8"
                                          << ",";
        // This separator is one character but two bytes in UTF-8, so a reader that takes a single
        // byte fails here.
        QTest::newRow("mehrere Bytes") << ""
                                       << ""
                                       << "ar_EG.UTF-8" << QString(QChar(0x066B));
    }
    void dezimaltrenner() {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcNumeric);
        QFETCH(QString, lang);
        QFETCH(QString, trenner);
        if (qEnvironmentVariableIsSet("VEKTOR_EMULATOR"))
            QSKIP("qemu-user cannot start a child process here (Qt's clone with CLONE_VM, "
                  "CLONE_VFORK and CLONE_PIDFD fails with EINVAL); the native build runs this row");
        // The child keeps the rest of the environment, but the locale variables of whoever runs
        // the test must go, or they would decide the result. LANGUAGE is not set again.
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
        // This is also false when the program could not be started.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // The output is compared whole, so the program must print the separator without a line
        // break.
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
        // Of ",." just the comma may arrive.
        QTest::newRow("zwei Zeichen") << ",."
                                      << ",";
    }
    void dezimaltrenner() {
        QFETCH(QString, eingestellt);
        QFETCH(QString, trenner);
        QSettings region(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International"),
                         QSettings::NativeFormat);
        // The test changes the real setting of the logged-in user, so the old value is kept for
        // putting back.
        const QVariant vorher = region.value(QStringLiteral("sDecimal"));
        region.setValue(QStringLiteral("sDecimal"), eingestellt);
        // The new value has to be written out before the child starts and reads it.
        region.sync();
        QProcess probe;
        probe.start(QStringLiteral(TRENNER_ZEIGEN), {});
        // The result is only stored here: a failing QVERIFY returns at once and would leave the
        // user's setting changed. The checks therefore follow after the restoring.
        const bool fertig = probe.waitForFinished(30000);
        // An invalid value means that the entry did not exist before, so it is removed rather than
        // written back empty.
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
        // Declared after `erhalten`, the receiver is destroyed first, so the callback's reference
        // to the list does not outlive the list.
        auto empfaenger = std::make_unique<QObject>();
        DezimaltrennerVerfolgen(empfaenger.get(),
                                [&erhalten](const QString& trenner) { erhalten << trenner; });
        // Registering alone must not call the callback.
        QVERIFY(erhalten.isEmpty());
        QEvent ereignis(QEvent::LocaleChange);
        // sendEvent() delivers before it returns, so the result can be checked without running the
        // event loop.
        QCoreApplication::sendEvent(qApp, &ereignis);
        // Comparing the whole list also checks that the callback ran exactly once.
        QCOMPARE(erhalten, QStringList{DezimaltrennerDesSystems()});
        empfaenger.reset();
        QCoreApplication::sendEvent(qApp, &ereignis);
        // The second event came after the receiver's end, so the count must still be 1.
        QCOMPARE(erhalten.size(), 1);
    }
};

// QTEST_MAIN supplies main() and the QApplication. The .moc file has to be included below because
// a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(AnwendungTest)
#include "anwendung_test.moc"
