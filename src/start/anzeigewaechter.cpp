// SPDX-License-Identifier: GPL-3.0-or-later
#include "anzeigewaechter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// A message of Qt's from the start, kept with copies of its context.
struct TStartmeldung {
    QtMsgType typ;
    // Qt passes these as bare pointers in the context, possibly null; owned strings keep them
    // usable until Freigeben replays the message.
    std::string datei, funktion, kategorie;
    int zeile;
    QString text;
};

struct TStartZustand {
    QtMessageHandler vorher = nullptr;
    std::vector<TStartmeldung> meldungen;
};

// Qt's message handler is a plain function and can carry no object, so it and TAnzeigeWaechter
// share this one state, built on first use.
TStartZustand& Start() {
    static TStartZustand zustand;
    return zustand;
}

// A std::string built from a null pointer is undefined behaviour; std::getenv, dlerror and the
// context's fields may all give null.
const char* OderLeer(const char* s) {
    return s ? s : "";
}

std::string Klein(std::string s) {
    // Without the cast, a byte above 0x7f can be negative as a char, which std::tolower does not
    // accept.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

#ifdef Q_OS_UNIX
std::string Umgebung(const char* name) {
    return OderLeer(std::getenv(name));
}

// Splits s and drops empty pieces: ";xcb;;wayland" at ";" gives "xcb" and "wayland". trenner must
// not be empty, since the loop advances by its length.
std::vector<std::string> Teile(std::string_view s, std::string_view trenner) {
    std::vector<std::string> teile;
    while (!s.empty()) {
        const size_t ende = s.find(trenner);
        if (ende != 0)
            teile.emplace_back(s.substr(0, ende));
        // The last piece has no separator after it; going on would add to npos.
        if (ende == std::string_view::npos)
            break;
        s.remove_prefix(ende + trenner.size());
    }
    return teile;
}

// The platforms Qt tries, in its order: those QT_QPA_PLATFORM names, or
// Wayland where the session has one, then X11.
std::vector<std::string> VersuchtePlattformen() {
    std::vector<std::string> namen;
    if (const std::string gewaehlt = Umgebung("QT_QPA_PLATFORM"); !gewaehlt.empty()) {
        // A platform's arguments after a colon are cut off, so "XCB:a=1" becomes "xcb". A name
        // without a colon stays whole, as npos takes everything.
        for (const std::string& teil : Teile(gewaehlt, ";"))
            namen.push_back(Klein(teil.substr(0, teil.find(':'))));
        return namen;
    }
    if (!Umgebung("WAYLAND_DISPLAY").empty() || Umgebung("XDG_SESSION_TYPE") == "wayland")
        namen.emplace_back("wayland");
    namen.emplace_back("xcb");
    return namen;
}

// The platform plugins Qt found, from its fatal message.
std::vector<std::string> VerfuegbarePlugins(std::string_view qtMeldung) {
    constexpr std::string_view vorspann = "Available platform plugins are: ";
    const size_t anfang = qtMeldung.find(vorspann);
    if (anfang == std::string_view::npos)
        return {};
    std::string_view liste = qtMeldung.substr(anfang + vorspann.size());
    // The line is cut first so that a closing full stop is the last character; left in place, it
    // would turn the last name into "xcb." and no comparison would match.
    liste = liste.substr(0, liste.find('\n'));
    if (!liste.empty() && liste.back() == '.')
        liste.remove_suffix(1);
    return Teile(liste, ", ");
}

// Tries a real connection and closes it at once, because a socket file can outlive its server. Any
// failure counts as no answer.
bool SocketAntwortet(const std::string& pfad, bool abstrakt = false) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const size_t versatz = abstrakt ? 1 : 0;
    // The >= keeps one byte for the terminating NUL. An abstract name also needs the NUL in front,
    // which the zeroed address already holds at index 0.
    if (pfad.size() + versatz >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path + versatz, pfad.data(), pfad.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // In an abstract name every byte within the length counts, so trailing zeros would name
    // another socket. On Linux, where the path starts at offset 2, the abstract
    // "/tmp/.X11-unix/X0" gives 2 + 1 + 17 = 20.
    const socklen_t laenge = socklen_t(offsetof(sockaddr_un, sun_path) + versatz + pfad.size());
    const bool verbunden = ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), laenge) == 0;
    ::close(fd);
    return verbunden;
}

