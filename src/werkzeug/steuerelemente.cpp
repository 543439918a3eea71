// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerelemente.h"

#include <QFocusEvent>
#include <QFontMetrics>

#include <limits>
#include <utility>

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

void TEdit::focusInEvent(QFocusEvent* ereignis) {
    // Entered with the keyboard, the edit selects its whole text; Qt would
    // select it inside the focus change, before a screen reader hears of the
    // focus, and the reader then said the text twice: as a selection
    // somewhere, and with the edit's name. Selected right after the focus
    // change, it is said once, with the edit. A key or a click that comes
    // first finds the selection made, or given up, as it would in Qt's order.
    // (In the browser the page hands the focus and the selection on to
    // the browser's edit itself, the selection first.)
#ifndef Q_OS_WASM
    const Qt::FocusReason grund = ereignis->reason();
    if ((grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
         grund == Qt::ShortcutFocusReason) &&
        !hasSelectedText() && inputMask().isEmpty()) {
        QFocusEvent ohneAuswahl(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&ohneAuswahl);
        allesWaehlen_ = true;
        QMetaObject::invokeMethod(this, &TEdit::AllesWaehlen, Qt::QueuedConnection);
        return;
    }
#endif
    QLineEdit::focusInEvent(ereignis);
}

void TEdit::focusOutEvent(QFocusEvent* ereignis) {
    allesWaehlen_ = false;
    QLineEdit::focusOutEvent(ereignis);
}

void TEdit::keyPressEvent(QKeyEvent* ereignis) {
    AllesWaehlen();
    QLineEdit::keyPressEvent(ereignis);
}

void TEdit::inputMethodEvent(QInputMethodEvent* ereignis) {
    AllesWaehlen();
    QLineEdit::inputMethodEvent(ereignis);
}

void TEdit::mousePressEvent(QMouseEvent* ereignis) {
    allesWaehlen_ = false;
    QLineEdit::mousePressEvent(ereignis);
}

void TEdit::AllesWaehlen() {
    if (std::exchange(allesWaehlen_, false) && hasFocus())
        selectAll();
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
