// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehlermeldung.h"

#include "anwendung.h"
#include "fehler.h"
#include "meldungsfenster.h"

#include <QApplication>
#include <QPointer>

#include <new>
#include <string_view>

namespace {

// Who reports, to which window, and whether a box is open now.
struct TMeldeStelle {
    TFehlerMelder melder;
    QPointer<QWidget> hauptfenster;
    bool offen = false;
};

TMeldeStelle& Stelle() {
    static TMeldeStelle stelle;
    return stelle;
}

// Opens the box and returns at once: the event loop that runs goes on and
// delivers the box's input, with no nested loop (a browser has none). When
// the box is closed it is deleted, and the window is given back.
void MeldungsfensterZeigen(const QString& titel, const QString& text) {
    QPointer<QWidget> fenster = Stelle().hauptfenster.data();
    // A key that reaches the window after a box has closed but before the
    // display server has made it active again finds no focus widget yet;
    // the window still knows where its focus is to go.
    QPointer<QWidget> fokus = QApplication::focusWidget();
    if (!fokus && fenster)
        fokus = fenster->focusWidget();
    // While the box is open the window takes no input from any source: the
    // keyboard and mouse are held by the modal box, and a disabled window
    // also refuses what an accessibility client does to its controls.
    if (fenster)
        fenster->setEnabled(false);
    auto* box = new TMeldungsfenster(titel, text, fenster);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [fenster, fokus] {
        Stelle().offen = false;
        if (!fenster)
            return;
        fenster->setEnabled(true);
        // Active again, with the focus where it was, also where no window
        // manager hands the focus back.
        fenster->activateWindow();
        if (fokus && fokus->window() == fenster)
            fokus->setFocus(Qt::ActiveWindowFocusReason);
    });
    box->show();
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

} // namespace

QString Meldungstext(const QString& meldung) {
    if (!meldung.isEmpty() && meldung.back().unicode() > u'.')
        return meldung + u'.';
    return meldung;
}

void FehlerMelden(std::exception_ptr fehler) {
    // Reporting must not fail in turn: an error while building or showing the
    // message would otherwise unwind into Qt.
    try {
        const QString text = Meldungstext(Meldung(fehler));
        if (const TFehlerMelder& melder = Stelle().melder) {
            melder(Titel(), text);
        } else {
            Stelle().offen = true;
            MeldungsfensterZeigen(Titel(), text);
        }
    } catch (...) {
        Stelle().offen = false;
    }
}

bool MeldungOffen() {
    return Stelle().offen;
}

void FehlerMelderSetzen(TFehlerMelder melder) {
    Stelle().melder = std::move(melder);
}

void HauptfensterSetzen(QWidget* fenster) {
    Stelle().hauptfenster = fenster;
}