// Whether the display the platform would speak to answers: a Wayland
// compositor's socket, or a local X server's.
bool AnzeigeAntwortet(const std::string& plattform) {
    if (plattform.rfind("wayland", 0) == 0) {
        std::string name = Umgebung("WAYLAND_DISPLAY");
        if (name.empty())
            name = "wayland-0";
        // A relative name lies in the runtime directory: "wayland-1" with "/run/user/1000" gives
        // "/run/user/1000/wayland-1". An absolute path is used as it is.
        if (name.front() != '/') {
            const std::string laufzeit = Umgebung("XDG_RUNTIME_DIR");
            if (laufzeit.empty())
                return false;
            name = laufzeit + '/' + name;
        }
        return SocketAntwortet(name);
    }
    if (plattform == "xcb") {
        // Only a local display, ":N", ":N.S" or "unix:N", is looked at.
        std::string anzeige = Umgebung("DISPLAY");
        // Only the four letters go, the colon stays: "unix:0" becomes ":0".
        if (anzeige.rfind("unix:", 0) == 0)
            anzeige.erase(0, 4);
        if (anzeige.empty() || anzeige.front() != ':')
            return false;
        // For ":0.1" the dot is at 2, so one character is taken, "0". Without a dot the count is
        // huge and the rest of the text is taken.
        const std::string nummer = anzeige.substr(1, anzeige.find('.') - 1);
        const std::string pfad = "/tmp/.X11-unix/X" + nummer;
        return SocketAntwortet(pfad) || SocketAntwortet(pfad, true);
    }
    return false;
}

// Why the plugin of a platform cannot be loaded: the library the loader
// misses, or nothing when it loads (or is not found).
std::optional<std::string> FehlendeBibliothek(const std::string& plattform) {
    QStringList ordner;
    if (const QString gewaehlt = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !gewaehlt.isEmpty())
        ordner << gewaehlt;
    for (const QString& pfad : QCoreApplication::libraryPaths())
        ordner << pfad + QStringLiteral("/platforms");
    const QString name = QString::fromStdString(plattform);
    for (const QString& o : ordner) {
        for (const QString& datei : {QStringLiteral("libq%1.so").arg(name),
                                     QStringLiteral("libq%1-generic.so").arg(name)}) {
            const QString pfad = QDir(o).filePath(datei);
            if (!QFileInfo::exists(pfad))
                continue;
            // Loading the plugin directly makes the loader name the dependency it misses. The
            // first plugin file that exists decides; later folders are not tried.
            if (void* bibliothek =
                    ::dlopen(QFile::encodeName(pfad).constData(), RTLD_NOW | RTLD_LOCAL)) {
                ::dlclose(bibliothek);
                return std::nullopt;
            }
            // "libxcb-cursor.so.0: cannot open shared object file: …"
            const std::string fehler = OderLeer(::dlerror());
            // Other loader errors, such as an undefined symbol, name no missing file and give
            // nothing.
            const size_t ende = fehler.find(": cannot open shared object file");
            if (ende == std::string::npos)
                return std::nullopt;
            return fehler.substr(0, ende);
        }
    }
    return std::nullopt;
}

struct TPlattformName {
    const char* modul;
    const char* variable;
    const char* paket;
};

TPlattformName PlattformName(const std::string& plattform) {
    // Everything else counts as X11; the caller asks only after AnzeigeAntwortet, which besides
    // Wayland names accepts just "xcb".
    if (plattform.rfind("wayland", 0) == 0)
        return {"Wayland", "WAYLAND_DISPLAY", "qt6-wayland"};
    return {"X11", "DISPLAY", "libqt6gui6"};
}
#endif

