// SPDX-License-Identifier: GPL-3.0-or-later
#include "anwendung.h"

#include "bilder.h"
#include "meldungsfenster.h"
#include "schriften.h"
#include "werkzeug/stil.h"
#include "werkzeug/zugang.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>

#include <utility>

namespace {

// Set once at start; the message boxes take it as their caption.
QString titel;

// The length of the first character in UTF-16 units.
qsizetype ErstesZeichen(const QString& s) {
    if (s.isEmpty())
        return 0;
    return s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate() ? 2 : 1;
}

// Watches the application object for the announcement that the system's
// settings have changed, and hands on the separator read anew.
class TEinstellungsBeobachter : public QObject {
public:
    TEinstellungsBeobachter(QObject* eltern, std::function<void(const QString&)> uebernehmen)
        : QObject(eltern), uebernehmen_(std::move(uebernehmen)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == qApp && ereignis->type() == QEvent::LocaleChange)
            uebernehmen_(DezimaltrennerDesSystems());
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void(const QString&)> uebernehmen_;
};

} // namespace

QString Anwendungstitel(const QString& programmdatei) {
    QString name = QFileInfo(programmdatei).fileName();
    const qsizetype punkt = name.indexOf(u'.');
    if (punkt >= 0)
        name.truncate(punkt);
    const qsizetype n = ErstesZeichen(name);
    return name.left(n) + name.mid(n).toLower();
}

const QString& Titel() {
    return titel;
}

QString DezimaltrennerDesSystems() {
    const QString punkt = QLocale::system().decimalPoint();
    const qsizetype n = ErstesZeichen(punkt);
    return n == 0 ? QStringLiteral(".") : punkt.left(n);
}

void DezimaltrennerVerfolgen(QObject* empfaenger, std::function<void(const QString&)> uebernehmen) {
    // Owned by the receiver: the filter leaves the application with it.
    qApp->installEventFilter(new TEinstellungsBeobachter(empfaenger, std::move(uebernehmen)));
}

void AnwendungEinrichten(QApplication& /*app*/) {
#ifdef Q_OS_WASM
    // A page's program has no file of its own ("this.program").
    titel = Anwendungstitel(QStringLiteral("vektorberechnungen"));
#else
    titel = Anwendungstitel(QCoreApplication::applicationFilePath());
#endif
    // Matches the installed desktop entry, so task bars find its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEKTOR_ANWENDUNGS_ID));
    SchriftenLaden();
    // The style belongs to the application: tooltips ask it for their delay.
    QApplication::setStyle(new TStil);
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    QApplication::setWindowIcon(Fenstersymbol(bildschirm ? bildschirm->devicePixelRatio() : 1));
    ZugangEinrichten({MeldungsfensterZugang});
}
