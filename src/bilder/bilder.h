// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures, drawn in code: this file pair is their source.
#pragma once

#include <QIcon>
#include <QPixmap>

// The diagram of the quantities: 546 x 200, black lines on white with
// grey-smoothed lettering, as drawn by DiagrammZeichnen when the program
// was built.
// At a device pixel ratio other than 1 it is drawn for that ratio instead.
QPixmap Diagramm(qreal dpr = 1);
// Draws the diagram for that device pixel ratio; the build runs it at 1 and
// stores the pixels in the program.
QImage DiagrammZeichnen(qreal dpr = 1);

// The button glyphs, 18 x 18 on a transparent ground: a green tick, and an
// open door under an exit sign.
// At a device pixel ratio above 1 they are drawn for it, 18 x 18 still in
// the window's pixels.
QPixmap GlyphOK(qreal dpr = 1);
QPixmap GlyphSchliessen(qreal dpr = 1);
// The grey image of a glyph for the disabled state.
QPixmap GlyphGrau(const QPixmap& glyph);

// The program's icon, 32 x 32 in the 16 standard colours: a grey torch with
// a red and yellow flame in front of a blue disc.
QPixmap Programmsymbol();
// The icon for the window at that device pixel ratio: the 32 x 32 one, and
// above ratio 1 also one drawn at that many device pixels.
QIcon Fenstersymbol(qreal dpr);
// Draws the icon at any size; at 32 it is the window's icon above.
QImage ProgrammsymbolZeichnen(int seite);
