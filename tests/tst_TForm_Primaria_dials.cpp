// SPDX-License-Identifier: GPL-3.0-or-later
// TForm_Primaria's longitude dials: the whole number each dial's angle gives
// and the longitude label it writes, driven by real mouse events on the
// window's dials; the dials at start-up; a new longitude reaching the next
// tick.
#include "Un_primaria.h"
#include "testsupport.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// Matches the 40 x 40 dial size at which the form's dials are checked.
const QPoint kCentre(20, 20); // of a 40 x 40 dial, in its own coordinates

// Screen offsets from a dial's centre (y down) at which the dial reads
// exactly the single-precision Value named. The far ones are chosen so that
// atan2 of the whole-pixel offset lands on that angle.
struct Pointer
{
    float value;
    QPoint offset;
};
// at() compares against these values with ==, so a caller must write each value exactly as listed
// here.
const Pointer kPointers[] = {
    {0.0f, {2000, 0}},          {90.0f, {0, -2000}},        {-90.0f, {0, 2000}},
    {0.5f, {16157, -141}},      {-0.5f, {16157, 141}},      {1.5f, {52280, -1369}},
    {-1.5f, {52280, 1369}},     {2.5f, {5474, -239}},       {3.0f, {36922, -1935}},
    {12.0f, {8840, -1879}},     {171.0f, {-4407, -698}},    {-171.0f, {-4407, 698}},
    {171.1f, {-2350, -368}},    {177.0f, {-6583, -345}},    {-177.0f, {-6583, 345}},
    {179.5f, {-3896, -34}},     {-179.5f, {-3896, 34}},     {179.6f, {-3008, -21}},
    {-179.6f, {-3008, 21}},     {180.0f, {-15019803, -1}},  {-180.0f, {-2000, 0}},
    {0.0286478866f, {2000, -1}}, {-0.0286478866f, {2000, 1}},
};
// The smallest turns either side of the 3 o'clock line that whole pixels give
// at that distance.
constexpr float kJustAboveRight = 0.0286478866f;
// atan2(1, 2000) in radians is 1/2000; times 57.2958 that gives about 0.028648 degrees.
constexpr float kJustBelowRight = -0.0286478866f;
// The pointer 20 units left of the centre and 2 units above or below it.
const QPoint kLeft20Up2(-20, -2);
const QPoint kLeft20Down2(-20, 2);
// atan2(2, -20) in degrees is 180 - 5.7106 = 174.289413; the offset 2 below gives its negative.
constexpr float kLeft20Up2Value = 174.289413f;

QPoint at(float value)
{
    for (const Pointer &p : kPointers)
        if (p.value == value)
            return p.offset;
    // A missing value aborts the whole run rather than failing a single row.
    qFatal("no pointer offset for Value %g", double(value));
}

// A left-button drag on the dial through the given offsets, released at the
// last one.
void drag(TArcDial *dial, const QList<QPoint> &path)
{
    // Pressed 3 px off the centre; a press alone does not change Value, so only the moves turn the
    // dial.
    QTest::mousePress(dial, Qt::LeftButton, {}, kCentre + QPoint(3, 3));
    for (const QPoint &offset : path)
        QTest::mouseMove(dial, kCentre + offset);
    // Released where the last move ended, so the release adds no new Value of its own.
    QTest::mouseRelease(dial, Qt::LeftButton, {}, kCentre + path.last());
}

TArcDial *dialNamed(TForm_Primaria &form, const QByteArray &name)
{
    if (name == "AD_Latitude_Hours")
        return form.AD_Latitude_Hours;
    if (name == "AD_Latitude_Minutes")
        return form.AD_Latitude_Minutes;
    // Any name other than the two above gives the seconds dial.
    return form.AD_Latitude_Seconds;
}

QList<TLabel *> timeLabels(const TForm_Primaria &form)
{
    // The six labels a timer tick writes; until a tick they read 00:00:00.
    return {form.LB_SMGT, form.LB_SMLT, form.LB_PreviousPeak, form.LB_NextPeak, form.LB_TimeFromPreviousPeak,
            form.LB_TimeToNextPeak};
}

