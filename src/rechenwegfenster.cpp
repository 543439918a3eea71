// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenwegfenster.h"

#include "drucker.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Shows a worked solution in its own window and copies it as text or LaTeX. The window holds one
// solution and one decimal separator; Zeigen and Aktualisieren replace both and then call
// Aufbauen, which builds the scrolled content anew from them. The title and line lists point at
// labels inside that content, so they are valid just until the next rebuild. Chains pass through
// the HTML helper here and sentences go in as plain text, while the copy buttons print from the
// held solution and not from the labels.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A chain as rich text: one row of cells, a column vector a cell of three
// rows between tall brackets. Every text is escaped: nothing in it is markup.
QString Html(const TKette& kette, const std::string& trenner) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>");
    // A piece is either running text, which becomes one cell, or a column vector, which becomes a
    // nested table, so the whole chain stays on one row.
    for (const TStueck& s : Stuecke(kette, trenner)) {
        if (!s.spalte) {
            html += QStringLiteral("<td valign=\"middle\" style=\"white-space:pre\">") +
                    Q(s.text).toHtmlEscaped() + QStringLiteral("</td>");
            continue;
        }
        html += QStringLiteral("<td valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"0\">");
        for (int i = 0; i < 3; ++i) {
            html += QStringLiteral("<tr>");
            // The brackets span all three rows, so they are written in the first row only: the
            // left one before its number and the right one after it, since cells fill a row in
            // source order.
            if (i == 0)
                html += QStringLiteral("<td rowspan=\"3\" valign=\"middle\" "
                                       "style=\"font-size:xx-large\">(</td>");
            html += QStringLiteral("<td align=\"right\" style=\"white-space:pre\"> ") +
                    Q(s.zeilen[static_cast<std::size_t>(i)]).toHtmlEscaped() +
                    QStringLiteral(" </td>");
            if (i == 0)
                html += QStringLiteral("<td rowspan=\"3\" valign=\"middle\" "
                                       "style=\"font-size:xx-large\">)</td>");
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table></td>");
    }
    return html + QStringLiteral("</tr></table>");
}

} // namespace

// Qt::Window makes this a top-level window although it has a parent; the parent still owns it and
// deletes it.
TRechenwegFenster::TRechenwegFenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Rechenweg"));
    setWindowTitle(QStringLiteral("Rechenweg"));
    setAccessibleName(QStringLiteral("Rechenweg"));
    resize(720, 520);

    rollen_ = new QScrollArea(this);
    // The content follows the width of the viewport, so sentences wrap to it, while a chain that
    // is wider can be scrolled sideways.
    rollen_->setWidgetResizable(true);
    rollen_->setFocusPolicy(Qt::NoFocus);

    auto* text = new QPushButton(QStringLiteral("Als &Text kopieren"), this);
    text->setObjectName(QStringLiteral("Rechenweg_Text"));
    auto* latex = new QPushButton(QStringLiteral("Als &LaTeX kopieren"), this);
    latex->setObjectName(QStringLiteral("Rechenweg_Latex"));
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("Rechenweg_Schliessen"));
    // The text is made at the click, so it is that of the solution held then, also after an
    // update.
    connect(text, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(AlsText()); });
    connect(latex, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(AlsLatex()); });
    // Closing only hides the window, as it is not set to delete itself; its position is kept for
    // the next Zeigen.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it from any line, whichever of them has the keyboard.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(text);
    knoepfe->addWidget(latex);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(rollen_);
    spalte->addLayout(knoepfe);
}

void TRechenwegFenster::Zeigen(const TRechenweg& weg, const QString& trenner, TGroesse ziel) {
    weg_ = weg;
    trenner_ = trenner;
    Aufbauen();
    // The flag is set even if Platzieren found no room, so placing is tried once and never
    // overrides where the user put the window.
    if (!platziert_) {
        Platzieren();
        platziert_ = true;
    }
    show();
    raise();
    activateWindow();
    // The first title is taken as a fallback and replaced when the wanted one comes. With sections
    // SkalarProd, Winkel, BetragA and the target Winkel, the loop holds SkalarProd, then Winkel,
    // and BetragA changes nothing.
    QLabel* titel = nullptr;
    for (const auto& [g, label] : titel_)
        if (g == ziel || !titel)
            titel = label;
    if (titel) {
        // The content has just been built and not yet laid out; without this the title's y would
        // not be its final place.
        inhalt_->adjustSize();
        rollen_->verticalScrollBar()->setValue(titel->y());
    }
    // Where the calculation stopped before the wanted result, the focus goes to the first line of
    // all.
    const QList<QLabel*> zeilen = Zeilen(ziel);
    if (!zeilen.isEmpty())
        zeilen.front()->setFocus(Qt::OtherFocusReason);
    else if (!zeilen_.isEmpty())
        zeilen_.front().second->setFocus(Qt::OtherFocusReason);
}

