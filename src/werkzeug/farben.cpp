// SPDX-License-Identifier: GPL-3.0-or-later
#include "farben.h"

#include <QApplication>
#include <QWidget>

QColor Farbe(TColor farbe, const QPalette& palette) {
    switch (farbe) {
    case clWhite:
        return QColor(255, 255, 255);
    case clSilver:
        return QColor(192, 192, 192);
    case clBtnFace:
        return palette.color(QPalette::Button);
    case cl3DLight:
        return palette.color(QPalette::Midlight);
    case clWindow:
        return palette.color(QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::WindowText);
    case clInfoBk:
        return palette.color(QPalette::ToolTipBase);
    }
    return {};
}

QColor Farbe(TColor farbe) {
    return Farbe(farbe, QApplication::palette());
}

namespace {

// The colour of text on a ground of that role.
QPalette::ColorRole TextRolle(QPalette::ColorRole grund) {
    switch (grund) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    case QPalette::ToolTipBase:
        return QPalette::ToolTipText;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

void HintergrundSetzen(QWidget* widget, TColor farbe, QPalette::ColorRole rolle) {
    QPalette palette = widget->palette();
    palette.setColor(rolle, Farbe(farbe, palette));
    // A fixed ground keeps its colour in every colour scheme, so the text on
    // it must too: white text of a dark scheme on a fixed white would vanish.
    // On a ground from the scheme the text keeps the scheme's colour.
    // (Set either way, since a child would otherwise inherit its parent's.)
    const bool fest = farbe == clWhite || farbe == clSilver;
    palette.setColor(TextRolle(rolle),
                     fest ? QColor(0, 0, 0) : QApplication::palette().color(TextRolle(rolle)));
    widget->setPalette(palette);
    if (rolle == QPalette::Window)
        widget->setAutoFillBackground(true);
}
