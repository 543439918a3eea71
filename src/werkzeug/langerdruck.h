// SPDX-License-Identifier: GPL-3.0-or-later
// A long press of a finger: on a touch screen it opens a control's context
// menu, as a right click and the menu key do. (Qt's widgets open theirs
// only from a mouse's right button or the keyboard.)
#pragma once

class QWidget;

// From now on, a finger held on `control` (on its viewport, where it has
// one) for the platform's press-and-hold time, without moving farther than
// a drag begins, opens the control's context menu at the finger. A mouse
// held down does not: its right button opens the menu.
void LangerDruckOeffnetMenue(QWidget* control);