// Whether the rendered dial shows its dot in the direction of angle
// (degrees counter-clockwise from 3 o'clock), probed just inside the rim.
bool dotTowards(TArcDial *dial, double angle)
{
    const QImage image = dial->grab().toImage();
    const double a = angle * std::numbers::pi / 180.0;
    const QPointF p = QPointF(kCentre) + QPointF(14.0 * std::cos(a), -14.0 * std::sin(a));
    const qreal ratio = image.devicePixelRatio();
    const QColor c = image.pixelColor(int(std::floor(p.x() * ratio)), int(std::floor(p.y() * ratio)));
    // The same probe as the dial's own tests: any colour whose brightest channel is below 0x70 at
    // 14 from the centre counts as the dot.
    return std::max({c.red(), c.green(), c.blue()}) < 0x70;
}

int seconds(const QString &clock)
{
    const QStringList f = clock.split(u':');
    // "05:12:00" gives 18720; a missing field reads as 0 because value() returns an empty string
    // there.
    return f.value(0).toInt() * 3600 + f.value(1).toInt() * 60 + f.value(2).toInt();
}

} // namespace

class TForm_PrimariaDialsTest : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void degreesDial_data();
    void degreesDial();
    void sixtiethDials_data();
    void sixtiethDials();
    void releaseRunsTheHandlerOnceMore_data();
    void releaseRunsTheHandlerOnceMore();
    void dialsAreIndependent();
    void justEastOfGreenwich_data();
    void justEastOfGreenwich();
    void valueFromCode();
    void nextTickUsesTheNewLongitude();

private:
    void checkOnlyTheLongitudeChanged(const TForm_Primaria &form);
};

void TForm_PrimariaDialsTest::startUp()
{
    // Each test builds its own form; the application object is the owner.
    TForm_Primaria form(Application);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The start-up longitude, 12:08:24 E.
    QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("12:08:24 E"));
    QCOMPARE(form.AD_Latitude_Hours->Value(), 12.0f);
    QCOMPARE(form.AD_Latitude_Minutes->Value(), 0.0f);
    QCOMPARE(form.AD_Latitude_Seconds->Value(), 0.0f);
    // Had the minutes or seconds handler run, its dial's 0 would have made
    // the field 30.
    QCOMPARE(currentLongitude->minutes, 8);
    QCOMPARE(currentLongitude->seconds, 24);
    // 12 + 8/60 + 24/3600 = 12 + 0.1333 + 0.0067 = 12.14.
    QCOMPARE(currentLongitude->decimalLongitude, 12.14);
    for (TLabel *label : timeLabels(form))
        QCOMPARE(label->Text(), QStringLiteral("00:00:00"));

    // The degrees dial's dot points at 12 degrees, which is not the 0 direction.
    QVERIFY(dotTowards(form.AD_Latitude_Hours, 12.0));
    QVERIFY(!dotTowards(form.AD_Latitude_Hours, 0.0));
    QVERIFY(dotTowards(form.AD_Latitude_Minutes, 0.0));
    QVERIFY(dotTowards(form.AD_Latitude_Seconds, 0.0));
    // The three dials sit in one row, 48 px apart.
    QCOMPARE(form.AD_Latitude_Hours->geometry(), QRect(144, 496, 40, 40));
    QCOMPARE(form.AD_Latitude_Minutes->geometry(), QRect(192, 496, 40, 40));
    QCOMPARE(form.AD_Latitude_Seconds->geometry(), QRect(240, 496, 40, 40));
}

