// SPDX-License-Identifier: GPL-3.0-or-later
#include "meldungsfenster.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The widest a message runs before it wraps, as in the usual message boxes.
constexpr int BreiteTextHoechstens = 500;
// What the box keeps free of the screen's edges.
constexpr int Bildschirmrand = 24;

// A NUL would show as nothing, and the accessibility bus cuts its strings
// there: the box shows the symbol for null in its place.
QString Anzeigetext(QString text) {
    return text.replace(QChar(0), QChar(0x2400));
}

class TMeldungZugang : public QAccessibleWidget {
public:
    explicit TMeldungZugang(TMeldungsfenster* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text art) const override {
        const auto* box = static_cast<const TMeldungsfenster*>(widget());
        if (art == QAccessible::Name)
            return box->windowTitle();
        if (art == QAccessible::Description)
            return Anzeigetext(box->Text());
        return QAccessibleWidget::text(art);
    }

    // The box blocks the window behind it: a screen reader says so, and
    // keeps its reading inside it.
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.modal = widget()->windowModality() != Qt::NonModal;
        return zustand;
    }
};

// The stop symbol and OK's icon, made once for all boxes. Qt's pixmap cache
// keys what an icon has drawn by the icon's own pixmap, so a new icon for
// every box left a few KiB in that cache for every box until its 10 MiB limit.
// The pictures belong to the application object and end with it.
class TBoxBilder : public QObject {
public:
    static const TBoxBilder& Fuer(const QWidget* box) {
        static QPointer<TBoxBilder> bilder;
        const int seite = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        const qreal dpr = box->devicePixelRatioF();
        if (!bilder || bilder->seite_ != seite || bilder->dpr_ != dpr ||
            bilder->stil_ != box->style()) {
            delete bilder;
            bilder = new TBoxBilder(box, seite, dpr);
        }
        return *bilder;
    }

    QPixmap symbol;
    QIcon ok;

private:
    TBoxBilder(const QWidget* box, int seite, qreal dpr)
        : QObject(qApp), seite_(seite), dpr_(dpr), stil_(box->style()) {
        symbol = box->style()
                     ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                     .pixmap(QSize(seite, seite), dpr);
        ok = box->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, box);
    }

    int seite_;
    qreal dpr_;
    const QStyle* stil_;
};

} // namespace

QAccessibleInterface* MeldungsfensterZugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TMeldungsfenster") && objekt && objekt->isWidgetType())
        return new TMeldungZugang(static_cast<TMeldungsfenster*>(objekt));
    return nullptr;
}

TMeldungsfenster::TMeldungsfenster(const QString& titel, const QString& text, QWidget* parent)
    : QDialog(parent), text_(text), symbol_(new QLabel(this)), textfeld_(new QTextEdit(this)),
      knoepfe_(new QDialogButtonBox(QDialogButtonBox::Ok, this)) {
    setWindowTitle(titel);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    const TBoxBilder& bilder = TBoxBilder::Fuer(this);
    symbol_->setPixmap(bilder.symbol);
    symbol_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // A read-only text field looks like a label here, but it wraps anywhere,
    // scrolls, and lets the user select and copy; setPlainText never reads
    // the text as markup.
    textfeld_->setReadOnly(true);
    textfeld_->setAcceptRichText(false);
    textfeld_->setPlainText(Anzeigetext(text));
    textfeld_->setFrameShape(QFrame::NoFrame);
    textfeld_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textfeld_->setLineWrapMode(QTextEdit::WidgetWidth);
    textfeld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textfeld_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textfeld_->viewport()->setAutoFillBackground(false);
    textfeld_->setAutoFillBackground(false);
    textfeld_->setFocusPolicy(Qt::ClickFocus);
    textfeld_->setAccessibleName(QStringLiteral("Meldung"));
    textfeld_->document()->setDocumentMargin(0);

    if (!OK()->icon().isNull())
        OK()->setIcon(bilder.ok);
    OK()->setDefault(true);
    OK()->setAutoDefault(true);
    connect(knoepfe_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(symbol_, 0, Qt::AlignTop);
    zeile->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    zeile->addWidget(textfeld_, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile, 1);
    spalte->addWidget(knoepfe_);
    spalte->setSizeConstraint(QLayout::SetNoConstraint);
}

QPushButton* TMeldungsfenster::OK() const {
    return knoepfe_->button(QDialogButtonBox::Ok);
}

QSize TMeldungsfenster::GroesseFuer(const QRect& verfuegbar) const {
    const QMargins raender = layout()->contentsMargins();
    const int abstand = layout()->spacing();
    const int daneben = symbol_->sizeHint().width() +
                        style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + abstand * 2;
    const int breiteHoechstens = verfuegbar.width() - 2 * Bildschirmrand;
    const int hoeheHoechstens = verfuegbar.height() - 2 * Bildschirmrand;

    // The text's own width up to the usual limit, then its wrapped height.
    const QFontMetricsF mass(textfeld_->font());
    qreal natuerlich = 1;
    for (const QStringView zeile : QStringView(text_).tokenize(u'\n')) {
        natuerlich = std::max(natuerlich, mass.horizontalAdvance(zeile.toString()));
        if (natuerlich >= BreiteTextHoechstens)
            break;
    }
    const int textbreite =
        std::clamp(int(std::ceil(natuerlich)) + 4, 1,
                   std::min(BreiteTextHoechstens,
                            breiteHoechstens - daneben - raender.left() - raender.right()));
    QTextDocument* dokument = textfeld_->document();
    dokument->setTextWidth(textbreite);
    const int texthoehe = int(std::ceil(dokument->size().height())) + 2;

    const int unten = abstand + knoepfe_->sizeHint().height() + raender.top() + raender.bottom();
    int breite = raender.left() + daneben + textbreite + raender.right();
    int hoehe = std::max(texthoehe, symbol_->sizeHint().height()) + unten;
    if (hoehe > hoeheHoechstens) {
        // It scrolls: room for the scroll bar, the box as high as allowed.
        breite += textfeld_->verticalScrollBar()->sizeHint().width();
        hoehe = hoeheHoechstens;
    }
    breite = std::max(breite, knoepfe_->sizeHint().width() + raender.left() + raender.right());
    return {std::min(breite, breiteHoechstens), hoehe};
}

void TMeldungsfenster::showEvent(QShowEvent* ereignis) {
    QScreen* bildschirm = parentWidget() ? parentWidget()->screen() : screen();
    const QRect verfuegbar = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 800, 600);
    const QSize groesse = GroesseFuer(verfuegbar);
    setFixedSize(groesse);
    // Centred over the window that owns it, but never past the screen's edges.
    QPoint mitte = parentWidget() ? parentWidget()->frameGeometry().center() : verfuegbar.center();
    QRect platz(QPoint(0, 0), groesse);
    platz.moveCenter(mitte);
    const QRect innen =
        verfuegbar.adjusted(Bildschirmrand, Bildschirmrand, -Bildschirmrand, -Bildschirmrand);
    platz.moveLeft(std::clamp(platz.left(), innen.left(),
                              std::max(innen.left(), innen.right() - groesse.width() + 1)));
    platz.moveTop(std::clamp(platz.top(), innen.top(),
                             std::max(innen.top(), innen.bottom() - groesse.height() + 1)));
    move(platz.topLeft());
    OK()->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(ereignis);
}

void TMeldungsfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->matches(QKeySequence::Copy)) {
        // Copies what is selected, or else the whole message.
        const QTextCursor zeiger = textfeld_->textCursor();
        QApplication::clipboard()->setText(zeiger.hasSelection() ? zeiger.selection().toPlainText()
                                                                 : Text());
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}
