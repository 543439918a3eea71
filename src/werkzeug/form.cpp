// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "bitbtn.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

int MulDiv(int wert, int zaehler, int nenner) {
    return static_cast<int>(std::lround(static_cast<double>(wert) * zaehler / nenner));
}

QString TForm::Schriftfamilie(const QString& name) {
    // "MS Sans Serif" does not exist here. DejaVu Sans Condensed has the
    // design text height of 13 pixels at 11 pixels, so the layout needs no
    // scaling, and is narrow enough for every caption to fit its control.
    // The name is replaced here rather than through Qt's font substitution:
    // asking the font database for a family it lacks first searches every
    // installed font, which costs the start a noticeable fraction.
    if (name == QLatin1String("MS Sans Serif"))
        return QStringLiteral("DejaVu Sans Condensed");
    return name;
}

TForm::TForm(QWidget* parent) : QWidget(parent) {
    rollbereich_ = new QScrollArea(this);
    rollbereich_->setFrameShape(QFrame::NoFrame);
    rollbereich_->setFocusPolicy(Qt::NoFocus);
    rollbereich_->setWidgetResizable(false);
    rollbereich_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    client_ = new QWidget;
    rollbereich_->setWidget(client_);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(rollbereich_);
}

void TForm::DezimaltrennerSetzen(const QString& trenner) {
    dezimaltrenner_ = trenner.isEmpty() ? QStringLiteral(".") : trenner;
}

void TForm::SetClientSize(int breite, int hoehe) {
    // The window keeps its size on every screen; its content scales.
    client_->setFixedSize(Skaliert(breite), Skaliert(hoehe));
    resize(breite, hoehe);
}

void TForm::PositionSetzen(int links, int oben) {
    const QScreen* bildschirm = QGuiApplication::screenAt(QPoint(links, oben));
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm) {
        const QRect frei = bildschirm->availableGeometry();
        // Right and bottom edges first, so that where the window is larger
        // than the screen its top-left corner is what stays in view.
        links = std::max(std::min(links, frei.right() + 1 - width()), frei.left());
        oben = std::max(std::min(oben, frei.bottom() + 1 - height()), frei.top());
    }
    move(links, oben);
}

void TForm::SetColor(TColor farbe) {
    HintergrundSetzen(this, farbe, QPalette::Window);
    HintergrundSetzen(rollbereich_->viewport(), farbe, QPalette::Window);
    HintergrundSetzen(client_, farbe, QPalette::Window);
}

void TForm::SetFont(const QString& name, int hoehe, bool fett) {
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const int dpi = bildschirm ? qRound(bildschirm->logicalDotsPerInchY()) : DesignDpi;
    QFont schrift(Schriftfamilie(name));
    schrift.setPixelSize(std::abs(MulDiv(hoehe, dpi, DesignDpi)));
    schrift.setBold(fett);
    setFont(schrift);
    textHoehe_ = QFontMetrics(schrift).height();
}

int TForm::Skaliert(int wert) const {
    return textHoehe_ == DesignTextHoehe ? wert : MulDiv(wert, textHoehe_, DesignTextHoehe);
}

void TForm::Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const {
    control->setGeometry(Skaliert(links), Skaliert(oben), Skaliert(breite), Skaliert(hoehe));
}

QFont TForm::Schrift(const QString& name, int hoehe, bool fett) const {
    QFont schrift(Schriftfamilie(name));
    schrift.setPixelSize(std::abs(Skaliert(hoehe)));
    schrift.setBold(fett);
    return schrift;
}

TBitBtn* TForm::StandardKnopf() const {
    for (TBitBtn* knopf : findChildren<TBitBtn*>())
        if (knopf->isDefault() && knopf->isEnabled() && knopf->isVisible())
            return knopf;
    return nullptr;
}

void TForm::keyPressEvent(QKeyEvent* e) {
    const bool umschaltung =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!umschaltung) {
            auto* fokus = qobject_cast<TBitBtn*>(focusWidget());
            if (TBitBtn* knopf = fokus ? fokus : StandardKnopf())
                knopf->click();
        }
        e->accept();
        return;
    }
    // A letter nobody typed into: the button whose mnemonic it is. Not with
    // Ctrl, Alt or the Super key held: those are other shortcuts.
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        e->text().size() == 1 && e->text().at(0).isLetterOrNumber()) {
        const QString buchstabe = e->text().toLower();
        for (TBitBtn* knopf : findChildren<TBitBtn*>()) {
            const qsizetype i = knopf->text().indexOf(u'&');
            if (i >= 0 && i + 1 < knopf->text().size() &&
                knopf->text().mid(i + 1, 1).toLower() == buchstabe && knopf->isEnabled() &&
                knopf->isVisible()) {
                knopf->click();
                e->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(e);
}
