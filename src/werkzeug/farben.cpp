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

void HintergrundSetzen(QWidget* widget, TColor farbe, QPalette::ColorRole rolle) {
    QPalette palette = widget->palette();
    palette.setColor(rolle, Farbe(farbe, palette));
    widget->setPalette(palette);
    if (rolle == QPalette::Window)
        widget->setAutoFillBackground(true);
}
