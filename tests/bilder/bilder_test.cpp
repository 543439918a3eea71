// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn in code: their sizes, colours, and the strokes of the
// diagram where the window's description puts them.
#include "bilder.h"
#include "fenster_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

bool Schwarz(QRgb p) {
    return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool Weiss(QRgb p) {
    return p == qRgb(255, 255, 255);
}
bool Grau(QRgb p) {
    return !Schwarz(p) && !Weiss(p) && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

// Whether any pixel in the rectangle passes the test.
template <class F> bool Irgendwo(const QImage& bild, QRect r, F test) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(bild.pixel(x, y)))
                return true;
    return false;
}

// Black pixels near each point of the line from a to b, and the share of
// points that have one (1 for a solid line, clearly less for a dashed one).
double Deckung(const QImage& bild, QPointF a, QPointF b) {
    int getroffen = 0, punkte = 0;
    const int n = static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y()));
    for (int i = 4; i < n - 14; ++i, ++punkte) {
        const QPointF p = a + (b - a) * (double(i) / n);
        getroffen += Irgendwo(bild, QRect(qRound(p.x()) - 1, qRound(p.y()) - 1, 3, 3), Schwarz);
    }
    return double(getroffen) / punkte;
}

// The boxes of the diagram's lettering (a, b, c with their arrows, h_a, α),
// in the window's pixels.
const QRect Beschriftung[] = {{339, 169, 22, 20},
                              {190, 11, 25, 26},
                              {36, 48, 22, 20},
                              {238, 104, 27, 31},
                              {113, 165, 18, 23}};

// Two drawings of the diagram at ratio dpr are the same: pixel for pixel
// where Qt's own rasteriser draws them. Glyphs are the platform's: on
// Windows DirectWrite letters what FreeType letters on Linux, so there the
// lettering boxes need only be inked in both, and every other pixel the same.
QString Vergleich(const QImage& a, const QImage& b, qreal dpr) {
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
#ifdef Q_OS_WIN
    QList<QRect> schrift;
    for (const QRect& r : Beschriftung) {
        schrift.append(QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr),
                             qRound(r.height() * dpr)));
        if (!Irgendwo(a, schrift.back(), Schwarz) || !Irgendwo(b, schrift.back(), Schwarz))
            return QStringLiteral("no lettering in (%1, %2)").arg(r.x()).arg(r.y());
    }
    const auto inSchrift = [&](int x, int y) {
        return std::any_of(schrift.begin(), schrift.end(),
                           [&](const QRect& r) { return r.contains(x, y); });
    };
#else
    Q_UNUSED(dpr);
    const auto inSchrift = [](int, int) {
        return false;
    };
#endif
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !inSchrift(x, y))
                return QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y);
    return {};
}

} // namespace

class BilderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungFuerTests(KeinFehlerErwartet); }

    void diagramm() {
        const QImage bild = Diagramm().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.size(), QSize(546, 200));
        QVERIFY(Weiss(bild.pixel(0, 0)) && Weiss(bild.pixel(545, 199)));
        const QPointF o(88, 191);
        // The arrows a, b and c, solid, with their heads at their tips.
        QCOMPARE(Deckung(bild, o, {384, 191}), 1.0);
        QCOMPARE(Deckung(bild, o, {236, 6}), 1.0);
        QCOMPARE(Deckung(bild, o, {13, 43}), 1.0);
        for (QPoint spitze : {QPoint(382, 191), QPoint(235, 8), QPoint(15, 45)})
            QVERIFY(Irgendwo(bild, QRect(spitze - QPoint(2, 2), QSize(5, 5)), Schwarz));
        // The dashed sides of the parallelogram and the dashed height.
        for (auto [von, bis] : {std::pair{QPointF(236, 6), QPointF(533, 6)},
                                std::pair{QPointF(533, 6), QPointF(384, 191)},
                                std::pair{QPointF(236, 6), QPointF(236, 191)}}) {
            const double d = Deckung(bild, von, bis);
            QVERIFY2(d > 0.4 && d < 0.9, qPrintable(QString::number(d)));
        }
        // Grey-smoothed letters: a, b, c, the h with its index and the alpha.
        for (QRect feld : {QRect(340, 170, 12, 15), QRect(191, 12, 16, 21), QRect(37, 49, 12, 15),
                           QRect(239, 105, 24, 27), QRect(115, 168, 13, 16)}) {
            QVERIFY(Irgendwo(bild, feld, Schwarz));
            QVERIFY(Irgendwo(bild, feld, Grau));
        }
        // The right-angle mark: a quarter arc of radius 37 left of the foot.
        const QPointF fuss(236, 191);
        int aufBogen = 0;
        for (int grad = 100; grad < 170; grad += 5) {
            const double w = grad * M_PI / 180;
            const QPoint p(qRound(fuss.x() + 37 * std::cos(w)),
                           qRound(fuss.y() - 37 * std::sin(w)));
            aufBogen += Irgendwo(bild, QRect(p - QPoint(1, 1), QSize(3, 3)), Schwarz);
        }
        QVERIFY(aufBogen >= 7);
        QVERIFY(!Irgendwo(bild, QRect(250, 160, 30, 25), Schwarz));
    }

    // The picture stored at build time is what the drawing code draws.
    void diagrammGespeichertWieGezeichnet() {
        QCOMPARE(Vergleich(Diagramm().toImage().convertToFormat(QImage::Format_RGB32),
                           DiagrammZeichnen().convertToFormat(QImage::Format_RGB32), 1),
                 QString());
    }

    void glyphen() {
        for (const QPixmap& glyph : {GlyphOK(), GlyphSchliessen()}) {
            QCOMPARE(glyph.size(), QSize(18, 18));
            const QImage farbig = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage grau = GlyphGrau(glyph).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(grau.size(), QSize(18, 18));
            bool gruen = false, sichtbar = false;
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 18; ++x) {
                    const QRgb p = farbig.pixel(x, y);
                    gruen |= qAlpha(p) > 128 && qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60;
                    const QRgb g = grau.pixel(x, y);
                    if (qAlpha(g) > 0) {
                        sichtbar = true;
                        QCOMPARE(qRed(g), qGreen(g));
                        QCOMPARE(qGreen(g), qBlue(g));
                    }
                }
            QVERIFY(gruen);
            QVERIFY(sichtbar);
        }
    }

    void symbol() {
        const QImage bild = Programmsymbol().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(bild.size(), QSize(32, 32));
        QSet<QRgb> farben;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qAlpha(bild.pixel(x, y)) == 255)
                    farben.insert(bild.pixel(x, y));
        QVERIFY(farben.size() <= 16);
        for (QRgb f : {qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(128, 128, 128)})
            QVERIFY2(farben.contains(f), qPrintable(QString::number(f, 16)));
    }

    // The window shows the diagram, the glyphs and the icon drawn for the
    // screen's pixel ratio (this runs at 1 and, as bilder_dpr2, at 2): at 1
    // the stored pixels, at 2 a fresh drawing whose lines have hard edges.
    void scharfBeiJedemMassstab() {
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const qreal dpr = fenster.devicePixelRatioF();
        const QPixmap gezeigt = fenster.Image1->pixmap();
        QCOMPARE(gezeigt.devicePixelRatio(), dpr);
        QCOMPARE(gezeigt.size(), QSize(qRound(546 * dpr), qRound(200 * dpr)));
        const QImage bild = gezeigt.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Vergleich(bild, DiagrammZeichnen(dpr).convertToFormat(QImage::Format_RGB32), dpr),
                 QString());
        // Across arrow a's shaft: nothing but black and white, no blur, and
        // black exactly as many device pixels deep as the ratio.
        const int x = qRound(250 * dpr);
        int schwarz = 0;
        for (int y = qRound(185 * dpr); y < qRound(197 * dpr); ++y) {
            const QRgb p = bild.pixel(x, y);
            QVERIFY2(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255),
                     qPrintable(QString::number(p, 16)));
            schwarz += p == qRgb(0, 0, 0);
        }
        QCOMPARE(schwarz, qRound(dpr));
        // The glyphs at the same ratio.
        const QPixmap glyph = fenster.BitBtn_Berechne->icon().pixmap(QSize(18, 18), dpr);
        QCOMPARE(glyph.size(), QSize(qRound(18 * dpr), qRound(18 * dpr)));
        // The window's icon has a picture drawn at 32 * ratio device pixels.
        const QPixmap symbol = QApplication::windowIcon().pixmap(QSize(32, 32), dpr);
        QCOMPARE(symbol.size(), QSize(qRound(32 * dpr), qRound(32 * dpr)));
        if (dpr == 1)
            QCOMPARE(bild, Diagramm().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // The desktop's icons are drawn at their own size: the same torch and
    // disc at every size, sharp-edged nowhere but at the window's 32.
    void symbolInJederGroesse_data() {
        QTest::addColumn<int>("seite");
        for (int seite : {16, 22, 24, 48, 64, 128, 256})
            QTest::addRow("%d", seite) << seite;
    }
    void symbolInJederGroesse() {
        QFETCH(int, seite);
        const QImage bild = ProgrammsymbolZeichnen(seite).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(bild.size(), QSize(seite, seite));
        const auto bei = [&](double x, double y) {
            return bild.pixel(int(x * seite / 32), int(y * seite / 32));
        };
        QCOMPARE(bei(0.2, 0.2), qRgba(0, 0, 0, 0)); // outside the disc
        QCOMPARE(bei(6, 16), qRgb(0, 0, 255));      // the disc
        const QRgb griff = bei(15.5, 24);           // grey, if blended with its outline at 16
        QVERIFY(qRed(griff) == qGreen(griff) && qGreen(griff) == qBlue(griff) && qRed(griff) > 64);
        QCOMPARE(bei(15.5, 10), qRgb(255, 255, 0)); // the flame's core
        QCOMPARE(bei(11, 11), qRgb(255, 0, 0));     // the flame
        // Smoothed: some edge pixels are neither the ground nor a fill colour.
        QSet<QRgb> farben;
        for (int y = 0; y < seite; ++y)
            for (int x = 0; x < seite; ++x)
                farben.insert(bild.pixel(x, y));
        QVERIFY(farben.size() > 16);
    }
};

QTEST_MAIN(BilderTest)
#include "bilder_test.moc"
