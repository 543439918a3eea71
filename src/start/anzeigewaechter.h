// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the application object, where the program can fail before it
// has a window: no display answers, or one answers but Qt lacks the module
// (the platform plugin) that speaks to it.
#pragma once

#include <string>
#include <string_view>

// Watches the start of the application object. When Qt cannot open any
// display it ends with a fatal message and an abort; instead, the program
// then prints one German line that says what is missing to stderr and exits
// with status 1 (FehlendeAnzeigeMeldung). Qt's other messages from that time
// are held back and passed on by Freigeben(), once the application object
// stands.
class TAnzeigeWaechter {
public:
    TAnzeigeWaechter();
    ~TAnzeigeWaechter();
    TAnzeigeWaechter(const TAnzeigeWaechter&) = delete;
    TAnzeigeWaechter& operator=(const TAnzeigeWaechter&) = delete;

    void Freigeben();
};

// The line printed when Qt could not open a display. Where a display named by
// the environment answers but Qt has no plugin for it, or its plugin cannot
// be loaded, the line names the missing part and the Debian package that
// brings it; otherwise it is KeineAnzeigeMeldung. `qtMeldung` is Qt's fatal
// message, which lists the platform plugins it found.
std::string FehlendeAnzeigeMeldung(std::string_view qtMeldung);

// The line printed when no display can be opened, for these values of
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (null: not set).
std::string KeineAnzeigeMeldung(const char* display, const char* wayland, const char* plattform);

// The Debian package that, by Debian's naming rule, holds the shared library
// with this name: libfoo.so.N is in libfooN, libfoo2.so.N in libfoo2-N
// (lower case).
std::string PaketDerBibliothek(std::string_view bibliothek);
