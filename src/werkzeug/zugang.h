// SPDX-License-Identifier: GPL-3.0-or-later
// What an accessibility client (a screen reader, a test driver) may do to
// the window's controls. Qt's own interface for a single-line edit writes a
// client's text into the edit even where a user could not type it: into a
// read-only edit, and into an edit of a window that a modal box has disabled.
#pragma once

// Installs the interface for every single-line edit of the application: it
// reads as Qt's own (role, name, text, caret, selection), but a disabled
// edit refuses every change (text, caret, selection) and a read-only one
// refuses every change of its text. Call once, after the application object
// exists and before the first control is announced.
void ZugangEinrichten();
