// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace {

// Positions in the diagram, in its pixels: x to the right, y downwards.
constexpr QPoint Ursprung(88, 191);
constexpr QPoint SpitzeA(384, 191);
constexpr QPoint SpitzeB(236, 6);
constexpr QPoint SpitzeC(13, 43);
constexpr QPoint Ecke(533, 6);
constexpr QPoint FussH(236, 191);

QPen GestricheltStift() {
    QPen stift(Qt::black, 1, Qt::CustomDashLine);
    stift.setDashPattern({4, 3});
    return stift;
}

// A line from `von` to `bis` with a filled arrowhead at `bis`.
void Pfeil(QPainter& maler, QPointF von, QPointF bis, double laenge = 12, double breite = 4.5) {
    maler.setPen(QPen(Qt::black, 1));
    const QPointF d = bis - von;
    const double n = std::hypot(d.x(), d.y());
    const QPointF e = d / n;
    const QPointF q(-e.y(), e.x());
    const QPointF basis = bis - e * laenge;
    maler.drawLine(von, basis);
    maler.setBrush(Qt::black);
    maler.drawPolygon(QPolygonF{{bis, basis + q * breite, basis - q * breite}});
    maler.setBrush(Qt::NoBrush);
}

// A letter with the small arrow of a vector above it, within the box from
// (links, oben) to (rechts, unten); the letter stands on the box's bottom.
void VektorName(QPainter& maler, const QString& buchstabe, int links, int oben, int rechts,
                int unten) {
    maler.setRenderHint(QPainter::Antialiasing, false);
    Pfeil(maler, QPointF(links, oben + 1), QPointF(rechts + 1, oben + 1), 3, 2);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    QFont schrift(QStringLiteral("DejaVu Serif"));
    schrift.setPixelSize(15);
    maler.setFont(schrift);
    maler.drawText(QPoint(links, unten + 1), buchstabe);
}

} // namespace

QImage DiagrammZeichnen(qreal dpr) {
    // Laid out in the window's pixels; on a screen of a higher pixel ratio
    // the painter draws the same in device pixels, every line crisp.
    QImage bild(qRound(546 * dpr), qRound(200 * dpr), QImage::Format_RGB888);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, false);

    // The parallelogram on a and b, completed by dashed lines.
    maler.setPen(GestricheltStift());
    maler.drawLine(SpitzeB, Ecke);
    maler.drawLine(Ecke, SpitzeA);
    // The height on side a, from the tip of b down to a.
    maler.drawLine(SpitzeB, FussH);
    // Its right angle: a quarter arc on the origin's side with a dot inside.
    constexpr int r = 37;
    maler.drawArc(QRect(FussH.x() - r, FussH.y() - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
    maler.setBrush(Qt::black);
    maler.drawEllipse(QPoint(FussH.x() - 13, FussH.y() - 13), 1, 1);
    maler.setBrush(Qt::NoBrush);
    // The angle between a and b.
    constexpr int ra = 60;
    const double winkelB =
        std::atan2(Ursprung.y() - SpitzeB.y(), SpitzeB.x() - Ursprung.x()) * 180 / std::numbers::pi;
    maler.setPen(GestricheltStift());
    maler.drawArc(QRect(Ursprung.x() - ra, Ursprung.y() - ra, 2 * ra, 2 * ra), 0,
                  static_cast<int>(std::lround(winkelB * 16)));

    // The three vectors from the common origin.
    Pfeil(maler, Ursprung, SpitzeA);
    Pfeil(maler, Ursprung, SpitzeB);
    Pfeil(maler, Ursprung, SpitzeC);

    maler.setPen(Qt::black);
    VektorName(maler, QStringLiteral("a"), 342, 172, 350, 183);
    VektorName(maler, QStringLiteral("b"), 193, 14, 204, 31);
    VektorName(maler, QStringLiteral("c"), 39, 51, 47, 62);

    maler.setRenderHint(QPainter::TextAntialiasing, true);
    QFont h(QStringLiteral("DejaVu Serif"));
    h.setPixelSize(17);
    maler.setFont(h);
    maler.drawText(QPoint(241, 124), QStringLiteral("h"));
    QFont index = h;
    index.setPixelSize(11);
    maler.setFont(index);
    maler.drawText(QPoint(252, 129), QStringLiteral("a"));
    QFont alpha(QStringLiteral("DejaVu Serif"));
    alpha.setPixelSize(15);
    alpha.setItalic(true);
    maler.setFont(alpha);
    maler.drawText(QPoint(116, 181), QStringLiteral("α"));
    maler.end();
    return bild;
}
