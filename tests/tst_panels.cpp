// SPDX-License-Identifier: GPL-3.0-or-later
// The panel pictures, the quit button and the program icon, drawn at 1 and
// at 2 and probed at picture pixels: plate, bevel, drop shadow, slots, the
// glass disc with its rim and power symbol, the night sky with its stars.
#include "artwork.h"

#include <QGuiApplication>
#include <QTest>
#include <map>

namespace {

using Draw = QImage (*)(qreal);

// The colour of picture pixel (x, y) drawn at the given scale: the device
// pixel at its centre.
QColor probe(const QImage &image, int x, int y)
{
    // The device pixel ratio is the scale the picture was drawn at, so picture pixel (x, y) covers
    // an s-by-s block of device pixels.
    const qreal s = image.devicePixelRatio();
    // Adding 0.5 and truncating picks one device pixel inside the block. At scale 1 this is (x, y)
    // itself. At scale 2, picture pixel (3, 4) gives (3.5 * 2, 4.5 * 2) = device pixel (7, 9), the
    // lower-right pixel of its 2x2 block.
    return image.pixelColor(static_cast<int>((x + 0.5) * s), static_cast<int>((y + 0.5) * s));
}

// Each picture drawn once per scale for all the probes.
const QImage &drawn(Draw draw, qreal scale)
{
    // The cache is keyed by drawing function and scale and lives for the whole run. std::map keeps
    // its nodes in place on insertion, so references returned earlier stay valid when later
    // pictures are added.
    static std::map<std::pair<Draw, qreal>, QImage> pictures;
    auto found = pictures.find({draw, scale});
    // The picture is drawn only on a miss. Every later probe of the same picture and scale reads
    // the stored image.
    if (found == pictures.end())
        found = pictures.emplace(std::pair{draw, scale}, draw(scale)).first;
    return found->second;
}

// Only red, green and blue are compared, each within `tolerance` inclusive. Alpha is ignored here,
// so callers check it on their own.
bool near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(QColor c)
{
    // The colour as "#AARRGGBB", so failure messages show the alpha as well.
    return c.name(QColor::HexArgb);
}

// The colours the plate and the fields are drawn in. Many probes compare against these with
// tolerance 0, so the drawn pixels must match exactly.
const QColor kPlate(0xA8, 0x98, 0xA8);
const QColor kSlot(0x28, 0x28, 0x32);
const QColor kSlotEdge(0x0A, 0x0A, 0x0D);
const QColor kGreen(0x00, 0xFF, 0x00);

} // namespace

