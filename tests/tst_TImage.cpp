// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: the picture shown at its natural size, turned about the control's
// centre, smoothly resampled, repainted only on a change; and its click.
#include "TImage.h"

#include <QPainter>
#include "testsupport.h"

#include <QTest>

namespace {

constexpr int kSide = 40;
// A colour that survives only an exact copy: translucent and uneven.
const QColor kMarkColour(10, 200, 30, 77);

// A 40 x 40 picture, drawn at `scale`: transparent, with a mark of 4 x 4
// pixels at the top centre (x 18 to 22, y 2 to 6) and a blue bar along the
// bottom-left quarter edge.
QPixmap testPicture(qreal scale)
{
    QImage image(QSize(kSide, kSide) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRectF(18, 2, 4, 4), kMarkColour);
    p.fillRect(QRectF(2, 30, 10, 8), Qt::blue);
    p.end();
    return QPixmap::fromImage(image);
}

QColor at(const QImage &image, QPoint p)
{
    return image.pixelColor((QPointF(p) * image.devicePixelRatio()).toPoint());
}

// A control of 40 x 40 on a transparent parent, rendered.
struct Stage
{
    QWidget parent;
    TImage *image;
    Stage()
        : image(new TImage(&parent))
    {
        parent.resize(kSide, kSide);
        image->setBounds(0, 0, kSide, kSide);
    }
    QImage render() { return image->grab().toImage(); }
};

} // namespace

class TImageTest : public QObject
{
    Q_OBJECT

private slots:
    void turnedAboutTheCentre_data();
    void turnedAboutTheCentre();
    void uprightIsAnExactCopy_data();
    void uprightIsAnExactCopy();
    void turningIsSmooth();
    void cornerMarkTurned_data();
    void cornerMarkTurned();
    void transparentPictureTurnsToNothing();
    void newPictureKeepsTheAngle();
    void repaintsOnlyOnChange();
    void click_data();
    void click();
};

void TImageTest::turnedAboutTheCentre_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QPoint>("mark"); // where the top mark's middle goes
    for (qreal scale : {1.0, 2.0}) {
        const QByteArray at = QByteArray::number(scale) + "x: ";
        QTest::newRow(at + "0") << scale << 0.0f << QPoint(20, 4);
        QTest::newRow(at + "90 is clockwise") << scale << 90.0f << QPoint(36, 20);
        QTest::newRow(at + "180") << scale << 180.0f << QPoint(20, 36);
        QTest::newRow(at + "270") << scale << 270.0f << QPoint(4, 20);
        QTest::newRow(at + "-90 is counterclockwise") << scale << -90.0f << QPoint(4, 20);
        QTest::newRow(at + "450 is 90") << scale << 450.0f << QPoint(36, 20);
    }
}

// The picture is shown at its natural size, whatever its pixel ratio, and
// turned clockwise about the control's centre.
void TImageTest::turnedAboutTheCentre()
{
    QFETCH(qreal, scale);
    QFETCH(float, angle);
    QFETCH(QPoint, mark);
    Stage stage;
    stage.image->setBitmap(testPicture(scale));
    stage.image->setRotationAngle(angle);
    QCOMPARE(stage.image->RotationAngle(), angle);
    const QImage shown = stage.render();
    const QColor c = at(shown, mark);
    QVERIFY2(c.alpha() >= 60 && c.green() >= 150, qPrintable(QStringLiteral("alpha %1").arg(c.alpha())));
    // The unturned place of the mark is empty unless the angle is upright.
    if (mark != QPoint(20, 4))
        QCOMPARE(at(shown, {20, 4}).alpha(), 0);
}

void TImageTest::uprightIsAnExactCopy_data()
{
    QTest::addColumn<float>("angle");
    QTest::newRow("0") << 0.0f;
    QTest::newRow("360") << 360.0f;
    QTest::newRow("-720") << -720.0f;
}

// At a whole number of turns a picture drawn for the screen's pixel ratio
// is copied pixel for pixel.
void TImageTest::uprightIsAnExactCopy()
{
    QFETCH(float, angle);
    Stage stage;
    const QPixmap picture = testPicture(stage.image->devicePixelRatioF());
    stage.image->setBitmap(picture);
    stage.image->setRotationAngle(12.5f);
    stage.image->setRotationAngle(angle);
    const QImage shown = stage.render();
    const QImage source = picture.toImage();
    for (const QPoint p : {QPoint(18, 2), QPoint(21, 5), QPoint(19, 3)})
        QCOMPARE(at(shown, p), at(source, p));
    QCOMPARE(at(shown, {17, 2}).alpha(), 0);
    QCOMPARE(at(shown, {22, 5}).alpha(), 0);
    QCOMPARE(at(shown, {18, 6}).alpha(), 0);
    QCOMPARE(at(shown, {2, 30}), QColor(Qt::blue));
}

