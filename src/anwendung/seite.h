// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the window where the program runs in a browser tab. On
// the desktop the window is a window of the desktop's, and these do nothing.
#pragma once

class QWidget;

// Before the window is shown: in the page it has no frame of its own (the
// tab has the title), it lies at the page's origin, and the page learns its
// size once it is shown. When it has been closed ("Schließen", Alt+S), the
// page says that the program has ended: a browser tab cannot close itself.
void SeiteEinrichten(QWidget& fenster);