// Every row starts from the start-up state, 12:08:24 E.
void TForm_PrimariaDialsTest::degreesDial_data()
{
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("decimal");

    auto row = [](const char *name, QList<QPoint> path, float value, const char *text, double decimal) {
        QTest::newRow(name) << path << value << QString::fromLatin1(text) << decimal;
    };
    // On the 3 o'clock line Value is 0 and the longitude is west, with the decimal negative: the
    // hemisphere follows Value's sign, not the rounded degrees.
    row("right, 0: 00 W", {at(0.0f)}, 0.0f, "00:08:24 W", -0.14);
    // Value 0.5 rounds to 0 degrees yet stays east, so the decimal is +0.14.
    row("0.5 rounds to 0, east of the line: 00 E", {at(0.5f)}, 0.5f, "00:08:24 E", 0.14);
    row("just above right: 00 E", {at(kJustAboveRight)}, kJustAboveRight, "00:08:24 E", 0.14);
    row("just below right: 00 W", {at(kJustBelowRight)}, kJustBelowRight, "00:08:24 W", -0.14);
    // Returning to the line from above turns the longitude west again.
    row("from above right back onto the line: 00 W", {at(0.5f), at(0.0f)}, 0.0f, "00:08:24 W", -0.14);
    row("from right across the band to 1.5: 02 E", {at(0.0f), at(kJustAboveRight), at(1.5f)}, 1.5f, "02:08:24 E", 2.14);
    row("-0.5 rounds to 0: 00 W", {at(-0.5f)}, -0.5f, "00:08:24 W", -0.14);
    row("1.5 rounds to 2: 02 E", {at(1.5f)}, 1.5f, "02:08:24 E", 2.14);
    // Halves round to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2.
    row("2.5 rounds to 2: 02 E", {at(2.5f)}, 2.5f, "02:08:24 E", 2.14);
    row("-1.5 rounds to -2: 02 W", {at(-1.5f)}, -1.5f, "02:08:24 W", -2.14);
    row("12 above right, reached from up: 12 E", {at(90.0f), at(12.0f)}, 12.0f, "12:08:24 E", 12.14);
    row("up: 90 E", {at(90.0f)}, 90.0f, "90:08:24 E", 90.14);
    row("down: 90 W", {at(-90.0f)}, -90.0f, "90:08:24 W", -90.14);
    row("20 left, 2 above: 174 E", {kLeft20Up2}, kLeft20Up2Value, "174:08:24 E", 174.14);
    row("20 left, 2 below: 174 W", {kLeft20Down2}, -kLeft20Up2Value, "174:08:24 W", -174.14);
    // 179.5 rounds to the even 180.
    row("179.5 rounds to 180 E", {at(179.5f)}, 179.5f, "180:08:24 E", 180.14);
    row("within half a degree above left: 180 E", {at(179.6f)}, 179.6f, "180:08:24 E", 180.14);
    row("left reached from above: 180 E", {at(180.0f)}, 180.0f, "180:08:24 E", 180.14);
    // Exactly left on the line Value is -180, so the longitude is 180 W.
    row("left on the line: 180 W", {at(-180.0f)}, -180.0f, "180:08:24 W", -180.14);
    row("within half a degree below left: 180 W", {at(-179.6f)}, -179.6f, "180:08:24 W", -180.14);
    row("-179.5 rounds to 180 W", {at(-179.5f)}, -179.5f, "180:08:24 W", -180.14);
    row("across the left direction, east to west", {at(179.6f), at(-179.6f)}, -179.6f, "180:08:24 W", -180.14);
    row("across the left direction, west to east", {at(-179.6f), at(179.6f)}, 179.6f, "180:08:24 E", 180.14);
}

void TForm_PrimariaDialsTest::degreesDial()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(double, decimal);

    TForm_Primaria form(Application);
    // With the timer off the time labels and images keep their start-up state between events.
    form.TimerPrimario->setEnabled(false);
    drag(form.AD_Latitude_Hours, path);

    QCOMPARE(form.AD_Latitude_Hours->Value(), value);
    QCOMPARE(form.LB_Longitude->Text(), text);
    QCOMPARE(currentLongitude->decimalLongitude, decimal);
    // Turning the degrees dial leaves the other two dials at 0.
    QCOMPARE(form.AD_Latitude_Minutes->Value(), 0.0f);
    QCOMPARE(form.AD_Latitude_Seconds->Value(), 0.0f);
    checkOnlyTheLongitudeChanged(form);
}

