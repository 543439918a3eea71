// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the page's script (vektorSeite in seite.js) sizes the canvas
// to the window, shows the end, and keeps a layer of real page elements over
// the canvas. That layer mirrors the window's accessibility interfaces, the
// same ones a desktop screen reader reads: every control with its role, name
// and value, the grids with their cells, the box as a modal alert. Its
// elements take the focus where the window has it, so that a screen reader
// follows the window and an on-screen keyboard types into a real edit; what
// the page's user does to them comes back here.
#include "seite.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;

// clang-format off
EM_JS(void, SeiteFensterGroesse, (int breite, int hoehe), {
    if (globalThis.vektorSeite)
        globalThis.vektorSeite.fenster(breite, hoehe);
});
EM_JS(void, SeiteEnde, (), {
    if (globalThis.vektorSeite)
        globalThis.vektorSeite.beendet();
});
EM_JS(int, SeiteRechenwegIstOffen, (), {
    return globalThis.vektorSeite && globalThis.vektorSeite.rechenwegOffen() ? 1 : 0;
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

val Seite() {
    return val::global("vektorSeite");
}

// A rectangle on the page's canvas: Qt's screen lies where the canvas lies
// in the page, and its coordinates begin there.
val Rechteck(QRect r) {
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        r.translate(-schirm->geometry().topLeft());
    val feld = val::array();
    feld.call<void>("push", r.x(), r.y(), r.width(), r.height());
    return feld;
}

// The kinds of element the page makes, by the interface's role.
const char* Art(QAccessible::Role rolle) {
    switch (rolle) {
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
        return "dialog";
    case QAccessible::Grouping:
        return "gruppe";
    case QAccessible::EditableText:
        return "eingabe";
    case QAccessible::PushButton:
        return "knopf";
    case QAccessible::StaticText:
        return "text";
    case QAccessible::Graphic:
        return "bild";
    case QAccessible::Table:
        return "tabelle";
    case QAccessible::Cell:
        return "zelle";
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
        return "kopf";
    case QAccessible::ScrollBar:
    case QAccessible::Splitter:
        return "";
    default:
        return "behaelter";
    }
}

// Whether the editor is open in this cell's grid (every grid's current cell
// calls itself focused).
bool ZelleDes(QAccessibleInterface* zelle, const QWidget* editor) {
    QAccessibleTableCellInterface* z = zelle->tableCellInterface();
    QAccessibleInterface* tabelle = z ? z->table() : nullptr;
    const auto* sicht =
        tabelle ? qobject_cast<const QAbstractItemView*>(tabelle->object()) : nullptr;
    return sicht && sicht->isAncestorOf(editor) && sicht->currentIndex().row() == z->rowIndex() &&
           sicht->currentIndex().column() == z->columnIndex();
}

// The page's picture of one interface and, unless it is a leaf for the page,
// of its children. A grid's cell editor is no child of the grid's
// interface: the grid's current cell takes it in.
val Knoten(QAccessibleInterface* zugang, QWidget* fokusEditor) {
    const QAccessible::State zustand = zugang->state();
    const QAccessible::Role rolle = zugang->role();
    const char* art = Art(rolle);
    if (zustand.invisible || !*art)
        return val::null();
    // A grid's corner button, where the grid shows no row header, has no
    // place; nor has anything the page could show.
    if (zugang->rect().isEmpty() && zugang->childCount() == 0)
        return val::null();
    val knoten = val::object();
    knoten.set("id", double(QAccessible::uniqueId(zugang)));
    knoten.set("art", std::string(art));
    knoten.set("name", zugang->text(QAccessible::Name).toStdString());
    knoten.set("beschreibung", zugang->text(QAccessible::Description).toStdString());
    knoten.set("rechteck", Rechteck(zugang->rect()));
    knoten.set("fokussiert", bool(zustand.focused));
    knoten.set("gesperrt", bool(zustand.disabled));
    knoten.set("nurLesen", bool(zustand.readOnly));
    knoten.set("mehrzeilig", bool(zustand.multiLine));
    knoten.set("modal", bool(zustand.modal) || rolle == QAccessible::AlertMessage);
    if (QAccessibleTextInterface* text = zugang->textInterface()) {
        knoten.set("wert", text->text(0, text->characterCount()).toStdString());
        int anfang = text->cursorPosition(), ende = anfang;
        if (text->selectionCount() > 0)
            text->selection(0, &anfang, &ende);
        knoten.set("anfang", anfang);
        knoten.set("ende", ende);
    } else {
        knoten.set("wert", zugang->text(QAccessible::Value).toStdString());
    }
    if (QAccessibleTableCellInterface* zelle = zugang->tableCellInterface())
        knoten.set("zeile", zelle->rowIndex());
    // The control's own actions a screen reader is offered ("Rechenweg"),
    // by their keys: the page names them to a screen reader as shortcuts.
    std::string tasten;
    if (const auto* widget = qobject_cast<const QWidget*>(zugang->object()))
        for (const QAction* aktion : widget->actions())
            if (aktion->property("zugaenglich").toBool() && !aktion->shortcut().isEmpty())
                tasten += (tasten.empty() ? "" : " ") +
                          aktion->shortcut().toString(QKeySequence::PortableText).toStdString();
    knoten.set("tasten", tasten);
    val kinder = val::array();
    if (rolle != QAccessible::EditableText && rolle != QAccessible::PushButton &&
        rolle != QAccessible::Cell) {
        const int anzahl = zugang->childCount();
        for (int i = 0; i < anzahl; ++i)
            if (QAccessibleInterface* kind = zugang->child(i)) {
                val k = Knoten(kind, fokusEditor);
                if (!k.isNull())
                    kinder.call<void>("push", k);
            }
    }
    if (rolle == QAccessible::Cell && fokusEditor && zustand.focused &&
        ZelleDes(zugang, fokusEditor))
        if (QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(fokusEditor)) {
            val e = Knoten(editor, nullptr);
            if (!e.isNull()) {
                // The editor stands for its grid: the grid's name.
                if (QAccessibleTableCellInterface* zelle = zugang->tableCellInterface())
                    if (QAccessibleInterface* tabelle = zelle->table())
                        e.set("name", tabelle->text(QAccessible::Name).toStdString());
                e.set("zelleneditor", true);
                kinder.call<void>("push", e);
            }
        }
    knoten.set("kinder", kinder);
    return knoten;
}

// The open cell editor of a grid, which the grid's interface does not list.
QWidget* ZellenEditor() {
    QWidget* fokus = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(fokus))
        return nullptr;
    for (QWidget* w = fokus->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView*>(w))
            return fokus;
    return nullptr;
}

// The id of the interface that has the keyboard: the open cell editor, a
// grid's current cell, or the focused control.
double FokusId() {
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus)
        return 0;
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(fokus);
    if (!zugang)
        return 0;
    if (QAccessibleInterface* kind = zugang->focusChild())
        zugang = kind;
    return double(QAccessible::uniqueId(zugang));
}

