// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include <QPainter>

// Paints a caption inside two nested bevels. The caption and bevel setters store their value and
// request a repaint; paintEvent then works from the outside in. Schraege draws the outer bevel and
// returns the rectangle left, which bounds the inner bevel, and the caption is centred in what
// remains.
TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFocusPolicy(Qt::NoFocus);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    // The caption is painted, not held by a child label, so accessibility clients get it here.
    setAccessibleName(caption);
    update();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    inner_ = bevel;
    update();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    outer_ = bevel;
    update();
}

void TPanel::SetColor(TColor farbe) {
    HintergrundSetzen(this, farbe, QPalette::Window);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // Every bevel of the window is one pixel wide.
    QRect innen = Schraege(maler, rect(), outer_, 1, palette());
    innen = Schraege(maler, innen, inner_, 1, palette());
    if (!caption_.isEmpty()) {
        maler.setPen(palette().color(QPalette::WindowText));
        maler.drawText(innen, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

QRect Schraege(QPainter& maler, QRect rechteck, TBevelCut art, int breite,
               const QPalette& palette) {
    if (art == bvNone)
        return rechteck;
    const QColor hell = palette.color(QPalette::Light);
    const QColor dunkel = palette.color(QPalette::Dark);
    const QColor& obenLinks = art == bvRaised ? hell : dunkel;
    const QColor& untenRechts = art == bvRaised ? dunkel : hell;
    // Each pass takes two pixels off both dimensions: 100 by 40 becomes 98 by 38. A width or
    // height of one or less ends the loop early.
    for (int i = 0; i < breite && rechteck.width() > 1 && rechteck.height() > 1; ++i) {
        maler.setPen(obenLinks);
        maler.drawLine(rechteck.topLeft(), rechteck.topRight());
        maler.drawLine(rechteck.topLeft(), rechteck.bottomLeft());
        // Drawn second, this pair also colours the shared bottom-left and top-right corners.
        maler.setPen(untenRechts);
        maler.drawLine(rechteck.bottomLeft(), rechteck.bottomRight());
        maler.drawLine(rechteck.topRight(), rechteck.bottomRight());
        rechteck.adjust(1, 1, -1, -1);
    }
    return rechteck;
}