// Turned by an odd angle, hard edges come out smoothed: partly covered
// pixels lie along the bar's edge.
void TImageTest::turningIsSmooth()
{
    Stage stage;
    stage.image->setBitmap(testPicture(1.0));
    stage.image->setRotationAngle(30.0f);
    const QImage shown = stage.render();
    int partial = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int a = at(shown, {x, y}).alpha();
            partial += (a > 20 && a < 235) ? 1 : 0;
        }
    QVERIFY2(partial >= 10, qPrintable(QString::number(partial)));
}

void TImageTest::cornerMarkTurned_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QPoint>("mark");
    for (const qreal scale : {1.0, 2.0}) {
        const QByteArray at = QByteArray::number(scale) + "x, ";
        QTest::newRow(at + "90: top-left to top-right") << scale << 90.0f << QPoint(38, 1);
        QTest::newRow(at + "180: to bottom-right") << scale << 180.0f << QPoint(38, 38);
        QTest::newRow(at + "270: to bottom-left") << scale << 270.0f << QPoint(1, 38);
        QTest::newRow(at + "45: to the top edge's middle") << scale << 45.0f << QPoint(20, -7);
    }
}

// Only the lit part of a picture is turned; lit pixels in its very corner,
// whose turn leaves the picture's square, still land where the turn takes
// them, and nothing else lights up.
void TImageTest::cornerMarkTurned()
{
    QFETCH(qreal, scale);
    QFETCH(float, angle);
    QFETCH(QPoint, mark);
    QImage picture(QSize(kSide, kSide) * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(QRectF(0, 0, 3, 3), Qt::red);

    // A control larger than the picture, which stands in its middle.
    QWidget parent;
    parent.resize(kSide + 40, kSide + 40);
    TImage *image = new TImage(&parent);
    image->setBounds(0, 0, kSide + 40, kSide + 40);
    image->setBitmap(QPixmap::fromImage(picture));
    image->setRotationAngle(angle);
    const QImage shown = image->grab().toImage();
    const QPoint landed = mark + QPoint(20, 20);
    QVERIFY2(at(shown, landed).alpha() >= 200, qPrintable(QString::number(at(shown, landed).alpha())));
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) > 0 && (QPointF(x, y) / shown.devicePixelRatio() - QPointF(landed)).manhattanLength() > 6)
                ++lit;
    QCOMPARE(lit, 0);
}

// A fully transparent picture shows nothing at any angle.
void TImageTest::transparentPictureTurnsToNothing()
{
    Stage stage;
    QImage blank(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    stage.image->setBitmap(QPixmap::fromImage(blank));
    stage.image->setRotationAngle(33.0f);
    const QImage shown = stage.render();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(qAlpha(shown.pixel(x, y)), 0);
}

// A picture given while turned is shown turned, and replaces the last.
void TImageTest::newPictureKeepsTheAngle()
{
    Stage stage;
    stage.image->setRotationAngle(90.0f);
    stage.image->setBitmap(testPicture(1.0));
    QImage shown = stage.render();
    QVERIFY(at(shown, {36, 20}).alpha() >= 60);
    // Upside down, at 2x: the mark at the bottom, turned to the left.
    QImage flipped = testPicture(2.0).toImage().mirrored(false, true);
    flipped.setDevicePixelRatio(2.0);
    const QPixmap other = QPixmap::fromImage(flipped);
    stage.image->setBitmap(other);
    QCOMPARE(stage.image->Bitmap().cacheKey(), other.cacheKey());
    shown = stage.render();
    QVERIFY(at(shown, {4, 20}).alpha() >= 60);
    QCOMPARE(at(shown, {36, 20}).alpha(), 0);
}

// Setting the angle or the picture it already has repaints nothing;
// a change repaints the control.
void TImageTest::repaintsOnlyOnChange()
{
    Stage stage;
    const QPixmap picture = testPicture(1.0);
    stage.image->setBitmap(picture);
    stage.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage.parent));
    QCoreApplication::processEvents();

    PaintCounter counter(stage.image);
    stage.image->setRotationAngle(0.0f);
    stage.image->setBitmap(picture);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    stage.image->setRotationAngle(5.0f);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    stage.image->setRotationAngle(5.0f);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);

    stage.image->setBitmap(testPicture(1.0));
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 2);
}

void TImageTest::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << Qt::LeftButton << QPoint(20, 20) << 1;
    QTest::newRow("right click") << Qt::RightButton << QPoint(20, 20) << 0;
    QTest::newRow("left released outside") << Qt::LeftButton << QPoint(60, 20) << 0;
}

// OnClick is raised by a left press and release inside the control, with
// the control as Sender.
void TImageTest::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    Stage stage;
    stage.image->setBitmap(testPicture(1.0));
    int seen = 0;
    TObject *sender = nullptr;
    stage.image->OnClick = [&](TObject *s) {
        ++seen;
        sender = s;
    };
    QTest::mousePress(stage.image, button, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(stage.image, button, Qt::NoModifier, release);
    QCOMPARE(seen, clicks);
    if (clicks)
        QCOMPARE(sender, static_cast<TObject *>(stage.image));
}

QTEST_MAIN(TImageTest)
#include "tst_TImage.moc"
