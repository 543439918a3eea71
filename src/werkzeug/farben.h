// SPDX-License-Identifier: GPL-3.0-or-later
// Colours by the names the window is described with. clWhite and clSilver
// are fixed; the others come from the user's colour scheme (the palette).
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

enum TColor {
    clWhite,      // (255, 255, 255)
    clSilver,     // (192, 192, 192)
    clBtnFace,    // the face of buttons
    cl3DLight,    // the light edge of 3-D elements
    clWindow,     // the background of windows and edit fields
    clWindowText, // the text in windows
    clInfoBk,     // the background of tooltips
};

QColor Farbe(TColor farbe, const QPalette& palette);
QColor Farbe(TColor farbe);

// Gives the widget that colour in the palette role it paints its background with.
void HintergrundSetzen(QWidget* widget, TColor farbe, QPalette::ColorRole rolle);
