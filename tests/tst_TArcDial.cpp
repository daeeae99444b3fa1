// SPDX-License-Identifier: GPL-3.0-or-later
// TArcDial: the angle a pointer stands for, turning the dial with real mouse
// events, when OnChange fires, the input that must not turn it, and its look.
#include "TArcDial.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

// Side of the square dial in logical pixels; the tests place it at 40 x 40, so an offset of 19
// along an axis from kCentre is still the widget's last pixel.
constexpr int kSide = 40;
const QPoint kCentre(20, 20);       // of a 40 x 40 dial, in its own coordinates
// The host window is 120 x 120, so the dial covers window points 40 to 79 on each axis and the
// window point (5, 5) lies off it.
const QPoint kDialInHost(40, 40);   // where the dial sits in its test window
// Start from this Value so that an unchanged Value after some input proves the input did not turn
// the dial.
constexpr float kStartValue = 33.0f; // a Value no input below should produce

// Colours of the look, loosely: the face is light, the dot dark.
bool isDark(QColor c)
{
    // Loose test for the dot: any colour whose brightest channel is below 0x70 counts as dark.
    return std::max({c.red(), c.green(), c.blue()}) < 0x70;
}
bool isLightGrey(QColor c)
{
    // Light grey needs every channel above 0xC0 and the channels within 0x10 of one another, so a
    // bluish face fails it.
    const int lo = std::min({c.red(), c.green(), c.blue()});
    const int hi = std::max({c.red(), c.green(), c.blue()});
    return lo > 0xC0 && hi - lo < 0x10;
}
bool isLightBlue(QColor c)
{
    // Light blue needs every channel above 0xA0 and blue more than 0x20 above red; a grey face
    // fails the second part.
    return std::min({c.red(), c.green(), c.blue()}) > 0xA0 && c.blue() - c.red() > 0x20;
}

// The colour of the rendered dial at a point given in dial coordinates.
QColor pixelAt(const QImage &image, QPointF pos)
{
    // grab() renders at the device pixel ratio, so logical coordinates are scaled and then
    // floored: at ratio 2 the point (14.5, 20) reads pixel (29, 40).
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(std::floor(pos.x() * ratio)), int(std::floor(pos.y() * ratio)));
}

// The point at distance r from the centre in the direction that a Value of
// angle degrees stands for (counter-clockwise from 3 o'clock, y down).
QPointF towards(double angle, double r)
{
    const double a = angle * std::numbers::pi / 180.0;
    // Sine is negated because screen y grows downward: angle 90 at r = 14 gives (20, 6), above the
    // centre.
    return QPointF(kCentre) + QPointF(r * std::cos(a), -r * std::sin(a));
}

} // namespace

// An input sent to the dial's test window; dialCentre is in window
// coordinates.
using Input = std::function<void(QWindow *window, TArcDial *dial, QPoint dialCentre)>;
// QTest data columns need a registered metatype; this lets rows carry whole input sequences as
// std::function values.
Q_DECLARE_METATYPE(Input)

class TArcDialTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valueFromPoint_data();
    void valueFromPoint();
    void dragSetsValueFromPointer_data();
    void dragSetsValueFromPointer();
    void onChangeAtEveryChangeAndOnceMoreAtRelease();
    void releaseAtPressValueFiresNothingMore();
    void pressWithoutMovement_data();
    void pressWithoutMovement();
    void dialKeepsTheMouseOutsideFaceAndWindow();
    void inputThatDoesNotTurn_data();
    void inputThatDoesNotTurn();
    void setValueFromCode_data();
    void setValueFromCode();
    void setValueWhilePressedIsReportedAtRelease_data();
    void setValueWhilePressedIsReportedAtRelease();
    void dotPointsAtValue_data();
    void dotPointsAtValue();
    void faceTurnsBlueUnderTheMouse();

