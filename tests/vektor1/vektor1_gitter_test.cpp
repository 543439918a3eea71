// SPDX-License-Identifier: GPL-3.0-or-later
// The vector grids: their shape, their keys, and vectors written into them
// and read out of them.
#include "fenster_fixture.h"
#include "zahltext.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives the grids of a real window with simulated keys and mouse events, and compares cell texts,
// current row, editor state and painted pixels. Key sequences are data: a table row holds a list
// of Taste, and the test sends them one after the other. Each test function, and each row of a
// table, gets a new window with the comma as separator, so nothing typed in one reaches the next.
// The last tests call VektorSchreiben and VektorLesen directly, without a calculation.
struct Taste {
    Qt::Key taste;
    // The default lets a table row write a plain key as {Qt::Key_Tab}; only keys pressed with a
    // modifier have to name it.
    Qt::KeyboardModifiers umschalt = Qt::NoModifier;
};
using Tasten = QList<Taste>;
// The tables store key lists in a column, and addColumn and QFETCH handle the column's type
// through Qt's meta-type system.
Q_DECLARE_METATYPE(Tasten)

namespace {

// Cells takes the column first and the row second, so this reads the grid's single column from the
// header in row 0 down to z in row 3.
QStringList Zellen(const TStringGrid* g) {
    return {g->Cells(0, 0), g->Cells(0, 1), g->Cells(0, 2), g->Cells(0, 3)};
}

// The left and top edge of the dark pixels (the text) inside a rectangle.
QPoint TextEcke(const QImage& bild, QRect r) {
    // Clipping to the image keeps pixel() from being called with coordinates outside it.
    r &= bild.rect();
    // If the rectangle holds no dark pixel, both stay INT_MAX; the caller's check of the distance
    // from the cell's edge then fails, even though two such corners would be equal.
    int links = INT_MAX, oben = INT_MAX;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 96) {
                // The two minima are taken independently, so the corner returned need not be a
                // dark pixel itself.
                links = std::min(links, x);
                oben = std::min(oben, y);
            }
    return {links, oben};
}

} // namespace

class GitterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    // Runs once, before the first window is made. With this reporter, an error the program reports
    // makes the running test fail.
    void initTestCase() { AnwendungFuerTests(KeinFehlerErwartet); }

    // The fixture's default separator is a point. The tests below type and read numbers such as
    // 2,5 and pass on form->Dezimaltrenner(), so the window has to hold the comma.
    void init() { form = FensterOeffnen(QStringLiteral(",")); }

    // Without this, the assignment in init would build and show the next window while the old one
    // still existed.
    void cleanup() { form.reset(); }

    void einrichten() {
        const TGridOptions linien = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
        for (TStringGrid* g :
             {form->Vektor_a_txt, form->Vektor_b_txt, form->Vektor_c_txt, form->Vektor_a_plus_b_txt,
              form->Vektor_b_minus_a_txt, form->Vektor_r_mal_a_txt, form->Vektor_a_kreuz_b_txt}) {
            const bool eingabe = g->parentWidget() == form->GroupBox_Eingaben;
            QCOMPARE(g->Options(), eingabe ? linien | goRangeSelect | goEditing | goTabs : linien);
            QCOMPARE(g->size(), QSize(78, 107));
            QCOMPARE(g->ColCount(), 1);
            QCOMPARE(g->RowCount(), 4);
            QCOMPARE(g->FixedRows(), 1);
            QCOMPARE(g->FixedCols(), 0);
            QCOMPARE(g->DefaultRowHeight(), 25);
            QCOMPARE(g->DefaultColWidth(), 76);
            QCOMPARE(g->FixedColor(), clBtnFace);
            QCOMPARE(g->editTriggers() != QAbstractItemView::NoEditTriggers, eingabe);
            // A screen reader tells the way out of a grid where Tab stays.
            QCOMPARE(QAccessible::queryAccessibleInterface(g)->text(QAccessible::Description),
                     eingabe ? QStringLiteral("Strg+Tab verlässt die Tabelle") : QString());
            QCOMPARE(g->horizontalScrollBar()->isVisible(), false);
            QCOMPARE(g->verticalScrollBar()->isVisible(), false);
            // Header and three rows of 25 pixels and a line fill the grid.
            QCOMPARE(g->horizontalHeader()->height(), 26);
            const QRect letzte = g->visualRect(g->model()->index(2, 0));
            QCOMPARE(letzte.height(), 26);
            QVERIFY(letzte.bottom() >= g->viewport()->height() - 1);
        }
    }

    // The header is fixed: never current, never edited.
    void kopfzeile() {
        TStringGrid* g = form->Vektor_a_txt;
        g->setFocus();
        const QPoint kopf = g->horizontalHeader()->rect().center();
        // The viewport is the child widget that receives a scroll area's mouse events, so the
        // click has to go there and not to the header view itself.
        QTest::mouseDClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {}, kopf);
        QCOMPARE(g->currentRow(), 0);
        QVERIFY(!g->EditorOffen());
        QCOMPARE(g->Cells(0, 0), QStringLiteral("Vektor a"));
        // Row 0 of the view is x, so Up has nowhere to go: the header is no row of the model.
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->currentRow(), 0);
    }

    // Keys typed into an editable grid: from the x cell with the editor
    // closed, which cell is current afterwards, whether the editor is open,
    // and what the cells hold.
    void tasten_data() {
        QTest::addColumn<Tasten>("tasten");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QStringList>("zellen");
        const QStringList start = {"Vektor a", "3", "-4", "5"};
        const auto mit = [&](int zeile, const char* text) {
            QStringList z = start;
            z[zeile] = QString::fromUtf8(text);
            return z;
        };
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("Tab x nach y") << Tasten{{Qt::Key_Tab}} << 1 << false << start;
        QTest::newRow("Tab z nach x")
            << Tasten{{Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Tab}} << 0 << false << start;
        QTest::newRow("Shift+Tab x nach z")
            << Tasten{{Qt::Key_Backtab, shift}} << 2 << false << start;
        // Ctrl+Tab leaves the grid (where to is the window test's); the cell stays.
        QTest::newRow("Ctrl+Tab lässt die Zelle")
            << Tasten{{Qt::Key_Tab, ctrl}} << 0 << false << start;
        QTest::newRow("Ctrl+Shift+Tab lässt die Zelle")
            << Tasten{{Qt::Key_Backtab, ctrl | shift}} << 0 << false << start;
        QTest::newRow("Enter öffnet") << Tasten{{Qt::Key_Return}} << 0 << true << start;
        QTest::newRow("Enter schließt wieder")
            << Tasten{{Qt::Key_Return}, {Qt::Key_Return}} << 0 << false << start;
        QTest::newRow("Ziffernblock-Enter öffnet")
            << Tasten{{Qt::Key_Enter, Qt::KeypadModifier}} << 0 << true << start;
        QTest::newRow("Shift+Enter nichts")
            << Tasten{{Qt::Key_Return, shift}} << 0 << false << start;
        QTest::newRow("Shift+Enter schließt nicht")
            << Tasten{{Qt::Key_F2}, {Qt::Key_Return, shift}} << 0 << true << start;
        QTest::newRow("F2 öffnet") << Tasten{{Qt::Key_F2}} << 0 << true << start;
        QTest::newRow("Escape lässt offen")
            << Tasten{{Qt::Key_F2}, {Qt::Key_Escape}} << 0 << true << start;
        QTest::newRow("Tippen ersetzt") << Tasten{{Qt::Key_7}} << 0 << true << mit(1, "7");
        QTest::newRow("Tippen und Tab")
            << Tasten{{Qt::Key_Minus}, {Qt::Key_1}, {Qt::Key_Tab}} << 1 << false << mit(1, "-1");
        QTest::newRow("Editor schließt mit Tab rückwärts") << Tasten{{Qt::Key_Tab},
                                                                     {Qt::Key_F2},
                                                                     {Qt::Key_End},
                                                                     {Qt::Key_0},
                                                                     {Qt::Key_Backtab, shift}}
                                                           << 0 << false << mit(2, "-40");
        QTest::newRow("Ctrl+Tab im Editor speichert und schließt")
            << Tasten{{Qt::Key_F2}, {Qt::Key_End}, {Qt::Key_0}, {Qt::Key_Tab, ctrl}} << 0 << false
            << mit(1, "30");
        QTest::newRow("S wird getippt") << Tasten{{Qt::Key_S}} << 0 << true << mit(1, "s");
        QTest::newRow("Pfeil abwärts")
            << Tasten{{Qt::Key_Down}, {Qt::Key_Down}} << 2 << false << start;
    }
    void tasten() {
        QFETCH(Tasten, tasten);
        QFETCH(int, zeile);
        QFETCH(bool, offen);
        QFETCH(QStringList, zellen);
        TStringGrid* g = form->Vektor_a_txt;
        QCOMPARE(QApplication::focusWidget(), g);
        for (const Taste& t : tasten)
            QTest::keyClick(QApplication::focusWidget(), t.taste, t.umschalt);
        QCOMPARE(g->AktuelleZelle().row(), zeile);
        QCOMPARE(g->EditorOffen(), offen);
        // What is typed is the cell's text at once, editor open or not.
        QCOMPARE(Zellen(g), zellen);
        QVERIFY(form->isVisible());
    }

    // Corrections typed in the middle of a cell: the cell editor behaves as
    // the factor edit does, key for key, and the cell holds the editor's text
    // after every key. Both start with their whole text selected, as F2 and
    // entering an edit by the keyboard leave it.
    void editorWieEdit_data() {
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<Tasten>("tasten");
        QTest::addColumn<QString>("erwartet");
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        const Taste home{Qt::Key_Home}, end{Qt::Key_End}, links{Qt::Key_Left},
            rechts{Qt::Key_Right};
        // Shows that the caret stays where it was put: 9 and 8 go in front of 123 in the order
        // typed. A caret thrown to the end after each key would give 91238.
        QTest::newRow("vorn einfügen")
            << "" << Tasten{{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, home, {Qt::Key_9}, {Qt::Key_8}}
            << "98123";
        // 10-4 is not a number, yet the editor has to hold it as typed.
        QTest::newRow("vor dem Minus") << "-4" << Tasten{home, {Qt::Key_1}, {Qt::Key_0}} << "10-4";
        // The caret stands between 2 and 3; the backspaces take away the 2 and then the 1.
        QTest::newRow("Rücktaste in der Mitte")
            << "12345" << Tasten{home, rechts, rechts, {Qt::Key_Backspace}, {Qt::Key_Backspace}}
            << "345";
        QTest::newRow("Entf") << "12345" << Tasten{home, rechts, {Qt::Key_Delete}} << "1345";
        // Ctrl+Left stops in front of E3, so the backspace removes the space and leaves 1,5E3.
        // Ctrl+Right goes to the end, where the 0 is appended.
        QTest::newRow("Ctrl+Pfeile") << "1,5 E3"
                                     << Tasten{end,
                                               {Qt::Key_Left, ctrl},
                                               {Qt::Key_Backspace},
                                               {Qt::Key_Right, ctrl},
                                               {Qt::Key_0}}
                                     << "1,5E30";
        // Two steps to the left with Shift select 45, and the 7 takes its place.
        QTest::newRow("Auswahl mit Shift ersetzen")
            << "12345" << Tasten{end, {Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_7}}
            << "1237";
        QTest::newRow("Rückgängig")
            << "12" << Tasten{end, links, {Qt::Key_9}, {Qt::Key_Z, ctrl}} << "12";
        // The 9 makes 192, undo returns to 12, and redo brings the 192 back.
        QTest::newRow("Wiederholen mit Ctrl+Shift+Z")
            << "12" << Tasten{end, links, {Qt::Key_9}, {Qt::Key_Z, ctrl}, {Qt::Key_Z, ctrl | shift}}
            << "192";
        QTest::newRow("Wiederholen mit Ctrl+Y")
            << "12" << Tasten{end, {Qt::Key_5}, {Qt::Key_Z, ctrl}, {Qt::Key_Y, ctrl}} << "125";
        // Cutting 45 leaves 123; the paste then puts 45 in front of it.
        QTest::newRow("Ausschneiden und vorn einfügen")
            << "12345"
            << Tasten{end,  {Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_X, ctrl},
                      home, {Qt::Key_V, ctrl}}
            << "45123";
        // Ctrl+C needs no selecting first, since the whole text is selected at the start. End
        // drops the selection, so the paste appends instead of replacing.
        QTest::newRow("Kopieren und einfügen")
            << "-4" << Tasten{{Qt::Key_C, ctrl}, end, {Qt::Key_V, ctrl}} << "-4-4";
    }
    void editorWieEdit() {
        QFETCH(QString, anfang);
        QFETCH(Tasten, tasten);
        QFETCH(QString, erwartet);

        // The reference: the factor edit.
        form->Edit_r->setText(anfang);
        // The reason given matters: with Qt::OtherFocusReason a QLineEdit would select nothing,
        // and the row that copies first would have nothing to copy.
        form->Edit_r->setFocus(Qt::TabFocusReason);
        for (const Taste& t : tasten)
            QTest::keyClick(form->Edit_r, t.taste, t.umschalt);
        QCOMPARE(form->Edit_r->text(), erwartet);
        // The caret is compared as well, since equal texts would not show a caret that jumped on
        // the last key.
        const int caret = form->Edit_r->cursorPosition();

        TStringGrid* g = form->Vektor_a_txt;
        g->SetCells(0, 1, anfang);
        g->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g, Qt::Key_F2);
        // While a cell is edited the focus is on its editor, which is how the test gets hold of
        // it. The cast gives null if F2 opened nothing.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        for (const Taste& t : tasten) {
            QTest::keyClick(editor, t.taste, t.umschalt);
            QCOMPARE(g->Cells(0, 1), editor->text());
        }
        QCOMPARE(editor->text(), erwartet);
        QCOMPARE(editor->cursorPosition(), caret);
        // The grid must not take Home, End or the arrows for itself and end the editing.
        QVERIFY(g->EditorOffen());
    }

    // The editor's context menu opens without closing the editor, and a
    // selection made with the mouse is replaced by what is typed.
    void editorMausUndMenue() {
        TStringGrid* g = form->Vektor_a_txt;
        g->SetCells(0, 1, QStringLiteral("12345"));
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // Drops the selection made by F2, so that the 12 selected below can only come from the
        // drag.
        QTest::keyClick(editor, Qt::Key_End);
        // A drag over the first characters selects them.
        const int y = editor->height() / 2;
        // The width of 12 is measured in the editor's own font. A drag that starts in front of the
        // 1 and covers this width ends in front of the 3.
        const QFontMetrics fm(editor->font());
        const int x0 = editor->contentsMargins().left() + 2;
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(x0, y));
        QTest::mouseMove(editor, QPoint(x0 + fm.horizontalAdvance(QStringLiteral("12")), y));
        QTest::mouseRelease(editor, Qt::LeftButton, {},
                            QPoint(x0 + fm.horizontalAdvance(QStringLiteral("12")), y));
        QCOMPARE(editor->selectedText(), QStringLiteral("12"));
        // The 9 replaces the selected 12, which makes 9345 of 12345 and leaves the caret behind
        // the 9.
        QTest::keyClick(editor, Qt::Key_9);
        QCOMPARE(g->Cells(0, 1), QStringLiteral("9345"));

        const QPoint punkt(editor->contentsMargins().left() + 2, y);
        QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, punkt, editor->mapToGlobal(punkt));
        QApplication::sendEvent(editor, &rechtsklick);
        // The menu may appear only after events have been processed, so this polls instead of
        // looking once.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(g->EditorOffen());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(g->EditorOffen());
        // The focus has to be back in the editor and the caret still behind the 9, or the 0 would
        // not make 90345 of 9345.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
        QCOMPARE(g->Cells(0, 1), QStringLiteral("90345"));
    }

    // A finger has no double click to spare: a tap on an input cell (a
    // click the touch screen's driver or Qt made from a touch) opens its
    // editor and asks for the on-screen keyboard; a click of the mouse
    // selects the cell only, and a tap on an output cell opens nothing.
    void tippenOeffnetDenEditor() {
        // The events are built by hand because QTest::mouseClick cannot mark them as synthesized
        // from a touch, and that mark is what sets a tap apart from the mouse click below.
        const auto tippen = [](TStringGrid* g, int zeile) {
            QWidget* flaeche = g->viewport();
            const QPointF mitte = g->visualRect(g->model()->index(zeile, 0)).center();
            const QPointF global = flaeche->mapToGlobal(mitte);
            // button() names the button that changed, buttons() those held after the event. The
            // release therefore carries LeftButton in the first and none in the second.
            for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent ereignis(art, mitte, mitte, global, Qt::LeftButton,
                                     art == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                     : Qt::NoButton,
                                     Qt::NoModifier, Qt::MouseEventSynthesizedByQt);
                QApplication::sendEvent(flaeche, &ereignis);
            }
        };
        TStringGrid* g = form->Vektor_b_txt;
        // The model's rows are x, y and z (the grid's rows 1 to 3).
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(0, 0)).center());
        QCOMPARE(g->currentRow(), 0);
        QVERIFY(!g->EditorOffen());

        // Row 2 of the model is z, which is row 3 for Cells.
        tippen(g, 2);
        QCOMPARE(g->currentRow(), 2);
        QVERIFY(g->EditorOffen());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // Makes sure that 7,5 replaces the old text, whatever the tap left selected.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("7,5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(g->Cells(0, 3), QStringLiteral("7,5"));

        TStringGrid* aus = form->Vektor_a_plus_b_txt;
        tippen(aus, 1);
        // Shows that the tap did arrive; without this, a closed editor would prove nothing.
        QCOMPARE(aus->currentRow(), 1);
        QVERIFY(!aus->EditorOffen());
    }

    // A paste beyond Qt's default limit of 32,767 characters arrives whole,
    // in the factor edit and in a cell editor alike.
    void langeEinfuegung() {
        const QString lang = QString(40000, u'0') + u'5';
        QApplication::clipboard()->setText(lang);
        form->Edit_r->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Edit_r, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Edit_r->text(), lang);
        TStringGrid* g = form->Vektor_a_txt;
        g->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(g, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(g->Cells(0, 1), lang);
    }

    // An input grid selects a range with Shift; the current cell is framed,
    // the others of the range are highlighted. An output grid selects one cell.
    void bereichAuswahl() {
        TStringGrid* g = form->Vektor_a_txt;
        QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(g->currentRow(), 2);
        // The range runs from x, where the selection began, to z, the current cell.
        QCOMPARE(g->selectionModel()->selectedIndexes().size(), 3);
        const QImage bild = g->viewport()->grab().toImage();
        const QColor markiert = g->palette().color(QPalette::Highlight);
        // The text starts at the cell's left edge. A point 20 pixels right of the centre lies
        // clear of a short number and hits the background.
        QCOMPARE(bild.pixelColor(g->visualRect(g->model()->index(0, 0)).center() + QPoint(20, 0)),
                 markiert);
        QVERIFY(bild.pixelColor(g->visualRect(g->model()->index(2, 0)).center() + QPoint(20, 0)) !=
                markiert);

        TStringGrid* aus = form->Vektor_b_minus_a_txt;
        aus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(aus, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(aus->selectionModel()->selectedIndexes().size(), 1);
    }

    // A screen reader finds one cell with the focus: the current one of the
    // grid that has it. A grid the focus has left keeps its current cell,
    // drawn as before (framed while the grid had the focus, neither framed
    // nor highlighted now), and has it back with the focus.
    void eineZelleMitDemFokus() {
        const auto fokussiert = [this] {
            QStringList zellen;
            for (TStringGrid* g : form->findChildren<TStringGrid*>()) {
                QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(g);
                for (int i = 0; i < tabelle->childCount(); ++i)
                    if (tabelle->child(i)->state().focused)
                        zellen << g->accessibleName() + u' ' +
                                      tabelle->child(i)->text(QAccessible::Name);
            }
            return zellen;
        };
        TStringGrid* a = form->Vektor_a_txt;
        QTest::keyClick(a, Qt::Key_Down);
        QCOMPARE(fokussiert(), QStringList{QStringLiteral("Vektor a -4")});
        const QRect y = a->visualRect(a->model()->index(1, 0));
        QTest::keyClick(a, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), form->Vektor_b_txt);
        QCOMPARE(fokussiert(), QStringList{QStringLiteral("Vektor b -1")});
        QCOMPARE(a->viewport()->grab().toImage().pixelColor(y.center() + QPoint(20, 0)),
                 a->palette().color(QPalette::Base));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), form->Edit_r);
        QCOMPARE(fokussiert(), QStringList());
        form->Vektor_a_plus_b_txt->setFocus(Qt::MouseFocusReason);
        QCOMPARE(fokussiert(), QStringList{QStringLiteral("a + b ")});
        a->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(a->currentRow(), 1);
        QCOMPARE(fokussiert(), QStringList{QStringLiteral("Vektor a -4")});
    }

    void ausgabegitterNimmtKeineEingabe() {
        TStringGrid* g = form->Vektor_a_kreuz_b_txt;
        VektorSchreiben({1, 2, 3}, g, QStringLiteral(" a x b"), form->Dezimaltrenner());
        g->setFocus(Qt::TabFocusReason);
        // In an input grid each of these keys would open the editor. The vector written beforehand
        // would also show a change of text.
        for (Qt::Key t : {Qt::Key_7, Qt::Key_F2, Qt::Key_Minus})
            QTest::keyClick(g, t);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                           g->visualRect(g->model()->index(1, 0)).center());
        QVERIFY(!g->EditorOffen());
        QCOMPARE(Zellen(g), (QStringList{" a x b", "1", "2", "3"}));
    }

    // The open editor shows the text where the cell draws it.
    void editorAnDerStelleDerZelle() {
        TStringGrid* g = form->Vektor_b_txt;
        g->setFocus();
        // Takes the row first and the column second, the other way round than Cells; this is the y
        // cell.
        g->setCurrentCell(1, 0);
        // Cuts off the last pixel at the right and at the bottom, where the grid line runs, so
        // that it is not taken for text.
        const QRect zelle = g->visualRect(g->model()->index(1, 0)).adjusted(0, 0, -1, -1);
        // The first picture is taken without the focus, so that nothing drawn for a focused cell
        // counts as text.
        g->clearFocus();
        QApplication::processEvents();
        const QImage gemalt = g->viewport()->grab().toImage();
        g->setFocus();
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // A selection or a blinking caret would disturb the search for dark pixels. A read-only
        // QLineEdit shows no caret.
        editor->deselect();
        editor->setReadOnly(true);
        QApplication::processEvents();
        const QImage offen = g->viewport()->grab().toImage();
        const QPoint a = TextEcke(gemalt, zelle), b = TextEcke(offen, zelle);
        QCOMPARE(b, a);
        // Two pixels in from the cell's edges, plus the glyph's own bearing.
        QVERIFY(a.x() - zelle.left() >= 2 && a.x() - zelle.left() <= 4);
        QVERIFY(a.y() - zelle.top() >= 2 && a.y() - zelle.top() <= 8);
    }

    void schreibenMitKomma() {
        VektorSchreiben({-4.5, 6, -7.5}, form->Vektor_r_mal_a_txt, QStringLiteral(" r * a"),
                        QStringLiteral(","));
        QCOMPARE(Zellen(form->Vektor_r_mal_a_txt), (QStringList{" r * a", "-4,5", "6", "-7,5"}));
        // The separator is an argument, so a point can be written although the window holds a
        // comma. Minus zero loses its sign, and 1e-5 becomes 1E-5 without a padded exponent.
        VektorSchreiben({-4.5, -0.0, 1e-5}, form->Vektor_r_mal_a_txt, QStringLiteral(" r * a"),
                        QStringLiteral("."));
        QCOMPARE(Zellen(form->Vektor_r_mal_a_txt), (QStringList{" r * a", "-4.5", "0", "1E-5"}));
    }

    void lesen() {
        TStringGrid* g = form->Vektor_c_txt;
        VektorSchreiben({0.5, -1e-7, 1e300}, g, QStringLiteral("Vektor c"), form->Dezimaltrenner());
        TVektor v;
        VektorLesen(g, v, form->Dezimaltrenner());
        // QCOMPARE allows doubles a small relative tolerance, so this does not check the last bit.
        QCOMPARE(v.x, 0.5);
        QCOMPARE(v.y, -1e-7);
        QCOMPARE(v.z, 1e300);
        // Too small for a double, this is read as 0 without an error, whereas 1E400 in the next
        // test throws.
        g->SetCells(0, 3, QStringLiteral("1E-400"));
        VektorLesen(g, v, form->Dezimaltrenner());
        QCOMPARE(v.z, 0.0);
    }

    // A failing cell ends the reading: the components before it are already
    // replaced, the failing one and those after keep their old values.
    void lesenScheitertInDerDrittenZelle() {
        TStringGrid* g = form->Vektor_a_txt;
        g->SetCells(0, 1, QStringLiteral("1"));
        g->SetCells(0, 2, QStringLiteral("2,5"));
        g->SetCells(0, 3, QStringLiteral(" 3.5"));
        // None of these numbers stands in a cell, so each component shows whether it was replaced.
        TVektor v{7, 8, 9};
        try {
            VektorLesen(g, v, form->Dezimaltrenner());
            QFAIL("read");
        } catch (const TUngueltigeZahl& e) {
            // The exception keeps the leading space inside the quotes. Unlike the message the
            // window reports, it has no isolates around the text and no full stop.
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("' 3.5' ist kein gültiger Fließkommawert"));
        }
        QCOMPARE(v, (TVektor{1, 2.5, 9}));

        // The overflow is in the first cell now, so not one component changes and v still holds
        // what the failed reading before it left.
        g->SetCells(0, 1, QStringLiteral("1E400"));
        QVERIFY_THROWS_EXCEPTION(TUeberlauf, VektorLesen(g, v, form->Dezimaltrenner()));
        QCOMPARE(v, (TVektor{1, 2.5, 9}));
    }
};

// Makes the QApplication that AnwendungFuerTests casts qApp to and dereferences; with a core
// application the cast would give null.
QTEST_MAIN(GitterTest)
#include "vektor1_gitter_test.moc"
