// SPDX-License-Identifier: GPL-3.0-or-later
// TForm: where a see-through window is taken for drawn (its DrawnPart, the
// region its shapes are made from), in device pixels and at the threshold
// that leaves faint fringes out; the place it opens at; and that a window
// that is not see-through keeps its own background. Run at scale 1 and again
// with QT_SCALE_FACTOR=2.
#include "TApplication.h"
#include "TForm.h"

#include <QPainter>
#include <QTest>

namespace {

// A control that fills itself with one colour.
class Swatch : public QWidget
{
public:
    Swatch(QWidget *parent, const QRect &bounds, QColor colour)
        : QWidget(parent)
        , m_colour(colour)
    {
        setGeometry(bounds);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

QColor withAlpha(int alpha)
{
    QColor c(40, 200, 90);
    c.setAlpha(alpha);
    return c;
}

} // namespace

class TFormTest : public QObject
{
    Q_OBJECT

private slots:
    void drawnPartTakesWhatIsDrawnStrongly_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("opaque") << 255 << true;
        QTest::newRow("at the threshold") << TForm::kDrawnOpacity << true;
        QTest::newRow("half transparent, like glass") << 128 << true;
        QTest::newRow("just below the threshold") << TForm::kDrawnOpacity - 1 << false;
        QTest::newRow("faint fringe of a glow") << 30 << false;
        QTest::newRow("fully transparent") << 0 << false;
    }

    void drawnPartTakesWhatIsDrawnStrongly()
    {
        QFETCH(int, alpha);
        QFETCH(bool, drawn);
        TForm form(nullptr);
        form.setTransparency(true);
        form.setClientBounds(0, 0, 100, 80);
        new Swatch(&form, QRect(10, 20, 30, 15), withAlpha(alpha));
        const QRegion part = form.DrawnPart();
        const qreal ratio = form.devicePixelRatioF();
        const QRect device(QPoint(10, 20) * ratio, QSize(30, 15) * ratio);
        QCOMPARE(part.xored(drawn ? QRegion(device) : QRegion()), QRegion());
    }

    // Separate pieces stay separate: the gap between two panels, a control's
    // own transparent holes, the space beside them all let the pointer by.
    void drawnPartLeavesTheGaps()
    {
        TForm form(nullptr);
        form.setTransparency(true);
        form.setClientBounds(0, 0, 100, 80);
        new Swatch(&form, QRect(0, 0, 40, 30), withAlpha(255));
        new Swatch(&form, QRect(50, 0, 40, 30), withAlpha(200));
        new Swatch(&form, QRect(60, 10, 10, 10), Qt::transparent); // drawn over with nothing: no hole
        const qreal ratio = form.devicePixelRatioF();
        const QRegion part = form.DrawnPart();
        const QRegion expected = QRegion(QRect(QPoint(0, 0) * ratio, QSize(40, 30) * ratio))
                                 + QRegion(QRect(QPoint(50, 0) * ratio, QSize(40, 30) * ratio));
        QCOMPARE(part.xored(expected), QRegion());
        // One rectangle a piece: a shape of few rectangles is cheap to send.
        QCOMPARE(part.rectCount(), 2);
    }

    // Rendering the drawn part is no repaint: the window keeps its pixels,
    // and a window that is not see-through has no drawn part to compute.
    void opaqueWindowKeepsItsBackground()
    {
        TForm form(nullptr);
        form.setClientBounds(0, 0, 60, 40);
        QPalette palette = form.palette();
        palette.setColor(QPalette::Window, QColor(10, 20, 30));
        form.setPalette(palette);
        const QImage grabbed = form.grab().toImage();
        QCOMPARE(grabbed.pixelColor(30, 20), QColor(10, 20, 30));
    }

    void opensAtThePrimaryScreensCorner()
    {
        TForm form(nullptr);
        form.setClientBounds(0, 0, 60, 40);
        QCOMPARE(form.pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
        form.setClientBounds(5, 7, 60, 40);
        QCOMPARE(form.pos(), QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(5, 7));
    }
};

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    TFormTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TForm.moc"
