// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"

#include "diagramm.inc"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace {

// A square picture of that size, transparent all over.
QImage Durchsichtig(int seite) {
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

} // namespace

QPixmap Diagramm() {
    // Drawn when the program is built (see DiagrammZeichnen), so that
    // starting it loads no serif font and decodes no picture.
    const QImage bild(DiagrammPixel, DiagrammBreite, DiagrammHoehe, DiagrammBreite * 3,
                      QImage::Format_RGB888);
    return QPixmap::fromImage(bild);
}

QPixmap GlyphOK() {
    QImage bild = Durchsichtig(18);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, true);
    QPen stift(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    maler.setPen(stift);
    maler.drawPolyline(QPolygonF{{3, 9.5}, {7, 13.5}, {15, 4}});
    maler.end();
    return QPixmap::fromImage(bild);
}

QPixmap GlyphSchliessen() {
    QImage bild = Durchsichtig(18);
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
    // An etched look: every drawn pixel grey, with a white shadow below and right.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < quelle.height(); ++y)
            for (int x = 0; x < quelle.width(); ++x) {
                if (qAlpha(quelle.pixel(x, y)) < 128)
                    continue;
                const int zx = pass == 0 ? x + 1 : x, zy = pass == 0 ? y + 1 : y;
                if (zx < grau.width() && zy < grau.height())
                    grau.setPixel(zx, zy, pass == 0 ? qRgb(255, 255, 255) : qRgb(128, 128, 128));
            }
    return QPixmap::fromImage(grau);
}

QPixmap Programmsymbol() {
    return QPixmap::fromImage(ProgrammsymbolZeichnen(32));
}
