// SPDX-License-Identifier: GPL-3.0-or-later
// The errors of the calculation. Every one carries its fixed German message
// (UTF-8), which the application's error reporting shows as it is.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Base of all errors the calculation raises on its own.
class TFehler : public std::runtime_error {
public:
    explicit TFehler(std::string meldung)
        : std::runtime_error(meldung), meldung_(std::move(meldung)) {}

    // The whole message. what() gives the same as a C string, which ends at
    // the first NUL a quoted text may hold; the reporting uses this one.
    const std::string& Meldung() const noexcept { return meldung_; }

private:
    std::string meldung_;
};

// An invalid operation: zero divided by zero, the square root of a negative number.
class TUngueltigeOperation : public TFehler {
public:
    TUngueltigeOperation() : TFehler("Fehler bei Fließkommaoperation") {}
};

// A non-zero number divided by zero.
class TDivisionDurchNull : public TFehler {
public:
    TDivisionDurchNull() : TFehler("Fließkommadivision durch Null") {}
};

// A value beyond the range of the format it is rounded to.
class TUeberlauf : public TFehler {
public:
    TUeberlauf() : TFehler("Überlauf bei Fließkommaoperation") {}
};

// A text that is no number; the message quotes the text exactly as given.
class TUngueltigeZahl : public TFehler {
public:
    explicit TUngueltigeZahl(std::string_view text) : TFehler(Zitat(text)), text_(text) {}

    // The message is Davor, the text, then Danach.
    static constexpr std::string_view Davor = "'";
    static constexpr std::string_view Danach = "' ist kein gültiger Fließkommawert";

    const std::string& text() const noexcept { return text_; }

private:
    static std::string Zitat(std::string_view text) {
        std::string meldung;
        meldung.reserve(Davor.size() + text.size() + Danach.size());
        meldung += Davor;
        meldung += text;
        meldung += Danach;
        return meldung;
    }

    std::string text_;
};