// The minutes and the seconds dial map alike; each row runs on both.
void TForm_PrimariaDialsTest::sixtiethDials_data()
{
    QTest::addColumn<QByteArray>("dial");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("units");

    struct Row
    {
        const char *name;
        QList<QPoint> path;
        float value;
        int units;
    };
    // Units are (Value + 180) / 6 rounded half to even: -90 gives 15, 0 gives 30, -171 gives 1.5,
    // so 2, while 171 gives 58.5, so 58; 177 gives 59.5, so 60, then clamped to 59; 174.29 gives
    // 59.05, so 59; -174.29 gives 0.95, so 1.
    const Row rows[] = {
        {"left on the line, -180: 00", {at(-180.0f)}, -180.0f, 0},
        {"-177: 00, 0.5 rounds to 0", {at(-177.0f)}, -177.0f, 0},
        {"-171: 02, 1.5 rounds to 2", {at(-171.0f)}, -171.0f, 2},
        {"down, -90: 15", {at(-90.0f)}, -90.0f, 15},
        {"right reached from up, 0: 30", {at(90.0f), at(0.0f)}, 0.0f, 30},
        {"3: 30, 30.5 rounds to 30", {at(3.0f)}, 3.0f, 30},
        {"up, 90: 45", {at(90.0f)}, 90.0f, 45},
        {"171: 58, 58.5 rounds to 58", {at(171.0f)}, 171.0f, 58},
        {"171.1: 59", {at(171.1f)}, 171.1f, 59},
        {"177: 59, 60 clamped", {at(177.0f)}, 177.0f, 59},
        {"left reached from above, 180: 59", {at(180.0f)}, 180.0f, 59},
        {"20 left, 2 above: 59", {kLeft20Up2}, kLeft20Up2Value, 59},
        {"20 left, 2 below: 01", {kLeft20Down2}, -kLeft20Up2Value, 1},
        {"across the left direction, 59 to 00", {at(177.0f), at(-180.0f)}, -180.0f, 0},
        {"across the left direction, 00 to 59", {at(-180.0f), at(177.0f)}, 177.0f, 59},
    };
    for (const char *dial : {"AD_Latitude_Minutes", "AD_Latitude_Seconds"}) {
        for (const Row &r : rows)
            QTest::addRow("%s %s", dial + 12, r.name) << QByteArray(dial) << r.path << r.value << r.units;
    }
}

void TForm_PrimariaDialsTest::sixtiethDials()
{
    QFETCH(QByteArray, dial);
    QFETCH(QList<QPoint>, path);
    QFETCH(float, value);
    QFETCH(int, units);

    TForm_Primaria form(Application);
    form.TimerPrimario->setEnabled(false);
    TArcDial *const turned = dialNamed(form, dial);
    drag(turned, path);

    QCOMPARE(turned->Value(), value);
    const bool minutes = turned == form.AD_Latitude_Minutes;
    // The field not turned keeps its start-up value, 08 minutes or 24 seconds.
    const int m = minutes ? units : 8;
    const int s = minutes ? 24 : units;
    QCOMPARE(form.LB_Longitude->Text(), QString::asprintf("12:%.2d:%.2d E", m, s));
    // 12 degrees east plus minutes and seconds; the degrees dial stays at 12.
    QCOMPARE(currentLongitude->decimalLongitude, 12.0 + m / 60.0 + s / 3600.0);
    QCOMPARE(form.AD_Latitude_Hours->Value(), 12.0f);
    checkOnlyTheLongitudeChanged(form);
}

void TForm_PrimariaDialsTest::releaseRunsTheHandlerOnceMore_data()
{
    QTest::addColumn<QByteArray>("dial");
    QTest::addColumn<QString>("text");

    QTest::newRow("degrees") << QByteArray("AD_Latitude_Hours") << QStringLiteral("90:08:24 E");
    QTest::newRow("minutes") << QByteArray("AD_Latitude_Minutes") << QStringLiteral("12:45:24 E");
    QTest::newRow("seconds") << QByteArray("AD_Latitude_Seconds") << QStringLiteral("12:08:45 E");
}

void TForm_PrimariaDialsTest::releaseRunsTheHandlerOnceMore()
{
    QFETCH(QByteArray, dial);
    QFETCH(QString, text);

    TForm_Primaria form(Application);
    form.TimerPrimario->setEnabled(false);
    TArcDial *const turned = dialNamed(form, dial);
    int runs = 0;
    // Copied before OnChange is overwritten, so the wrapper can still call the form's own handler.
    const TNotifyEvent handler = turned->OnChange;
    turned->OnChange = [&](TObject *sender) {
        ++runs;
        handler(sender);
    };

    QTest::mousePress(turned, Qt::LeftButton, {}, kCentre + QPoint(3, 3));
    // The press alone runs nothing.
    QCOMPARE(runs, 0);
    QTest::mouseMove(turned, kCentre + at(90.0f));
    QCOMPARE(runs, 1);
    // 90 on any dial: 90 degrees, or 45 minutes or seconds.
    QCOMPARE(form.LB_Longitude->Text(), text);
    const double decimal = currentLongitude->decimalLongitude;

    QTest::mouseRelease(turned, Qt::LeftButton, {}, kCentre + at(90.0f));
    // The release runs the handler once more with the same Value, and the result is unchanged.
    QCOMPARE(runs, 2);
    QCOMPARE(form.LB_Longitude->Text(), text);
    QCOMPARE(currentLongitude->decimalLongitude, decimal);
}

