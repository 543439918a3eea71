// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the window is drawn with, where the system has none of them.
#pragma once

// Before the first window: on Windows and in a browser, registers the
// DejaVu fonts the program carries and makes DejaVu Sans the application's
// font, as on a Linux desktop; elsewhere it does nothing, the system's
// fonts are used.
void SchriftenLaden();