// The page's layer, kept up to date from the interfaces' events: the focus,
// a box opening or closing and a focused edit's text at once (an on-screen
// keyboard must open inside the tap that moved the focus, and an input
// method's next commit must meet the edit's present text); anything else
// with the next turn of the event loop, once for many events.
class TSpiegel : public QObject {
public:
    explicit TSpiegel(QObject* eltern) : QObject(eltern) {
        zeitgeber_.setSingleShot(true);
        zeitgeber_.setInterval(0);
        connect(&zeitgeber_, &QTimer::timeout, this, &TSpiegel::Abgleichen);
    }

    void Vormerken() {
        if (!zeitgeber_.isActive())
            zeitgeber_.start();
    }

    void Abgleichen() {
        zeitgeber_.stop();
        val seite = Seite();
        if (seite.isUndefined())
            return;
        QWidget* editor = ZellenEditor();
        val fenster = val::array();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w)) {
                val k = Knoten(zugang, editor);
                if (!k.isNull())
                    fenster.call<void>("push", k);
            }
        }
        seite.call<void>("baum", fenster, FokusId());
    }

    // A focused edit's text and selection, without the rest of the tree.
    void TextMelden(QAccessibleInterface* zugang) {
        QAccessibleTextInterface* text = zugang->textInterface();
        val seite = Seite();
        if (!text || seite.isUndefined())
            return;
        int anfang = text->cursorPosition(), ende = anfang;
        if (text->selectionCount() > 0)
            text->selection(0, &anfang, &ende);
        seite.call<void>("text", double(QAccessible::uniqueId(zugang)),
                         text->text(0, text->characterCount()).toStdString(), anfang, ende);
    }