// Each slot with a matching _data slot runs once per data row. All drawings go through the shared
// cache in `drawn`, except where a slot calls a drawing function itself.
class PanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<qreal>("scale");
        // One row per picture and scale; " at <scale>" keeps the row names unique across scales.
        for (qreal scale : artwork::kScales) {
            const QByteArray at = " at " + QByteArray::number(scale);
            // The cast gives the function the column's type Draw, which the row's data must match.
            QTest::newRow("upper panel" + at) << Draw(artwork::drawUpperPanel) << QSize(650, 110) << scale;
            QTest::newRow("lower panel" + at) << Draw(artwork::drawLowerPanel) << QSize(650, 110) << scale;
            QTest::newRow("quit button" + at) << Draw(artwork::drawQuitButton) << QSize(40, 40) << scale;
        }
    }

    void sizes()
    {
        QFETCH(Draw, draw);
        QFETCH(QSize, natural);
        QFETCH(qreal, scale);
        const QImage image = draw(scale);
        // QSize times qreal scales both sides. At scale 2 the panels must be 1300 x 220 device
        // pixels and the button 80 x 80.
        QCOMPARE(image.size(), natural * scale);
        QCOMPARE(image.devicePixelRatio(), scale);
        QVERIFY(image.hasAlphaChannel());
        // The same picture every time.
        QVERIFY(image == draw(scale));
    }

    void panelPixels_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QColor>("colour"); // transparent: alpha 0 expected
        QTest::addColumn<int>("tolerance");
        // Both panels are checked against the same plate layout; only the fields inside differ.
        const Draw upper = artwork::drawUpperPanel, lower = artwork::drawLowerPanel;
        const QColor none = Qt::transparent;

        // The rows in this loop are added once for each panel, with the panel's prefix in the row
        // name.
        for (const auto &[draw, panel] : {std::pair{upper, QByteArray("upper: ")}, std::pair{lower, QByteArray("lower: ")}}) {
            // The expected colour here is transparent, which panelPixels reads as "alpha must be
            // 0", so the tolerance of 0 is never used.
            QTest::newRow(panel + "top-left corner of the picture") << draw << QPoint(0, 0) << none << 0;
            QTest::newRow(panel + "left of the plate") << draw << QPoint(8, 50) << none << 0;
            QTest::newRow(panel + "above the plate") << draw << QPoint(300, 9) << none << 0;
            QTest::newRow(panel + "rounded corner cut off") << draw << QPoint(10, 10) << none << 0;
            QTest::newRow(panel + "past the shadow on the right") << draw << QPoint(648, 60) << none << 0;
            QTest::newRow(panel + "past the shadow below") << draw << QPoint(300, 108) << none << 0;
            QTest::newRow(panel + "shadow's corner does not reach the top") << draw << QPoint(645, 9) << none << 0;
            QTest::newRow(panel + "plate, right margin") << draw << QPoint(630, 55) << kPlate << 0;
            QTest::newRow(panel + "plate between the upper fields") << draw << QPoint(325, 30) << kPlate << 0;
            QTest::newRow(panel + "plate between the rows of fields") << draw << QPoint(200, 55) << kPlate << 0;
            QTest::newRow(panel + "plate just inside the bevel") << draw << QPoint(300, 15) << kPlate << 0;
            // The bevel is lighter along the top and left and darker along the bottom and right.
            // Tolerance 3 allows for the gradient's rounding.
            QTest::newRow(panel + "bevel along the top") << draw << QPoint(300, 10) << QColor(0xD9, 0xD2, 0xD9) << 3;
            QTest::newRow(panel + "bevel along the left") << draw << QPoint(10, 55) << QColor(0xBD, 0xB1, 0xBD) << 3;
            QTest::newRow(panel + "bevel along the bottom") << draw << QPoint(300, 99) << QColor(0x2A, 0x26, 0x2A) << 3;
            QTest::newRow(panel + "bevel along the right") << draw << QPoint(639, 55) << QColor(0x3F, 0x39, 0x3F) << 3;
            QTest::newRow(panel + "upper right field") << draw << QPoint(500, 35) << kSlot << 0;
            QTest::newRow(panel + "plate right of the right fields") << draw << QPoint(618, 35) << kPlate << 0;
            QTest::newRow(panel + "plate between the two columns") << draw << QPoint(356, 35) << kPlate << 0;
        }
        // Only the upper panel's fields carry a shade along their top and left edges, at
        // kSlotEdge.
        QTest::newRow("upper: left field's shaded corner") << upper << QPoint(33, 19) << kSlotEdge << 2;
        QTest::newRow("upper: left field's shaded top edge") << upper << QPoint(150, 19) << kSlotEdge << 2;
        QTest::newRow("upper: left field's shaded left edge") << upper << QPoint(33, 35) << kSlotEdge << 2;
        // Half way through the shade the colour lies between edge and slot. For example, red goes
        // from 0x0A to 0x28, with midpoint 0x19; the expected 0x1B is within the tolerance of 4.
        QTest::newRow("upper: shade half way in") << upper << QPoint(150, 23) << QColor(0x1B, 0x1B, 0x22) << 4;
        QTest::newRow("upper: left field past its shade") << upper << QPoint(150, 35) << kSlot << 0;
        QTest::newRow("upper: lower left field") << upper << QPoint(150, 80) << kSlot << 0;
        QTest::newRow("upper: lower left field's top edge") << upper << QPoint(150, 66) << kSlotEdge << 2;
        QTest::newRow("upper: right field's top edge") << upper << QPoint(500, 19) << kSlotEdge << 2;
        QTest::newRow("upper: plate left of the left fields") << upper << QPoint(32, 35) << kPlate << 0;
        QTest::newRow("upper: plate right of the left fields") << upper << QPoint(293, 35) << kPlate << 0;
        QTest::newRow("upper: plate below the fields") << upper << QPoint(150, 91) << kPlate << 0;

        // The lower panel's fields are flat: even their corner and top edge pixels are plain
        // kSlot. Its left column has no lower field, so plate shows there.
        QTest::newRow("lower: left field's flat corner") << lower << QPoint(32, 19) << kSlot << 0;
        QTest::newRow("lower: left field's last column") << lower << QPoint(292, 43) << kSlot << 0;
        QTest::newRow("lower: right field's flat top edge") << lower << QPoint(500, 19) << kSlot << 0;
        QTest::newRow("lower: lower right field's flat corner") << lower << QPoint(357, 66) << kSlot << 0;
        QTest::newRow("lower: lower right field") << lower << QPoint(617, 90) << kSlot << 0;
        QTest::newRow("lower: no lower left field") << lower << QPoint(150, 78) << kPlate << 0;
        QTest::newRow("lower: no lower left field's corner") << lower << QPoint(32, 66) << kPlate << 0;
        QTest::newRow("lower: plate left of the left field") << lower << QPoint(31, 35) << kPlate << 0;
    }

    void panelPixels()
    {
        QFETCH(Draw, draw);
        QFETCH(QPoint, where);
        QFETCH(QColor, colour);
        QFETCH(int, tolerance);
        // One data row covers every scale. The same picture-pixel position must hold the same
        // colour at 1 and at 2.
        for (qreal scale : artwork::kScales) {
            const QColor c = probe(drawn(draw, scale), where.x(), where.y());
            // A fully transparent expected colour selects the transparency check alone; RGB is not
            // compared then.
            if (colour.alpha() == 0) {
                QVERIFY2(c.alpha() == 0, qPrintable(describe(c)));
            } else {
                // Any other expected colour must be fully opaque and within the tolerance on each
                // channel.
                QVERIFY2(c.alpha() == 255 && near(c, colour, tolerance),
                         qPrintable(QStringLiteral("at %1: %2, not %3").arg(scale).arg(describe(c), describe(colour))));
            }
        }
    }

    // Lit from the upper left: the brightest pixel of the plate lies in its
    // top-left corner.
    void brightestCorner()
    {
        // Every device pixel of the upper panel is scanned at each scale.
        for (qreal scale : artwork::kScales) {
            const QImage &image = drawn(artwork::drawUpperPanel, scale);
            QPoint best;
            int bestValue = -1;
            QColor bestColour;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Pixels under half opacity, such as the soft shadow and antialiased rims, are
                    // skipped. The strict ">" keeps the first pixel in row order on ties, so the
                    // topmost, then leftmost, brightest pixel wins.
                    if (c.alpha() >= 128 && c.red() + c.green() + c.blue() > bestValue) {
                        bestValue = c.red() + c.green() + c.blue();
                        best = QPoint(x, y);
                        bestColour = c;
                    }
                }
            // The best pixel goes back to picture coordinates. At scale 2, device (21, 22) becomes
            // (10.5, 11), inside the 15 x 15 corner.
            const QPointF at = QPointF(best) / scale;
            QVERIFY2(at.x() < 15 && at.y() < 15, qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
            QVERIFY2(near(bestColour, QColor(0xE1, 0xDC, 0xE1), 6), qPrintable(describe(bestColour)));
        }
    }

    // Black, soft, at most about 75%, offset down and right: it shows below
    // and right of the plate and reaches x 646 and y 107.
    void dropShadow()
    {
        for (qreal scale : artwork::kScales) {
            const QImage &image = drawn(artwork::drawLowerPanel, scale);
            int strongest = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Only partly transparent pixels are looked at; opaque plate and empty
                    // background are passed over.
                    if (c.alpha() > 0 && c.alpha() < 255) {
                        // A translucent pixel of alpha 200 or more must have some red. This tells
                        // antialiased plate edges apart from pure black shadow, so the shadow
                        // itself never reaches 200.
                        QVERIFY2(c.alpha() < 200 || c.red() > 0, qPrintable(describe(c))); // plate edges are not shadow
                        // Only pure black pixels count as shadow for the strongest alpha.
                        if (c.red() == 0 && c.green() == 0 && c.blue() == 0)
                            strongest = std::max(strongest, c.alpha());
                    }
                }
            // 0.6 * 255 = 153 and 0.76 * 255 = 193.8, so the strongest shadow alpha must be 154 to
            // 193.
            QVERIFY2(strongest > 0.6 * 255 && strongest <= 0.76 * 255, qPrintable(QString::number(strongest)));
            const QColor right = probe(image, 642, 60), below = probe(image, 300, 102);
            // Masking off the top byte leaves RGB alone; zero means the shadow to the right is
            // black.
            QCOMPARE(right.rgb() & 0xFFFFFF, 0u);
            QVERIFY2(right.alpha() > 0.5 * 255, qPrintable(describe(right)));
            QVERIFY2(below.alpha() > 0.5 * 255 && below.red() == 0, qPrintable(describe(below)));
            // At x 646 the shadow is still present but weaker than at x 642: it fades towards its
            // outer edge.
            QVERIFY(probe(image, 646, 60).alpha() > 0);
            QVERIFY(probe(image, 646, 60).alpha() < right.alpha());
            QVERIFY(probe(image, 300, 107).alpha() > 0);
            // Offset: nothing left of the plate or above it.
            QCOMPARE(probe(image, 9, 60).alpha(), 0);
            // Above the plate, at y 9, the shadow must be absent.
            QCOMPARE(probe(image, 300, 9).alpha(), 0);
        }
    }

    // minAlpha and maxAlpha bound the alpha inclusively. maxAlpha 0 marks a transparent point,
    // where quitButton skips the colour check.
    void quitButton_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("minAlpha");
        QTest::addColumn<int>("maxAlpha");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("outside the disc, top left") << QPoint(1, 1) << QColor(Qt::transparent) << 0 << 0 << 0;
        QTest::newRow("outside the disc, bottom right") << QPoint(38, 38) << QColor(Qt::transparent) << 0 << 0 << 0;
        // The glass darkens towards the upper left and lightens towards the lower right, at
        // different opacities. Wide alpha ranges and tolerances allow for its gradients.
        QTest::newRow("glass, upper left, dark") << QPoint(8, 8) << QColor(0x2E, 0x2E, 0x2E) << 153 << 179 << 12;
        QTest::newRow("glass, lower right, light") << QPoint(31, 31) << QColor(0xF1, 0xF1, 0xF1) << 25 << 52 << 16;
        QTest::newRow("glass between rim and edge") << QPoint(20, 2) << QColor(0x38, 0x38, 0x38) << 100 << 179 << 20;
        QTest::newRow("rim at the top") << QPoint(20, 5) << QColor(0x10, 0x10, 0x10) << 200 << 255 << 16;
        QTest::newRow("rim at the right") << QPoint(34, 20) << QColor(0x10, 0x10, 0x10) << 200 << 255 << 16;
        // Points of the power symbol must be exactly opaque pure green.
        QTest::newRow("bar, top") << QPoint(19, 12) << kGreen << 255 << 255 << 0;
        QTest::newRow("bar, bottom") << QPoint(20, 22) << kGreen << 255 << 255 << 0;
        QTest::newRow("arc, bottom") << QPoint(20, 26) << kGreen << 255 << 255 << 0;
        QTest::newRow("arc, left") << QPoint(13, 20) << kGreen << 255 << 255 << 0;
        QTest::newRow("arc, right") << QPoint(26, 20) << kGreen << 255 << 255 << 0;
        QTest::newRow("arc, past the upper right of the gap") << QPoint(25, 16) << kGreen << 255 << 255 << 0;
    }

    void quitButton()
    {
        QFETCH(QPoint, where);
        QFETCH(QColor, colour);
        QFETCH(int, minAlpha);
        QFETCH(int, maxAlpha);
        QFETCH(int, tolerance);
        for (qreal scale : artwork::kScales) {
            const QColor c = probe(drawn(artwork::drawQuitButton, scale), where.x(), where.y());
            QVERIFY2(c.alpha() >= minAlpha && c.alpha() <= maxAlpha, qPrintable(describe(c)));
            // Colour is compared only where some opacity is allowed, since a transparent pixel's
            // RGB carries nothing.
            if (maxAlpha > 0)
                QVERIFY2(near(c, colour, tolerance), qPrintable(describe(c)));
        }
    }

    // The power symbol is open at the top, beside the bar, and the bar stops
    // short of the arc's bottom.
    void powerSymbolGaps()
    {
        // This slot draws the button itself instead of reading the cache.
        for (qreal scale : artwork::kScales) {
            const QImage image = artwork::drawQuitButton(scale);
            // These points lie in the symbol's gaps. A point passes if it is not bright green:
            // green under 200, or red over 40 so that it is not pure green.
            for (QPoint p : {QPoint(23, 14), QPoint(16, 14), QPoint(20, 24), QPoint(17, 20), QPoint(22, 20)})
                QVERIFY2(probe(image, p.x(), p.y()).green() < 200 || probe(image, p.x(), p.y()).red() > 40,
                         qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        }
    }

    void icon_data()
    {
        QTest::addColumn<int>("size");
        // The offset is (size - 32) / 2: 48 gives 8 and 64 gives 16.
        QTest::addColumn<int>("offset"); // where the 32 px picture starts
        QTest::newRow("32 px") << 32 << 0;
        QTest::newRow("48 px, the 32 px picture centred") << 48 << 8;
        QTest::newRow("64 px, the 32 px picture centred") << 64 << 16;
    }

    void icon()
    {
        QFETCH(int, size);
        QFETCH(int, offset);
        // drawIcon takes a pixel size, not a scale; the image has no device pixel ratio to undo.
        const QImage image = artwork::drawIcon(size);
        QCOMPARE(image.size(), QSize(size, size));
        // Positions are given in the 32 px picture and shifted by the offset, so one set of points
        // serves every size.
        auto at = [&](int x, int y) { return image.pixelColor(x + offset, y + offset); };

        // The square of sky is opaque and the field around it transparent.
        for (QPoint p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31), QPoint(16, 16)})
            QCOMPARE(at(p.x(), p.y()).alpha(), 255);
        // Only padded icons have a transparent field. At 32 px the points -1 and 32 would fall
        // outside the image.
        if (offset > 0) {
            for (QPoint p : {QPoint(-1, -1), QPoint(32, 32), QPoint(-1, 16), QPoint(16, 32)})
                QCOMPARE(at(p.x(), p.y()).alpha(), 0);
        }
        // Near black with a blue tint.
        for (QPoint p : {QPoint(16, 28), QPoint(2, 30), QPoint(30, 2), QPoint(16, 12)}) {
            const QColor sky = at(p.x(), p.y());
            // Dark in every channel, with more blue than red.
            QVERIFY2(sky.red() < 24 && sky.green() < 28 && sky.blue() < 48 && sky.blue() > sky.red(),
                     qPrintable(describe(sky)));
        }
        // Two sparkles with white cores and light blue rays.
        for (QPoint centre : {QPoint(7, 8), QPoint(24, 12)}) {
            const QColor core = at(centre.x(), centre.y());
            // A sparkle's core is near white.
            QVERIFY2(core.red() > 0xE0 && core.green() > 0xE8 && core.blue() > 0xF0, qPrintable(describe(core)));
            for (QPoint ray : {QPoint(0, -4), QPoint(0, 4), QPoint(-4, 0), QPoint(4, 0)}) {
                const QColor c = at(centre.x() + ray.x(), centre.y() + ray.y());
                // Four pixels out along each axis the rays are clearly blue: blue above 0x60 and
                // at least 0x11 more than red.
                QVERIFY2(c.blue() > 0x60 && c.blue() > c.red() + 0x10, qPrintable(describe(c)));
            }
            // Between the rays the sky stays dark.
            const QColor between = at(centre.x() + 4, centre.y() + 4);
            // The diagonal point (4, 4) from a centre falls between the rays.
            QVERIFY2(between.blue() < 0x40, qPrintable(describe(between)));
        }
        // The faint dot.
        const QColor dot = at(8, 20);
        // The dot must be at least 0x11 bluer than nearby sky at (11, 22), yet dimmer than a
        // sparkle's ray.
        QVERIFY2(dot.blue() > at(11, 22).blue() + 0x10 && dot.blue() < 0xA0, qPrintable(describe(dot)));
    }

    // The menu icon fills its square at every size: opaque to the corners,
    // the sparkles' white cores and the dark sky at the picture's places
    // scaled to the size.
    void menuIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16 px") << 16;
        QTest::newRow("22 px") << 22;
        QTest::newRow("48 px, not padded") << 48;
        QTest::newRow("64 px, not padded") << 64;
        QTest::newRow("128 px") << 128;
        QTest::newRow("256 px") << 256;
    }

    void menuIcon()
    {
        QFETCH(int, size);
        const QImage image = artwork::drawMenuIcon(size);
        QCOMPARE(image.size(), QSize(size, size));
        // The last row and column index; the corners must be opaque too, unlike the padded window
        // icon.
        const int last = size - 1;
        for (QPoint p : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last), QPoint(size / 2, size / 2)})
            QCOMPARE(image.pixelColor(p).alpha(), 255);
        // Positions are mapped from the 32 px picture to this size and truncated. At 16 px, (7.5,
        // 8.5) becomes pixel (3, 4); at 128 px it becomes (30, 34).
        auto at = [&](qreal x, qreal y) {
            return image.pixelColor(static_cast<int>(x * size / 32.0), static_cast<int>(y * size / 32.0));
        };
        for (QPointF core : {QPointF(7.5, 8.5), QPointF(24.5, 12.5)}) {
            const QColor c = at(core.x(), core.y());
            // The core limits are lower than for the 32 px icon, since scaling can soften the
            // cores.
            QVERIFY2(c.blue() > 0xC0 && c.red() > 0x90, qPrintable(describe(c)));
        }
        for (QPointF dark : {QPointF(16, 28), QPointF(2, 30), QPointF(30, 2)}) {
            const QColor c = at(dark.x(), dark.y());
            QVERIFY2(c.red() < 24 && c.green() < 28 && c.blue() < 48, qPrintable(describe(c)));
        }
    }

    // Where the window's icon is not padded, the menu icon is the same
    // picture.
    void menuIconIsTheWindowIconUnpadded_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16 px") << 16;
        QTest::newRow("32 px") << 32;
    }

    // Comparing QImages checks size, format and every pixel, so at 16 and 32 px both functions
    // must give identical images.
    void menuIconIsTheWindowIconUnpadded()
    {
        QFETCH(int, size);
        QCOMPARE(artwork::drawMenuIcon(size), artwork::drawIcon(size));
    }

    void smallIcon()
    {
        // At 16 px the window icon has no padding; every pixel must be opaque.
        const QImage image = artwork::drawIcon(16);
        QCOMPARE(image.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(image.pixelColor(x, y).alpha(), 255);
        // The sparkles, at half their places, outshine the sky.
        for (QPoint star : {QPoint(3, 4), QPoint(12, 6)})
            QVERIFY2(image.pixelColor(star).blue() > 0xC0, qPrintable(describe(image.pixelColor(star))));
        // A point of sky, well away from both sparkles, stays dark.
        QVERIFY(image.pixelColor(8, 13).blue() < 0x30);
    }
};

int main(int argc, char **argv)
{
    // The application object is made before qExec and lives until it returns, so it exists while
    // every slot draws.
    QGuiApplication app(argc, argv);
    PanelsTest test;
    // qExec runs every slot of the test object and returns 0 only if all of them passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panels.moc"