// The degrees never clamp the minutes or seconds: 180 keeps them.
void TForm_PrimariaDialsTest::dialsAreIndependent()
{
    TForm_Primaria form(Application);
    form.TimerPrimario->setEnabled(false);
    drag(form.AD_Latitude_Hours, {at(180.0f)});
    drag(form.AD_Latitude_Minutes, {at(90.0f), at(0.0f)});
    drag(form.AD_Latitude_Seconds, {at(-180.0f)});
    // 180 degrees, 30 minutes from 0, 0 seconds from -180: 180 + 30/60 = 180.5.
    QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("180:30:00 E"));
    QCOMPARE(currentLongitude->decimalLongitude, 180.5);

    drag(form.AD_Latitude_Minutes, {at(177.0f)});
    drag(form.AD_Latitude_Seconds, {at(171.1f)});
    // 177 clamps to 59 and 171.1 gives 59, even at 180 degrees.
    QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("180:59:59 E"));
    drag(form.AD_Latitude_Hours, {at(-180.0f)});
    QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("180:59:59 W"));
    // Only the hemisphere flips; the minutes and seconds are kept.
    QCOMPARE(currentLongitude->decimalLongitude, -(180.0 + 59 / 60.0 + 59 / 3600.0));
}

// Every longitude from 00:00:01 E to 00:59:59 E can be set: the degrees dial
// just above the 3 o'clock line with any minutes and seconds, whichever dial
// is turned first; on the line itself the same minutes and seconds are west.
void TForm_PrimariaDialsTest::justEastOfGreenwich_data()
{
    QTest::addColumn<bool>("degreesFirst");
    QTest::addColumn<QList<QPoint>>("minutesPath");
    QTest::addColumn<QList<QPoint>>("secondsPath");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");

    // Minutes at -180 give 00, seconds 20 left and 2 below give 01.
    QTest::newRow("00:00:01 E, degrees first") << true << QList<QPoint>{at(-180.0f)} << QList<QPoint>{kLeft20Down2} << 0 << 1;
    QTest::newRow("00:00:01 E, degrees last") << false << QList<QPoint>{at(-180.0f)} << QList<QPoint>{kLeft20Down2} << 0 << 1;
    QTest::newRow("00:30:15 E") << true << QList<QPoint>{at(90.0f), at(0.0f)} << QList<QPoint>{at(-90.0f)} << 30 << 15;
    QTest::newRow("00:59:59 E, degrees first") << true << QList<QPoint>{at(177.0f)} << QList<QPoint>{at(171.1f)} << 59 << 59;
    QTest::newRow("00:59:59 E, degrees last") << false << QList<QPoint>{at(177.0f)} << QList<QPoint>{at(171.1f)} << 59 << 59;
}

void TForm_PrimariaDialsTest::justEastOfGreenwich()
{
    QFETCH(bool, degreesFirst);
    QFETCH(QList<QPoint>, minutesPath);
    QFETCH(QList<QPoint>, secondsPath);
    QFETCH(int, minutes);
    QFETCH(int, seconds);

    // The tick below is compared with sky::computeSkyFigures for this same reading.
    const sky::ClockReading reading = clockAt(2012, 7, 15, 22, 30, 0, 120);
    FixedClock clock(reading);
    TForm_Primaria form(Application);
    form.TimerPrimario->setEnabled(false);
    if (degreesFirst)
        drag(form.AD_Latitude_Hours, {at(90.0f), at(kJustAboveRight)});
    drag(form.AD_Latitude_Minutes, minutesPath);
    drag(form.AD_Latitude_Seconds, secondsPath);
    if (!degreesFirst)
        drag(form.AD_Latitude_Hours, {at(90.0f), at(kJustAboveRight)});

    // For 00:30:15 this is 0.5 + 0.0041667 = 0.5041667.
    const double east = minutes / 60.0 + seconds / 3600.0;
    QCOMPARE(form.LB_Longitude->Text(), QString::asprintf("00:%.2d:%.2d E", minutes, seconds));
    QCOMPARE(currentLongitude->decimalLongitude, east);

    // The next tick computes with the east longitude.
    form.TimerPrimarioTimer(nullptr);
    QCOMPARE(form.LB_SMLT->Text(),
             QString::fromStdString(sky::convertDecimalTimeToString(sky::computeSkyFigures(reading, east).smlt)));

    // Onto the line: the same minutes and seconds, west.
    drag(form.AD_Latitude_Hours, {at(0.0f)});
    // Value 0 on the line gives the same minutes and seconds, now west.
    QCOMPARE(form.LB_Longitude->Text(), QString::asprintf("00:%.2d:%.2d W", minutes, seconds));
    QCOMPARE(currentLongitude->decimalLongitude, -east);
}