// The first time beside the main window, where the screen has room for it:
// to its right, to its left or below it, as wide or high as that room
// allows; else where the desktop puts a new window. Later it opens where
// the user left it.
void TRechenwegFenster::Platzieren() {
    const QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* schirm = haupt ? haupt->screen() : nullptr;
    if (!haupt || !schirm)
        return;
    constexpr int abstand = 8;
    constexpr int mindestBreite = 400;
    constexpr int mindestHoehe = 300;
    const QRect frei = schirm->availableGeometry();
    const QRect neben = haupt->frameGeometry();
    // Its frame, before it is shown, as the main window's: the desktop
    // frames both alike.
    const int rahmenBreite = neben.width() - haupt->width();
    const int rahmenHoehe = neben.height() - haupt->height();
    // Room is what remains beyond the gap and the window's own frame. On a screen 1920 wide, with
    // the main window's frame from 100 to 999 and frames adding 2, it is 1919 - 999 - 8 - 2 = 910,
    // so a width of 720 fits and the window starts at 1008.
    const int rechts = frei.right() - neben.right() - abstand - rahmenBreite;
    const int links = neben.left() - frei.left() - abstand - rahmenBreite;
    const int unten = frei.bottom() - neben.bottom() - abstand - rahmenHoehe;
    if (rechts >= mindestBreite) {
        resize(qMin(width(), rechts), qMin(height(), frei.height() - rahmenHoehe));
        // QRect::right() is the last column inside the rectangle, hence the + 1 before the gap.
        move(neben.right() + 1 + abstand, qMax(frei.top(), neben.top()));
    } else if (links >= mindestBreite) {
        resize(qMin(width(), links), qMin(height(), frei.height() - rahmenHoehe));
        // width() is already the value resize set in the line above, so the frame's right edge
        // ends at the gap.
        move(neben.left() - abstand - width() - rahmenBreite, qMax(frei.top(), neben.top()));
    } else if (unten >= mindestHoehe) {
        resize(qMin(width(), frei.width() - rahmenBreite), qMin(height(), unten));
        move(qMax(frei.left(), neben.left()), neben.bottom() + 1 + abstand);
    }
}

void TRechenwegFenster::Aktualisieren(const TRechenweg& weg, const QString& trenner) {
    // A hidden window keeps its old solution; Zeigen hands it the current one when it opens again.
    if (!isVisible())
        return;
    // Read before the rebuild, which replaces the scrolled widget. If the new content is shorter,
    // the scroll bar limits the value to its range.
    const int stelle = rollen_->verticalScrollBar()->value();
    weg_ = weg;
    trenner_ = trenner;
    Aufbauen();
    inhalt_->adjustSize();
    rollen_->verticalScrollBar()->setValue(stelle);
}

QString TRechenwegFenster::AlsText() const {
    return Q(Klartext(weg_, trenner_.toStdString()));
}

QString TRechenwegFenster::AlsLatex() const {
    return Q(Latex(weg_, trenner_.toStdString()));
}

QList<QLabel*> TRechenwegFenster::Zeilen(TGroesse g) const {
    QList<QLabel*> liste;
    for (const auto& [groesse, label] : zeilen_)
        if (groesse == g)
            liste.append(label);
    return liste;
}

// Each line a label of its own, which Tab reaches and a screen reader reads
// by its name: a chain by its spoken form, a sentence as it is written.
void TRechenwegFenster::Aufbauen() {
    // Emptied first, because the labels they point to are deleted when the new content is set
    // below.
    titel_.clear();
    zeilen_.clear();
    inhalt_ = new QWidget;
    inhalt_->setObjectName(QStringLiteral("Rechenweg_Inhalt"));
    auto* spalte = new QVBoxLayout(inhalt_);
    const std::string trenner = trenner_.toStdString();
    auto zeile = [&](TGroesse g, const QString& text, Qt::TextFormat format, const QString& name) {
        auto* label = new QLabel(inhalt_);
        label->setTextFormat(format);
        label->setText(text);
        label->setAccessibleName(name);
        // A sentence may wrap; a chain has to stay on its one row.
        label->setWordWrap(format == Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus);
        spalte->addWidget(label);
        zeilen_.append({g, label});
    };
    // The hint is filed under SkalarProd but gets no title, so Zeilen finds it for that result,
    // and Zeigen does not scroll if there are no sections.
    if (!weg_.hinweis.empty())
        zeile(TGroesse::SkalarProd, Q(weg_.hinweis), Qt::PlainText, Q(weg_.hinweis));
    for (const TAbschnitt& a : weg_.abschnitte) {
        auto* titel = new QLabel(Q(a.titel), inhalt_);
        titel->setTextFormat(Qt::PlainText);
        QFont fett = titel->font();
        fett.setBold(true);
        titel->setFont(fett);
        spalte->addSpacing(8);
        spalte->addWidget(titel);
        titel_.append({a.groesse, titel});
        for (const TZeile& z : a.zeilen) {
            if (z.IstSatz())
                zeile(a.groesse, Q(z.satz), Qt::PlainText, Q(z.satz));
            else
                zeile(a.groesse, Html(z.kette, trenner), Qt::RichText,
                      Q(Sprechtext(z.kette, trenner)));
        }
    }
    // Takes up the spare height, so that few lines stay together at the top. The layout must be in
    // place before setWidget, which also takes ownership of the content.
    spalte->addStretch();
    rollen_->setWidget(inhalt_); // the old content goes with it
}
