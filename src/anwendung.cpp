// SPDX-License-Identifier: GPL-3.0-or-later
#include "anwendung.h"

#include "bilder.h"
#include "fehler.h"
#include "meldungsfenster.h"
#include "werkzeug/stil.h"
#include "werkzeug/zugang.h"
#include "zahltext.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

namespace {

QString& TitelSpeicher() {
    static QString titel;
    return titel;
}

TFehlerMelder& MelderSpeicher() {
    static TFehlerMelder melder;
    return melder;
}

QPointer<QWidget>& HauptfensterSpeicher() {
    static QPointer<QWidget> fenster;
    return fenster;
}

// The length of the first character in UTF-16 units.
qsizetype ErstesZeichen(const QString& s) {
    if (s.isEmpty())
        return 0;
    return s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate() ? 2 : 1;
}

void DezimaltrennerUebernehmen() {
    DezimaltrennerSetzen(DezimaltrennerDesSystems().toStdString());
}

// Watches the application object for the announcement that the system's
// settings have changed.
class TEinstellungsBeobachter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == qApp && ereignis->type() == QEvent::LocaleChange)
            DezimaltrennerUebernehmen();
        return QObject::eventFilter(objekt, ereignis);
    }
};

bool& MeldungOffenSpeicher() {
    static bool offen = false;
    return offen;
}

void MeldungsfensterZeigen(const QString& titel, const QString& text) {
    QWidget* fenster = HauptfensterSpeicher().data();
    // While the box is open the window takes no input from any source: the
    // keyboard and mouse are held by the modal box, and a disabled window
    // also refuses what an accessibility client does to its controls.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    if (fenster)
        fenster->setEnabled(false);
    {
        TMeldungsfenster box(titel, text, fenster);
        box.exec();
    }
    if (fenster) {
        fenster->setEnabled(true);
        // Active again, with the focus where it was, also where no window
        // manager hands the focus back.
        fenster->activateWindow();
        if (fokus && fokus->window() == fenster)
            fokus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

QString AusUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The message as it is shown. The text a user typed is quoted inside a
// Unicode first-strong isolate (U+2068 … U+2069), so that no character in it
// can reorder the German words around it; the marks themselves are invisible.
QString Meldung(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Zu wenig Arbeitsspeicher");
    } catch (const TUngueltigeZahl& e) {
        return AusUtf8(TUngueltigeZahl::Davor) + QChar(0x2068) + AusUtf8(e.text()) + QChar(0x2069) +
               AusUtf8(TUngueltigeZahl::Danach);
    } catch (const TFehler& e) {
        return AusUtf8(e.Meldung());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

// A message of Qt's from the start, kept with copies of its context.
struct TStartmeldung {
    QtMsgType typ;
    std::string datei, funktion, kategorie;
    int zeile;
    QString text;
};

struct TStartZustand {
    QtMessageHandler vorher = nullptr;
    std::vector<TStartmeldung> meldungen;
};

TStartZustand& Start() {
    static TStartZustand zustand;
    return zustand;
}

const char* OderLeer(const char* s) {
    return s ? s : "";
}

void StartmeldungAufnehmen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (typ == QtFatalMsg) {
        // The only fatal message while the application object starts is that
        // no platform could be opened; Qt would abort and dump core.
        const std::string zeile = KeineAnzeigeMeldung(
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
        std::fputs(zeile.c_str(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Start().meldungen.push_back({typ, OderLeer(kontext.file), OderLeer(kontext.function),
                                 OderLeer(kontext.category), kontext.line, text});
}

} // namespace

TAnzeigeWaechter::TAnzeigeWaechter() {
    Start().vorher = qInstallMessageHandler(StartmeldungAufnehmen);
}

TAnzeigeWaechter::~TAnzeigeWaechter() {
    Freigeben();
}

void TAnzeigeWaechter::Freigeben() {
    TStartZustand& zustand = Start();
    if (qInstallMessageHandler(zustand.vorher) != StartmeldungAufnehmen)
        return;
    for (const TStartmeldung& m : std::exchange(zustand.meldungen, {})) {
        const QMessageLogContext kontext(m.datei.c_str(), m.zeile, m.funktion.c_str(),
                                         m.kategorie.c_str());
        qt_message_output(m.typ, kontext, m.text);
    }
}

std::string KeineAnzeigeMeldung(const char* display, const char* wayland, const char* plattform) {
    std::string zeile = "Vektorberechnungen: Keine Anzeige erreichbar, das Fenster kann nicht "
                        "geöffnet werden (";
    const auto nennen = [&zeile](std::string_view name, const char* wert) {
        zeile += name;
        zeile += ": ";
        if (wert && *wert) {
            zeile += '"';
            zeile += wert;
            zeile += '"';
        } else {
            zeile += "nicht gesetzt";
        }
    };
    nennen("DISPLAY", display);
    zeile += ", ";
    nennen("WAYLAND_DISPLAY", wayland);
    if (plattform && *plattform) {
        zeile += ", ";
        nennen("QT_QPA_PLATFORM", plattform);
    }
    zeile += ").";
    return zeile;
}

QString Anwendungstitel(const QString& programmdatei) {
    QString name = QFileInfo(programmdatei).fileName();
    const qsizetype punkt = name.indexOf(u'.');
    if (punkt >= 0)
        name.truncate(punkt);
    const qsizetype n = ErstesZeichen(name);
    return name.left(n) + name.mid(n).toLower();
}

const QString& Titel() {
    return TitelSpeicher();
}

QString Meldungstext(const QString& meldung) {
    if (!meldung.isEmpty() && meldung.back().unicode() > u'.')
        return meldung + u'.';
    return meldung;
}

QString DezimaltrennerDesSystems() {
    const QString punkt = QLocale::system().decimalPoint();
    const qsizetype n = ErstesZeichen(punkt);
    return n == 0 ? QStringLiteral(".") : punkt.left(n);
}

void AnwendungEinrichten(QApplication& app) {
    TitelSpeicher() = Anwendungstitel(QCoreApplication::applicationFilePath());
    // Matches the installed desktop entry, so task bars find its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEKTOR_ANWENDUNGS_ID));
    // The style belongs to the application: tooltips ask it for their delay.
    QApplication::setStyle(new TStil);
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    QApplication::setWindowIcon(Fenstersymbol(bildschirm ? bildschirm->devicePixelRatio() : 1));
    MeldungsfensterBarrierefreiMachen();
    ZugangEinrichten();
    DezimaltrennerUebernehmen();
    app.installEventFilter(new TEinstellungsBeobachter(&app));
}

void FehlerMelden(std::exception_ptr fehler) {
    // Reporting must not fail in turn: an error while building or showing the
    // message would otherwise unwind into Qt.
    try {
        const QString text = Meldungstext(Meldung(fehler));
        if (const TFehlerMelder& melder = MelderSpeicher()) {
            melder(Titel(), text);
        } else {
            bool& offen = MeldungOffenSpeicher();
            offen = true;
            MeldungsfensterZeigen(Titel(), text);
            offen = false;
        }
    } catch (...) {
        MeldungOffenSpeicher() = false;
    }
}

bool MeldungOffen() {
    return MeldungOffenSpeicher();
}

void FehlerMelderSetzen(TFehlerMelder melder) {
    MelderSpeicher() = std::move(melder);
}

void HauptfensterSetzen(QWidget* fenster) {
    HauptfensterSpeicher() = fenster;
}
