// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's drawn part, from which its input shape (and, where the
// desktop cannot blend it, its bounding shape) is made: the panels, panes,
// dials, quit button and texts are in it; the see-through gaps and the
// faint outer fringes of the shadows are not; it follows the pointers when
// they turn. Run at scale 1 and again with QT_SCALE_FACTOR=2.
#include "Un_primaria.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

QPoint device(const TForm &form, int x, int y)
{
    const qreal ratio = form.devicePixelRatioF();
    return QPointF(QPointF(x + 0.5, y + 0.5) * ratio).toPoint();
}

} // namespace

class TFormPrimariaShapeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Application->DestroyForms(); }

    void drawnPart_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("plate of the upper panel") << QPoint(330, 391) << true;
        QTest::newRow("field of the upper panel") << QPoint(184, 372) << true;
        QTest::newRow("plate of the lower panel") << QPoint(110, 520) << true;
        QTest::newRow("quit button") << QPoint(60, 516) << true;
        QTest::newRow("edge of the quit button's glass") << QPoint(44, 516) << true;
        QTest::newRow("degrees dial") << QPoint(164, 516) << true;
        QTest::newRow("seconds dial") << QPoint(260, 516) << true;
        QTest::newRow("outer ring of the Tak pane") << QPoint(496, 32) << true;
        QTest::newRow("outer ring of the Sky pane") << QPoint(168, 32) << true;
        QTest::newRow("pivot of the Tak pointer") << QPoint(496, 168) << true;
        QTest::newRow("top-left corner of the Sky pane") << QPoint(12, 12) << false;
        QTest::newRow("between the reticle panes") << QPoint(332, 100) << false;
        QTest::newRow("bottom-right corner of the Tak pane") << QPoint(652, 324) << false;
        QTest::newRow("strip above the upper panel") << QPoint(300, 338) << false;
        QTest::newRow("between the two panels") << QPoint(300, 447) << false;
        QTest::newRow("right of the panels") << QPoint(670, 400) << false;
        QTest::newRow("below the lower panel") << QPoint(300, 561) << false;
        QTest::newRow("outer fringe of the upper panel's shadow") << QPoint(300, 442) << false;
        QTest::newRow("outer fringe of the lower panel's shadow") << QPoint(653, 500) << false;
    }

    void drawnPart()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, drawn);
        TForm_Primaria form(nullptr);
        const QRegion part = form.DrawnPart();
        QCOMPARE(part.contains(device(form, point.x(), point.y())), drawn);
    }

    // The part is made of rows of runs: a few thousand rectangles at most,
    // one request to the server.
    void drawnPartIsCompact()
    {
        TForm_Primaria form(nullptr);
        QElapsedTimer timer;
        timer.start();
        const QRegion part = form.DrawnPart();
        qInfo("drawn part: %d rectangles, %lld us", part.rectCount(), static_cast<long long>(timer.nsecsElapsed() / 1000));
        QVERIFY(part.rectCount() > 0);
        QVERIFY(part.rectCount() < 6000 * form.devicePixelRatioF());
    }

    void followsThePointers()
    {
        TForm_Primaria form(nullptr);
        const QRegion atRest = form.DrawnPart();
        form.IMG_InTak->setRotationAngle(90.0f);
        form.IMG_InSky->setRotationAngle(90.0f);
        const QRegion turned = form.DrawnPart();
        const qreal ratio = form.devicePixelRatioF();
        const QRect takPane(QPoint(336, 8) * ratio, QSize(320, 320) * ratio);
        const QRect panels(QPoint(0, 330) * ratio, QSize(680, 233) * ratio);
        QVERIFY(!(atRest.xored(turned) & takPane).isEmpty());
        QCOMPARE(atRest & panels, turned & panels);
    }
};

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    Application->Initialize();
    TFormPrimariaShapeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TForm_Primaria_shape.moc"
