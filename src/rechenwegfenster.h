// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Rechenweg" beside the main window: the worked solution of the
// last calculation, section by section, each line a text a screen reader
// reads as it is spoken. Not modal; it follows every calculation while it
// is open, and closes with Escape.
#pragma once

#include "term.h"

#include <QWidget>

class QLabel;
class QScrollArea;

class TRechenwegFenster : public QWidget {
    Q_OBJECT

public:
    explicit TRechenwegFenster(QWidget* parent);

    // Shows `weg` with the decimal separator `trenner`, scrolled to the
    // section of `ziel` (or the first one) and with the focus on its first
    // line; brings the window to the front.
    void Zeigen(const TRechenweg& weg, const QString& trenner, TGroesse ziel);
    // Shows `weg` anew where the window is open, keeping its place.
    void Aktualisieren(const TRechenweg& weg, const QString& trenner);

    // The worked solution as the clipboard receives it.
    QString AlsText() const;
    QString AlsLatex() const;

    // The line labels of a section, for tests and for the focus.
    QList<QLabel*> Zeilen(TGroesse g) const;

private:
    void Aufbauen();
    void Platzieren();

    TRechenweg weg_;
    QString trenner_;
    QScrollArea* rollen_;
    QWidget* inhalt_ = nullptr;
    bool platziert_ = false;
    QList<QPair<TGroesse, QLabel*>> titel_;
    QList<QPair<TGroesse, QLabel*>> zeilen_;
};