private:
    QTimer zeitgeber_;
};

// QAccessible takes a plain function for its events; it reaches the one
// mirror of the application through this pointer.
QPointer<TSpiegel> spiegel;

void ZugangsEreignis(QAccessibleEvent* ereignis) {
    if (!spiegel)
        return;
    switch (ereignis->type()) {
    case QAccessible::Focus:
    case QAccessible::DialogStart:
    case QAccessible::DialogEnd:
    case QAccessible::Alert:
        spiegel->Abgleichen();
        break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (QAccessibleInterface* zugang = ereignis->accessibleInterface();
            zugang && zugang->object() == QApplication::focusWidget())
            spiegel->TextMelden(zugang);
        spiegel->Vormerken();
        break;
    default:
        spiegel->Vormerken();
        break;
    }
}

QAccessibleInterface* Zugang(double id) {
    return QAccessible::accessibleInterface(QAccessible::Id(id));
}

// A control of a window that the open box blocks takes nothing from the page.
bool Erreichbar(const QObject* objekt) {
    const QWidget* modal = QApplication::activeModalWidget();
    const auto* widget = qobject_cast<const QWidget*>(objekt);
    return widget && widget->isEnabled() && (!modal || widget->window() == modal);
}

// The page's focus moved to an element (a screen reader's, a Tab of the
// browser's): the window's focus follows. A grid's cell becomes its
// current cell.
void SeiteFokus(double id) {
    QAccessibleInterface* zugang = Zugang(id);
    if (!zugang)
        return;
    if (QAccessibleTableCellInterface* zelle = zugang->tableCellInterface()) {
        QAccessibleInterface* tabelle = zelle->table();
        auto* sicht = tabelle ? qobject_cast<QAbstractItemView*>(tabelle->object()) : nullptr;
        if (sicht && Erreichbar(sicht) && zelle->rowIndex() >= 0) {
            sicht->setFocus(Qt::OtherFocusReason);
            sicht->setCurrentIndex(sicht->model()->index(zelle->rowIndex(), zelle->columnIndex()));
        }
    } else if (auto* widget = qobject_cast<QWidget*>(zugang->object());
               widget && Erreichbar(widget) && widget->focusPolicy() != Qt::NoFocus) {
        widget->setFocus(Qt::OtherFocusReason);
    }
    // Where the window kept its focus (a blocked control), the page's
    // focus goes back to the window's.
    if (spiegel)
        spiegel->Abgleichen();
}

// A screen reader's activation: a button is pressed, a cell's editor opens.
void SeiteDruecken(double id) {
    QAccessibleInterface* zugang = Zugang(id);
    if (!zugang)
        return;
    if (QAccessibleTableCellInterface* zelle = zugang->tableCellInterface()) {
        QAccessibleInterface* tabelle = zelle->table();
        auto* sicht = tabelle ? qobject_cast<QAbstractItemView*>(tabelle->object()) : nullptr;
        if (sicht && Erreichbar(sicht) && zelle->rowIndex() >= 0) {
            const QModelIndex index =
                sicht->model()->index(zelle->rowIndex(), zelle->columnIndex());
            sicht->setFocus(Qt::OtherFocusReason);
            sicht->setCurrentIndex(index);
            sicht->edit(index);
        }
        return;
    }
    if (!Erreichbar(zugang->object()))
        return;
    if (QAccessibleActionInterface* aktionen = zugang->actionInterface())
        if (aktionen->actionNames().contains(QAccessibleActionInterface::pressAction()))
            aktionen->doAction(QAccessibleActionInterface::pressAction());
}

