// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where errors reach the user: the message rule, the message
// box, and the guard that keeps every error of an event handler out of Qt.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QWidget;

// The text shown for an error message: "." is appended unless the message is
// empty or its last character's code is at most that of "." (so ".", "!",
// ")", "-" and a blank get nothing added).
QString Meldungstext(const QString& meldung);

// Shows the error that is being handled (call it inside a catch block) with
// the current reporter; the default one opens a modal message box with the
// title as caption, the stop icon, the message as plain text and an OK button
// (TMeldungsfenster), with the main window disabled while it is open and
// active again, its focus where it was, afterwards. It returns while the box
// is open: the application's event loop serves it, no loop of its own.
void FehlerMelden(std::exception_ptr fehler);

// The reporter receives the caption and the complete text of the message.
// Tests set their own so that none of them blocks on a modal box; an empty
// function restores the message box.
using TFehlerMelder = std::function<void(const QString& titel, const QString& text)>;
void FehlerMelderSetzen(TFehlerMelder melder);

// Whether a message box is open now; no handler runs while one is.
bool MeldungOffen();

// The window that owns the message boxes; the main window sets itself.
void HauptfensterSetzen(QWidget* fenster);

// Wraps an event handler so that no error ever unwinds into Qt, whose
// libraries are built without exception support: an error ends the handler
// where it arose, is reported, and the event loop goes on.
template <class F> auto Geschuetzt(F handler) {
    return [handler = std::move(handler)]() {
        // A box's own event loop may still deliver what a modal box cannot
        // hold back (an accessibility client's "press"): one box at a time.
        if (MeldungOffen())
            return;
        try {
            handler();
        } catch (...) {
            FehlerMelden(std::current_exception());
        }
    };
}
