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
    return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
}