private:
    // Input sent to the host's native window is routed by Qt as desktop input would be, so it
    // reaches whichever widget holds the mouse.
    QWindow *window() const { return m_host->windowHandle(); }
    // The dial's centre in window coordinates, (60, 60).
    QPoint centreInWindow() const { return kDialInHost + kCentre; }
    void record()
    {
        // Replaces OnChange, so call it only after any setValue that builds the start state;
        // otherwise that call would be recorded too.
        m_dial->OnChange = [this](TObject *sender) {
            // Value is read inside each call, so the list holds the Value the dial had when it
            // notified.
            m_values.append(m_dial->Value());
            m_senders.append(sender);
        };
    }

    // The host owns the dial through Qt parenting, so destroying the host also deletes the dial.
    std::unique_ptr<QWidget> m_host;
    TArcDial *m_dial = nullptr;
    QList<float> m_values; // Value seen by each OnChange
    QList<QObject *> m_senders;
};

void TArcDialTest::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(120, 120);
    m_dial = new TArcDial(m_host.get());
    m_dial->setBounds(kDialInHost.x(), kDialInHost.y(), kSide, kSide);
    m_host->show();
    // Mouse events and grabs are only meaningful once the window is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_values.clear();
    m_senders.clear();
}

void TArcDialTest::cleanup()
{
    m_host.reset();
    // The dial was deleted with its host; clearing the pointer stops a later test from using it.
    m_dial = nullptr;
}

void TArcDialTest::valueFromPoint_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("tolerance");

    const QSizeF dial(kSide, kSide);
    // (30, 20) is 10 right of the centre, the 3 o'clock direction.
    QTest::newRow("3 o'clock is 0") << QPointF(30, 20) << dial << 0.0f << 0.0f;
    QTest::newRow("12 o'clock is 90") << QPointF(20, 5) << dial << 90.0f << 0.0f;
    QTest::newRow("6 o'clock is -90") << QPointF(20, 35) << dial << -90.0f << 0.0f;
    QTest::newRow("up-right is 45") << QPointF(30, 10) << dial << 45.0f << 0.0f;
    QTest::newRow("down-left is -135") << QPointF(10, 30) << dial << -135.0f << 0.0f;
    // Exactly on the line to the left the result is -180, never 180; only a point above the line
    // reaches the positive side.
    QTest::newRow("left on the line is -180") << QPointF(0, 20) << dial << -180.0f << 0.0f;
    // 0.001 above at 20 to the left: atan2(0.001, -20) is about 180 - 0.00286 = 179.9971 degrees.
    QTest::newRow("left a hair above the line nears 180") << QPointF(0, 19.999) << dial << 179.9971f << 1e-4f;
    QTest::newRow("left a hair below the line nears -180") << QPointF(0, 20.001) << dial << -179.9971f << 1e-4f;
    // atan(2 / 20) is 5.7106 degrees, so 180 - 5.7106 = 174.2894; the row below is its mirror.
    QTest::newRow("20 left, 2 above") << QPointF(0, 18) << dial << 174.2894f << 1e-4f;
    QTest::newRow("20 left, 2 below") << QPointF(0, 22) << dial << -174.2894f << 1e-4f;
    // The centre itself has no direction, yet the function must still return a value, and it
    // returns -90.
    QTest::newRow("the centre is -90") << QPointF(20, 20) << dial << -90.0f << 0.0f;
    // Relative to the centre this is (-2000, -2000), up and to the left, so 135; points far
    // outside the face are not clamped.
    QTest::newRow("beyond the face") << QPointF(-1980, 20 - 2000) << dial << 135.0f << 0.0f;
    QTest::newRow("centre of a larger dial") << QPointF(40, 40) << QSizeF(80, 80) << -90.0f << 0.0f;
    // The centre comes from the size: on an 80 x 80 dial (40, 0) is straight above (40, 40), hence
    // 90.
    QTest::newRow("measured from a larger dial's centre") << QPointF(40, 0) << QSizeF(80, 80) << 90.0f << 0.0f;
}

void TArcDialTest::valueFromPoint()
{
    QFETCH(QPointF, pos);
    QFETCH(QSizeF, size);
    QFETCH(float, value);
    QFETCH(float, tolerance);

    // Static, so the mapping is checked without a widget or events.
    const float actual = TArcDial::valueFromPoint(pos, size);
    if (tolerance == 0.0f)
        QCOMPARE(actual, value);
    else
        QVERIFY2(std::abs(actual - value) <= tolerance, qPrintable(QString::number(actual, 'g', 9)));
    // Whatever the input, the result stays within -180 to 180 inclusive.
    QVERIFY(actual >= -180.0f && actual <= 180.0f);
}

