// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution beside the window: opened from every result control
// by its context menu, Alt+R and a screen reader's action; following each
// calculation; copied as text and LaTeX; closed with Escape.
#include "drucker.h"
#include "fenster_fixture.h"
#include "rechenweg.h"
#include "rechenwegfenster.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace {

// A result control by its name, with the section it opens.
QWidget* Control(const TForm1& f, const QString& name) {
    return f.findChild<QWidget*>(name);
}

QString Rechenwegtext(const TEingaben& e) {
    return QString::fromStdString(Klartext(RechenwegErstellen(e), ","));
}

const TEingaben Beispiel{{3, -4, 5}, {-1, 6, 2}, {5, -3, 4}, -1.5};

} // namespace

class RechenwegTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QStringList meldungen;

    void Berechne() { QTest::mouseClick(form->BitBtn_Berechne, Qt::LeftButton); }

    // The labels of the window's section for `g`, joined by new lines.
    QString Abschnitt(TGroesse g) const {
        QStringList namen;
        for (QLabel* l : form->Rechenweg()->Zeilen(g))
            namen << l->accessibleName();
        return namen.join(u'\n');
    }

private slots:
    void initTestCase() {
        AnwendungFuerTests([this](const QString&, const QString& text) { meldungen << text; });
    }

    void init() {
        meldungen.clear();
        form = FensterOeffnen(QStringLiteral(","));
    }

    void cleanup() { form.reset(); }

    // Alt+R on each result control opens the window at that control's
    // section, with the focus on its first line; the main window keeps
    // every text and is not blocked.
    void altROeffnetDenAbschnitt_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("ersteZeile");
        QTest::newRow("Edit_Betrag_a")
            << "Edit_Betrag_a" << int(TGroesse::BetragA)
            << "Betrag von a gleich Wurzel aus Klammer auf a 1 Quadrat plus a 2 Quadrat plus a 3 "
               "Quadrat Klammer zu gleich Wurzel aus Klammer auf 3 Quadrat plus Klammer auf minus "
               "4 "
               "Klammer zu Quadrat plus 5 Quadrat Klammer zu gleich Wurzel aus Klammer auf 9 plus "
               "16 plus 25 Klammer zu gleich Wurzel aus 50 gleich 5 mal Wurzel aus 2, ungefähr "
               "7,07106781186548 Längeneinheiten";
        QTest::newRow("Edit_Winkel") << "Edit_Winkel" << int(TGroesse::Winkel)
                                     << "Der Winkel zwischen den Geraden durch a und b ist der "
                                        "spitze: Im Zähler steht der Betrag des Skalarprodukts.";
        QTest::newRow("Vektor_a_kreuz_b_txt")
            << "Vektor_a_kreuz_b_txt" << int(TGroesse::Kreuzprodukt)
            << "a kreuz b gleich Vektor 3; minus 4; 5; Ende Vektor kreuz Vektor minus 1; 6; 2; "
               "Ende "
               "Vektor gleich Vektor a 2 mal b 3 minus a 3 mal b 2; a 3 mal b 1 minus a 1 mal b 3; "
               "a 1 mal b 2 minus a 2 mal b 1; Ende Vektor gleich Vektor Klammer auf minus 4 "
               "Klammer "
               "zu mal 2 minus 5 mal 6; 5 mal Klammer auf minus 1 Klammer zu minus 3 mal 2; 3 mal "
               "6 "
               "minus Klammer auf minus 4 Klammer zu mal Klammer auf minus 1 Klammer zu; Ende "
               "Vektor "
               "gleich Vektor minus 8 minus 30; minus 5 minus 6; 18 minus 4; Ende Vektor gleich "
               "Vektor minus 38; minus 11; 14; Ende Vektor";
        QTest::newRow("Edit_V_Spat")
            << "Edit_V_Spat" << int(TGroesse::Volumen) << "Mit dem Kreuzprodukt von oben:";
    }
    void altROeffnetDenAbschnitt() {
        QFETCH(QString, control);
        QFETCH(int, groesse);
        QFETCH(QString, ersteZeile);
        Berechne();
        const QString winkel = form->Edit_Winkel->text();
        QWidget* c = Control(*form, control);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_R, Qt::AltModifier);
        TRechenwegFenster* w = form->Rechenweg();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Rechenweg"));
        QVERIFY(!w->isModal());
        const QList<QLabel*> zeilen = w->Zeilen(TGroesse(groesse));
        QVERIFY(!zeilen.isEmpty());
        QCOMPARE(zeilen.front()->accessibleName(), ersteZeile);
        QTRY_COMPARE(QApplication::focusWidget(), zeilen.front());
        QCOMPARE(form->Edit_Winkel->text(), winkel);
        QVERIFY(form->isEnabled());
        // R alone, and R with Ctrl, do not open it.
        w->close();
        QTest::keyClick(c, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(!w->isVisible());
    }

    // The context menu of a result edit keeps the edit's own entries and
    // ends with "Rechenweg", its shortcut beside it; a grid's menu has it too.
    void kontextmenue() {
        Berechne();
        for (QWidget* c : {static_cast<QWidget*>(form->Edit_SkalarProd),
                           static_cast<QWidget*>(form->Vektor_a_plus_b_txt)}) {
            QWidget* ziel = c;
            if (auto* gitter = qobject_cast<QAbstractScrollArea*>(c))
                ziel = gitter->viewport();
            QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(10, 10),
                                       ziel->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(ziel, &ereignis);
            QMenu* menue = nullptr;
            QTRY_VERIFY((menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            const QList<QAction*> eintraege = menue->actions();
            QCOMPARE(eintraege.back()->text(), QStringLiteral("&Rechenweg"));
            QCOMPARE(eintraege.back()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));
            if (c == form->Edit_SkalarProd)
                QVERIFY(eintraege.size() > 5); // undo, cut, copy, paste … stay
            QTest::keyClick(menue, Qt::Key_Up);
            QTest::keyClick(menue, Qt::Key_Return);
            QTRY_VERIFY(form->Rechenweg() && form->Rechenweg()->isVisible());
            const TGroesse g = c == form->Edit_SkalarProd ? TGroesse::SkalarProd : TGroesse::Summe;
            QTRY_COMPARE(QApplication::focusWidget(), form->Rechenweg()->Zeilen(g).front());
            form->Rechenweg()->close();
        }
    }

    // A finger held on a result edit or grid opens the same menu; a tap, a
    // finger that moves on, and a mouse held down do not.
    void langerDruck_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("menue");
        for (const char* c : {"Edit_Winkel", "Vektor_a_kreuz_b_txt"}) {
            QTest::addRow("%s, gehalten", c) << c << "gehalten" << true;
            QTest::addRow("%s, getippt", c) << c << "getippt" << false;
            QTest::addRow("%s, gezogen", c) << c << "gezogen" << false;
            QTest::addRow("%s, Maus gehalten", c) << c << "maus" << false;
        }
    }
    void langerDruck() {
        QFETCH(QString, control);
        QFETCH(QString, art);
        QFETCH(bool, menue);
        Berechne();
        QWidget* c = Control(*form, control);
        QWidget* ziel = c;
        if (auto* gitter = qobject_cast<QAbstractScrollArea*>(c))
            ziel = gitter->viewport();
        const QPoint punkt(12, 8);
        const int halten = QGuiApplication::styleHints()->mousePressAndHoldInterval();
        static QPointingDevice* finger = QTest::createTouchDevice();
        if (art == QLatin1String("maus")) {
            QTest::mousePress(ziel, Qt::LeftButton, {}, punkt);
            QTest::qWait(halten + 200);
            QVERIFY(!QApplication::activePopupWidget());
            QTest::mouseRelease(ziel, Qt::LeftButton, {}, punkt);
            return;
        }
        QTest::touchEvent(form.get(), finger).press(0, ziel->mapTo(form.get(), punkt), form.get());
        if (art == QLatin1String("gezogen"))
            QTest::touchEvent(form.get(), finger)
                .move(0, ziel->mapTo(form.get(), punkt + QPoint(40, 0)), form.get());
        if (art == QLatin1String("getippt"))
            QTest::touchEvent(form.get(), finger)
                .release(0, ziel->mapTo(form.get(), punkt), form.get());
        QTest::qWait(halten + 200);
        auto* geoeffnet = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(geoeffnet != nullptr, menue);
        if (!geoeffnet) {
            if (art != QLatin1String("getippt"))
                QTest::touchEvent(form.get(), finger).release(0, {}, form.get());
            return;
        }
        QCOMPARE(geoeffnet->actions().back()->text(), QStringLiteral("&Rechenweg"));
        // Lifting the finger chooses nothing; a tap on the entry opens it.
        QTest::touchEvent(form.get(), finger)
            .release(0, ziel->mapTo(form.get(), punkt), form.get());
        QVERIFY(geoeffnet->isVisible());
        QVERIFY(!form->Rechenweg() || !form->Rechenweg()->isVisible());
        QAction* eintrag = geoeffnet->actions().back();
        QTest::mouseClick(geoeffnet, Qt::LeftButton, {},
                          geoeffnet->actionGeometry(eintrag).center());
        QTRY_VERIFY(form->Rechenweg() && form->Rechenweg()->isVisible());
    }

    // A screen reader's action on a result edit opens it as the key does.
    void zugaenglicheAktion() {
        Berechne();
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(form->Edit_Hoehe_ha);
        QVERIFY(zugang);
        QAccessibleActionInterface* aktionen = zugang->actionInterface();
        QVERIFY(aktionen);
        QVERIFY(aktionen->actionNames().contains(QStringLiteral("Rechenweg")));
        QCOMPARE(aktionen->keyBindingsForAction(QStringLiteral("Rechenweg")),
                 QStringList{QKeySequence(Qt::ALT | Qt::Key_R).toString(QKeySequence::NativeText)});
        aktionen->doAction(QStringLiteral("Rechenweg"));
        QVERIFY(form->Rechenweg() && form->Rechenweg()->isVisible());
        QVERIFY(
            Abschnitt(TGroesse::Hoehe)
                .contains(QStringLiteral(
                    "h a gleich Betrag von Klammer auf a kreuz b Klammer zu durch Betrag von a")));
    }

    // The first time it lies beside the main window, not over it, on the
    // screen; moved away, it opens again where the user left it.
    void nebenDemFenster() {
        // the main window where the screen has room beside or below it
        const QRect frei = form->screen()->availableGeometry();
        form->move(frei.topLeft());
        QTRY_COMPARE(form->frameGeometry().topLeft(), frei.topLeft());
        form->RechenwegZeigen(TGroesse::Winkel);
        TRechenwegFenster* w = form->Rechenweg();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto lage = [&] {
            QString s;
            QDebug(&s) << w->frameGeometry() << form->frameGeometry()
                       << w->screen()->availableGeometry();
            return s.toLocal8Bit();
        };
        QVERIFY2(!w->frameGeometry().intersects(form->frameGeometry()), lage().constData());
        QVERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()), lage().constData());
        w->close();
        w->move(w->pos() + QPoint(30, -20));
        const QPoint gelassen = w->pos();
        form->RechenwegZeigen(TGroesse::Winkel);
        QCOMPARE(w->pos(), gelassen);
    }

    // Open beside the window, it follows a changed input and the next
    // calculation, one that stops at an error too; copies are whole.
    void folgtDerRechnungUndKopiert() {
        form->RechenwegZeigen(TGroesse::SkalarProd);
        QCOMPARE(form->Rechenweg()->AlsText(),
                 QStringLiteral("Noch nichts berechnet: Der Rechenweg erscheint, sobald "
                                "„Berechne !“ gedrückt wurde.\n"));
        Berechne();
        QCOMPARE(form->Rechenweg()->AlsText(), Rechenwegtext(Beispiel));

        // A correction typed into a cell, then "Berechne !" once more.
        form->Vektor_b_txt->SetCells(0, 1, QStringLiteral("0"));
        form->Vektor_b_txt->SetCells(0, 2, QStringLiteral("0"));
        form->Vektor_b_txt->SetCells(0, 3, QStringLiteral("0"));
        Berechne();
        QCOMPARE(meldungen, QStringList{"Fehler bei Fließkommaoperation."});
        QVERIFY(form->Rechenweg()->AlsText().contains(
            QStringLiteral("b ist der Nullvektor: Er hat keine Richtung")));

        form->Edit_r->setText(QStringLiteral("1.5"));
        Berechne();
        QCOMPARE(form->Rechenweg()->AlsText(),
                 QStringLiteral("Die Eingaben ließen sich nicht lesen, die Rechnung endete mit der "
                                "Meldung „'1.5' ist kein gültiger Fließkommawert“. Es wurde nichts "
                                "berechnet.\n"));

        form->Edit_r->setText(QStringLiteral("-1,5"));
        form->Vektor_b_txt->SetCells(0, 1, QStringLiteral("-1"));
        form->Vektor_b_txt->SetCells(0, 2, QStringLiteral("6"));
        form->Vektor_b_txt->SetCells(0, 3, QStringLiteral("2"));
        Berechne();
        QApplication::clipboard()->clear();
        QTest::mouseClick(form->Rechenweg()->findChild<QPushButton*>("Rechenweg_Text"),
                          Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), Rechenwegtext(Beispiel));
        QTest::mouseClick(form->Rechenweg()->findChild<QPushButton*>("Rechenweg_Latex"),
                          Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(Latex(RechenwegErstellen(Beispiel), ",")));
    }

    // Escape closes it; the next Alt+R opens it again.
    void escapeSchliesst() {
        Berechne();
        form->Edit_Betrag_b->setFocus();
        QTest::keyClick(form->Edit_Betrag_b, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(form->Rechenweg()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form->Rechenweg());
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QTest::keyClick(fokus, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(form->Rechenweg()->isVisible());
        QTest::keyClick(fokus, Qt::Key_Escape);
        QVERIFY(!form->Rechenweg()->isVisible());
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        form->Edit_Betrag_b->setFocus();
        QTest::keyClick(form->Edit_Betrag_b, Qt::Key_R, Qt::AltModifier);
        QVERIFY(form->Rechenweg()->isVisible());
    }

    // What a user typed reaches the window as plain text, never as markup.
    void eingabenBleibenText() {
        form->Edit_r->setText(QStringLiteral("<b>x</b>"));
        Berechne();
        form->RechenwegZeigen(TGroesse::SkalarProd);
        const QList<QLabel*> zeilen = form->Rechenweg()->findChildren<QLabel*>();
        QVERIFY(!zeilen.isEmpty());
        QCOMPARE(zeilen.front()->textFormat(), Qt::PlainText);
        QVERIFY(zeilen.front()->text().contains(QStringLiteral("'<b>x</b>'")));
    }
};

QTEST_MAIN(RechenwegTest)
#include "vektor1_rechenweg_test.moc"
