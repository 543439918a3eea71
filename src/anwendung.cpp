#include "anwendung.h"

#include "bilder.h"
#include "werkzeug/stil.h"
#include "zahltext.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>

#include <new>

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

void MeldungsfensterZeigen(const QString& titel, const QString& text) {
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok,
                    HauptfensterSpeicher().data());
    // The message quotes what the user typed; it must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString Meldung(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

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
    // The style belongs to the application: tooltips ask it for their delay.
    QApplication::setStyle(new TStil);
    QApplication::setWindowIcon(Programmsymbol());
    DezimaltrennerUebernehmen();
    app.installEventFilter(new TEinstellungsBeobachter(&app));
}

void FehlerMelden(std::exception_ptr fehler) {
    // Reporting must not fail in turn: an error while building or showing the
    // message would otherwise unwind into Qt.
    try {
        const QString text = Meldungstext(Meldung(fehler));
        if (const TFehlerMelder& melder = MelderSpeicher())
            melder(Titel(), text);
        else
            MeldungsfensterZeigen(Titel(), text);
    } catch (...) {
    }
}

void FehlerMelderSetzen(TFehlerMelder melder) {
    MelderSpeicher() = std::move(melder);
}

void HauptfensterSetzen(QWidget* fenster) {
    HauptfensterSpeicher() = fenster;
}