// Offsets are screen offsets from the dial's centre (y down); the far ones
// make atan2 land exactly on the single-precision angle named.
void TArcDialTest::dragSetsValueFromPointer_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("tolerance");

    QTest::newRow("inside the face, up") << QPoint(0, -10) << 90.0f << 0.0f;
    QTest::newRow("inside the face, down-left") << QPoint(-10, 10) << -135.0f << 0.0f;
    QTest::newRow("on the rim, right") << QPoint(19, 0) << 0.0f << 0.0f;
    QTest::newRow("20 left, 2 above") << QPoint(-20, -2) << 174.2894f << 1e-4f;
    QTest::newRow("20 left, 2 below") << QPoint(-20, 2) << -174.2894f << 1e-4f;
    QTest::newRow("widget corner") << QPoint(19, 19) << -45.0f << 0.0f;
    QTest::newRow("far left on the line") << QPoint(-2000, 0) << -180.0f << 0.0f;
    QTest::newRow("far left, one pixel above the line") << QPoint(-15019803, -1) << 180.0f << 0.0f;
    QTest::newRow("far right, half a degree above") << QPoint(16157, -141) << 0.5f << 0.0f;
    QTest::newRow("far right, half a degree below") << QPoint(16157, 141) << -0.5f << 0.0f;
}

void TArcDialTest::dragSetsValueFromPointer()
{
    QFETCH(QPoint, offset);
    QFETCH(float, value);
    QFETCH(float, tolerance);

    // Starting at 33 makes even a move to 0 a change that must be reported.
    m_dial->setValue(kStartValue);
    record();
    // The press is off the target direction at (25, 25); since a press alone sets nothing, only
    // the move below may change Value.
    QTest::mousePress(m_dial, Qt::LeftButton, {}, kCentre + QPoint(5, 5));
    QVERIFY(m_dial->isPressed());
    QTest::mouseMove(m_dial, kCentre + offset);
    const float actual = m_dial->Value();
    if (tolerance == 0.0f)
        QCOMPARE(actual, value);
    else
        QVERIFY2(std::abs(actual - value) <= tolerance, qPrintable(QString::number(actual, 'g', 9)));
    // Exactly one OnChange, from the move.
    QCOMPARE(m_values, QList<float>{actual});

    QTest::mouseRelease(m_dial, Qt::LeftButton, {}, kCentre + offset);
    QVERIFY(!m_dial->isPressed());
    QCOMPARE(m_dial->Value(), actual);
    // The release at the same point notifies once more with the unchanged Value.
    QCOMPARE(m_values, (QList<float>{actual, actual}));
    // The sender of every notification is the dial itself.
    QCOMPARE(m_senders, (QList<QObject *>{m_dial, m_dial}));
}

void TArcDialTest::onChangeAtEveryChangeAndOnceMoreAtRelease()
{
    record();
    QTest::mousePress(m_dial, Qt::LeftButton, {}, kCentre + QPoint(0, -5));
    QVERIFY(m_values.isEmpty()); // the press alone sets nothing
    QTest::mouseMove(m_dial, kCentre + QPoint(0, -2000));
    QTest::mouseMove(m_dial, kCentre + QPoint(0, -2000)); // same place
    QTest::mouseMove(m_dial, kCentre + QPoint(0, -7));    // same direction
    // The repeated point and the nearer point in the same direction both read 90, so OnChange
    // fires only when Value really changes.
    QCOMPARE(m_values, QList<float>{90.0f});
    QTest::mouseMove(m_dial, kCentre + QPoint(0, 2000));
    QTest::mouseMove(m_dial, kCentre + QPoint(2000, -2000));
    QCOMPARE(m_values, (QList<float>{90.0f, -90.0f, 45.0f}));
    QTest::mouseRelease(m_dial, Qt::LeftButton, {}, kCentre + QPoint(2000, -2000));
    // The release repeats the last Value once.
    QCOMPARE(m_values, (QList<float>{90.0f, -90.0f, 45.0f, 45.0f}));
    QCOMPARE(m_senders.size(), 4);
    QVERIFY(std::all_of(m_senders.begin(), m_senders.end(), [this](QObject *s) { return s == m_dial; }));
}

