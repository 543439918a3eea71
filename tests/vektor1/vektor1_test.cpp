// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a person meets it: every control in its place, the keys,
// the tooltip, scrolling, and the scale on a screen of another density.
#include "fenster_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <utility>

#include <memory>

namespace {

// Finds what a control shows as its caption, whichever class carries it. Edits, grids and the
// image match none of the casts and give an empty string, which is what their rows in
// geometrie_data() expect by leaving the text at its default.
QString Beschriftung(const QWidget* w) {
    if (auto* p = qobject_cast<const QFrame*>(w); p && dynamic_cast<const TPanel*>(w))
        return dynamic_cast<const TPanel*>(w)->Caption();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // The button's text comes back with its mnemonic mark, so the row for BitBtn_Ende expects
    // "&Schließen" as caption and "Schließen", without the mark, as the accessible name.
    if (auto* b = qobject_cast<const QPushButton*>(w))
        return b->text();
    return {};
}

// Asks the accessibility layer for the name, as a screen reader would, not the widget's own
// properties. A widget without an interface gives an empty name, so a row that names one fails at
// the comparison and not by a null pointer.
QString ZugaenglicherName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function and, for those with a
// _data() table, every row. So each row starts with a window of its own: what one row types,
// closes or resizes cannot reach the next. Besides the form the tests share the density, which is
// read once, and the application's own state, such as its palette; a test that changes that has to
// put it back.
class Vektor1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // The density this run's screen has; the ctest entry at 144 dpi says so.
    int dpi = qEnvironmentVariableIntValue("VEKTOR_TEST_DPI") ?: 96;

    // "Form1" stands for the client area, not the top-level window, because the outermost controls
    // have the client area as their parent. Any other name is searched through all levels below
    // the form; an unknown one gives null, so geometrie() checks the result before it uses it.
    QWidget* Control(const QString& name) const {
        if (name == u"Form1")
            return form->Client();
        return form->findChild<QWidget*>(name);
    }

private slots:
    // Runs once before the first test, ahead of the first window. This suite hands over
    // KeinFehlerErwartet as its handler, where the suite for the worked solution passes a lambda
    // that collects the messages to compare them.
    void initTestCase() { AnwendungFuerTests(KeinFehlerErwartet); }

    void init() { form = FensterOeffnen(); }

    // The window goes here and not at the next init(): assigning a new form there would first
    // build the new window and then delete the old one, so for a moment two would exist and could
    // compete for focus and position.
    void cleanup() { form.reset(); }

