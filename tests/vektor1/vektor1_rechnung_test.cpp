// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up values and the calculation: what "Berechne !" writes, in which
// order, and where an error stops it.
#include "fenster_fixture.h"
#include "zahltext.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// One output per row, in the order the calculation writes them.
struct Ausgabe {
    // Labels the output in the failure messages of the test fehler.
    const char* name;
    // A function instead of a text, so that the same list can read whichever window is passed, at
    // the time of the call.
    std::function<QString(const TForm1&)> lesen;
};

// Joins the header and x, y, z into one string, so that a grid compares like an edit. A grid with
// four empty cells reads "|||".
QString Zellen(const TStringGrid* g) {
    return QStringList{g->Cells(0, 0), g->Cells(0, 1), g->Cells(0, 2), g->Cells(0, 3)}.join(u'|');
}

// The order is part of the tests: the column geschrieben counts positions in this list, and
// Beispielergebnis and the mid() calls at the end follow it. An entry added or moved shifts them
// all.
const QList<Ausgabe>& Ausgaben() {
    static const QList<Ausgabe> liste = {
        {"Edit_SkalarProd",
         [](const TForm1& f) {
             return f.Edit_SkalarProd->text();
         }},
        {"Edit_Winkel",
         [](const TForm1& f) {
             return f.Edit_Winkel->text();
         }},
        {"Edit_Betrag_a",
         [](const TForm1& f) {
             return f.Edit_Betrag_a->text();
         }},
        {"Edit_Betrag_b",
         [](const TForm1& f) {
             return f.Edit_Betrag_b->text();
         }},
        {"Vektor_a_plus_b_txt",
         [](const TForm1& f) {
             return Zellen(f.Vektor_a_plus_b_txt);
         }},
        {"Vektor_b_minus_a_txt",
         [](const TForm1& f) {
             return Zellen(f.Vektor_b_minus_a_txt);
         }},
        {"Vektor_a_kreuz_b_txt",
         [](const TForm1& f) {
             return Zellen(f.Vektor_a_kreuz_b_txt);
         }},
        {"Vektor_r_mal_a_txt",
         [](const TForm1& f) {
             return Zellen(f.Vektor_r_mal_a_txt);
         }},
        {"Edit_Hoehe_ha",
         [](const TForm1& f) {
             return f.Edit_Hoehe_ha->text();
         }},
        {"Edit_A_Parallelogramm",
         [](const TForm1& f) {
             return f.Edit_A_Parallelogramm->text();
         }},
        {"Edit_V_Spat",
         [](const TForm1& f) {
             return f.Edit_V_Spat->text();
         }},
    };
    return liste;
}

// Since the texts come in the order of Ausgaben(), the lists of two calls can be compared index by
// index.
QStringList AlleAusgaben(const TForm1& f) {
    QStringList texte;
    for (const Ausgabe& a : Ausgaben())
        texte << a.lesen(f);
    return texte;
}

// The outputs after one click on the example with a comma separator.
const QStringList Beispielergebnis = {
    "-17",
    "67,9468091134979°",
    "7,07106781186548",
    "6,40312423743285",
    " a + b|2|2|7",
    " b - a|-4|10|-3",
    " a x b|-38|-11|14",
    " r * a|-4,5|6|-7,5",
    "5,93464404998312",
    "41,9642705167146",
    "101",
};

// Fills rows 1 to 3 and leaves the header in row 0 alone.
void Eingeben(TStringGrid* g, const QString& x, const QString& y, const QString& z) {
    g->SetCells(0, 1, x);
    g->SetCells(0, 2, y);
    g->SetCells(0, 3, z);
}

} // namespace

// The tests fill inputs, start the calculation and compare the outputs as a list of texts. A
// reported error does not fail a test by itself here: it is collected, and the test compares the
// collection with what it expects.
class RechnungTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // The error texts since the last clear. A test that calculates again after an error empties
    // the list itself, or the old message would count for the second run.
    QStringList meldungen;

    // Goes through the button and not straight to a handler, so the connection between the two is
    // tested as well.
    void Berechne() { QTest::mouseClick(form->BitBtn_Berechne, Qt::LeftButton); }

