// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the window where the program runs in a browser tab. On
// the desktop the window is a window of the desktop's, and these do nothing.
#pragma once

#include <string>

class QWidget;

// Before the window is shown: in the page it has no frame of its own (the
// tab has the title), it lies at the page's origin, and the page learns its
// size once it is shown. When it has been closed ("Schließen", Alt+S), the
// page says that the program has ended: a browser tab cannot close itself.
void SeiteEinrichten(QWidget& fenster);

// Whether the page shows the worked solution as content of its own (HTML
// with MathML beside or below the window) instead of a window of the
// program's, which the browser's build then does not have.
#ifdef VEKTOR_IN_DER_SEITE
inline constexpr bool SeiteZeigtRechenweg = true;
#else
inline constexpr bool SeiteZeigtRechenweg = false;
#endif
// In the page only: whether its worked solution is open.
bool SeiteRechenwegOffen();
// Puts the worked solution into the page: `html` its sections (from its
// printer, every text in it escaped), `text` and `latex` what the page's
// two buttons copy. With `oeffnen` the page opens it, scrolled to the
// section of `ziel` with the focus on its heading; without, an open one is
// shown anew where it is.
void SeiteRechenweg(const std::string& html, const std::string& text, const std::string& latex,
                    int ziel, bool oeffnen);
