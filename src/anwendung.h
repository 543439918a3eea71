// SPDX-License-Identifier: GPL-3.0-or-later
// What the window relies on from the application: its title, the user's
// decimal separator, and the one place where errors reach the user.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <utility>

class QApplication;
class QWidget;

// The title taken from the executable's file name: without its directory,
// cut at its first ".", every character after the first in lower case.
QString Anwendungstitel(const QString& programmdatei);

// The title of the running program, as set by AnwendungEinrichten.
const QString& Titel();

// The text shown for an error message: "." is appended unless the message is
// empty or its last character's code is at most that of "." (so ".", "!",
// ")", "-" and a blank get nothing added).
QString Meldungstext(const QString& meldung);

// The first character of the user's locale setting for the decimal point,
// or "." when there is none.
QString DezimaltrennerDesSystems();

// Watches the start of the application object. When Qt cannot open any
// display it ends with a fatal message and an abort; instead, the program
// then prints one German line naming DISPLAY and WAYLAND_DISPLAY to stderr
// and exits with status 1. Qt's other messages from that time are held back
// and passed on by Freigeben(), once the application object stands.
class TAnzeigeWaechter {
public:
    TAnzeigeWaechter();
    ~TAnzeigeWaechter();
    TAnzeigeWaechter(const TAnzeigeWaechter&) = delete;
    TAnzeigeWaechter& operator=(const TAnzeigeWaechter&) = delete;

    void Freigeben();
};

// The line printed when no display can be opened, for these values of
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (null: not set).
std::string KeineAnzeigeMeldung(const char* display, const char* wayland, const char* plattform);

// Sets up the application object once it exists: the title, the style and
// the decimal separator, which is read again whenever the system announces
// a change of its settings.
void AnwendungEinrichten(QApplication& app);

// Shows the error that is being handled (call it inside a catch block) with
// the current reporter; the default one opens a modal message box with the
// title as caption, the stop icon, the message as plain text and an OK button
// (TMeldungsfenster), with the main window disabled while it is open and
// active again, its focus where it was, afterwards.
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