private slots:
    void initTestCase() {
        // The reporter is set once for the whole run and keeps this, so it writes into a member
        // and not into a local variable of one test.
        AnwendungFuerTests([this](const QString&, const QString& text) { meldungen << text; });
    }

    void init() {
        // Emptied before the window is opened, so that an error reported while it is being built
        // stays in the list for the test.
        meldungen.clear();
        form = FensterOeffnen(QStringLiteral(","));
    }

    void cleanup() { form.reset(); }

    void startwerte_data() {
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("faktor");
        QTest::newRow("Komma") << ","
                               << "-1,5";
        QTest::newRow("Punkt") << "."
                               << "-1.5";
    }
    void startwerte() {
        QFETCH(QString, trenner);
        QFETCH(QString, faktor);
        // A second window beside the one from init, which holds the comma; this one takes the
        // separator of the row and is not shown.
        TForm1 f(trenner);
        QCOMPARE(f.Edit_r->text(), faktor);
        QCOMPARE(Zellen(f.Vektor_a_txt), QStringLiteral("Vektor a|3|-4|5"));
        QCOMPARE(Zellen(f.Vektor_b_txt), QStringLiteral("Vektor b|-1|6|2"));
        QCOMPARE(Zellen(f.Vektor_c_txt), QStringLiteral("Vektor c|5|-3|4"));
        // Before the first calculation an edit is empty, and an output grid has not even its
        // header text.
        for (const QString& text : AlleAusgaben(f))
            QVERIFY(text.isEmpty() || text == u"|||");
    }

    void klickNachDemStart() {
        Berechne();
        // With a = (3, -4, 5), b = (-1, 6, 2) and c = (5, -3, 4), the scalar product is -3 - 24 +
        // 10 = -17. The angle between the vectors is about 112.05°, and the smaller one between
        // their lines is shown, 67.95°. The area is the length of a x b, the root of 1761, and the
        // height is that area divided by the length of a. (a x b) * c is -101, and the volume
        // shows 101.
        QCOMPARE(AlleAusgaben(*form), Beispielergebnis);
        QVERIFY(meldungen.isEmpty());
        // A long result is shown from its beginning.
        QCOMPARE(form->Edit_Betrag_a->cursorPosition(), 0);
        // The handler leaves the focus where it was.
        QCOMPARE(QApplication::focusWidget(), form->BitBtn_Berechne);
        // Clicked again with the same inputs, the same texts once more.
        form->Edit_V_Spat->setText(QStringLiteral("überschrieben"));
        // The volume is the last output written, so its return shows that the second run went
        // through to the end.
        Berechne();
        QCOMPARE(AlleAusgaben(*form), Beispielergebnis);
    }

    void tastenRechnen() {
        form->Edit_r->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Edit_r, Qt::Key_Return);
        QCOMPARE(AlleAusgaben(*form), Beispielergebnis);
        // A new a makes the second calculation visible: (1, 0, 0) * (-1, 6, 2) = -1.
        Eingeben(form->Vektor_a_txt, "1", "0", "0");
        form->BitBtn_Berechne->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->BitBtn_Berechne, Qt::Key_Space);
        QCOMPARE(form->Edit_SkalarProd->text(), QStringLiteral("-1"));
    }

    // A calculation started while a cell is being edited reads what has been
    // typed so far.
    void rechnenWaehrendDesEditierens() {
        form->Vektor_a_txt->setFocus();
        // The 1 replaces the 3 in x and leaves the editor open: -1 - 24 + 10 = -15. With the old 3
        // the result would be -17.
        QTest::keyClicks(form->Vektor_a_txt, "1");
        QVERIFY(form->Vektor_a_txt->EditorOffen());
        Berechne();
        QCOMPARE(form->Edit_SkalarProd->text(), QStringLiteral("-15"));
    }

    // The separator handed to the running window counts from the next
    // number it writes or reads; an empty one is a point.
    void punktLocale() {
        form->DezimaltrennerSetzen(QStringLiteral("."));
        // Of the start values only the factor, -1,5, has a separator. The whole numbers in the
        // grids read the same with either one, so nothing else has to be typed again.
        form->Edit_r->setText(QStringLiteral("2.5"));
        Berechne();
        QCOMPARE(form->Edit_Winkel->text(), QStringLiteral("67.9468091134979°"));
        QCOMPARE(Zellen(form->Vektor_r_mal_a_txt), QStringLiteral(" r * a|7.5|-10|12.5"));
        // The comma is not accepted beside the point: after the change it makes the text invalid.
        form->Edit_r->setText(QStringLiteral("2,5"));
        Berechne();
        // U+2068 and U+2069 open and close a Unicode isolate, which keeps typed right-to-left text
        // from reordering the message around it.
        QCOMPARE(meldungen,
                 QStringList{u'\'' + QChar(0x2068) + QStringLiteral("2,5") + QChar(0x2069) +
                             QStringLiteral("' ist kein gültiger Fließkommawert.")});
        form->DezimaltrennerSetzen(QString());
        QCOMPARE(form->Dezimaltrenner(), QStringLiteral("."));
    }

    void winkel_data() {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        // Holds three results in the order in which winkel collects them: angle, height on a,
        // area.
        QTest::addColumn<QStringList>("winkelHoeheFlaeche");
        // The vectors enclose 135°, and the smaller angle between their lines, 45°, is expected.
        // The cross product is (0, 0, 1), hence the area 1 and, with a of length 1, the height 1.
        QTest::newRow("stumpf") << QStringList{"1", "0", "0"} << QStringList{"-1", "1", "0"}
                                << QStringList{"45°", "1", "1"};
        QTest::newRow("senkrecht") << QStringList{"1", "0", "0"} << QStringList{"0", "1", "0"}
                                   << QStringList{"90°", "1", "1"};
        // 28 divided by the root of 14 * 56 = 784 is exactly 1, and the cross product is zero.
        QTest::newRow("parallel") << QStringList{"1", "2", "3"} << QStringList{"2", "4", "6"}
                                  << QStringList{"0°", "0", "0"};
        // The cosine rounds above 1 here; the vectors are parallel all the same.
        QTest::newRow("parallel gerundet")
            << QStringList{"1", "1", "1"} << QStringList{"2", "2", "2"}
            << QStringList{"0°", "0", "0"};
        // The same at the other end, near -1: 180° counts as 0°. The arc cosine is defined from -1
        // to 1 only, so a value rounded past either end would give no number.
        QTest::newRow("antiparallel gerundet")
            << QStringList{"1", "1", "1"} << QStringList{"-2", "-2", "-2"}
            << QStringList{"0°", "0", "0"};
    }
    void winkel() {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(QStringList, winkelHoeheFlaeche);
        Eingeben(form->Vektor_a_txt, a[0], a[1], a[2]);
        Eingeben(form->Vektor_b_txt, b[0], b[1], b[2]);
        Berechne();
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        QCOMPARE((QStringList{form->Edit_Winkel->text(), form->Edit_Hoehe_ha->text(),
                              form->Edit_A_Parallelogramm->text()}),
                 winkelHoeheFlaeche);
    }

    // Where each error stops the calculation: the outputs written before it
    // hold their new texts, all later ones keep what they showed.
    void fehler_data() {
        // The object name of one input grid with three texts in eingabe, "beide" for a and b with
        // six texts, or empty if only the factor changes.
        QTest::addColumn<QString>("gitter");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<QString>("faktor");
        QTest::addColumn<QString>("meldung");
        // How many entries of Ausgaben() are written before the error. In the row "Länge zu groß"
        // it is 1: the two products of the scalar product cancel to 0, although each is about
        // 2.9E616 and beyond a double, so 0 is written; the length of a, about 2.4E308, then
        // overflows.
        QTest::addColumn<int>("geschrieben");
        // Stays empty: the rows that use it leave the start values in the grids.
        const QStringList beispiel;
        const QString r = QStringLiteral("-1,5");
        // The typed text is quoted inside a first-strong isolate.
        const auto zitat = [](const QString& text) {
            return u'\'' + QChar(0x2068) + text + QChar(0x2069) +
                   QStringLiteral("' ist kein gültiger Fließkommawert.");
        };
        const QString ueberlauf = QStringLiteral("Überlauf bei Fließkommaoperation.");
        const QString ungueltigeOp = QStringLiteral("Fehler bei Fließkommaoperation.");
        QTest::newRow("Text in a")
            << "Vektor_a_txt" << QStringList{"1", "2", "x"} << r << zitat("x") << 0;
        // An empty cell is an error and does not count as 0; the message then quotes an empty
        // text.
        QTest::newRow("leere Zelle in b")
            << "Vektor_b_txt" << QStringList{"1", "", "3"} << r << zitat("") << 0;
        QTest::newRow("Leerzeichen in b")
            << "Vektor_b_txt" << QStringList{"  ", "2", "3"} << r << zitat("  ") << 0;
        // c is needed only for the volume, but read before anything is written.
        QTest::newRow("Punkt in c")
            << "Vektor_c_txt" << QStringList{"1.5", "2", "3"} << r << zitat("1.5") << 0;
        QTest::newRow("Text im Faktor") << "" << beispiel << "abc" << zitat("abc") << 0;
        // The typed markup reaches the reporter unchanged, neither stripped nor escaped.
        QTest::newRow("Markup im Faktor") << "" << beispiel << "<b>2</b>" << zitat("<b>2</b>") << 0;
        // Well formed, but beyond the largest double of about 1.8E308, so the message speaks of an
        // overflow and not of an invalid number.
        QTest::newRow("zu groß in a")
            << "Vektor_a_txt" << QStringList{"1E400", "0", "0"} << r << ueberlauf << 0;
        QTest::newRow("zu groß im Faktor") << "" << beispiel << "-2E308" << ueberlauf << 0;
        // The scalar product with a null vector is 0 and is still written. The angle would divide
        // by a length of 0, and the calculation stops there.
        QTest::newRow("Nullvektor a")
            << "Vektor_a_txt" << QStringList{"0", "0", "0"} << r << ungueltigeOp << 1;
        QTest::newRow("Nullvektor b")
            << "Vektor_b_txt" << QStringList{"0", "-0", "0,0"} << r << ungueltigeOp << 1;
        // 1E200 * 1E200 = 1E400 overflows in the first output, so nothing is written.
        QTest::newRow("Skalarprodukt zu groß")
            << "beide" << QStringList{"1E200", "0", "0", "1E200", "0", "0"} << r << ueberlauf << 0;
        // The scalar product is 0 here, and the first six outputs succeed; 1E400 appears only in
        // the x component of a x b.
        QTest::newRow("Kreuzprodukt zu groß")
            << "beide" << QStringList{"0", "1E200", "0", "0", "0", "1E200"} << r << ueberlauf << 6;
        // The angle needs the lengths: their overflow stops it already.
        QTest::newRow("Länge zu groß")
            << "beide" << QStringList{"1,7E308", "1,7E308", "0", "1,7E308", "-1,7E308", "0"} << r
            << ueberlauf << 1;
        // 3 * 1E308 overflows in r * a, the eighth output, after seven have been written.
        QTest::newRow("Vielfaches zu groß") << "" << beispiel << "1E308" << ueberlauf << 7;
    }
    void fehler() {
        QFETCH(QString, gitter);
        QFETCH(QStringList, eingabe);
        QFETCH(QString, faktor);
        QFETCH(QString, meldung);
        QFETCH(int, geschrieben);
        // What the outputs showed before: a text no calculation writes.
        const QString alt = QStringLiteral("alt");
        for (TEdit* e : form->findChildren<TEdit*>())
            if (e != form->Edit_r)
                e->setText(alt);
        for (TStringGrid* g : {form->Vektor_a_plus_b_txt, form->Vektor_b_minus_a_txt,
                               form->Vektor_a_kreuz_b_txt, form->Vektor_r_mal_a_txt})
            Eingeben(g, alt, alt, alt);
        // Read back instead of put together from alt, since a grid's entry also holds its header:
        // "|alt|alt|alt".
        const QStringList vorher = AlleAusgaben(*form);

        if (gitter == u"beide") {
            Eingeben(form->Vektor_a_txt, eingabe[0], eingabe[1], eingabe[2]);
            Eingeben(form->Vektor_b_txt, eingabe[3], eingabe[4], eingabe[5]);
        } else if (!gitter.isEmpty()) {
            // findChild searches by object name and gives null for a name that no grid has, so the
            // table has to spell it exactly.
            Eingeben(form->findChild<TStringGrid*>(gitter), eingabe[0], eingabe[1], eingabe[2]);
        }
        form->Edit_r->setText(faktor);
        Berechne();
        // Exactly one message: the first error ends the calculation.
        QCOMPARE(meldungen, QStringList{meldung});

        const QStringList nachher = AlleAusgaben(*form);
        for (int i = 0; i < nachher.size(); ++i) {
            // The new texts differ from row to row, so it is enough that alt is gone, from each
            // cell of a grid as well.
            if (i < geschrieben)
                QVERIFY2(!nachher[i].contains(alt), Ausgaben()[i].name);
            else
                QVERIFY2(nachher[i] == vorher[i], Ausgaben()[i].name);
        }

        // The window goes on: corrected inputs compute again, read afresh.
        Eingeben(form->Vektor_a_txt, "3", "-4", "5");
        // Together with the other lines these are the start values again, which is why
        // Beispielergebnis is expected.
        Eingeben(form->Vektor_b_txt, "-1", "6", "2");
        Eingeben(form->Vektor_c_txt, "5", "-3", "4");
        form->Edit_r->setText(QStringLiteral("-1,5"));
        meldungen.clear();
        Berechne();
        QVERIFY(meldungen.isEmpty());
        QCOMPARE(AlleAusgaben(*form), Beispielergebnis);
    }

    void geschriebeneTexteBeimFehler() {
        // The square of 1E200 is beyond a double, yet both lengths have to come out as 1E200. Only
        // the cross product, which really is 1E400 in x, may stop the calculation.
        Eingeben(form->Vektor_a_txt, "0", "1E200", "0");
        Eingeben(form->Vektor_b_txt, "0", "0", "1E200");
        Berechne();
        QCOMPARE(meldungen, QStringList{"Überlauf bei Fließkommaoperation."});
        QCOMPARE(AlleAusgaben(*form).mid(0, 6),
                 (QStringList{"0", "90°", "1E200", "1E200", " a + b|0|1E200|1E200",
                              " b - a|0|-1E200|1E200"}));
        // From a x b on, nothing has been written in this window, so grids and edits look as they
        // did at the start.
        QCOMPARE(AlleAusgaben(*form).mid(6), (QStringList{"|||", "|||", "", "", ""}));

        meldungen.clear();
        Eingeben(form->Vektor_a_txt, "0", "0", "0");
        Berechne();
        QCOMPARE(meldungen, QStringList{"Fehler bei Fließkommaoperation."});
        QCOMPARE(form->Edit_SkalarProd->text(), QStringLiteral("0"));
        // b is still (0, 0, 1E200). The calculation stops at the angle, so the 90° of the first
        // run stays and is not cleared.
        QCOMPARE(form->Edit_Winkel->text(), QStringLiteral("90°"));
    }
};

QTEST_MAIN(RechnungTest)
#include "vektor1_rechnung_test.moc"
