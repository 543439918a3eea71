// SPDX-License-Identifier: GPL-3.0-or-later
// A string grid: cells of text in rows and columns, with one optional fixed
// row at the top (the header) and the options that decide its lines, its
// selection and whether its cells can be edited.
//
// Rows are counted with the fixed row, as the window describes them: with
// one fixed row, cell (0, 0) is the header and (0, 1) the first row below it.
#pragma once

#include "farben.h"

#include <QFlags>
#include <QTableWidget>

#include <utility>

class QAccessibleInterface;

enum TGridOption {
    goFixedVertLine = 0x01, // lines between the fixed cells, vertical
    goFixedHorzLine = 0x02, // and horizontal
    goVertLine = 0x04,      // lines between the other cells, vertical
    goHorzLine = 0x08,      // and horizontal
    goRangeSelect = 0x10,   // a range of cells can be selected
    goEditing = 0x20,       // cells can be edited
    goTabs = 0x40,          // Tab and Shift+Tab move between cells
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* parent);

    QString Cells(int spalte, int zeile) const;
    void SetCells(int spalte, int zeile, const QString& text);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount() + fixedRows_; }
    int FixedCols() const { return 0; }
    int FixedRows() const { return fixedRows_; }
    int DefaultRowHeight() const { return zeilenHoehe_; }
    int DefaultColWidth() const { return spaltenBreite_; }
    TGridOptions Options() const { return options_; }
    TColor FixedColor() const { return fixedColor_; }
    const QString& Hint() const { return hint_; }
    bool ShowHint() const { return showHint_; }

    void SetColCount(int anzahl);
    void SetRowCount(int anzahl);
    // Only grids without fixed columns are used here.
    void SetFixedCols(int anzahl);
    // At most one fixed row: the header.
    void SetFixedRows(int anzahl);
    void SetDefaultRowHeight(int hoehe);
    void SetDefaultColWidth(int breite);
    void SetOptions(TGridOptions options);
    void SetFixedColor(TColor farbe);
    void SetColor(TColor farbe);
    void SetHint(const QString& hint);
    void SetShowHint(bool zeigen);
    void SetWidth(int breite) { resize(breite, height()); }
    void SetHeight(int hoehe) { resize(width(), hoehe); }

    // Moves the current cell one step in reading order, wrapping at the ends.
    void ZelleWeiter(bool vorwaerts);
    // Moves the focus out of the grid to the next (or previous) control of
    // the window's tab order.
    void GitterVerlassen(bool rueckwaerts);
    // The second way out where Ctrl+Tab is taken (a browser keeps it for
    // its tabs): Escape, then Tab or Shift+Tab. Escape opens the way, any
    // other key but a modifier closes it again; Tab takes it if open.
    void AuswegOeffnen() { ausweg_ = options_ & goTabs; }
    bool AuswegNehmen() { return std::exchange(ausweg_, false); }
    // Whether the current cell's editor is open.
    bool EditorOffen() const { return state() == QAbstractItemView::EditingState; }
    // The current cell, also while the focus is elsewhere: Qt's current
    // index is then put aside (a screen reader takes the current cell of
    // every grid for one with the focus), and it is back with the focus.
    QModelIndex AktuelleZelle() const;

    QColor LinienFarbe() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    bool focusNextPrevChild(bool vorwaerts) override;
    bool viewportEvent(QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    // Tells an accessibility client which cell has the focus.
    void ZelleAnsagen();
    bool ZelleHatDenFokus() const;
    // Tells an accessibility client that the grid has the focus, or `zelle` in it.
    void FokusMelden(QAccessibleInterface* zelle);
    bool HinweisZeigen(QEvent* ereignis);
    QTableWidgetItem* Zelle(int spalte, int zeile) const;
    void EditierbarSetzen(QTableWidgetItem* zelle) const;
    void ZeilenmassAnwenden();
    void FokusGewechselt(QWidget* jetzt);
    void ZelleBeiseite();
    void ZelleZurueck();
    void OptionenAnwenden();

    bool ausweg_ = false;
    QPersistentModelIndex beiseite_;
    int fixedRows_ = 1;
    int zeilenHoehe_ = 24;
    int spaltenBreite_ = 64;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    TColor fixedColor_ = clBtnFace;
    QString hint_;
    bool showHint_ = false;
};
