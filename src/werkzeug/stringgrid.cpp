// SPDX-License-Identifier: GPL-3.0-or-later
#include "stringgrid.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethod>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <limits>

namespace {

constexpr int LinienBreite = 1;
// Cell text starts this far in from the cell's left and top edges.
constexpr int TextAbstand = 2;
constexpr int HinweisDauer = 2500;

bool MitUmschaltung(const QKeyEvent* e) {
    return e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

bool IstEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Shift, Ctrl, Alt and the like pressed alone, on the way to a combination.
bool IstUmschalter(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

bool IstTab(const QKeyEvent* e) {
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

// Shift+Tab arrives as Backtab, sometimes as Tab with Shift held.
bool Rueckwaerts(const QKeyEvent* e) {
    return e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
}

// Draws a cell's text and the lines at its right and bottom edge.
void ZelleZeichnen(QPainter& maler, const QRect& zelle, const QString& text, const QFont& schrift,
                   const QColor& textFarbe, const QColor& linie, bool senkrecht, bool waagrecht) {
    const QRect innen = zelle.adjusted(0, 0, -LinienBreite, -LinienBreite);
    maler.save();
    maler.setClipRect(innen);
    maler.setFont(schrift);
    maler.setPen(textFarbe);
    maler.drawText(innen.adjusted(TextAbstand, TextAbstand, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    maler.restore();
    maler.setPen(linie);
    if (senkrecht)
        maler.drawLine(zelle.topRight(), zelle.bottomRight());
    if (waagrecht)
        maler.drawLine(zelle.bottomLeft(), zelle.bottomRight());
}

// The fixed row: drawn in the fixed colour, never current, never editable.
class TFesteZeile : public QHeaderView {
public:
    explicit TFesteZeile(TStringGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(0);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintSection(QPainter* maler, const QRect& rechteck, int spalte) const override {
        const TGridOptions o = grid_->Options();
        maler->fillRect(rechteck, Farbe(grid_->FixedColor(), grid_->palette()));
        ZelleZeichnen(*maler, rechteck, grid_->Cells(spalte, 0), grid_->font(),
                      grid_->palette().color(QPalette::WindowText), grid_->LinienFarbe(),
                      o & goFixedVertLine, o & goFixedHorzLine);
    }

    // The height is the grid's; the header never measures its text.
    QSize sizeHint() const override {
        return {grid_->DefaultColWidth() + LinienBreite, grid_->DefaultRowHeight() + LinienBreite};
    }

private:
    TStringGrid* grid_;
};

// Paints the cells and provides the editor of the current cell. The cell
// that has the focus is framed, not highlighted; other cells of a selected
// range are highlighted.
class TZellenDelegat : public QStyledItemDelegate {
public:
    explicit TZellenDelegat(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool aktuell = index == grid_->AktuelleZelle();
        const bool markiert = (option.state & QStyle::State_Selected) && !aktuell;
        const QPalette& p = grid_->palette();
        maler->fillRect(option.rect, p.color(markiert ? QPalette::Highlight : QPalette::Base));
        if (aktuell && grid_->hasFocus() && !grid_->EditorOffen()) {
            // Drawn under the text: the style's frame may tint what it covers.
            QStyleOptionFocusRect fokus;
            fokus.initFrom(grid_);
            // The style draws it only after keyboard navigation otherwise; the
            // user must see from the start where typing goes.
            fokus.state |= QStyle::State_KeyboardFocusChange;
            fokus.rect = option.rect.adjusted(1, 1, -LinienBreite - 1, -LinienBreite - 1);
            fokus.backgroundColor = p.color(QPalette::Base);
            grid_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, maler, grid_);
        }
        const TGridOptions o = grid_->Options();
        ZelleZeichnen(*maler, option.rect, index.data().toString(), grid_->font(),
                      p.color(markiert ? QPalette::HighlightedText : QPalette::Text),
                      grid_->LinienFarbe(), o & goVertLine, o & goHorzLine);
    }

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(eltern);
        // A screen reader names the editor as the grid it writes into.
        editor->setAccessibleName(grid_->accessibleName());
        editor->setFrame(false);
        editor->setFont(grid_->font());
        // Aligned to the top, the editor shows its text where the cell draws it.
        editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        editor->setTextMargins(0, TextAbstand - 1, 0, 0);
        // A pasted text is kept whole, however long: the number reader is linear.
        editor->setMaxLength(std::numeric_limits<int>::max());
        // Every change (typing, paste, cut, undo) becomes the cell's text at
        // once, so that whatever reads the cell sees what has been typed so far.
        connect(editor, &QLineEdit::textChanged, this,
                [this, index](const QString& text) { grid_->model()->setData(index, text); });
        return editor;
    }

    // Writing the cell from the open editor comes back here: the editor then
    // already shows that text and keeps its caret, selection and undo steps.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* zeile = qobject_cast<QLineEdit*>(editor);
        if (zeile && zeile->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setGeometry(option.rect.adjusted(0, 0, -LinienBreite, -LinienBreite));
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* editor = qobject_cast<QWidget*>(objekt);
        if (editor && ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            // The way out after Escape: taken by a Tab, closed by any other
            // key but a modifier.
            const bool ausweg = IstUmschalter(taste) ? false : grid_->AuswegNehmen();
            if (IstEnter(taste)) {
                if (!MitUmschaltung(taste)) {
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                }
                return true;
            }
            if (IstTab(taste)) {
                if (taste->modifiers() & Qt::AltModifier)
                    return true;
                if (taste->modifiers() & Qt::ControlModifier || ausweg) {
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                    grid_->GitterVerlassen(Rueckwaerts(taste));
                    return true;
                }
                if (grid_->Options() & goTabs) {
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                    grid_->ZelleWeiter(taste->key() == Qt::Key_Tab &&
                                       !(taste->modifiers() & Qt::ShiftModifier));
                    return true;
                }
            }
            // Escape leaves the text as it is, as everywhere in the window,
            // and opens the way out of the grid for a Tab that follows.
            if (taste->key() == Qt::Key_Escape) {
                grid_->AuswegOeffnen();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objekt, ereignis);
    }

private:
    TStringGrid* grid_;
};

// A disabled grid takes nothing new, whoever sends it: behind a modal box an
// accessibility client still reaches the cells, and writes through the model
// and selects through the selection, not through the keyboard.
class TZelle : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    QTableWidgetItem* clone() const override { return new TZelle(*this); }
    void setData(int rolle, const QVariant& wert) override {
        if (const QTableWidget* grid = tableWidget(); grid && !grid->isEnabled())
            return;
        QTableWidgetItem::setData(rolle, wert);
    }
};

class TAuswahl : public QItemSelectionModel {
public:
    TAuswahl(QAbstractItemModel* modell, QWidget* grid)
        : QItemSelectionModel(modell, grid), grid_(grid) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags wie) override {
        if (grid_->isEnabled())
            QItemSelectionModel::setCurrentIndex(index, wie);
    }
    void select(const QModelIndex& index, SelectionFlags wie) override {
        if (grid_->isEnabled())
            QItemSelectionModel::select(index, wie);
    }
    void select(const QItemSelection& auswahl, SelectionFlags wie) override {
        if (grid_->isEnabled())
            QItemSelectionModel::select(auswahl, wie);
    }
    void clearCurrentIndex() override {
        if (grid_->isEnabled())
            QItemSelectionModel::clearCurrentIndex();
    }

private:
    const QWidget* grid_;
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    setItemPrototype(new TZelle);
    QItemSelectionModel* qtsAuswahl = selectionModel();
    setSelectionModel(new TAuswahl(model(), this));
    delete qtsAuswahl;
    setHorizontalHeader(new TFesteZeile(this));
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new TZellenDelegat(this));
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    // A sunken border two pixels wide, the same in every style.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setToolTipDuration(HinweisDauer);
    SetColCount(1);
    SetRowCount(5);
    ZeilenmassAnwenden();
    OptionenAnwenden();
#ifndef Q_OS_WASM
    // Not in the page: there the focus also follows the page's own, and the
    // first key typed into a grid was lost on a slow machine (WebKit, two
    // cores) while its current cell was put aside.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* jetzt) { FokusGewechselt(jetzt); });
#endif
}

QModelIndex TStringGrid::AktuelleZelle() const {
    return currentIndex().isValid() ? currentIndex() : QModelIndex(beiseite_);
}

// The focus in the grid or its editor keeps the current cell, and so does a
// menu opened over it; anywhere else puts it aside.
void TStringGrid::FokusGewechselt(QWidget* jetzt) {
    if (jetzt && jetzt->window()->windowType() == Qt::Popup)
        return;
    if (jetzt && (jetzt == this || isAncestorOf(jetzt)))
        ZelleZurueck();
    else
        ZelleBeiseite();
}

// Both without the view hearing of it: nothing is drawn otherwise (the cell
// put aside is still drawn as the current one), no editor is closed, and a
// screen reader hears of the cell only as the grid tells it.
void TStringGrid::ZelleBeiseite() {
    if (!currentIndex().isValid())
        return;
    beiseite_ = currentIndex();
    const QSignalBlocker still(selectionModel());
    selectionModel()->QItemSelectionModel::setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

void TStringGrid::ZelleZurueck() {
    const QModelIndex zelle = std::exchange(beiseite_, {});
    if (!zelle.isValid() || currentIndex().isValid())
        return;
    const QSignalBlocker still(selectionModel());
    selectionModel()->QItemSelectionModel::setCurrentIndex(zelle, QItemSelectionModel::NoUpdate);
}

QTableWidgetItem* TStringGrid::Zelle(int spalte, int zeile) const {
    return zeile < fixedRows_ ? horizontalHeaderItem(spalte) : item(zeile - fixedRows_, spalte);
}

QString TStringGrid::Cells(int spalte, int zeile) const {
    const QTableWidgetItem* zelle = Zelle(spalte, zeile);
    return zelle ? zelle->text() : QString();
}

void TStringGrid::SetCells(int spalte, int zeile, const QString& text) {
    if (QTableWidgetItem* zelle = Zelle(spalte, zeile)) {
        zelle->setText(text);
        return;
    }
    auto* zelle = new TZelle(text);
    if (zeile < fixedRows_) {
        setHorizontalHeaderItem(spalte, zelle);
        return;
    }
    EditierbarSetzen(zelle);
    setItem(zeile - fixedRows_, spalte, zelle);
}

void TStringGrid::EditierbarSetzen(QTableWidgetItem* zelle) const {
    zelle->setFlags(options_ & goEditing ? zelle->flags() | Qt::ItemIsEditable
                                         : zelle->flags() & ~Qt::ItemIsEditable);
}

void TStringGrid::SetColCount(int anzahl) {
    setColumnCount(anzahl);
    // An empty header cell, not Qt's column number, also for screen readers.
    for (int s = 0; s < anzahl; ++s)
        if (!horizontalHeaderItem(s))
            setHorizontalHeaderItem(s, new QTableWidgetItem);
    ZeilenmassAnwenden();
}

void TStringGrid::SetRowCount(int anzahl) {
    setRowCount(anzahl - fixedRows_);
    ZeilenmassAnwenden();
    if (!currentIndex().isValid() && rowCount() > 0 && columnCount() > 0)
        setCurrentIndex(model()->index(0, 0));
}

void TStringGrid::SetFixedCols(int anzahl) {
    Q_ASSERT(anzahl == 0);
}

void TStringGrid::SetFixedRows(int anzahl) {
    Q_ASSERT(anzahl == 0 || anzahl == 1);
    if (anzahl == fixedRows_)
        return;
    const int zeilen = RowCount();
    fixedRows_ = anzahl;
    horizontalHeader()->setVisible(fixedRows_ == 1);
    SetRowCount(zeilen);
}

void TStringGrid::SetDefaultRowHeight(int hoehe) {
    zeilenHoehe_ = hoehe;
    ZeilenmassAnwenden();
}

void TStringGrid::SetDefaultColWidth(int breite) {
    spaltenBreite_ = breite;
    ZeilenmassAnwenden();
}

// Rows and columns are their height or width plus the line that follows them.
void TStringGrid::ZeilenmassAnwenden() {
    verticalHeader()->setDefaultSectionSize(zeilenHoehe_ + LinienBreite);
    horizontalHeader()->setDefaultSectionSize(spaltenBreite_ + LinienBreite);
    horizontalHeader()->setFixedHeight(zeilenHoehe_ + LinienBreite);
    for (int s = 0; s < columnCount(); ++s)
        setColumnWidth(s, spaltenBreite_ + LinienBreite);
}

void TStringGrid::SetOptions(TGridOptions options) {
    options_ = options;
    OptionenAnwenden();
}

void TStringGrid::OptionenAnwenden() {
    const bool editierbar = options_ & goEditing;
    setEditTriggers(editierbar
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    setSelectionMode(options_ & goRangeSelect ? QAbstractItemView::ContiguousSelection
                                              : QAbstractItemView::SingleSelection);
    setTabKeyNavigation(options_ & goTabs);
    // Where Tab stays among the cells, a screen reader tells the way out:
    // in a browser the one its keys leave to the page.
#ifdef Q_OS_WASM
    const QString ausweg = QStringLiteral("Esc und dann Tab verlässt die Tabelle");
#else
    const QString ausweg = QStringLiteral("Strg+Tab verlässt die Tabelle");
#endif
    setAccessibleDescription(options_ & goTabs ? ausweg : QString());
    ausweg_ = false;
    for (int z = 0; z < rowCount(); ++z)
        for (int s = 0; s < columnCount(); ++s)
            if (QTableWidgetItem* zelle = item(z, s))
                EditierbarSetzen(zelle);
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void TStringGrid::SetFixedColor(TColor farbe) {
    fixedColor_ = farbe;
    horizontalHeader()->viewport()->update();
}

void TStringGrid::SetColor(TColor farbe) {
    HintergrundSetzen(this, farbe, QPalette::Base);
}

void TStringGrid::SetHint(const QString& hint) {
    hint_ = hint;
}

void TStringGrid::SetShowHint(bool zeigen) {
    showHint_ = zeigen;
}

QColor TStringGrid::LinienFarbe() const {
    return palette().color(QPalette::Mid);
}

void TStringGrid::ZelleWeiter(bool vorwaerts) {
    const int zellen = rowCount() * columnCount();
    if (zellen == 0)
        return;
    const QModelIndex jetzt = currentIndex();
    const int nummer = jetzt.isValid() ? jetzt.row() * columnCount() + jetzt.column() : 0;
    const int neu = (nummer + (vorwaerts ? 1 : zellen - 1)) % zellen;
    setCurrentIndex(model()->index(neu / columnCount(), neu % columnCount()));
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableWidget::mouseReleaseEvent(e);
    // A finger has no double click to spare and no keys at hand: a tap on
    // an editable cell opens its editor, and with it the on-screen keyboard
    // where there is one. A click of the mouse selects, as before.
    if (e->source() == Qt::MouseEventNotSynthesized || e->button() != Qt::LeftButton ||
        !(options_ & goEditing) || EditorOffen())
        return;
    const QModelIndex zelle = indexAt(e->position().toPoint());
    if (zelle.isValid() && zelle == currentIndex() && (zelle.flags() & Qt::ItemIsEditable)) {
        edit(zelle);
        QGuiApplication::inputMethod()->show();
    }
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    const bool editierbar = options_ & goEditing;
    // The way out after Escape: taken by a Tab, closed by any other key but
    // a modifier.
    const bool ausweg = IstUmschalter(e) ? false : AuswegNehmen();
    if (IstEnter(e)) {
        // Enter belongs to the window unless this grid can be edited.
        if (!editierbar) {
            e->ignore();
            return;
        }
        if (!MitUmschaltung(e) && currentIndex().isValid())
            edit(currentIndex());
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && (options_ & goTabs) &&
        !(e->modifiers() & ~Qt::KeypadModifier)) {
        AuswegOeffnen();
        e->accept();
        return;
    }
    if (IstTab(e) && (options_ & goTabs)) {
        // Tab moves between the cells; Ctrl+Tab, or Tab after Escape, is the
        // way out of the grid, to the next or previous control of the
        // window. Alt+Tab does nothing.
        if ((e->modifiers() & Qt::ControlModifier || ausweg) && !(e->modifiers() & Qt::AltModifier))
            GitterVerlassen(Rueckwaerts(e));
        e->accept();
        return;
    }
    if (!editierbar && !e->text().isEmpty() && e->text().at(0).isPrint() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // No keyboard search: a typed character is the window's to handle.
        e->ignore();
        return;
    }
    const bool vorher = EditorOffen();
    QTableWidget::keyPressEvent(e);
    // A character that opened the editor has been typed into it; Qt marks it
    // ignored all the same, and the window must not take it for a mnemonic.
    if (!vorher && EditorOffen())
        e->accept();
}

void TStringGrid::GitterVerlassen(bool rueckwaerts) {
    // QWidget's own step along the tab order, not the view's step between cells.
    QWidget::focusNextPrevChild(!rueckwaerts);
}

bool TStringGrid::focusNextPrevChild(bool vorwaerts) {
    if (AuswegNehmen()) {
        GitterVerlassen(!vorwaerts);
        return true;
    }
    if (options_ & goTabs) {
        ZelleWeiter(vorwaerts);
        return true;
    }
    return QTableWidget::focusNextPrevChild(vorwaerts);
}

bool TStringGrid::HinweisZeigen(QEvent* ereignis) {
    if (showHint_ && !hint_.isEmpty()) {
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        QToolTip::showText(hilfe->globalPos(), hint_, this, {}, toolTipDuration());
    }
    return true;
}

// The hint belongs to the whole grid: its cells, its header and its frame.
bool TStringGrid::viewportEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip)
        return HinweisZeigen(ereignis);
    return QTableWidget::viewportEvent(ereignis);
}

bool TStringGrid::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip)
        return HinweisZeigen(ereignis);
    return QTableWidget::event(ereignis);
}

bool TStringGrid::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == horizontalHeader()->viewport() && ereignis->type() == QEvent::ToolTip)
        return HinweisZeigen(ereignis);
    return QTableWidget::eventFilter(objekt, ereignis);
}

