// SPDX-License-Identifier: GPL-3.0-or-later
// A panel: a coloured rectangle with up to two bevels and a caption
// centred in it. It never takes the focus.
#pragma once

#include "farben.h"

#include <QFrame>
#include <QString>

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);

    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetBevelInner(TBevelCut bevel);
    void SetBevelOuter(TBevelCut bevel);
    void SetColor(TColor farbe);

    TBevelCut BevelInner() const { return inner_; }
    TBevelCut BevelOuter() const { return outer_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString caption_;
    TBevelCut inner_ = bvNone;
    TBevelCut outer_ = bvRaised;
};

// Draws a bevel of the given width just inside `rechteck` and returns the
// rectangle that remains inside it.
QRect Schraege(QPainter& maler, QRect rechteck, TBevelCut art, int breite, const QPalette& palette);