void TArcDialTest::releaseAtPressValueFiresNothingMore()
{
    record();
    // The dial has never been set, so its Value at the press is 0; the press at (5, 0) also points
    // at 0.
    QTest::mousePress(m_dial, Qt::LeftButton, {}, kCentre + QPoint(5, 0));
    QTest::mouseMove(m_dial, kCentre + QPoint(0, -2000));
    QTest::mouseMove(m_dial, kCentre + QPoint(2000, 0)); // back to 0, the value at the press
    QTest::mouseRelease(m_dial, Qt::LeftButton, {}, kCentre + QPoint(2000, 0));
    QCOMPARE(m_dial->Value(), 0.0f);
    // Back at the Value held at the press, the release adds no notification.
    QCOMPARE(m_values, (QList<float>{90.0f, 0.0f}));
}

void TArcDialTest::pressWithoutMovement_data()
{
    QTest::addColumn<Input>("input");

    QTest::newRow("release where pressed") << Input([](QWindow *, TArcDial *dial, QPoint) {
        QTest::mousePress(dial, Qt::LeftButton, {}, kCentre + QPoint(0, -10));
        QTest::mouseRelease(dial, Qt::LeftButton, {}, kCentre + QPoint(0, -10));
    });
    QTest::newRow("release at another point") << Input([](QWindow *, TArcDial *dial, QPoint) {
        QTest::mousePress(dial, Qt::LeftButton, {}, kCentre + QPoint(0, -10));
        QTest::mouseRelease(dial, Qt::LeftButton, {}, kCentre + QPoint(0, 10));
    });
    QTest::newRow("double click") << Input([](QWindow *window, TArcDial *, QPoint centre) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, centre + QPoint(-10, 0));
    });
    // A click on the centre would read -90 if it were taken as a move; Value must stay at 33.
    QTest::newRow("click on the centre") << Input([](QWindow *window, TArcDial *, QPoint centre) {
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    });
}

void TArcDialTest::pressWithoutMovement()
{
    QFETCH(Input, input);
    m_dial->setValue(kStartValue);
    record();
    input(window(), m_dial, centreInWindow());
    // With no movement between press and release, none of these inputs changes Value or notifies.
    QCOMPARE(m_dial->Value(), kStartValue);
    QVERIFY(m_values.isEmpty());
    // Each sequence ends with a release, so the dial must not be left pressed.
    QVERIFY(!m_dial->isPressed());
}

// Through the window, as the desktop delivers it: once pressed, the dial
// gets every movement until the release, wherever the pointer is.
void TArcDialTest::dialKeepsTheMouseOutsideFaceAndWindow()
{
    record();
    const QPoint c = centreInWindow();
    // Pressed 3 px off the centre, through the window rather than the widget.
    QTest::mousePress(window(), Qt::LeftButton, {}, c + QPoint(3, 3));
    QVERIFY(m_dial->isPressed());
    QTest::mouseMove(window(), c + QPoint(0, -40)); // above the dial, still in the window
    QCOMPARE(m_dial->Value(), 90.0f);
    // The pointer is beyond the window's left edge, on the centre's line, and still reaches the
    // dial: -180.
    QTest::mouseMove(window(), c + QPoint(-2000, 0)); // beyond the window's left edge
    QCOMPARE(m_dial->Value(), -180.0f);
    QTest::mouseMove(window(), c + QPoint(-2000, -2000));
    QCOMPARE(m_dial->Value(), 135.0f);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, c + QPoint(-2000, -2000));
    QVERIFY(!m_dial->isPressed());
    // Three moves and the release: four notifications.
    QCOMPARE(m_values, (QList<float>{90.0f, -180.0f, 135.0f, 135.0f}));

    // Released, the pointer no longer turns it.
    QTest::mouseMove(window(), c + QPoint(0, 10));
    // No button is held now, so hovering over the face leaves Value alone.
    QCOMPARE(m_dial->Value(), 135.0f);
    QCOMPARE(m_values.size(), 4);
}

