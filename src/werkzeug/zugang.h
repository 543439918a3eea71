// SPDX-License-Identifier: GPL-3.0-or-later
// What an accessibility client (a screen reader, a test driver) may do to
// the window's controls. Qt's own interface for a single-line edit writes a
// client's text into the edit even where a user could not type it: into a
// read-only edit, and into an edit of a window that a modal box has disabled.
#pragma once

#include <QAccessible>

#include <initializer_list>

class QWidget;

// Installs what an accessibility client sees of the application's controls,
// every interface in this one place: for every single-line edit one that
// reads as Qt's own (role, name, text, caret, selection), but of which a
// disabled edit refuses every change (text, caret, selection) and a
// read-only one every change of its text; for a panel a label with its
// caption; for a window of its own a frame; and the program's own `weitere`, asked before these.
// Call once, after the application object exists and before the first control is announced.
void ZugangEinrichten(std::initializer_list<QAccessible::InterfaceFactory> weitere = {});

// Tells a screen reader `text` without moving the focus, as a desktop's
// notifications are told (Orca: "Benachrichtigung" and the text). Nothing
// is drawn. Where no screen reader listens, or Qt's bridge to it knows no
// such news (Windows, the page, which has a live region of its own), it
// does nothing.
void Ansagen(QWidget* fenster, const QString& text);