// What the page's edit holds now, after a key, an input method's commit or
// composition, a paste or a dictation: the window's edit takes it as an
// input method's commit (the edit's own undo and change signals follow),
// and the caret or selection where the page's edit has it.
void SeiteText(double id, const std::string& wertUtf8, int anfang, int ende) {
    QAccessibleInterface* zugang = Zugang(id);
    auto* edit = zugang ? qobject_cast<QLineEdit*>(zugang->object()) : nullptr;
    if (!edit || edit != QApplication::focusWidget() || !Erreichbar(edit) || edit->isReadOnly()) {
        if (spiegel)
            spiegel->Abgleichen();
        return;
    }
    const QString alt = edit->text();
    const QString neu = QString::fromStdString(wertUtf8);
    qsizetype vorn = 0;
    while (vorn < alt.size() && vorn < neu.size() && alt[vorn] == neu[vorn])
        ++vorn;
    qsizetype hinten = 0;
    while (hinten < alt.size() - vorn && hinten < neu.size() - vorn &&
           alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten])
        ++hinten;
    // From a caret without selection at the first changed character, the
    // changed middle is replaced.
    edit->setCursorPosition(int(vorn));
    QList<QInputMethodEvent::Attribute> merkmale;
    const int a = qBound(0, anfang, int(neu.size()));
    const int e = qBound(0, ende, int(neu.size()));
    merkmale.append({QInputMethodEvent::Selection, a, e - a, QVariant()});
    QInputMethodEvent ereignis(QString(), merkmale);
    ereignis.setCommitString(neu.mid(vorn, neu.size() - vorn - hinten), 0,
                             int(alt.size() - vorn - hinten));
    QCoreApplication::sendEvent(edit, &ereignis);
    // A text the edit did not take (too long, refused) shows as it is.
    if (edit->text() != neu && spiegel)
        spiegel->Abgleichen();
}

} // namespace

EMSCRIPTEN_BINDINGS(vektorseite) {
    emscripten::function("vektorZugangFokus", &SeiteFokus);
    emscripten::function("vektorZugangDruecken", &SeiteDruecken);
    emscripten::function("vektorZugangText", &SeiteText);
}

bool SeiteRechenwegOffen() {
    return SeiteRechenwegIstOffen() != 0;
}

void SeiteRechenweg(const std::string& html, const std::string& text, const std::string& latex,
                    int ziel, bool oeffnen) {
    val seite = Seite();
    if (!seite.isUndefined())
        seite.call<void>("rechenweg", html, text, latex, ziel, oeffnen);
}

void SeiteEinrichten(QWidget& fenster) {
    fenster.setWindowFlag(Qt::FramelessWindowHint);
    fenster.move(0, 0);
    fenster.installEventFilter(new TGroessenMelder(&fenster));
    // The event loop of a page never returns from main: the end is the
    // window's closing. The application does not quit then. Its exec() has
    // handed control back to the browser, and with C++ exceptions on (the
    // program's errors are exceptions) the stack that held exec()'s event
    // loop has been given back and written over since; quitting would tell
    // that loop to exit, through what now lies in its place (an access out
    // of bounds, or worse, a write into another frame).
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { SeiteEnde(); });

    // Qt's platform for the browser has no accessibility bridge of its own:
    // the page's layer is it. Its interfaces announce their changes only
    // while the platform's accessibility is active.
    spiegel = new TSpiegel(qApp);
    QAccessible::installUpdateHandler(&ZugangsEreignis);
    if (QPlatformAccessibility* plattform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        plattform->setActive(true);
    QObject::connect(qApp, &QApplication::focusChanged, spiegel, [] { spiegel->Abgleichen(); });
    // Where the canvas lies in the page (it moves to its place once the
    // window's size is known, and with the page's layout, zoom and scroll)
    // is where Qt's screen lies: every control's place on the screen moves
    // with it, and no control announces that. The layer follows it.
    if (QScreen* schirm = QGuiApplication::primaryScreen())
        QObject::connect(schirm, &QScreen::geometryChanged, spiegel, [] { spiegel->Vormerken(); });
}