    // The starting state that the other tests build on: title, place, size, font, icon and first
    // focus. The size is compared unscaled although the controls inside grow with the density,
    // which is why rollen() checks for hidden scroll bars at 96 dpi alone.
    void fenster() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Vektorberechnungen"));
        QCOMPARE(form->pos(), QPoint(189, 224));
        // The window keeps its size on every screen.
        QCOMPARE(form->size(), QSize(881, 465));
        // Tested one flag at a time: a single test against both flags joined by | would pass with
        // just one of them set.
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(TForm::Schriftfamilie(QStringLiteral("MS Sans Serif")),
                 QStringLiteral("DejaVu Sans Condensed"));
        // font() tells what was asked for, QFontInfo what the system really chose. This comparison
        // therefore fails on a machine where the family is not installed, before the pixel
        // positions further down give more puzzling failures.
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("DejaVu Sans Condensed"));
        // 13 is the text height of the design, and geometrie() scales by TextHoehe() / 13. At
        // another density the height has to differ from 13, otherwise the run would compare
        // unscaled positions and prove nothing about scaling.
        if (dpi == 96)
            QCOMPARE(form->TextHoehe(), 13);
        else
            QVERIFY(form->TextHoehe() != 13);
        QCOMPARE(form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(QApplication::focusWidget(), form->Vektor_a_txt);
        // Rows of the view count from 0 below the header, rows of Cells() from 0 at the header.
        // View row 0 is therefore Cells(0, 1), which holds the 3 of the example; the tests that
        // move the current cell mix both countings.
        QCOMPARE(form->Vektor_a_txt->currentRow(), 0);
    }

    // Every control: its parent, position and size in design pixels (scaled
    // by the text height on another density), its caption, and the name a
    // screen reader announces.
    void geometrie_data() {
        QTest::addColumn<QString>("eltern");
        QTest::addColumn<QRect>("rechteck");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("zugaenglich");
        // Takes left, top, width and height, not two corners. An empty last argument means that
        // the accessible name is not checked for this control, whereas an empty text is checked
        // and demands that there is no caption.
        const auto zeile = [](const char* name, const char* eltern, int l, int t, int w, int h,
                              const QString& text = {}, const QString& zugaenglich = {}) {
            // The row's name is also the control's object name: geometrie() reads it back with
            // currentDataTag() to find the widget. A row renamed for readability would no longer
            // find its control.
            QTest::newRow(name) << QString::fromLatin1(eltern) << QRect(l, t, w, h) << text
                                << zugaenglich;
        };
        zeile("Panel_Rahmen", "Form1", 0, 0, 881, 465);
        zeile("Image1", "Panel_Rahmen", 312, 16, 561, 225);
        zeile("GroupBox_Eingaben", "Form1", 16, 8, 289, 233, "Eingaben");
        zeile("Panel_r", "GroupBox_Eingaben", 32, 160, 73, 25, "Faktor r");
        // For grids just the position counts here. geometrie() replaces width and height by 78 x
        // 107, so the 82 of grid b and the 65 x 105 of the output grids never enter the
        // comparison.
        zeile("Vektor_a_txt", "GroupBox_Eingaben", 8, 32, 78, 107, {}, "Vektor a");
        zeile("Vektor_b_txt", "GroupBox_Eingaben", 96, 32, 82, 107, {}, "Vektor b");
        zeile("Edit_r", "GroupBox_Eingaben", 24, 192, 89, 28, {}, "Faktor r");
        zeile("Vektor_c_txt", "GroupBox_Eingaben", 192, 32, 82, 107, {}, "Vektor c");
        zeile("BitBtn_Berechne", "GroupBox_Eingaben", 144, 168, 129, 41, "Berechne !",
              "Berechne !");
        zeile("GroupBox_Ausgaben", "Form1", 16, 248, 865, 217, "Ausgaben");
        zeile("Panel_Betrag_a", "GroupBox_Ausgaben", 32, 24, 65, 25, "| a |");
        zeile("Panel_Winkel", "GroupBox_Ausgaben", 16, 88, 97, 25, "Winkel(a;b)");
        zeile("Panel_SkalarProd", "GroupBox_Ausgaben", 280, 24, 73, 25, "a * b");
        zeile("Vektor_a_plus_b_txt", "GroupBox_Ausgaben", 400, 32, 65, 105, {}, "a + b");
        // An edit has no caption of its own to show, but a screen reader needs a name for it. The
        // expected name is the caption of the panel above it, here "| a |" from Panel_Betrag_a, so
        // a changed caption means changing two rows.
        zeile("Edit_Betrag_a", "GroupBox_Ausgaben", 16, 48, 97, 28, {}, "| a |");
        zeile("Edit_Winkel", "GroupBox_Ausgaben", 16, 112, 97, 28, {}, "Winkel(a;b)");
        zeile("Edit_SkalarProd", "GroupBox_Ausgaben", 272, 48, 97, 28, {}, "a * b");
        zeile("Vektor_r_mal_a_txt", "GroupBox_Ausgaben", 640, 32, 67, 105, {}, "r * a");
        zeile("Vektor_a_kreuz_b_txt", "GroupBox_Ausgaben", 760, 32, 67, 105, {}, "a x b");
        zeile("Vektor_b_minus_a_txt", "GroupBox_Ausgaben", 520, 32, 67, 105, {}, "b - a");
        zeile("Panel_Betrag_b", "GroupBox_Ausgaben", 160, 24, 57, 25, "| b |");
        zeile("Edit_Betrag_b", "GroupBox_Ausgaben", 144, 48, 97, 28, {}, "| b |");
        zeile("Panel_Hoehe_ha", "GroupBox_Ausgaben", 16, 152, 97, 25, "Höhe ha");
        zeile("Edit_Hoehe_ha", "GroupBox_Ausgaben", 16, 176, 97, 28, {}, "Höhe ha");
        zeile("Panel_Parallelogramflaeche", "GroupBox_Ausgaben", 176, 88, 129, 25,
              "A-Parallelogramm");
        zeile("Edit_A_Parallelogramm", "GroupBox_Ausgaben", 192, 112, 97, 28, {},
              "A-Parallelogramm");
        zeile("Panel_Spat", "GroupBox_Ausgaben", 168, 152, 137, 25, "V-Spat (a,b,c)");
        zeile("Edit_V_Spat", "GroupBox_Ausgaben", 192, 176, 97, 28, {}, "V-Spat (a,b,c)");
        zeile("BitBtn_Ende", "Form1", 680, 424, 129, 25, "&Schließen", "Schließen");
    }
    // Works out the expected rectangle in three steps: scale the design values, then correct the
    // height of an edit, then the size of a grid. The two corrections come after the scaling
    // because they replace its result.
    void geometrie() {
        QFETCH(QString, eltern);
        QFETCH(QRect, rechteck);
        QFETCH(QString, beschriftung);
        QFETCH(QString, zugaenglich);
        QWidget* w = Control(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w);
        // Compares the direct parent. It has to be right for the next comparison to mean anything,
        // since geometry() counts from the parent's corner: 24, 192 for Edit_r is a place inside
        // GroupBox_Eingaben.
        QCOMPARE(w->parentWidget(), Control(eltern));
        const int h = form->TextHoehe();
        const auto s = [h](int v) {
            return h == 13 ? v : MulDiv(v, h, 13);
        };
        // Position and size are scaled one by one, each from its own design value. With a text
        // height of 16, for example, a width of 65 becomes 65 * 16 / 13 = 80; at 13 the values
        // stay as they are in the table.
        QRect erwartet(s(rechteck.x()), s(rechteck.y()), s(rechteck.width()), s(rechteck.height()));
        // Edits take the height their font gives them: 28 at design size.
        if (qobject_cast<QLineEdit*>(w))
            erwartet.setHeight(dpi == 96 ? 28 : TEdit::HoeheFuer(w->font()));
        // Every grid is shaped at creation to 78 x 107 plain pixels.
        if (qobject_cast<TStringGrid*>(w))
            erwartet.setSize(QSize(78, 107));
        QCOMPARE(w->geometry(), erwartet);
        // This also runs for controls without a caption, so an edit's content or a grid's header
        // is not mistaken for one: both sides are empty there.
        QCOMPARE(Beschriftung(w), beschriftung);
        if (!zugaenglich.isEmpty())
            QCOMPARE(ZugaenglicherName(w), zugaenglich);
    }

    // Pixel sizes at the design density. The window and Panel_Rahmen share the small regular font,
    // the rest of the controls listed here are bold.
    void schriften_data() {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        QTest::newRow("Form1") << 11 << false;
        QTest::newRow("Panel_Rahmen") << 11 << false;
        for (const char* name : {"GroupBox_Eingaben", "Panel_r", "Vektor_a_txt", "Edit_r",
                                 "BitBtn_Berechne", "GroupBox_Ausgaben", "Panel_Betrag_a",
                                 "Vektor_a_kreuz_b_txt", "Edit_V_Spat", "BitBtn_Ende"})
            QTest::newRow(name) << 16 << true;
        // At 13 design pixels the expected size, 13 * TextHoehe() / 13, is the text height itself
        // on every density. The other bold controls stand at 16 and so come out larger than that.
        QTest::newRow("Panel_Parallelogramflaeche") << 13 << true;
    }
    void schriften() {
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // Here "Form1" has to be the window itself. Control() would hand back the client area,
        // whose font is not the one this row is about.
        const QWidget* w = name == u"Form1" ? form.get() : Control(name);
        // The window's font follows the density; the others follow the window's text height.
        const int erwartet = name == u"Form1" || name == u"Panel_Rahmen"
                                 ? MulDiv(pixel, dpi, 96)
                                 : MulDiv(pixel, form->TextHoehe(), 13);
        // Two different factors are at work. Going by density, 11 pixels at 192 dpi would become
        // 11 * 192 / 96 = 22; going by text height, 16 pixels become 16 * TextHoehe() / 13. At 96
        // dpi both leave the table's number unchanged.
        QCOMPARE(w->font().pixelSize(), erwartet);
        QCOMPARE(w->font().bold(), fett);
        QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("DejaVu Sans Condensed"));
    }

    void farbenUndSchraegen() {
        // Panels and boxes paint their ground with the Window role, the default here. For the
        // grids the calls name Base, the role in which item views paint the ground behind their
        // cells.
        const auto hintergrund = [](QWidget* w, QPalette::ColorRole rolle = QPalette::Window) {
            return w->palette().color(rolle);
        };
        QCOMPARE(hintergrund(form->Client()), QColor(Qt::white));
        QCOMPARE(hintergrund(form->Panel_Rahmen), QColor(Qt::white));
        QCOMPARE(hintergrund(form->Panel_r), QColor(192, 192, 192));
        // Farbe() turns the named colour into the value in force at run time, so these lines hold
        // under another palette too. The literal white and silver are for controls whose ground is
        // fixed.
        QCOMPARE(hintergrund(form->GroupBox_Eingaben), Farbe(cl3DLight));
        QCOMPARE(hintergrund(form->GroupBox_Ausgaben), Farbe(cl3DLight));
        QCOMPARE(hintergrund(form->Panel_Betrag_a), Farbe(clBtnFace));
        QCOMPARE(hintergrund(form->Vektor_a_txt, QPalette::Base), QColor(Qt::white));
        QCOMPARE(hintergrund(form->Vektor_b_txt, QPalette::Base), QColor(Qt::white));
        // Grid c differs from a and b: its ground is the window colour of the scheme and not a
        // fixed white. In light colours the two can look alike; under the palette of
        // dunklesFarbschema() they part.
        QCOMPARE(hintergrund(form->Vektor_c_txt, QPalette::Base), Farbe(clWindow));
        QCOMPARE(form->Panel_Rahmen->BevelInner(), bvLowered);
        QCOMPARE(form->Panel_Rahmen->BevelOuter(), bvRaised);
        for (TPanel* p :
             {form->Panel_r, form->Panel_Betrag_a, form->Panel_Winkel, form->Panel_SkalarProd}) {
            QCOMPARE(p->BevelOuter(), bvNone);
            QCOMPARE(p->BevelInner(), bvNone);
        }
        // These four keep a raised outer bevel while the four in the loop before have none at all.
        // The inner bevel is off for all eight.
        for (TPanel* p : {form->Panel_Betrag_b, form->Panel_Hoehe_ha,
                          form->Panel_Parallelogramflaeche, form->Panel_Spat}) {
            QCOMPARE(p->BevelOuter(), bvRaised);
            QCOMPARE(p->BevelInner(), bvNone);
        }
        QCOMPARE(form->BitBtn_Berechne->Kind(), bkOK);
        QCOMPARE(form->BitBtn_Ende->Kind(), bkClose);
        QCOMPARE(form->BitBtn_Berechne->iconSize(), QSize(18, 18));
        QVERIFY(!form->BitBtn_Ende->icon().pixmap(18, 18, QIcon::Disabled).isNull());
    }

    // Before the first calculation every output is blank, headers included;
    // the inputs hold the example.
    void ausgabenLeer() {
        // Compares with an empty string, so a "0" shown before the first calculation would count
        // as a result and fail.
        for (TEdit* e :
             {form->Edit_Betrag_a, form->Edit_Betrag_b, form->Edit_SkalarProd, form->Edit_Winkel,
              form->Edit_Hoehe_ha, form->Edit_A_Parallelogramm, form->Edit_V_Spat})
            QCOMPARE(e->text(), QString());
        // The loop starts at row 0 and so takes in the header: an output grid gets its heading
        // together with its values.
        for (TStringGrid* g : {form->Vektor_a_plus_b_txt, form->Vektor_b_minus_a_txt,
                               form->Vektor_a_kreuz_b_txt, form->Vektor_r_mal_a_txt})
            for (int zeile = 0; zeile < 4; ++zeile)
                QCOMPARE(g->Cells(0, zeile), QString());
        const auto zellen = [](const TStringGrid* g) {
            return QStringList{g->Cells(0, 0), g->Cells(0, 1), g->Cells(0, 2), g->Cells(0, 3)};
        };
        QCOMPARE(zellen(form->Vektor_a_txt), (QStringList{"Vektor a", "3", "-4", "5"}));
        QCOMPARE(zellen(form->Vektor_b_txt), (QStringList{"Vektor b", "-1", "6", "2"}));
        QCOMPARE(zellen(form->Vektor_c_txt), (QStringList{"Vektor c", "5", "-3", "4"}));
        // The factor has a decimal point because FensterOeffnen() is called without an argument
        // here. The suite for the worked solution passes "," and types "-1,5" instead.
        QCOMPARE(form->Edit_r->text(), QStringLiteral("-1.5"));
    }

    // The focus chain: inputs, outputs, the close button, and round again.
    void tabFolge() {
        // This is the order of the keyboard, not of the eye: the factor comes between grids b and
        // c, and the outputs follow neither rows nor columns strictly. The last entry links back
        // to the first.
        const QStringList folge = {
            "Vektor_a_txt",       "Vektor_b_txt",         "Edit_r",
            "Vektor_c_txt",       "BitBtn_Berechne",      "Vektor_a_plus_b_txt",
            "Edit_Betrag_a",      "Edit_Winkel",          "Edit_SkalarProd",
            "Vektor_r_mal_a_txt", "Vektor_a_kreuz_b_txt", "Vektor_b_minus_a_txt",
            "Edit_Betrag_b",      "Edit_Hoehe_ha",        "Edit_A_Parallelogramm",
            "Edit_V_Spat",        "BitBtn_Ende"};
        // The chain as Qt keeps it, among the controls that take the focus.
        QStringList kette;
        QWidget* w = form->Vektor_a_txt;
        // Qt keeps the focus chain as a ring, so the walk ends when it meets its starting grid
        // again. The test stands at the end of the loop because at the start w already is that
        // grid.
        do {
            // The ring also holds widgets that never get the focus by Tab, and Qt's internal
            // children such as viewports, whose names begin with "qt_" or are empty. Without these
            // filters the list would depend on how Qt builds its widgets.
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(form.get()) &&
                !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
                kette << w->objectName();
            w = w->nextInFocusChain();
        } while (w != form->Vektor_a_txt);
        QCOMPARE(kette, folge);

        // Real Tab presses along every link that does not start in an input
        // grid (there Tab moves between cells), and Shift+Tab back.
        for (qsizetype i = 0; i < folge.size(); ++i) {
            auto* von = Control(folge[i]);
            // The remainder closes the ring: at the last index, 16, the next control is folge[17 %
            // 17], which is grid a again. The link from the close button to the first grid is thus
            // tested like the others.
            auto* nach = Control(folge[(i + 1) % folge.size()]);
            // An input grid is known by goTabs among its options: with it Tab goes from cell to
            // cell. Output grids lack the option, so Tab leaves them as it leaves an edit.
            const auto eingabe = [](QWidget* c) {
                auto* g = qobject_cast<TStringGrid*>(c);
                return g && (g->Options() & goTabs);
            };
            if (!eingabe(von)) {
                von->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(von, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), nach);
            }
            // The condition looks at the control that receives the key, here nach. For the link
            // from Edit_r to grid c the way forward is pressed and the way back skipped; for the
            // link from grid b to Edit_r it is the reverse.
            if (!eingabe(nach)) {
                nach->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(nach, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), von);
            }
        }
        // Backwards from the factor edit to grid b, and from the button to grid c.
        form->Edit_r->setFocus(Qt::TabFocusReason);
        // The loop has walked these links too, but with OtherFocusReason. Now the controls are
        // entered as Tab enters them, after which an edit selects its text; that selection must
        // not hold back the next Tab.
        QTest::keyClick(form->Edit_r, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Vektor_b_txt);
        form->BitBtn_Berechne->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->BitBtn_Berechne, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Vektor_c_txt);
        form->Edit_r->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Edit_r, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Vektor_c_txt);
    }

    // Entered by Tab, an edit selects its whole text, just after the focus
    // has moved (so that a screen reader hears of the focus first: the
    // end-to-end suite with a screen reader hears that). A key typed at once,
    // before the program has looked round, replaces it as after a pause; a
    // click right after the entry places the caret and selects nothing.
    void tabWaehltAlles() {
        TEdit* r = form->Edit_r;
        form->Vektor_b_txt->setFocus();
        // Plain Tab would go to the next cell of grid b; Ctrl+Tab leaves the grid and enters the
        // edit with the reason that makes it select its text.
        QTest::keyClick(form->Vektor_b_txt, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), r);
        // Sent with no processEvents() in between, so the selection may still be pending. The
        // result has to be "7" alone; a key merely inserted would leave parts of "-1.5" around it.
        QTest::keyClick(r, Qt::Key_7);
        QCOMPARE(r->text(), QStringLiteral("7"));

        form->Vektor_b_txt->setFocus();
        QTest::keyClick(form->Vektor_b_txt, Qt::Key_Tab, Qt::ControlModifier);
        // Gives the postponed selection its turn. Without this pass through the event loop the
        // next line could look too early.
        QCoreApplication::processEvents();
        QCOMPARE(r->selectedText(), QStringLiteral("7"));

        r->setText(QStringLiteral("12345"));
        form->Vektor_b_txt->setFocus();
        QTest::keyClick(form->Vektor_b_txt, Qt::Key_Tab, Qt::ControlModifier);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
        // Any selection still pending from the Tab gets the chance to run before the check.
        // Without this line the test would pass even if that selection arrived a moment after the
        // click and undid the caret.
        QCoreApplication::processEvents();
        QVERIFY(!r->hasSelectedText());
    }

    // What a screen reader asks of an edit's text, character, word,
    // sentence or line at, before and after each place: an answer always
    // (Qt's own looped forever where the text does not begin with a word),
    // and where one is given, the text between its ends.
    void textAbschnitte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("grenze");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("anfang");
        QTest::addColumn<int>("ende");
        const int wort = QAccessible::WordBoundary, satz = QAccessible::SentenceBoundary,
                  zeichen = QAccessible::CharBoundary, zeile = QAccessible::LineBoundary;
        // schritt says which question is asked: -1 for the text before the place, 0 for the text
        // at it, 1 for the text after it. anfang and ende bound the answer, the end not included.
        const auto fall = [](const char* name, const char* text, int grenze, int schritt,
                             int stelle, const char* erwartet, int anfang, int ende) {
            QTest::newRow(name) << QString::fromUtf8(text) << grenze << schritt << stelle
                                << QString::fromUtf8(erwartet) << anfang << ende;
        };
        fall("Wort am Minus", "-1,5", wort, 0, 0, "-", 0, 1);
        // In "-1,5" the minus is at 0, the digit 1 at 1, the comma at 2 and the 5 at 3. Place 2 is
        // the comma, and the answer from 1 to 4 shows that it belongs to the number while the
        // minus is a word by itself.
        fall("Wort in der Zahl", "-1,5", wort, 0, 2, "1,5", 1, 4);
        // The place after the last character, equal to the length, is valid: the caret can stand
        // there. The answer is empty, but with real ends, 4 and 4.
        fall("Wort am Ende", "-1,5", wort, 0, 4, "", 4, 4);
        fall("Wort danach", "-1,5", wort, 1, 0, "1,5", 1, 4);
        fall("Wort davor", "-1,5", wort, -1, 2, "-", 0, 1);
        fall("kein Wort davor", "-1,5", wort, -1, 0, "", 0, 0);
        // The word starts at 4, after the blank at 3, and ends at 6, the length of the text. Place
        // 5 is inside it, so the search has to go back to the word's start and stop at the blank.
        fall("Wort nach dem Leerzeichen", "1,5 E3", wort, 0, 5, "E3", 4, 6);
        fall("Satz", "-1,5", satz, 0, 0, "-1,5", 0, 4);
        fall("Satz am Ende", "-1,5", satz, 0, 4, "", 4, 4);
        fall("Zeichen", "-1,5", zeichen, 0, 3, "5", 3, 4);
        fall("kein Zeichen danach", "-1,5", zeichen, 1, 3, "", 3, 3);
        fall("Zeile", "-1,5", zeile, 0, 2, "-1,5", 0, 4);
        // Ends of -1 mean that no answer can be given, as in an empty text or at place 5 of a text
        // with 4 characters. They differ from two equal ends, which mark an empty piece at a valid
        // place.
        fall("leer", "", wort, 0, 0, "", -1, -1);
        fall("außerhalb", "-1,5", wort, 0, 5, "", -1, -1);
    }
    void textAbschnitte() {
        QFETCH(QString, text);
        QFETCH(int, grenze);
        QFETCH(int, schritt);
        QFETCH(int, stelle);
        form->Edit_r->setText(text);
        QAccessibleTextInterface* t =
            QAccessible::queryAccessibleInterface(form->Edit_r)->textInterface();
        QVERIFY(t);
        // Picks one of the interface's three calls by the sign of richtung, so that the row of the
        // table and the big loop below put their questions in the same way. The boundary travels
        // as an int in the table and is turned back into its type here.
        const auto fragen = [&](int art, int richtung, int ort, int* a, int* e) {
            const auto g = QAccessible::TextBoundaryType(art);
            return richtung < 0   ? t->textBeforeOffset(ort, g, a, e)
                   : richtung > 0 ? t->textAfterOffset(ort, g, a, e)
                                  : t->textAtOffset(ort, g, a, e);
        };
        QFETCH(QString, erwartet);
        QFETCH(int, anfang);
        QFETCH(int, ende);
        // Both start at 0, a value that could be a real answer. The rows that expect -1 therefore
        // pass only if the call has written its ends.
        int von = 0, bis = 0;
        QCOMPARE(fragen(grenze, schritt, stelle, &von, &bis), erwartet);
        QCOMPARE(von, anfang);
        QCOMPARE(bis, ende);
        // Every other question of this text is answered, and consistently.
        for (int art : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                        QAccessible::SentenceBoundary, QAccessible::LineBoundary})
            for (int richtung : {-1, 0, 1})
                for (int ort = -1; ort <= text.size() + 1; ++ort) {
                    // For "-1,5" the places run from -1 to 5, which with four boundaries and three
                    // directions makes 84 questions. That the loops come to an end is part of the
                    // test; places outside the text are asked on purpose.
                    const QString antwort = fragen(art, richtung, ort, &von, &bis);
                    if (von >= 0)
                        QCOMPARE(antwort, text.mid(von, bis - von));
                }
    }

    // Under a dark colour scheme every text stays readable: where the window
    // fixes a ground (white, silver) its text is dark; elsewhere both come
    // from the scheme. WCAG's contrast of at least 4.5 : 1 for each text.
    void dunklesFarbschema() {
        // The window from init() goes first, so that the one under test is built with the dark
        // palette already in force, as when a user starts the program under a dark scheme.
        form.reset();
        const QPalette vorher = QApplication::palette();
        QPalette dunkel;
        for (const auto& [rolle, farbe] :
             std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
                 {QPalette::Window, QColor(53, 53, 53)},
                 {QPalette::WindowText, Qt::white},
                 {QPalette::Base, QColor(42, 42, 42)},
                 {QPalette::Text, Qt::white},
                 {QPalette::Button, QColor(53, 53, 53)},
                 {QPalette::ButtonText, Qt::white},
                 {QPalette::Highlight, QColor(42, 130, 218)},
                 {QPalette::HighlightedText, Qt::black},
                 {QPalette::Light, QColor(90, 90, 90)},
                 {QPalette::Midlight, QColor(70, 70, 70)},
                 {QPalette::Mid, QColor(40, 40, 40)},
                 {QPalette::Dark, QColor(25, 25, 25)},
                 {QPalette::ToolTipBase, QColor(53, 53, 53)},
                 {QPalette::ToolTipText, Qt::white}})
            dunkel.setColor(rolle, farbe);
        QApplication::setPalette(dunkel);
        form = FensterOeffnen();

        // Relative luminance as WCAG defines it: each channel is made linear, then the three are
        // weighted. Black gives 0 and white 1, so the largest possible contrast is 1.05 / 0.05 =
        // 21.
        const auto helligkeit = [](const QColor& c) {
            const auto kanal = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) +
                   0.0722 * kanal(c.blueF());
        };
        // The lighter colour goes on top whichever argument it is. On the silver ground of
        // Panel_r, 192 in each channel, black text reaches about 11.5 : 1 but the scheme's white
        // text would get about 1.8 : 1; this is why a fixed ground needs a fixed text colour.
        const auto kontrast = [&](const QColor& a, const QColor& b) {
            const double x = helligkeit(a), y = helligkeit(b);
            return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
        };
        // QVERIFY2 returns from this lambda and not from the test when it fails. The caller
        // therefore has to ask currentTestFailed() afterwards.
        const auto pruefen = [&](const QWidget* w, const char* was, const QColor& text,
                                 const QColor& grund) {
            const double k = kontrast(text, grund);
            QVERIFY2(k >= 4.5, qPrintable(QStringLiteral("%1 %2: %3 on %4, %5 : 1")
                                              .arg(w->objectName(), QLatin1String(was), text.name(),
                                                   grund.name())
                                              .arg(k, 0, 'f', 2)));
        };
        int geprueft = 0;
        for (const QWidget* w : form->findChildren<QWidget*>()) {
            const QPalette& p = w->palette();
            if (auto* g = qobject_cast<const TStringGrid*>(w)) {
                pruefen(w, "cells", p.color(QPalette::Text), p.color(QPalette::Base));
                // The header cell has a ground of its own, apart from Base. It is resolved with
                // the grid's palette and not the application's, since grids a and b change colours
                // in theirs.
                pruefen(w, "header", p.color(QPalette::WindowText), Farbe(g->FixedColor(), p));
            } else if (qobject_cast<const QLineEdit*>(w)) {
                pruefen(w, "text", p.color(QPalette::Text), p.color(QPalette::Base));
            } else if (qobject_cast<const TPanel*>(w) || qobject_cast<const QGroupBox*>(w)) {
                pruefen(w, "caption", p.color(QPalette::WindowText), p.color(QPalette::Window));
            } else if (qobject_cast<const QPushButton*>(w)) {
                pruefen(w, "caption", p.color(QPalette::ButtonText), p.color(QPalette::Button));
            } else {
                // Viewports, headers, scroll bars and the image show no text of their own that is
                // checked here; they are passed over without being counted.
                continue;
            }
            if (QTest::currentTestFailed())
                break;
            ++geprueft;
        }
        // The old palette returns before the next check, because a failing QVERIFY leaves the
        // function at once and the tests after it would run in dark colours. For the same reason
        // the loop stops with break and not with return.
        QApplication::setPalette(vorher);
        // Nine panels, two group boxes, seven grids, eight edits and two buttons make 28. The
        // bound catches a loop that passes because its casts matched too few widgets; a grid
        // counts once although two texts are checked.
        QVERIFY(geprueft >= 28);
        // Grids a and b keep their white ground, now with black values on it.
        QCOMPARE(form->Vektor_a_txt->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(form->Vektor_a_txt->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(form->Panel_r->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Where Ctrl+Tab is not the page's (a browser takes it for its tabs),
    // Escape and then Tab leaves an input grid, forwards or back, from a
    // cell or from its open editor (which keeps what was typed). Any other
    // key between closes that way again; a modifier pressed on the way to
    // Shift+Tab does not.
    void escapeUndTabVerlassenDasGitter() {
        TStringGrid* a = form->Vektor_a_txt;
        // Puts the focus on the first cell, sends the keys in turn and returns who has the focus
        // in the end. The receiver is looked up anew for every key, since an open editor takes the
        // focus from the grid and gives it back when it closes.
        const auto vonA =
            [&](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> tasten) {
                a->setFocus(Qt::TabFocusReason);
                a->setCurrentCell(0, 0);
                for (const auto& [taste, umschalt] : tasten)
                    QTest::keyClick(QApplication::focusWidget(), taste, umschalt);
                return QApplication::focusWidget();
            };
        const Qt::KeyboardModifiers ohne = Qt::NoModifier, shift = Qt::ShiftModifier;
        QCOMPARE(vonA({{Qt::Key_Escape, ohne}, {Qt::Key_Tab, ohne}}), form->Vektor_b_txt);
        // Learns the control before grid a by the direct way out, Ctrl+Shift+Tab, to compare the
        // way by Escape with it. The check that it is not a itself keeps the comparison from
        // holding when neither way leaves.
        QWidget* davor = vonA({{Qt::Key_Backtab, Qt::ControlModifier | shift}});
        QVERIFY(davor != a);
        QCOMPARE(vonA({{Qt::Key_Escape, ohne}, {Qt::Key_Backtab, shift}}), davor);
        QCOMPARE(vonA({{Qt::Key_Escape, ohne}, {Qt::Key_Down, ohne}, {Qt::Key_Tab, ohne}}), a);
        // Down went from row 0 to 1 and Tab from 1 to 2. So Tab was taken as a move between cells,
        // and not merely ignored.
        QCOMPARE(a->currentRow(), 2);
        QCOMPARE(vonA({{Qt::Key_Tab, ohne}}), a);
        // Enter between opens the editor and closes the way: Tab moves on
        // to the next cell.
        QCOMPARE(vonA({{Qt::Key_Escape, ohne}, {Qt::Key_Return, ohne}, {Qt::Key_Tab, ohne}}), a);
        QCOMPARE(a->currentRow(), 1);
        // From the open editor.
        QCOMPARE(vonA({{Qt::Key_F2, ohne},
                       {Qt::Key_8, ohne},
                       {Qt::Key_Escape, ohne},
                       {Qt::Key_Tab, ohne}}),
                 form->Vektor_b_txt);
        QVERIFY(!a->EditorOffen());
        // Cells row 1 is the cell where the editing began. The 8 has replaced the 3 of the
        // example, and Escape did not bring the old value back.
        QCOMPARE(a->Cells(0, 1), QStringLiteral("8"));
    }

    // A keyboard-only user walks the whole window: Tab where Tab leaves a
    // control, Ctrl+Tab out of each input grid (its editor open or closed),
    // and the same way back with Shift; no control is a trap.
    void tabFolgeMitCtrlTab() {
        const auto eingabe = [](QWidget* c) {
            auto* g = qobject_cast<TStringGrid*>(c);
            return g && (g->Options() & goTabs);
        };
        const QList<QWidget*> folge = {
            form->Vektor_a_txt,       form->Vektor_b_txt,         form->Edit_r,
            form->Vektor_c_txt,       form->BitBtn_Berechne,      form->Vektor_a_plus_b_txt,
            form->Edit_Betrag_a,      form->Edit_Winkel,          form->Edit_SkalarProd,
            form->Vektor_r_mal_a_txt, form->Vektor_a_kreuz_b_txt, form->Vektor_b_minus_a_txt,
            form->Edit_Betrag_b,      form->Edit_Hoehe_ha,        form->Edit_A_Parallelogramm,
            form->Edit_V_Spat,        form->BitBtn_Ende};
        // Unlike tabFolge(), which sets the focus anew for every link, this walk goes on from
        // wherever the last key led. A single control that holds the focus or sends it elsewhere
        // breaks all that follows.
        for (const bool editorOffen : {false, true}) {
            form->Vektor_a_txt->setFocus(Qt::OtherFocusReason);
            for (qsizetype i = 1; i <= folge.size(); ++i) {
                QWidget* jetzt = folge[i - 1];
                QCOMPARE(QApplication::focusWidget(), jetzt);
                if (eingabe(jetzt)) {
                    if (editorOffen)
                        QTest::keyClick(jetzt, Qt::Key_F2);
                    // With its editor open the grid no longer has the focus itself, so the key
                    // goes to whatever widget has it. The next line checks that leaving has also
                    // closed the editor.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                    QVERIFY(!static_cast<TStringGrid*>(jetzt)->EditorOffen());
                } else {
                    QTest::keyClick(jetzt, Qt::Key_Tab);
                }
            }
            QCOMPARE(QApplication::focusWidget(), form->Vektor_a_txt);
            for (qsizetype i = folge.size(); i >= 1; --i) {
                // i runs from 17 down to 1, and 17 % 17 is 0: the way back starts at grid a, whose
                // predecessor is folge[16], the close button. The last step goes from grid b to
                // grid a, where the next round begins.
                QWidget* jetzt = folge[i % folge.size()];
                QCOMPARE(QApplication::focusWidget(), jetzt);
                if (eingabe(jetzt))
                    QTest::keyClick(jetzt, Qt::Key_Backtab,
                                    Qt::ControlModifier | Qt::ShiftModifier);
                else
                    QTest::keyClick(jetzt, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), folge[i - 1]);
            }
        }
        // The example is untouched by the walk with open editors.
        QCOMPARE(form->Vektor_a_txt->Cells(0, 1), QStringLiteral("3"));
    }

    // From the first paint on, the grid with the focus marks its current
    // cell; a grid without the focus marks none.
    void aktuelleZelleSichtbar() {
        QCOMPARE(QApplication::focusWidget(), form->Vektor_a_txt);
        // Counts pixels in two lines of the first cell, near its top and bottom edge, that have
        // neither the ground's nor the text's colour. Such pixels come from the mark of the
        // current cell; the test needs no knowledge of its colour or style.
        const auto markiert = [](TStringGrid* g) {
            const QImage bild = g->viewport()->grab().toImage();
            const QRect zelle = g->visualRect(g->model()->index(0, 0));
            const QColor grund = g->palette().color(QPalette::Base);
            const QColor text = g->palette().color(QPalette::Text);
            // The ring just inside the cell's edges, where no text is drawn.
            int andere = 0;
            for (int x = zelle.left() + 1; x < zelle.right() - 1; ++x)
                for (int y : {zelle.top() + 1, zelle.bottom() - 2}) {
                    const QColor p = bild.pixelColor(x, y);
                    if (p != grund && p != text)
                        ++andere;
                }
            return andere;
        };
        // The two limits lie far apart on purpose: a mark along the cell gives many pixels, an
        // unmarked cell a few at most. The output grid below shows that a grid which never had the
        // focus has no mark either.
        QVERIFY(markiert(form->Vektor_a_txt) > 20);
        // (A smoothed glyph may touch the ring in a pixel or two.)
        QVERIFY(markiert(form->Vektor_b_txt) < 5);
        QVERIFY(markiert(form->Vektor_a_plus_b_txt) < 5);
    }

    // Which key on which control clicks which button, opens an editor, types
    // or moves the focus.
    void tasten_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalt");
        QTest::addColumn<int>("berechne");
        QTest::addColumn<int>("ende");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("fokusDanach");
        QTest::addColumn<QString>("getippt");
        const int ohne = Qt::NoModifier;
        // Without danach the focus is expected to stay where it was. Key and modifiers are plain
        // ints, as the columns are, and are turned back into their types in tasten().
        const auto zeile = [](const char* name, const char* fokus, int taste, int umschalt,
                              int berechne, int ende, bool editor = false,
                              const char* danach = nullptr, const char* getippt = "") {
            QTest::newRow(name) << QString::fromLatin1(fokus) << taste << umschalt << berechne
                                << ende << editor << QString::fromLatin1(danach ? danach : fokus)
                                << QString::fromUtf8(getippt);
        };
        zeile("Enter in Gitter a öffnet den Editor", "Vektor_a_txt", Qt::Key_Return, ohne, 0, 0,
              true);
        // Plain Enter calculates from an edit or an output grid, and the keypad's Enter does too
        // although it carries a modifier flag of its own. With Shift, Ctrl or Alt, as in the rows
        // that follow, nothing is clicked.
        zeile("Enter im Faktor rechnet", "Edit_r", Qt::Key_Return, ohne, 1, 0);
        zeile("Ziffernblock-Enter im Faktor", "Edit_r", Qt::Key_Enter, Qt::KeypadModifier, 1, 0);
        zeile("Shift+Enter im Faktor", "Edit_r", Qt::Key_Return, Qt::ShiftModifier, 0, 0);
        zeile("Ctrl+Enter auf Berechne", "BitBtn_Berechne", Qt::Key_Return, Qt::ControlModifier, 0,
              0);
        zeile("Alt+Enter im Ausgabefeld", "Edit_Winkel", Qt::Key_Return, Qt::AltModifier, 0, 0);
        zeile("Shift+Enter in Gitter a", "Vektor_a_txt", Qt::Key_Return, Qt::ShiftModifier, 0, 0);
        zeile("Enter auf Berechne", "BitBtn_Berechne", Qt::Key_Return, ohne, 1, 0);
        zeile("Enter im Ausgabegitter", "Vektor_a_plus_b_txt", Qt::Key_Return, ohne, 1, 0);
        zeile("Enter im Ausgabefeld", "Edit_V_Spat", Qt::Key_Return, ohne, 1, 0);
        zeile("Enter auf Schließen", "BitBtn_Ende", Qt::Key_Return, ohne, 0, 1);
        zeile("Leertaste auf Berechne", "BitBtn_Berechne", Qt::Key_Space, ohne, 1, 0);
        zeile("Escape im Faktor", "Edit_r", Qt::Key_Escape, ohne, 0, 0);
        zeile("Escape auf Berechne", "BitBtn_Berechne", Qt::Key_Escape, ohne, 0, 0);
        zeile("Escape in Gitter a", "Vektor_a_txt", Qt::Key_Escape, ohne, 0, 0);
        zeile("Alt+S in Gitter a", "Vektor_a_txt", Qt::Key_S, Qt::AltModifier, 0, 1);
        zeile("Alt+S im Faktor", "Edit_r", Qt::Key_S, Qt::AltModifier, 0, 1);
        zeile("s auf Berechne", "BitBtn_Berechne", Qt::Key_S, ohne, 0, 1);
        zeile("S auf Schließen", "BitBtn_Ende", Qt::Key_S, Qt::ShiftModifier, 0, 1);
        // An output grid takes no typing, so the bare letter works as the mnemonic there, as on
        // the buttons. In an edit, even one for output, the same key is text, and in an input grid
        // it opens the editor.
        zeile("s im Ausgabegitter", "Vektor_b_minus_a_txt", Qt::Key_S, ohne, 0, 1);
        // Expects "s" alone: tasten() enters the edit by Tab, which selects the old factor, and
        // the letter replaces it.
        zeile("s im Faktor wird getippt", "Edit_r", Qt::Key_S, ohne, 0, 0, false, nullptr, "s");
        zeile("s im Ausgabefeld wird getippt", "Edit_SkalarProd", Qt::Key_S, ohne, 0, 0, false,
              nullptr, "s");
        zeile("s in Gitter a beginnt das Editieren", "Vektor_a_txt", Qt::Key_S, ohne, 0, 0, true,
              nullptr, "s");
        zeile("Tab im Faktor", "Edit_r", Qt::Key_Tab, ohne, 0, 0, false, "Vektor_c_txt");
        zeile("Tab auf Berechne", "BitBtn_Berechne", Qt::Key_Tab, ohne, 0, 0, false,
              "Vektor_a_plus_b_txt");
        zeile("Tab im letzten Ausgabefeld", "Edit_V_Spat", Qt::Key_Tab, ohne, 0, 0, false,
              "BitBtn_Ende");
        zeile("Tab auf Schließen", "BitBtn_Ende", Qt::Key_Tab, ohne, 0, 0, false, "Vektor_a_txt");
        zeile("Tab bleibt in Gitter b", "Vektor_b_txt", Qt::Key_Tab, ohne, 0, 0);
        zeile("Shift+Tab bleibt in Gitter c", "Vektor_c_txt", Qt::Key_Backtab, Qt::ShiftModifier, 0,
              0);
        // Ctrl+Tab is the way out of an input grid, both ways along the tab order.
        zeile("Ctrl+Tab verlässt Gitter a", "Vektor_a_txt", Qt::Key_Tab, Qt::ControlModifier, 0, 0,
              false, "Vektor_b_txt");
        zeile("Ctrl+Shift+Tab verlässt Gitter a", "Vektor_a_txt", Qt::Key_Backtab,
              Qt::ControlModifier | Qt::ShiftModifier, 0, 0, false, "BitBtn_Ende");
        zeile("Ctrl+Tab verlässt Gitter c", "Vektor_c_txt", Qt::Key_Tab, Qt::ControlModifier, 0, 0,
              false, "BitBtn_Berechne");
        zeile("Alt+Tab bleibt in Gitter a", "Vektor_a_txt", Qt::Key_Tab, Qt::AltModifier, 0, 0);
        // Only Alt+S and a plain S close the window; the Super key is the desktop's.
        zeile("Super+S in Gitter a", "Vektor_a_txt", Qt::Key_S, Qt::MetaModifier, 0, 0);
        zeile("Super+S im Ausgabegitter", "Vektor_b_minus_a_txt", Qt::Key_S, Qt::MetaModifier, 0,
              0);
        zeile("Super+S auf Berechne", "BitBtn_Berechne", Qt::Key_S, Qt::MetaModifier, 0, 0);
    }
    void tasten() {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(int, umschalt);
        QFETCH(int, berechne);
        QFETCH(int, ende);
        QFETCH(bool, editor);
        QFETCH(QString, fokusDanach);
        QFETCH(QString, getippt);
        // Both spies are set before the key is sent, or an immediate click would go unseen. They
        // count, so a key that both pressed the focused button and triggered the default one would
        // show up as 2.
        QSignalSpy berechnet(form->BitBtn_Berechne, &QPushButton::clicked);
        QSignalSpy beendet(form->BitBtn_Ende, &QPushButton::clicked);
        QWidget* ziel = Control(fokus);
        // Entered by the keyboard: an edit selects its text, so typing replaces it.
        ziel->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), ziel);
        QTest::keyClick(ziel, static_cast<Qt::Key>(taste),
                        static_cast<Qt::KeyboardModifiers>(umschalt));
        // A mnemonic clicks after a short delay: wait for it, or long enough
        // to be sure that none comes.
        if (ende)
            QTRY_COMPARE(beendet.count(), ende);
        else
            QTest::qWait(200);
        QCOMPARE(berechnet.count(), berechne);
        QCOMPARE(beendet.count(), ende);
        // A window closed without a click on the button, or still open after one, fails here.
        QCOMPARE(form->isVisible(), ende == 0);
        if (auto* grid = qobject_cast<TStringGrid*>(ziel))
            QCOMPARE(grid->EditorOffen(), editor);
        if (ende == 0) {
            QWidget* jetzt = QApplication::focusWidget();
            // The focus may be in a nameless editor or one of Qt's inner widgets. Going up to the
            // first parent with a name of its own counts an open editor as its grid, which is what
            // the column fokusDanach names.
            while (jetzt &&
                   (jetzt->objectName().isEmpty() || jetzt->objectName().startsWith(u"qt_")))
                jetzt = jetzt->parentWidget();
            QVERIFY(jetzt);
            QCOMPARE(jetzt->objectName(), fokusDanach);
        }
        if (!getippt.isEmpty()) {
            // Serves edits and grids alike, because the editor of a grid is a QLineEdit too and
            // has the focus while it is open.
            if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                QCOMPARE(edit->text(), getippt);
            else
                QFAIL("nothing to type into");
        }
    }

    // Alt+S closes from anywhere, an open grid editor included.
    void altSImOffenenEditor() {
        QSignalSpy beendet(form->BitBtn_Ende, &QPushButton::clicked);
        QTest::keyClick(form->Vektor_a_txt, Qt::Key_F2);
        QVERIFY(form->Vektor_a_txt->EditorOffen());
        // Goes to the editor, which has the focus now, not to the grid: the test is whether Alt+S
        // gets through a field that takes letters as text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(beendet.count(), 1);
        QVERIFY(!form->isVisible());
    }

    void hinweis() {
        QElapsedTimer uhr;
        QTest::mouseMove(form->Vektor_a_txt->viewport(), QPoint(30, 50));
        // Starts after the mouse has moved and is not restarted, so erschienen is the delay of the
        // hint and the difference taken further down is the time it stayed.
        uhr.start();
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
        const qint64 erschienen = uhr.elapsed();
        QCOMPARE(QToolTip::text(), QStringLiteral("Vektor a"));
        // Qt's own delay would be 700 ms; the style asks for 500.
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
        // The lower limit leaves 50 ms for an inexact timer, the upper one is generous for a slow
        // machine. A delay of 700 ms would pass too, so the exact value is checked through the
        // style hint above.
        QVERIFY2(erschienen >= 450 && erschienen < 2000, qPrintable(QString::number(erschienen)));
        QCOMPARE(QApplication::palette("QTipLabel").color(QPalette::ToolTipBase), Farbe(clInfoBk));
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 4000);
        // The hint has to go by itself while the mouse rests: the wait before allows it 4 seconds
        // at most, this line demands at least 2.3.
        QVERIFY2(uhr.elapsed() - erschienen >= 2300, qPrintable(QString::number(uhr.elapsed())));

        // The hint belongs to the whole grid: its header cell and its frame too.
        for (const auto& [ziel, punkt] :
             {std::pair<QWidget*, QPoint>{form->Vektor_a_txt->horizontalHeader()->viewport(),
                                          QPoint(30, 10)},
              {form->Vektor_a_txt, QPoint(0, 60)}}) {
            // First over to grid b, where no hint appears, until the old one is gone. Otherwise
            // the hint still on show from the place before would satisfy the check.
            QTest::mouseMove(form->Vektor_b_txt->viewport(), QPoint(30, 50));
            QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 4000);
            QTest::mouseMove(ziel, punkt);
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
            QCOMPARE(QToolTip::text(), QStringLiteral("Vektor a"));
        }

        QCOMPARE(form->Vektor_b_txt->Hint(), QStringLiteral("Vektor b"));
        QTest::mouseMove(form->Vektor_b_txt->viewport(), QPoint(30, 50));
        // 1200 ms is more than twice the delay of 500 ms, so a hint that was coming would be there
        // by now. Grid b has its text set, as the line above shows, and yet displays none.
        QTest::qWait(1200);
        QVERIFY(!QToolTip::isVisible());
    }

    // A window smaller than its content scrolls; a larger one shows white;
    // no control moves or changes size.
    void rollen() {
        const QRect vorher = form->BitBtn_Berechne->geometry();
        // The place in the window is recorded beside the geometry, because geometry() counts from
        // the group box and would stay the same if the whole content shifted or was centred.
        const QPoint imFenster = form->BitBtn_Berechne->mapTo(form.get(), QPoint());
        auto* bereich = form->findChild<QScrollArea*>();
        QVERIFY(bereich);
        // With a focus policy of its own the scroll area would become an additional stop for the
        // Tab key.
        QCOMPARE(bereich->focusPolicy(), Qt::NoFocus);
        // At another density the content is scaled but the window keeps 881 x 465, so bars may
        // rightly be visible there.
        if (dpi == 96) {
            QVERIFY(!bereich->horizontalScrollBar()->isVisible());
            QVERIFY(!bereich->verticalScrollBar()->isVisible());
        }

        // Smaller than the content in both directions, so both bars have to come.
        form->resize(600, 400);
        QTRY_VERIFY(bereich->horizontalScrollBar()->isVisible());
        QVERIFY(bereich->verticalScrollBar()->isVisible());
        QCOMPARE(form->BitBtn_Berechne->geometry(), vorher);
        QCOMPARE(form->BitBtn_Berechne->mapTo(form.get(), QPoint()), imFenster);

        // Measured from the client area and not from fixed numbers, so the window is larger than
        // its content by 200 pixels each way on every density.
        const QSize gross = form->Client()->size() + QSize(200, 200);
        form->resize(gross);
        QTRY_VERIFY(!bereich->horizontalScrollBar()->isVisible());
        QVERIFY(!bereich->verticalScrollBar()->isVisible());
        QCOMPARE(form->BitBtn_Berechne->mapTo(form.get(), QPoint()), imFenster);
        const QImage bild = form->grab().toImage();
        // 50 pixels from the right and bottom edges lies within the added strip of 200, outside
        // the content. The next line looks at the strip on the right, level with the controls.
        QCOMPARE(bild.pixelColor(gross.width() - 50, gross.height() - 50), QColor(Qt::white));
        QCOMPARE(bild.pixelColor(gross.width() - 50, 100), QColor(Qt::white));
    }

    void schliessenKnopfSchliesst() {
        QTest::mouseClick(form->BitBtn_Ende, Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }
};

// Supplies main() with a QApplication and runs the private slots in the order of their
// declaration. The include after it is needed because the class with Q_OBJECT is defined in this
// source and not in a header.
QTEST_MAIN(Vektor1Test)
#include "vektor1_test.moc"
