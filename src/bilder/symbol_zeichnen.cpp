// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon. The build also draws it for the desktop's icon theme,
// at every size the theme asks for, so it may use nothing but QtGui.
#include "bilder.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cstdint>

namespace {

// Converts to the 16 standard colours, so that the icon has no others.
QImage SechzehnFarben(const QImage& bild) {
    const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QImage indiziert = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < indiziert.height(); ++y)
        for (int x = 0; x < indiziert.width(); ++x) {
            const QRgb p = indiziert.pixel(x, y);
            if (qAlpha(p) < 128) {
                indiziert.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            QRgb best = palette.front();
            int abstand = INT32_MAX;
            for (QRgb f : palette) {
                const int dr = qRed(p) - qRed(f), dg = qGreen(p) - qGreen(f),
                          db = qBlue(p) - qBlue(f);
                const int d = dr * dr + dg * dg + db * db;
                if (d < abstand) {
                    abstand = d;
                    best = f;
                }
            }
            indiziert.setPixel(x, y, best);
        }
    return indiziert;
}

// A flame's shape: up from its foot to its tip on one curve, down on another
// (each given as two control points and its end).
void Flamme(QPainter& maler, const QColor& farbe, QPointF fuss, const QPointF (&hinauf)[3],
            const QPointF (&hinab)[3]) {
    QPainterPath form;
    form.moveTo(fuss);
    form.cubicTo(hinauf[0], hinauf[1], hinauf[2]);
    form.cubicTo(hinab[0], hinab[1], hinab[2]);
    form.closeSubpath();
    maler.setBrush(farbe);
    maler.drawPath(form);
}

} // namespace

QImage ProgrammsymbolZeichnen(int seite) {
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // The shapes are laid out on a 32 x 32 grid. At 32 pixels they are drawn
    // hard-edged and reduced to the 16 standard colours, as the window's icon
    // has always been; at the theme's other sizes they are smoothed instead.
    const bool klassisch = seite == 32;
    maler.setRenderHint(QPainter::Antialiasing, !klassisch);
    maler.scale(seite / 32.0, seite / 32.0);
    const auto stift = [klassisch](QColor farbe) {
        return klassisch ? QPen(farbe) : QPen(farbe, 1.0);
    };
    // The blue disc behind.
    maler.setPen(stift(QColor(0, 0, 128)));
    maler.setBrush(QColor(0, 0, 255));
    maler.drawEllipse(klassisch ? QRectF(1, 1, 29, 29) : QRectF(1.5, 1.5, 29, 29));
    // The torch's grey handle, widening to its head.
    maler.setPen(stift(Qt::black));
    maler.setBrush(QColor(128, 128, 128));
    maler.drawPolygon(QPolygonF{{14, 30}, {17, 30}, {19, 14}, {12, 14}});
    maler.setBrush(QColor(192, 192, 192));
    maler.drawRect(QRectF(11, 12, 9, 3));
    // The flame: red outside, yellow in the middle.
    maler.setPen(Qt::NoPen);
    Flamme(maler, QColor(255, 0, 0), {10, 12}, {{8, 7}, {13, 5}, {15, 1}},
           {{17, 5}, {23, 7}, {21, 12}});
    Flamme(maler, QColor(255, 255, 0), {13, 12}, {{12, 9}, {15, 7}, {15.5, 5}},
           {{17, 8}, {19, 9}, {18, 12}});
    maler.end();
    return klassisch ? SechzehnFarben(bild) : bild;
}
