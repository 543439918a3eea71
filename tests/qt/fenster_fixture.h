// SPDX-License-Identifier: GPL-3.0-or-later
// What every window test starts from: the application set up as the
// program sets it up, and a fresh window, shown and active.
#pragma once

#include "anwendung.h"
#include "fehlermeldung.h"
#include "vektor1.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Sets up the application once; errors go to `melder` instead of a box.
inline void AnwendungFuerTests(TFehlerMelder melder) {
    AnwendungEinrichten(*qobject_cast<QApplication*>(qApp));
    FehlerMelderSetzen(std::move(melder));
}

// A reporter for tests in which no error may occur.
inline void KeinFehlerErwartet(const QString&, const QString& text) {
    QFAIL(qPrintable(QStringLiteral("unexpected error: ") + text));
}

// A new window, shown and active, as after the program's start, its
// numbers written and read with `trenner`.
inline std::unique_ptr<TForm1> FensterOeffnen(const QString& trenner = QStringLiteral(".")) {
    auto form = std::make_unique<TForm1>(trenner);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}
