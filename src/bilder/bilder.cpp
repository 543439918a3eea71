// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"

#include "diagramm.inc"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A square picture of that size in the window's pixels, transparent all
// over, for that device pixel ratio.
QImage Durchsichtig(int seite, qreal dpr) {
    QImage bild(qRound(seite * dpr), qRound(seite * dpr), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    return bild;
}

} // namespace

QPixmap Diagramm(qreal dpr) {
    if (dpr != 1)
        return QPixmap::fromImage(DiagrammZeichnen(dpr));
    // Drawn when the program is built (see DiagrammZeichnen), so that
    // starting it loads no serif font and decodes no picture.
    const QImage bild(DiagrammPixel, DiagrammBreite, DiagrammHoehe, DiagrammBreite * 3,
                      QImage::Format_RGB888);
    return QPixmap::fromImage(bild);
}

QPixmap GlyphOK(qreal dpr) {
    QImage bild = Durchsichtig(18, dpr);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, true);
    QPen stift(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    maler.setPen(stift);
    maler.drawPolyline(QPolygonF{{3, 9.5}, {7, 13.5}, {15, 4}});
    maler.end();
    return QPixmap::fromImage(bild);
}

QPixmap GlyphSchliessen(qreal dpr) {
    QImage bild = Durchsichtig(18, dpr);
    QPainter maler(&bild);
    // The exit sign: a green plate with a white mark.
    maler.fillRect(QRect(4, 0, 10, 4), QColor(0, 128, 0));
    maler.fillRect(QRect(6, 1, 6, 2), Qt::white);
    // The door frame with the dark opening.
    maler.fillRect(QRect(4, 6, 10, 12), QColor(64, 64, 64));
    maler.fillRect(QRect(5, 7, 8, 11), Qt::black);
    // The door leaf, swung open towards the viewer on its left hinge.
    maler.setPen(QColor(96, 48, 0));
    maler.setBrush(QColor(192, 128, 64));
    maler.drawPolygon(QPolygon{{5, 7}, {10, 9}, {10, 17}, {5, 17}});
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::yellow);
    maler.drawRect(QRect(8, 12, 1, 1));
    maler.end();
    return QPixmap::fromImage(bild);
}

QPixmap GlyphGrau(const QPixmap& glyph) {
    const QImage quelle = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage grau(quelle.size(), QImage::Format_ARGB32);
    grau.fill(Qt::transparent);
    // The shadow is one of the window's pixels, at any device pixel ratio.
    const int versatz = std::max(1, qRound(glyph.devicePixelRatio()));
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < quelle.height(); ++y)
            for (int x = 0; x < quelle.width(); ++x) {
                if (qAlpha(quelle.pixel(x, y)) < 128)
                    continue;
                const int zx = pass == 0 ? x + versatz : x, zy = pass == 0 ? y + versatz : y;
                if (zx < grau.width() && zy < grau.height())
                    grau.setPixel(zx, zy, pass == 0 ? qRgb(255, 255, 255) : qRgb(128, 128, 128));
            }
    grau.setDevicePixelRatio(glyph.devicePixelRatio());
    return QPixmap::fromImage(grau);
}

QPixmap Programmsymbol() {
    return QPixmap::fromImage(ProgrammsymbolZeichnen(32));
}

QIcon Fenstersymbol(qreal dpr) {
    QIcon symbol(Programmsymbol());
    if (dpr > 1) {
        QPixmap scharf = QPixmap::fromImage(ProgrammsymbolZeichnen(qRound(32 * dpr)));
        scharf.setDevicePixelRatio(dpr);
        symbol.addPixmap(scharf);
    }
    return symbol;
}
