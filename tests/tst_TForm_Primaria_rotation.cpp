// SPDX-License-Identifier: GPL-3.0-or-later
// The turning of the reticle pointers: when rotateBoreal turns them and to
// which angle, that pending messages run inside every call, and where the
// turned pointers then stand in the rendered window.
#include "Un_primaria.h"

#include <QEvent>
#include "testsupport.h"

#include <QTest>
#include <QtMath>
#include <cmath>

namespace {

const QPoint kSkyPane(8, 8);
const QPoint kTakPane(336, 8);
const QPointF kPaneCentre(160.0, 160.0);
constexpr qreal kSkyStarRadius = 116.5; // the star glyph above the centre
constexpr qreal kTakStarRadius = 110.5; // the star below it
constexpr qreal kPoleMarkRadius = 27.5; // lowest point of the small circle

// Stops the window's own ticks, so that only the test turns the pointers.
void silence(TForm_Primaria &form)
{
    form.TimerPrimario->setEnabled(false);
}

// The window pixel at `radius` from a pane's centre, `angle` degrees
// clockwise from straight up.
QPoint inPane(QPoint pane, qreal radius, qreal angle)
{
    const qreal t = qDegreesToRadians(angle);
    const QPointF p = QPointF(pane) + kPaneCentre + QPointF(radius * std::sin(t), -radius * std::cos(t));
    return {qFloor(p.x()), qFloor(p.y())};
}

QColor at(const QImage &image, QPoint pixel)
{
    const QPoint device = (QPointF(pixel) * image.devicePixelRatio()).toPoint();
    return image.pixelColor(device);
}

bool opaqueWhite(const QColor &c)
{
    return c.alpha() >= 250 && c.red() >= 245 && c.green() >= 245 && c.blue() >= 235;
}

// The Sky star glyph lies under the dial's figures at 0, 6, 12 and 18 h,
// whose shadows may darken it there.
bool opaqueLight(const QColor &c)
{
    return c.alpha() >= 250 && c.red() >= 150 && std::abs(c.red() - c.green()) <= 4 && c.blue() >= 140;
}

bool translucentRed(const QColor &c)
{
    return c.alpha() >= 110 && c.alpha() <= 170 && c.red() >= 240 && c.green() <= 40 && c.blue() <= 40;
}

QString describe(QPoint p, const QColor &c)
{
    return QStringLiteral("(%1, %2): rgb(%3, %4, %5) alpha %6")
        .arg(p.x())
        .arg(p.y())
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

} // namespace

class TFormPrimariaRotationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Application->DestroyForms(); }

    void rotateBoreal_data();
    void rotateBoreal();
    void pendingMessagesRunInEveryCall_data();
    void pendingMessagesRunInEveryCall();
    void onlyTurnedPointersAreRepainted();
    void turnedPanes_data();
    void turnedPanes();
};

void TFormPrimariaRotationTest::rotateBoreal_data()
{
    QTest::addColumn<double>("lastBefore");   // lastRotationAngle before the call
    QTest::addColumn<float>("shownBefore");   // both pointers' angle before the call
    QTest::addColumn<double>("endPoint");     // hour angle, hours
    QTest::addColumn<bool>("turns");
    QTest::addColumn<double>("angle");        // the angle a of the call

    QTest::newRow("0 h from rest: set to 360") << 0.0 << 0.0f << 0.0 << true << 360.0;
    QTest::newRow("14.160798 h from rest") << 0.0 << 0.0f << 14.160798 << true << 147.58803;
    QTest::newRow("12 h from rest") << 0.0 << 0.0f << 12.0 << true << 180.0;
    QTest::newRow("difference of exactly 5.0 below: no turn") << 175.0 << 175.0f << 12.0 << false << 180.0;
    QTest::newRow("difference of exactly 5.0 above: no turn") << 185.0 << 185.0f << 12.0 << false << 180.0;
    QTest::newRow("difference of 5.0001 below: turn") << 174.9999 << 174.9999f << 12.0 << true << 180.0;
    QTest::newRow("difference of 5.0001 above: turn") << 185.0001 << 185.0001f << 12.0 << true << 180.0;
    QTest::newRow("first tick at a = 4.99: no turn") << 0.0 << 0.0f << (24.0 - 4.99 / 15.0) << false << 4.99;
    QTest::newRow("steady drift under the threshold") << 150.0 << 150.0f << 14.0 << false << 150.0;
    QTest::newRow("daily wrap from 4.0 to 359.9") << 4.0 << 4.0f << (24.0 - 359.9 / 15.0) << true << 359.9;
    QTest::newRow("just past 0 h the pointers stay at 360") << 360.0 << 360.0f << 0.01 << false << 359.85;
    QTest::newRow("-1 h folds once down to 15") << 0.0 << 0.0f << -1.0 << true << 15.0;
    QTest::newRow("25 h folds once up to 345") << 0.0 << 0.0f << 25.0 << true << 345.0;
    QTest::newRow("48 h folds up to 0") << 180.0 << 180.0f << 48.0 << true << 0.0;
    QTest::newRow("-24 h folds down to 360") << 0.0 << 0.0f << -24.0 << true << 360.0;
    QTest::newRow("-30 h folds only once, to 450") << 0.0 << 0.0f << -30.0 << true << 450.0;
    QTest::newRow("50 h folds only once, to -30") << 0.0 << 0.0f << 50.0 << true << -30.0;
}