void TStringGrid::focusInEvent(QFocusEvent* ereignis) {
    // Before Qt's handling, which makes the first cell current where none is.
    ZelleZurueck();
    QTableWidget::focusInEvent(ereignis);
    viewport()->update();
    // A screen reader hears of the grid taking the focus (its name, size
    // and how to leave it), and then of the cell in it that has the focus,
    // with its value: Qt tells of a cell only when the current one changes.
    // Told a moment later, so that a reader says the grid in full before
    // the cell, not the cell in place of the grid; a move to another cell
    // in that moment is told by Qt, and this news is dropped.
    if (QAccessible::isActive()) {
        // ms: Orca takes about 120 to put the grid into words, and over 400
        // on a slow or busy machine. It skips news of a focus when news of
        // another focus has come in behind it, so the cell's must wait.
        constexpr int NachDemGitter = 800;
        QTimer::singleShot(NachDemGitter, this,
                           [this, zelle = QPersistentModelIndex(currentIndex())] {
                               if (zelle != currentIndex() || !ZelleHatDenFokus())
                                   return;
#ifdef Q_OS_LINUX
                               // Orca ignores a focus it hears of before it
                               // sees the window active: on a busy machine
                               // the activation reaches it late, and it said
                               // the cell without the grid. So the grid's
                               // news comes once more, first; a reader that
                               // took it sees no change of focus in it.
                               FokusMelden(nullptr);
                               constexpr int NachDerWiederholung = 400;
                               QTimer::singleShot(NachDerWiederholung, this, [this, zelle] {
                                   if (zelle == currentIndex())
                                       ZelleAnsagen();
                               });
#else
                               ZelleAnsagen();
#endif
                           });
    }
}

bool TStringGrid::ZelleHatDenFokus() const {
    return hasFocus() && !EditorOffen() && currentIndex().isValid();
}

void TStringGrid::FokusMelden(QAccessibleInterface* zelle) {
    QAccessibleEvent fokus(this, QAccessible::Focus);
    if (zelle)
        fokus.setChild(QAccessible::queryAccessibleInterface(this)->indexOfChild(zelle));
    QAccessible::updateAccessibility(&fokus);
}

void TStringGrid::ZelleAnsagen() {
    QAccessibleInterface* gitter = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* tabelle = gitter ? gitter->tableInterface() : nullptr;
    if (QAccessibleInterface* zelle = tabelle && ZelleHatDenFokus()
                                          ? tabelle->cellAt(currentRow(), currentColumn())
                                          : nullptr)
        FokusMelden(zelle);
}

void TStringGrid::focusOutEvent(QFocusEvent* ereignis) {
    QTableWidget::focusOutEvent(ereignis);
    viewport()->update();
}
