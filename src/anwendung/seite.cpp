// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop: the window is the desktop's own, there is no page.
#include "seite.h"

void SeiteEinrichten(QWidget& /*fenster*/) {}

bool SeiteZeigtRechenweg() {
    return false;
}

bool SeiteRechenwegOffen() {
    return false;
}

void SeiteRechenweg(const std::string& /*html*/, const std::string& /*text*/,
                    const std::string& /*latex*/, int /*ziel*/, bool /*oeffnen*/) {}
