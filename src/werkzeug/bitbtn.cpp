// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitbtn.h"

#include <QIcon>
#include <QKeyEvent>

namespace {
constexpr int GlyphGroesse = 18;
}

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setIconSize(QSize(GlyphGroesse, GlyphGroesse));
}

void TBitBtn::SetGlyph(const QPixmap& glyph, const QPixmap& grau) {
    QIcon symbol;
    symbol.addPixmap(glyph, QIcon::Normal);
    // Without an image of its own for this state, Qt would derive one from the normal glyph.
    symbol.addPixmap(grau, QIcon::Disabled);
    setIcon(symbol);
}

void TBitBtn::SetKind(TBitBtnKind art) {
    kind_ = art;
    // Drops the connection of an earlier bkClose, so a button given another kind no longer closes
    // the window. On the first call there is none yet, which disconnect tolerates.
    disconnect(schliessen_);
    switch (art) {
    case bkOK:
        setText(QStringLiteral("OK"));
        // Drawn as the window's default button; Enter reaches it through the window.
        setDefault(true);
        break;
    case bkClose:
        setText(QStringLiteral("&Schließen"));
        schliessen_ = connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
        break;
    case bkCustom:
        break;
    }
}

void TBitBtn::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        // An ignored key event goes on to the parent and so reaches TForm::keyPressEvent.
        // QPushButton's own handling could click a default button here.
        ereignis->ignore();
        return;
    }
    QPushButton::keyPressEvent(ereignis);
}