void TArcDialTest::inputThatDoesNotTurn_data()
{
    QTest::addColumn<Input>("input");

    auto drag = [](Qt::MouseButton button) {
        // Presses with a button other than the left one, then moves through several directions,
        // including off the window.
        return Input([button](QWindow *window, TArcDial *, QPoint c) {
            QTest::mousePress(window, button, {}, c + QPoint(0, -10));
            QTest::mouseMove(window, c + QPoint(0, 10));
            QTest::mouseMove(window, c + QPoint(-10, 0));
            QTest::mouseMove(window, c + QPoint(-2000, -30));
            QTest::mouseRelease(window, button, {}, c + QPoint(-2000, -30));
        });
    };
    auto wheel = [](int delta) {
        // Sent straight to the dial; a delta of 120 is one wheel notch in Qt's angle units.
        return Input([delta](QWindow *, TArcDial *dial, QPoint) {
            const QPointF pos = kCentre;
            QWheelEvent event(pos, dial->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(dial, &event);
        });
    };
    auto keys = [](std::initializer_list<Qt::Key> list) {
        // An initializer_list's backing array ends with the full expression, so the keys are
        // copied into a vector that the stored function owns.
        return Input([list = std::vector<Qt::Key>(list)](QWindow *window, TArcDial *dial, QPoint) {
            for (Qt::Key key : list) {
                // Each key goes to the dial and then to its window, so neither route may turn it.
                QTest::keyClick(dial, key);
                QTest::keyClick(window, key);
            }
        });
    };

    QTest::newRow("right-button drag") << drag(Qt::RightButton);
    QTest::newRow("middle-button drag") << drag(Qt::MiddleButton);
    // Hovering with no button pressed.
    QTest::newRow("pointer moving over it, no button") << Input([](QWindow *window, TArcDial *, QPoint c) {
        QTest::mouseMove(window, c + QPoint(0, -10));
        QTest::mouseMove(window, c + QPoint(0, 10));
        QTest::mouseMove(window, c + QPoint(-10, 0));
    });
    QTest::newRow("wheel up") << wheel(120);
    QTest::newRow("wheel down") << wheel(-120);
    QTest::newRow("arrow keys") << keys({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
    QTest::newRow("page, home and end keys") << keys({Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
    QTest::newRow("plus, minus and space") << keys({Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Space});
}

void TArcDialTest::inputThatDoesNotTurn()
{
    QFETCH(Input, input);
    m_dial->setValue(kStartValue);
    record();
    input(window(), m_dial, centreInWindow());
    // Each of these inputs leaves Value at 33, sends no OnChange and leaves the dial released.
    QCOMPARE(m_dial->Value(), kStartValue);
    QVERIFY(m_values.isEmpty());
    QVERIFY(!m_dial->isPressed());
}

void TArcDialTest::setValueFromCode_data()
{
    QTest::addColumn<float>("before");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("changes");

    QTest::newRow("the same value fires nothing") << 12.0f << 12.0f << 0;
    QTest::newRow("a different value fires once") << 12.0f << -120.0f << 1;
    // Float comparison treats -0.0 as equal to 0.0, so no change is reported.
    QTest::newRow("negative zero equals zero") << 0.0f << -0.0f << 0;
    // A value one float step away counts as a change.
    QTest::newRow("the next float up differs") << 12.0f << std::nextafter(12.0f, 13.0f) << 1;
    QTest::newRow("to 180") << 0.0f << 180.0f << 1;
}

void TArcDialTest::setValueFromCode()
{
    QFETCH(float, before);
    QFETCH(float, value);
    QFETCH(int, changes);

    // Set before record() so this first setValue is not counted.
    m_dial->setValue(before);
    record();
    m_dial->setValue(value);
    QCOMPARE(m_dial->Value(), value);
    // changes copies of the new value: an empty list or a single entry.
    QCOMPARE(m_values, QList<float>(changes, value));
    QCOMPARE(m_senders, QList<QObject *>(changes, m_dial));
}

void TArcDialTest::setValueWhilePressedIsReportedAtRelease_data()
{
    QTest::addColumn<QList<float>>("set");
    QTest::addColumn<QList<float>>("atRelease");

    // A value set from code while the dial is pressed is not reported at once but once, at the
    // release.
    QTest::newRow("a new value") << QList<float>{50.0f} << QList<float>{50.0f};
    // Set to 50 and back to 33, the Value at the press, so the release reports nothing.
    QTest::newRow("back to the value at the press") << QList<float>{50.0f, kStartValue} << QList<float>{};
}

void TArcDialTest::setValueWhilePressedIsReportedAtRelease()
{
    QFETCH(QList<float>, set);
    QFETCH(QList<float>, atRelease);

    m_dial->setValue(kStartValue);
    record();
    // The press alone sets no Value, and with no move before the release only the setValue calls
    // change it.
    QTest::mousePress(m_dial, Qt::LeftButton, {}, kCentre + QPoint(0, -10));
    for (float v : set)
        m_dial->setValue(v);
    QCOMPARE(m_dial->Value(), set.last());
    // No notification while pressed.
    QVERIFY(m_values.isEmpty());
    QTest::mouseRelease(m_dial, Qt::LeftButton, {}, kCentre + QPoint(0, -10));
    QCOMPARE(m_values, atRelease);
}

void TArcDialTest::dotPointsAtValue_data()
{
    QTest::addColumn<float>("value");

    // Includes both 180 and -180, which draw the dot in the same direction.
    for (float v : {0.0f, 12.0f, 45.0f, 90.0f, 174.3f, 180.0f, -180.0f, -90.0f, -135.0f})
        QTest::addRow("Value %g", double(v)) << v;
}

void TArcDialTest::dotPointsAtValue()
{
    QFETCH(float, value);
    m_dial->setValue(value);
    const QImage image = m_dial->grab().toImage();

    // The dot lies just inside the rim in the direction of Value; the face
    // is bare across the centre and to either side.
    constexpr double kDotDistance = 14.0;
    // At 14 from the centre, in the direction of Value.
    QVERIFY2(isDark(pixelAt(image, towards(value, kDotDistance))), "no dot in the direction of Value");
    // 9 from the centre, nearer than the dot, is not dark.
    QVERIFY(!isDark(pixelAt(image, towards(value, kDotDistance - 5))));
    // The opposite direction and both perpendicular ones show bare face, so a single dot points
    // one way.
    QVERIFY(isLightGrey(pixelAt(image, towards(value + 180.0, kDotDistance))));
    QVERIFY(isLightGrey(pixelAt(image, towards(value + 90.0, kDotDistance))));
    QVERIFY(isLightGrey(pixelAt(image, towards(value - 90.0, kDotDistance))));
    QVERIFY(isLightGrey(pixelAt(image, kCentre)));
}

void TArcDialTest::faceTurnsBlueUnderTheMouse()
{
    // The dial has never been set, so its Value is 0 and the dot sits to the right; 8 px to the
    // left is bare face.
    const QPointF face = towards(180.0, 8); // left of the centre, away from the dot at 0
    QVERIFY(isLightGrey(pixelAt(m_dial->grab().toImage(), face)));

    // The window point (65, 65) lies on the dial, 5 px down and right of its centre.
    QTest::mouseMove(window(), centreInWindow() + QPoint(5, 5));
    const QImage hovered = m_dial->grab().toImage();
    QVERIFY(isLightBlue(pixelAt(hovered, face)));
    // While hovered the dot stays dark.
    QVERIFY(isDark(pixelAt(hovered, towards(0.0, 14))));

    // The window point (5, 5) is outside the dial, which starts at (40, 40).
    QTest::mouseMove(window(), QPoint(5, 5)); // off the dial
    QVERIFY(isLightGrey(pixelAt(m_dial->grab().toImage(), face)));
    // Hovering in and out does not change Value.
    QCOMPARE(m_dial->Value(), 0.0f);
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TArcDialTest)
#include "tst_TArcDial.moc"