void StartmeldungAufnehmen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (typ == QtFatalMsg) {
        // The only fatal message while the application object starts is that
        // no platform could be opened; Qt would abort and dump core.
        const std::string zeile = FehlendeAnzeigeMeldung(text.toStdString());
        std::fputs(zeile.c_str(), stderr);
        std::fputc('\n', stderr);
        // std::_Exit runs no destructors or exit handlers and need not flush streams, so the line
        // is flushed first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    Start().meldungen.push_back({typ, OderLeer(kontext.file), OderLeer(kontext.function),
                                 OderLeer(kontext.category), kontext.line, text});
}

} // namespace

TAnzeigeWaechter::TAnzeigeWaechter() {
    // Must run before the QApplication is constructed, whose messages are the ones to catch.
    Start().vorher = qInstallMessageHandler(StartmeldungAufnehmen);
}

TAnzeigeWaechter::~TAnzeigeWaechter() {
    Freigeben();
}

void TAnzeigeWaechter::Freigeben() {
    TStartZustand& zustand = Start();
    // The earlier handler returns before the replay; otherwise qt_message_output would feed the
    // messages back into the list. On a second call another handler is found in place and nothing
    // is replayed.
    if (qInstallMessageHandler(zustand.vorher) != StartmeldungAufnehmen)
        return;
    // The exchange empties the shared list first, so each message is replayed once.
    for (const TStartmeldung& m : std::exchange(zustand.meldungen, {})) {
        const QMessageLogContext kontext(m.datei.c_str(), m.zeile, m.funktion.c_str(),
                                         m.kategorie.c_str());
        qt_message_output(m.typ, kontext, m.text);
    }
}

std::string FehlendeAnzeigeMeldung(std::string_view qtMeldung) {
#ifdef Q_OS_UNIX
    const std::vector<std::string> verfuegbar = VerfuegbarePlugins(qtMeldung);
    // The first platform whose display answers and whose obstacle can be named decides the
    // message; the others are passed over.
    for (const std::string& plattform : VersuchtePlattformen()) {
        if (!AnzeigeAntwortet(plattform))
            continue;
        const TPlattformName name = PlattformName(plattform);
        std::string zeile = std::string("Vektorberechnungen: Die ") + name.modul + "-Anzeige (" +
                            name.variable + ": \"" + Umgebung(name.variable) +
                            "\") antwortet, aber ";
        bool gefunden = false;
        for (const std::string& p : verfuegbar)
            gefunden = gefunden || p == plattform;
        if (!gefunden)
            return zeile + "Qt fehlt sein Modul für " + name.modul + "; es kommt mit dem Paket " +
                   name.paket + ".";
        if (const std::optional<std::string> bibliothek = FehlendeBibliothek(plattform))
            return zeile + "Qts Modul für " + name.modul +
                   " lässt sich nicht laden: Es fehlt die Bibliothek " + *bibliothek +
                   " aus dem Paket " + PaketDerBibliothek(*bibliothek) + ".";
    }
#else
    (void)qtMeldung;
#endif
    return KeineAnzeigeMeldung(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                               std::getenv("QT_QPA_PLATFORM"));
}

std::string PaketDerBibliothek(std::string_view bibliothek) {
    // Qt's own X11 library comes with its GUI library.
    if (bibliothek.rfind("libQt6XcbQpa.so", 0) == 0)
        return "libqt6gui6";
    const size_t so = bibliothek.find(".so.");
    if (so == std::string_view::npos)
        return Klein(std::string(bibliothek));
    std::string name(bibliothek.substr(0, so));
    std::string_view version = bibliothek.substr(so + 4);
    // Only the first version number counts: "libxcb-cursor.so.0" gives "libxcb-cursor0".
    version = version.substr(0, version.find('.'));
    // A hyphen keeps a name ending in a digit apart from the version: "libX11.so.6" gives
    // "libx11-6", not "libx116".
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name += '-';
    return Klein(name + std::string(version));
}

std::string KeineAnzeigeMeldung(const char* display, const char* wayland, const char* plattform) {
    std::string zeile = "Vektorberechnungen: Keine Anzeige erreichbar, das Fenster kann nicht "
                        "geöffnet werden (";
    const auto nennen = [&zeile](std::string_view name, const char* wert) {
        zeile += name;
        zeile += ": ";
        // Null and empty values both read as not set.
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
