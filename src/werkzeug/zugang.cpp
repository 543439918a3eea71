// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace {

class TEditZugang : public QAccessibleWidget,
                    public QAccessibleTextInterface,
                    public QAccessibleEditableTextInterface {
public:
    explicit TEditZugang(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The text interfaces are further base classes with addresses of their own inside this object.
    // The cast has to pick the right one before the type is lost in void*.
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override {
        QString s;
        // A hidden edit, and one whose shown text is empty, falls through to the base class.
        if (art == QAccessible::Value && edit()->isVisible())
            s = Gezeigt();
        if (s.isEmpty())
            s = QAccessibleWidget::text(art);
        if (s.isEmpty() && art == QAccessible::Description)
            s = edit()->placeholderText();
        return s;
    }

    void setText(QAccessible::Text art, const QString& text) override {
        if (art != QAccessible::Value) {
            QAccessibleWidget::setText(art, text);
            return;
        }
        if (!TextAenderbar())
            return;
        // As typing would: a text the edit's validator rejects stays out.
        QString neu = text;
        // validate() takes text and position by reference and may rewrite both, so the checked
        // copy `neu` is what gets set. Intermediate and Invalid both leave the edit as it was.
        int stelle = 0;
        if (const QValidator* pruefer = edit()->validator();
            pruefer && pruefer->validate(neu, stelle) != QValidator::Acceptable)
            return;
        edit()->setText(neu);
    }

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.editable = true;
        zustand.readOnly = edit()->isReadOnly();
        zustand.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        zustand.selectableText = true;
        return zustand;
    }

    // The edit's own actions marked "zugaenglich" beside Qt's: a screen
    // reader offers each by its text and triggers it as its shortcut does.
    QStringList actionNames() const override {
        QStringList namen = QAccessibleWidget::actionNames();
        for (QAction* aktion : Aktionen())
            namen.append(Name(aktion));
        return namen;
    }
    QString localizedActionName(const QString& name) const override {
        return Aktion(name) ? name : QAccessibleWidget::localizedActionName(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (QAction* aktion = Aktion(name))
            return {aktion->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
    void doAction(const QString& name) override {
        if (QAction* aktion = Aktion(name)) {
            if (edit()->isEnabled())
                aktion->trigger();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // Reading.
    int characterCount() const override { return int(Gezeigt().size()); }
    QString text(int anfang, int ende) const override {
        return Gezeigt().mid(anfang, ende - anfang);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int nummer, int* anfang, int* ende) const override {
        *anfang = *ende = 0;
        if (nummer != 0 || !edit()->hasSelectedText())
            return;
        *anfang = edit()->selectionStart();
        *ende = *anfang + int(edit()->selectedText().size());
    }
    // The whole text is one run of the same attributes (none). A reader
    // that puts a line together from the runs lost its last character when
    // each run was empty: "-1,5" was said "-1,".
    QString attributes(int stelle, int* anfang, int* ende) const override {
        if (stelle < 0 || stelle > characterCount())
            return Nichts(anfang, ende);
        *anfang = 0;
        *ende = characterCount();
        return {};
    }
    // Characters, words and sentences, each with where it begins and ends;
    // a line is the whole text. Qt's default for these loops forever where
    // no word begins at the text's start ("-1,5", asked for its first word),
    // and froze the window under a screen reader moving by words.
    QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override {
        return Abschnitt(stelle, grenze, -1, anfang, ende);
    }
    QString textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                            int* ende) const override {
        return Abschnitt(stelle, grenze, 1, anfang, ende);
    }
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                         int* ende) const override {
        return Abschnitt(stelle, grenze, 0, anfang, ende);
    }

    // The place of a character on the screen, measured from the caret,
    // whose place the edit knows with its scrolling.
    QRect characterRect(int stelle) const override {
        const QString s = edit()->displayText();
        // The position after the last character is valid too and yields a rectangle of width 0.
        if (stelle < 0 || stelle > s.size())
            return {};
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics masse(edit()->font());
        // The caret's x includes the scrolling, so the difference of two text widths leads from it
        // to the character. With the caret at x = 30 behind three characters of width 10,
        // character 1 lies at 30 + 10 - 30 = 10.
        const int x = caret.x() + masse.horizontalAdvance(s.left(stelle)) -
                      masse.horizontalAdvance(s.left(edit()->cursorPosition()));
        const int breite = stelle < s.size() ? masse.horizontalAdvance(s.at(stelle)) : 0;
        return QRect(edit()->mapToGlobal(QPoint(x, caret.y())), QSize(breite, caret.height()));
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(punkt));
    }

    // Caret and selection: not in a disabled edit.
    void setCursorPosition(int stelle) override {
        if (edit()->isEnabled())
            edit()->setCursorPosition(stelle);
    }
    void setSelection(int nummer, int anfang, int ende) override {
        // QLineEdit wants a start and a length: the range 1 to 3 becomes start 1, length 2.
        if (nummer == 0 && edit()->isEnabled())
            edit()->setSelection(anfang, ende - anfang);
    }
    // With one selection per edit, adding one replaces the present one.
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int nummer) override {
        if (nummer == 0 && edit()->isEnabled())
            edit()->deselect();
    }
    void scrollToSubstring(int anfang, int ende) override {
        if (!edit()->isEnabled())
            return;
        // The second call decides where the caret stays: at `anfang`, so the start of the range is
        // what remains in view.
        edit()->setCursorPosition(ende);
        edit()->setCursorPosition(anfang);
    }

    // Writing: only where a user could type.
    void deleteText(int anfang, int ende) override {
        // setText() replaces the whole content, so after each of these three changes the caret is
        // at the end and the selection and the undo history are gone.
        if (TextAenderbar())
            edit()->setText(edit()->text().remove(anfang, ende - anfang));
    }
    void insertText(int stelle, const QString& text) override {
        if (TextAenderbar())
            edit()->setText(edit()->text().insert(stelle, text));
    }
    // Replacing 1 to 3 of "1234" by "x" gives "1x4".
    void replaceText(int anfang, int ende, const QString& text) override {
        if (TextAenderbar())
            edit()->setText(edit()->text().replace(anfang, ende - anfang, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }
    QList<QAction*> Aktionen() const {
        QList<QAction*> liste;
        for (QAction* aktion : edit()->actions())
            if (aktion->property("zugaenglich").toBool())
                liste.append(aktion);
        return liste;
    }
    static QString Name(const QAction* aktion) { return aktion->text().remove(u'&'); }
    QAction* Aktion(const QString& name) const {
        for (QAction* aktion : Aktionen())
            if (Name(aktion) == name)
                return aktion;
        return nullptr;
    }
    bool TextAenderbar() const { return edit()->isEnabled() && !edit()->isReadOnly(); }
    bool Verdeckt() const { return edit()->echoMode() != QLineEdit::Normal; }
    // What the edit shows: its text, or a star for each character of a
    // password.
    QString Gezeigt() const {
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(edit()->text().size(), u'*');
        }
    }
    // The item of that kind at `stelle`, or the one `schritt` items before
    // or after it; empty where there is none.
    QString Abschnitt(int stelle, QAccessible::TextBoundaryType grenze, int schritt, int* anfang,
                      int* ende) const {
        const QString s = Gezeigt();
        if (Verdeckt() || s.isEmpty() || stelle < 0 || stelle > s.size())
            return Nichts(anfang, ende);
        const QList<qsizetype> grenzen = Grenzen(s, grenze);
        const qsizetype i = std::upper_bound(grenzen.begin(), grenzen.end(), qsizetype(stelle)) -
                            grenzen.begin() - 1 + schritt;
        if (i < 0 || i + 1 >= grenzen.size()) {
            *anfang = *ende = stelle;
            return {};
        }
        *anfang = int(grenzen[i]);
        *ende = int(grenzen[i + 1]);
        return s.mid(*anfang, *ende - *anfang);
    }
    // Where the items of a text begin and end, ascending from 0 to its
    // length. Between two words lies an item of the spaces or signs there.
    static QList<qsizetype> Grenzen(const QString& s, QAccessible::TextBoundaryType grenze) {
        QList<qsizetype> grenzen{0};
        QTextBoundaryFinder::BoundaryType art = QTextBoundaryFinder::Grapheme;
        switch (grenze) {
        case QAccessible::CharBoundary:
            break;
        case QAccessible::WordBoundary:
            art = QTextBoundaryFinder::Word;
            break;
        case QAccessible::SentenceBoundary:
            art = QTextBoundaryFinder::Sentence;
            break;
        default:
            grenzen.append(s.size());
            return grenzen;
        }
        QTextBoundaryFinder finder(art, s);
        for (qsizetype p = finder.toNextBoundary(); p > 0 && p < s.size();
             p = finder.toNextBoundary())
            if (art != QTextBoundaryFinder::Word ||
                finder.boundaryReasons() &
                    (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                grenzen.append(p);
        grenzen.append(s.size());
        return grenzen;
    }
    static QString Nichts(int* anfang, int* ende) {
        *anfang = *ende = -1;
        return {};
    }
};

// Qt asks with the class names of an object from the most derived upwards, so a subclass of
// QLineEdit arrives here as well unless a factory has answered for it earlier. A null result
// passes the question on.
QAccessibleInterface* EditZugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(objekt))
            return new TEditZugang(edit);
    return nullptr;
}

// A screen reader announces a panel's caption as a label, not as a frame.
QAccessibleInterface* PanelZugang(const QString& klasse, QObject* objekt) {
    // isWidgetType() has to come before the static_cast, which checks nothing itself.
    if (klasse == QLatin1String("TPanel") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::StaticText);
    return nullptr;
}

// A window of its own (the main window, a window beside it) is a frame to
// a screen reader, as a desktop's windows are; Qt gives a widget of no
// class it knows the role of a mere client area. Asked for at Qt's own
// class, after every class below it: a dialog, a menu or a control of a
// known class has its interface by then.
QAccessibleInterface* FensterZugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("QWidget") || !objekt || !objekt->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(objekt);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

// News for a screen reader that moves no focus: a notification that is
// not drawn and not among the window's children, named by its text. Each
// window has one, made at its first news and gone with the window.
class TAnsage : public QAccessibleInterface {
public:
    explicit TAnsage(QWidget* fenster) : fenster_(fenster) {}

    bool isValid() const override { return fenster_; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return fenster_ ? QAccessible::queryAccessibleInterface(fenster_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text art, const QString& text) override {
        if (art == QAccessible::Name)
            text_ = text;
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> fenster_;
    QString text_;
};

// Holds a window's news for as long as the window lives.
class TAnsageHalter : public QObject {
public:
    explicit TAnsageHalter(QWidget* fenster)
        : QObject(fenster), id_(QAccessible::registerAccessibleInterface(new TAnsage(fenster))) {}
    ~TAnsageHalter() override { QAccessible::deleteAccessibleInterface(id_); }

    QAccessibleInterface* Ansage() const { return QAccessible::accessibleInterface(id_); }

private:
    const QAccessible::Id id_;
};

} // namespace

void Ansagen(QWidget* fenster, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    TAnsageHalter* halter = nullptr;
    for (QObject* kind : fenster->children())
        if ((halter = dynamic_cast<TAnsageHalter*>(kind)))
            break;
    if (!halter)
        halter = new TAnsageHalter(fenster);
    QAccessibleInterface* ansage = halter->Ansage();
    ansage->setText(QAccessible::Name, text);
    QAccessibleEvent gezeigt(ansage, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&gezeigt);
}

void ZugangEinrichten(std::initializer_list<QAccessible::InterfaceFactory> weitere) {
    // Factories installed later are asked first, before Qt's own.
    QAccessible::installFactory(EditZugang);
    QAccessible::installFactory(PanelZugang);
    QAccessible::installFactory(FensterZugang);
    for (QAccessible::InterfaceFactory fabrik : weitere)
        QAccessible::installFactory(fabrik);
}