void TForm_PrimariaDialsTest::valueFromCode()
{
    TForm_Primaria form(Application);
    form.TimerPrimario->setEnabled(false);
    int runs = 0;
    const TNotifyEvent handler = form.AD_Latitude_Hours->OnChange;
    form.AD_Latitude_Hours->OnChange = [&](TObject *sender) {
        ++runs;
        handler(sender);
    };
    form.LB_Longitude->setText(QStringLiteral("untouched"));
    // 12 equals the start-up Value, so no change: the handler does not run and the label stays as
    // set.
    form.AD_Latitude_Hours->setValue(12.0f);
    QCOMPARE(runs, 0);
    QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("untouched"));
    // A real change from code runs the handler once; the minutes and seconds stay 08:24.
    form.AD_Latitude_Hours->setValue(-90.0f);
    QCOMPARE(runs, 1);
    QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("90:08:24 W"));
}

void TForm_PrimariaDialsTest::nextTickUsesTheNewLongitude()
{
    const sky::ClockReading reading = clockAt(2012, 7, 15, 22, 30, 0, 120);
    FixedClock clock(reading);
    TForm_Primaria form(Application);
    form.TimerPrimario->setEnabled(false);

    // A first tick at the start-up longitude, 12.14.
    form.TimerPrimarioTimer(nullptr);
    const QString smgt = form.LB_SMGT->Text();
    const QString smltBefore = form.LB_SMLT->Text();
    QCOMPARE(smltBefore,
             QString::fromStdString(sky::convertDecimalTimeToString(sky::computeSkyFigures(reading, 12.14).smlt)));

    drag(form.AD_Latitude_Hours, {at(90.0f)}); // 12:08:24 E to 90:08:24 E
    QCOMPARE(form.LB_Longitude->Text(), QStringLiteral("90:08:24 E"));
    // Turning the dial rewrites only the longitude label; SMLT waits for the tick.
    QCOMPARE(form.LB_SMLT->Text(), smltBefore); // not before the next tick

    form.TimerPrimarioTimer(nullptr);
    // SMGT does not depend on the longitude.
    QCOMPARE(form.LB_SMGT->Text(), smgt);
    const QString smltAfter = form.LB_SMLT->Text();
    QCOMPARE(smltAfter,
             QString::fromStdString(sky::convertDecimalTimeToString(sky::computeSkyFigures(reading, 90.14).smlt)));
    // 78 degrees further east is 5 h 12 min of sidereal time later.
    const int shift = (seconds(smltAfter) - seconds(smltBefore) + 86400) % 86400;
    // 90.14 - 12.14 = 78 degrees; 78 / 15 = 5.2 h = 5 h 12 min, within 1 s of rounding.
    QVERIFY2(std::abs(shift - (5 * 3600 + 12 * 60)) <= 1, qPrintable(smltBefore + " -> " + smltAfter));
}

void TForm_PrimariaDialsTest::checkOnlyTheLongitudeChanged(const TForm_Primaria &form)
{
    for (TLabel *label : timeLabels(form))
        QCOMPARE(label->Text(), QStringLiteral("00:00:00"));
    // No tick ran, so both images keep their rotation of 0.
    QCOMPARE(form.IMG_InSky->RotationAngle(), 0.0f);
    QCOMPARE(form.IMG_InTak->RotationAngle(), 0.0f);
}

int main(int argc, char **argv)
{
    // The application object exists before any window, as in the program.
    TApplication app(argc, argv);
    TForm_PrimariaDialsTest test;
    // Runs every slot in declaration order, each with a fresh form.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TForm_Primaria_dials.moc"
