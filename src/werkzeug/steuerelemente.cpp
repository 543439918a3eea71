// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerelemente.h"

#include <QFontMetrics>

#include <limits>

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // A pasted text is kept whole, never cut at Qt's default of 32,767.
    setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

int TEdit::HoeheFuer(const QFont& schrift) {
    // The text's height plus room for the border and the margins around it:
    // 28 pixels for a bold 16-pixel font.
    constexpr int Rand = 9;
    return QFontMetrics(schrift).height() + Rand;
}

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}
