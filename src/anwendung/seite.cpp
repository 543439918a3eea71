// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop: the window is the desktop's own, there is no page.
#include "seite.h"

void SeiteEinrichten(QWidget& /*fenster*/) {}
