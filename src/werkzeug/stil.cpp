// SPDX-License-Identifier: GPL-3.0-or-later
#include "stil.h"

#include <QStyleFactory>

namespace {
constexpr int HinweisVerzoegerung = 500;
}

TStil::TStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TStil::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* rueckgabe) const {
    if (hint == SH_ToolTip_WakeUpDelay)
        return HinweisVerzoegerung;
    // A tap into a field brings up the on-screen keyboard at once, not only
    // a second tap once the field has the focus.
    if (hint == SH_RequestSoftwareInputPanel)
        return RSIP_OnMouseClick;
    return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
}
