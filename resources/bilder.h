// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures, drawn in code: this file pair is their source.
#pragma once

#include <QPixmap>

// The diagram of the quantities: 546 x 200, black lines on white with
// grey-smoothed lettering, as drawn by DiagrammZeichnen when the program
// was built.
QPixmap Diagramm();
// Draws the diagram; the build runs it and stores the pixels in the program.
QImage DiagrammZeichnen();

// The button glyphs, 18 x 18 on a transparent ground: a green tick, and an
// open door under an exit sign.
QPixmap GlyphOK();
QPixmap GlyphSchliessen();
// The grey image of a glyph for the disabled state.
QPixmap GlyphGrau(const QPixmap& glyph);

// The program's icon, 32 x 32 in the 16 standard colours: a grey torch with
// a red and yellow flame in front of a blue disc.
QPixmap Programmsymbol();
// Draws the icon at any size; at 32 it is the window's icon above.
QImage ProgrammsymbolZeichnen(int seite);
