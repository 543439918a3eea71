// SPDX-License-Identifier: GPL-3.0-or-later
// The box that reports an error: the stop icon, the message, one OK button.
#pragma once

#include <QDialog>

class QAccessibleInterface;

class QDialogButtonBox;
class QLabel;
class QTextEdit;

// A modal box for one message, of any length or content. The message is
// plain text, never markup; it wraps (inside a word too, if a word is wider
// than the box) and scrolls inside the box, whose size is bounded by the
// available area of its screen, so that OK always stays in reach. The whole
// text can be selected and copied, and Ctrl+C with nothing selected copies
// all of it. A screen reader meets the box as an alert whose description is
// the message. A NUL in the message is shown, and read, as the symbol for
// null (U+2400); Text() and the copied text keep the NUL itself. Enter, Space
// and Escape close it.
class TMeldungsfenster : public QDialog {
    Q_OBJECT
public:
    TMeldungsfenster(const QString& titel, const QString& text, QWidget* parent);

    // The message exactly as given (the text field may show a carriage
    // return or a form feed as a line break).
    const QString& Text() const { return text_; }
    QTextEdit* Textfeld() const { return textfeld_; }
    QPushButton* OK() const;

    // The size the box takes for its message within that available area.
    QSize GroesseFuer(const QRect& verfuegbar) const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    QString text_;
    QLabel* symbol_;
    QTextEdit* textfeld_;
    QDialogButtonBox* knoepfe_;
};

// The accessibility interface that announces a TMeldungsfenster as an alert
// with its caption and whole message, for ZugangEinrichten; null for any
// other object.
QAccessibleInterface* MeldungsfensterZugang(const QString& klasse, QObject* objekt);
