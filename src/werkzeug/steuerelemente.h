// SPDX-License-Identifier: GPL-3.0-or-later
// The simple controls of the window: group box, edit and image.
#pragma once

#include "farben.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// A frame with a caption around a group of controls, filled with its colour.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent);
    void SetCaption(const QString& caption) { setTitle(caption); }
    void SetColor(TColor farbe) { HintergrundSetzen(this, farbe, QPalette::Window); }
};

// A single-line edit with a single border. Entered with the keyboard, it
// selects its whole text.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);
    QString Text() const { return text(); }
    // Shows a new text from its beginning, as a long result is read.
    void SetText(const QString& text);

    // The height an edit takes with that font.
    static int HoeheFuer(const QFont& schrift);

protected:
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    // Selects the whole text if entering with the keyboard asked for it and
    // it has not happened yet.
    void AllesWaehlen();
    bool allesWaehlen_ = false;
};

// Shows a picture unscaled at its top-left corner; the rest stays transparent.
class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);
    void SetPicture(const QPixmap& bild) { setPixmap(bild); }
};
