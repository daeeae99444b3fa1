// SPDX-License-Identifier: GPL-3.0-or-later
// The one Gaussian blur behind every glow and soft shadow.
#include "GaussianBlur.h"

#include <QTest>

namespace {

QImage canvas(int width, int height)
{
    // Premultiplied ARGB filled with transparent: every pixel has alpha 0 until something is
    // drawn.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One fully opaque pixel at (x, y) on a clear square of the given size.
QImage dot(int size, int x, int y)
{
    QImage image = canvas(size, size);
    image.setPixel(x, y, qRgba(255, 255, 255, 255));
    return image;
}

// Reads one byte per pixel, so it is used only on results, which the tests expect in
// Format_Alpha8.
int alphaAt(const QImage &blurred, int x, int y)
{
    return blurred.constScanLine(y)[x];
}

qint64 coverage(const QImage &blurred)
{
    qint64 sum = 0;
    for (int y = 0; y < blurred.height(); ++y)
        for (int x = 0; x < blurred.width(); ++x)
            sum += alphaAt(blurred, x, y);
    return sum;
}

} // namespace

class GaussianBlurTest : public QObject
{
    Q_OBJECT

private slots:
    void degenerateInputs_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<int>("radius");
        // For example, the 9x9 dot at (4, 4) is its own centre, so a blur that changes nothing
        // must leave 255 there.
        QTest::addColumn<int>("centreAlpha"); // at (w/2, h/2), -1 where there is no pixel

        QTest::newRow("null image") << QImage() << 2.0 << 6 << -1;
        QTest::newRow("clear image stays clear") << canvas(16, 16) << 2.0 << 6 << 0;
        QTest::newRow("zero sigma leaves coverage as it is") << dot(9, 4, 4) << 0.0 << 6 << 255;
        QTest::newRow("negative radius leaves coverage as it is") << dot(9, 4, 4) << 2.0 << -1 << 255;
        QTest::newRow("radius beyond a 1x1 image") << dot(1, 0, 0) << 3.0 << 9 << 0;
    }

    void degenerateInputs()
    {
        QFETCH(QImage, image);
        QFETCH(double, sigma);
        QFETCH(int, radius);
        QFETCH(int, centreAlpha);
        const QImage blurred = platform::gaussianBlurredAlpha(image, sigma, radius);
        QCOMPARE(blurred.size(), image.size());
        if (centreAlpha < 0) {
            QVERIFY(blurred.isNull());
            return;
        }
        QCOMPARE(blurred.format(), QImage::Format_Alpha8);
        const int centre = alphaAt(blurred, image.width() / 2, image.height() / 2);
        // A 1x1 image has no neighbours that could keep its coverage, so the only check is that
        // the centre drops below 255.
        if (centreAlpha == 0 && image.width() == 1)
            QVERIFY(centre < 255); // a lone pixel spreads its coverage away
        else
            QCOMPARE(centre, centreAlpha);
    }

    // The kernel's radius is 9 for sigma 3. Pixels 1 to 9 away must match in all four directions
    // and never rise as the distance grows.
    void spreadIsSymmetricAndFades()
    {
        const QImage blurred = platform::gaussianBlurredAlpha(dot(41, 20, 20), 3.0, 9);
        const int centre = alphaAt(blurred, 20, 20);
        QVERIFY(centre > 0 && centre < 255);
        for (int d = 1; d <= 9; ++d) {
            const int right = alphaAt(blurred, 20 + d, 20);
            QCOMPARE(alphaAt(blurred, 20 - d, 20), right);
            QCOMPARE(alphaAt(blurred, 20, 20 + d), right);
            QCOMPARE(alphaAt(blurred, 20, 20 - d), right);
            QVERIFY(right <= alphaAt(blurred, 20 + d - 1, 20));
        }
        // Nothing reaches past the kernel's radius.
        QCOMPARE(alphaAt(blurred, 30, 20), 0);
        QCOMPARE(alphaAt(blurred, 20, 10), 0);
    }

    void uniformCoverageStaysAndIsConserved()
    {
        QImage block = canvas(60, 60);
        // A 20x20 opaque block; its centre (30, 30) is 10 pixels from every edge, more than the
        // radius of 6.
        for (int y = 20; y < 40; ++y)
            for (int x = 20; x < 40; ++x)
                block.setPixel(x, y, qRgba(0, 0, 0, 255));
        const QImage blurred = platform::gaussianBlurredAlpha(block, 2.0, 6);
        QCOMPARE(alphaAt(blurred, 30, 30), 255); // deep inside: the weights sum to one
        const qint64 before = 20 * 20 * 255;
        // The tolerance is 2%: 20 * 20 * 255 = 102000, so the sum may differ by at most 2040.
        QVERIFY(std::abs(coverage(blurred) - before) < before / 50);
        // x = 17 lies 3 pixels left of the block, inside the radius of 6.
        QVERIFY(alphaAt(blurred, 17, 30) > 0); // softened outwards
    }

    void opaqueImageCountsAsCovered()
    {
        // RGB32 has no alpha channel, so every pixel counts as covered.
        QImage rgb(12, 12, QImage::Format_RGB32);
        rgb.fill(Qt::black);
        const QImage blurred = platform::gaussianBlurredAlpha(rgb, 1.5, 4);
        // (6, 6) is 6 pixels from each edge of a 12-pixel image, beyond the radius of 4, so every
        // pixel under the kernel is covered.
        QCOMPARE(alphaAt(blurred, 6, 6), 255);
        QVERIFY(alphaAt(blurred, 0, 0) < 255); // beyond the border counts as clear
    }

    void keepsPixelRatioAndRepeats()
    {
        // The ratio 2.0 must survive in the result, and a second blur of the same input must equal
        // the first pixel for pixel.
        QImage image = dot(21, 10, 10);
        image.setDevicePixelRatio(2.0);
        const QImage first = platform::gaussianBlurredAlpha(image, 2.5, 8);
        QCOMPARE(first.devicePixelRatio(), 2.0);
        QCOMPARE(platform::gaussianBlurredAlpha(image, 2.5, 8), first);
    }
};

QTEST_APPLESS_MAIN(GaussianBlurTest)
#include "tst_GaussianBlur.moc"
