// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the page's script (vektorSeite in seite.js) sizes the canvas
// to the window and shows the end.
#include "seite.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, SeiteFensterGroesse, (int breite, int hoehe), {
    if (globalThis.vektorSeite)
        globalThis.vektorSeite.fenster(breite, hoehe);
});
EM_JS(void, SeiteEnde, (), {
    if (globalThis.vektorSeite)
        globalThis.vektorSeite.beendet();
});
// clang-format on

// Tells the page the window's size each time it is shown or changes size.
class TGroessenMelder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Resize) {
            const QWidget* fenster = static_cast<QWidget*>(objekt);
            SeiteFensterGroesse(fenster->width(), fenster->height());
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

void SeiteEinrichten(QWidget& fenster) {
    fenster.setWindowFlag(Qt::FramelessWindowHint);
    fenster.move(0, 0);
    fenster.installEventFilter(new TGroessenMelder(&fenster));
    // The event loop of a page never returns from main: the end is the
    // window's closing.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { SeiteEnde(); });
}
