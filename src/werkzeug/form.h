// SPDX-License-Identifier: GPL-3.0-or-later
// A window whose client area has a fixed size and scrolls when the window is
// smaller; its controls are placed in design pixels and scaled on screens
// whose text is not the design height. It also gives Enter and letters the
// meaning they have in a form: Enter clicks the focused button, or else the
// default button, and a letter pressed where no text is typed clicks the
// button with that mnemonic.
#pragma once

#include "farben.h"

#include <QFont>
#include <QWidget>

class QScrollArea;
class TBitBtn;

class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);

    // The client area, where the controls live, and its size in design
    // pixels; the window takes that size unscaled, the content scaled.
    QWidget* Client() const { return client_; }
    void SetClientSize(int breite, int hoehe);
    // Places the window there if it fits the screen's available area there;
    // otherwise moves it just enough to fit, its top-left corner first.
    void PositionSetzen(int links, int oben);
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetColor(TColor farbe);

    // The window's font, with a negative height in pixels at the design
    // density of 96 pixels per inch; it decides the scale of the controls.
    void SetFont(const QString& name, int hoehe, bool fett);
    // The height of the text "0" in the window's font; 13 at design time.
    int TextHoehe() const { return textHoehe_; }

    // A design value (position, size, font height) on this screen.
    int Skaliert(int wert) const;
    // Places a control at design coordinates within its parent.
    void Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const;
    // The decimal separator of every number this window writes or reads: one
    // character, "." until the application hands it the user's own; an
    // empty one is taken as ".".
    const QString& Dezimaltrenner() const { return dezimaltrenner_; }
    void DezimaltrennerSetzen(const QString& trenner);

    // A font that a control sets for itself.
    QFont Schrift(const QString& name, int hoehe, bool fett) const;

    // The installed family that stands in for a font name the system lacks.
    static QString Schriftfamilie(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    TBitBtn* StandardKnopf() const;

    QScrollArea* rollbereich_;
    QWidget* client_;
    int textHoehe_ = DesignTextHoehe;
    QString dezimaltrenner_ = QStringLiteral(".");

    static constexpr int DesignDpi = 96;
    static constexpr int DesignTextHoehe = 13;
};

// round(wert * zaehler / nenner), halves away from zero.
int MulDiv(int wert, int zaehler, int nenner);
