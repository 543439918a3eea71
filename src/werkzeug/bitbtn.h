// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a glyph left of its caption. The kind gives the caption
// and what a click does besides its own handler: bkOK is the window's
// default button, bkClose closes the window. The glyph is the window's to
// hand in, drawn for the button's pixel ratio. Enter is left to the window,
// which decides which button it clicks.
#pragma once

#include <QPushButton>

enum TBitBtnKind { bkCustom, bkOK, bkClose };

class TBitBtn : public QPushButton {
    Q_OBJECT

public:
    explicit TBitBtn(QWidget* parent);

    void SetKind(TBitBtnKind art);
    TBitBtnKind Kind() const { return kind_; }
    void SetCaption(const QString& caption) { setText(caption); }
    // The glyph and its grey image for the disabled state.
    void SetGlyph(const QPixmap& glyph, const QPixmap& grau);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    TBitBtnKind kind_ = bkCustom;
    QMetaObject::Connection schliessen_;
};
