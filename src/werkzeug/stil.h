// SPDX-License-Identifier: GPL-3.0-or-later
// The look and the timings of the controls: Qt's Fusion style, with
// tooltips that appear 500 ms after the mouse comes to rest.
#pragma once

#include <QProxyStyle>

class TStil : public QProxyStyle {
public:
    TStil();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* rueckgabe = nullptr) const override;
};