// The pointers turn, Sky and Tak to the same single-precision angle, only
// when a is more than 5 degrees from the angle last applied; then
// lastRotationAngle keeps a in double precision. Otherwise nothing changes.
void TFormPrimariaRotationTest::rotateBoreal()
{
    QFETCH(double, lastBefore);
    QFETCH(float, shownBefore);
    QFETCH(double, endPoint);
    QFETCH(bool, turns);
    QFETCH(double, angle);

    TForm_Primaria form(Application);
    silence(form);
    form.IMG_InSky->setRotationAngle(shownBefore);
    form.IMG_InTak->setRotationAngle(shownBefore);
    lastRotationAngle = lastBefore;

    form.rotateBoreal(endPoint);

    if (turns) {
        QVERIFY2(std::abs(lastRotationAngle - angle) < 1e-9, qPrintable(QString::number(lastRotationAngle, 'g', 17)));
        QCOMPARE(form.IMG_InSky->RotationAngle(), static_cast<float>(lastRotationAngle));
        QCOMPARE(form.IMG_InTak->RotationAngle(), static_cast<float>(lastRotationAngle));
    } else {
        QCOMPARE(lastRotationAngle, lastBefore);
        QCOMPARE(form.IMG_InSky->RotationAngle(), shownBefore);
        QCOMPARE(form.IMG_InTak->RotationAngle(), shownBefore);
    }
    // The dials are never turned.
    QCOMPARE(form.IMG_QdSky->RotationAngle(), 0.0f);
    QCOMPARE(form.IMG_QdTak->RotationAngle(), 0.0f);
}

void TFormPrimariaRotationTest::pendingMessagesRunInEveryCall_data()
{
    QTest::addColumn<double>("endPoint");
    QTest::newRow("nothing turns") << (24.0 - 2.0 / 15.0);
    QTest::newRow("the pointers turn") << 12.0;
}

// A message waiting when rotateBoreal is called has been handled when it
// returns, whether or not the pointers turned.
void TFormPrimariaRotationTest::pendingMessagesRunInEveryCall()
{
    QFETCH(double, endPoint);
    TForm_Primaria form(Application);
    silence(form);
    bool handled = false;
    QMetaObject::invokeMethod(&form, [&handled] { handled = true; }, Qt::QueuedConnection);
    QVERIFY(!handled);
    form.rotateBoreal(endPoint);
    QVERIFY(handled);
}

// Turned pointers are repainted inside the call that turned them; a call
// that turns nothing repaints neither pointer.
void TFormPrimariaRotationTest::onlyTurnedPointersAreRepainted()
{
    TForm_Primaria form(Application);
    silence(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();

    PaintCounter sky(form.IMG_InSky);
    PaintCounter tak(form.IMG_InTak);
    form.rotateBoreal(12.0);
    QVERIFY(sky.paints > 0);
    QVERIFY(tak.paints > 0);

    sky.paints = tak.paints = 0;
    form.rotateBoreal(12.01);
    QCOMPARE(sky.paints, 0);
    QCOMPARE(tak.paints, 0);
}

void TFormPrimariaRotationTest::turnedPanes_data()
{
    QTest::addColumn<double>("hours");
    QTest::newRow("0 h: Sky star under 24, Tak star at the bottom") << 0.0;
    QTest::newRow("3 h") << 3.0;
    QTest::newRow("6 h: Sky star on 6 at the left, Tak star right") << 6.0;
    QTest::newRow("12 h: Sky star at the bottom, Tak star at the top") << 12.0;
    QTest::newRow("14.160798 h: 2.16 h past 12") << 14.160798;
    QTest::newRow("18 h: Sky star on 18 at the right, Tak star left") << 18.0;
    QTest::newRow("21.5 h") << 21.5;
}

// After the call each pointer stands on its dial's mark for the hour angle:
// on the Sky dial hour h lies h x 15 degrees counterclockwise from the top,
// on the Tak dial h x 15 degrees counterclockwise from the bottom. The
// window is rendered and probed where the stars must be, and where a turn
// the wrong way round would have put them.
void TFormPrimariaRotationTest::turnedPanes()
{
    QFETCH(double, hours);
    TForm_Primaria form(Application);
    silence(form);
    form.rotateBoreal(hours);
    const QImage window = form.grab().toImage();

    const qreal sky = -15.0 * hours;
    const qreal tak = 180.0 - 15.0 * hours;
    const QPoint skyStar = inPane(kSkyPane, kSkyStarRadius, sky);
    const QPoint takStar = inPane(kTakPane, kTakStarRadius, tak);
    const QPoint poleMark = inPane(kSkyPane, kPoleMarkRadius, sky + 180.0);
    QVERIFY2(opaqueLight(at(window, skyStar)), qPrintable(describe(skyStar, at(window, skyStar))));
    QVERIFY2(opaqueWhite(at(window, takStar)), qPrintable(describe(takStar, at(window, takStar))));
    QVERIFY2(translucentRed(at(window, poleMark)), qPrintable(describe(poleMark, at(window, poleMark))));

    // Mirrored: where a turn the other way would have put them.
    const bool symmetric = std::fmod(hours, 12.0) == 0.0;
    if (!symmetric) {
        const QPoint wrongStar = inPane(kTakPane, kTakStarRadius, 180.0 + 15.0 * hours);
        const QPoint wrongMark = inPane(kSkyPane, kPoleMarkRadius, 180.0 + 15.0 * hours);
        QVERIFY2(!opaqueWhite(at(window, wrongStar)), qPrintable(describe(wrongStar, at(window, wrongStar))));
        QVERIFY2(at(window, wrongMark).alpha() < 60, qPrintable(describe(wrongMark, at(window, wrongMark))));
    }
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    TFormPrimariaRotationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TForm_Primaria_rotation.moc"
