// The errors of the calculation. Every one carries its fixed German message
// (UTF-8), which the application's error reporting shows as it is.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Base of all errors the calculation raises on its own.
class TFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    explicit TUngueltigeZahl(std::string_view text)
        : TFehler("'" + std::string(text) + "' ist kein gültiger Fließkommawert"), text_(text) {}

    const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};
