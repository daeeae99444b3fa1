// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of one tick: sidereal times, the pole star's hour angle and
// its transits, and the two time helpers.
#include "sidereal.h"
#include "testsupport.h"

#include <QTest>

// Data-driven QtTest case: each slot ending in _data builds a table of named rows, and QtTest runs
// the slot of the same name once per row, reading each column with QFETCH.
class SiderealTest : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void namedQuantities_data();
    void namedQuantities();
    void normalizeTime_data();
    void normalizeTime();
    void convertDecimalTimeToString_data();
    void convertDecimalTimeToString();
    void durationsSumToOneSiderealDay();
    void offsetChangesMoveOnlyThePeaks_data();
    void offsetChangesMoveOnlyThePeaks();
    void farFutureYear();
};

using Texts = QStringList;

// Prints six of the figures in the order of the expected column of figures_data, using the
// converter the labels use, so a row compares what a user would read. The hour angle is not
// printed; namedQuantities checks it as a number.
static Texts printed(const sky::SkyFigures &f)
{
    using sky::convertDecimalTimeToString;
    return {QString::fromStdString(convertDecimalTimeToString(f.smgt)),
            QString::fromStdString(convertDecimalTimeToString(f.smlt)),
            QString::fromStdString(convertDecimalTimeToString(f.timeFromPreviousPeak)),
            QString::fromStdString(convertDecimalTimeToString(f.timeToNextPeak)),
            QString::fromStdString(convertDecimalTimeToString(f.nextPeak)),
            QString::fromStdString(convertDecimalTimeToString(f.previousPeak))};
}

// The offsets are local time minus UTC in minutes, daylight saving included.
void SiderealTest::figures_data()
{
    QTest::addColumn<sky::ClockReading>("reading");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<Texts>("expected"); // SMGT, SMLT, from, to, next, previous

    QTest::newRow("J2000 noon at Greenwich") << clockAt(2000, 1, 1, 12, 0, 0, 0) << 0.0
                                             << Texts{"18:41:50", "18:41:50", "15:53:57", "08:02:06", "20:02:06", "20:06:02"};
    // This row and the next are the same wall-clock reading at offsets 120 and 60, so UTC is an
    // hour later in the second. SMGT gains 1 h 00 m 10 s, about 3600 s × 1.0027 of sidereal time,
    // while both transit clock times move back exactly one hour.
    QTest::newRow("summer evening, one hour east, daylight") << clockAt(2012, 7, 15, 22, 30, 0, 120) << 12.14
                                                             << Texts{"16:06:21", "16:54:54", "14:07:19", "09:48:44", "08:18:44", "08:22:40"};
    QTest::newRow("same moment in standard time") << clockAt(2012, 7, 15, 22, 30, 0, 60) << 12.14
                                                  << Texts{"17:06:31", "17:55:04", "15:07:19", "08:48:44", "07:18:44", "07:22:40"};
    QTest::newRow("February counts in the year before") << clockAt(2013, 2, 10, 20, 0, 0, 60) << 12.14
                                                        << Texts{"04:24:03", "05:12:36", "02:26:56", "21:29:07", "17:29:07", "17:33:03"};
    // The offset of 330 minutes is 5.5 h. SMLT minus SMGT is the longitude over 15: 77/15 h is
    // 5:08:00, which takes 14:22:39 to 19:30:39.
    QTest::newRow("half-hour zone keeps its half hour") << clockAt(2012, 9, 3, 21, 0, 0, 330) << 77.0
                                                        << Texts{"14:22:39", "19:30:39", "16:42:39", "07:13:25", "04:13:25", "04:17:20"};
    // At UTC−4 a clock reading of 22:30 is 26:30 UT. The west longitude subtracts 74/15 h, or
    // 4:56:00, taking 22:07:20 to 17:11:20.
    QTest::newRow("west longitude, UT past 24") << clockAt(2012, 7, 15, 22, 30, 0, -240) << -74.0
                                                << Texts{"22:07:20", "17:11:20", "14:23:42", "09:32:21", "08:02:21", "08:06:17"};
    // At UTC+1 a local 00:10 falls at 23:10 UT of the day before. This row and the next are ten
    // minutes apart, and their SMGT differ by 10:02.
    QTest::newRow("just after local midnight, UT below 0") << clockAt(2012, 12, 1, 0, 10, 0, 60) << 12.14
                                                           << Texts{"03:50:52", "04:39:25", "01:53:51", "22:02:12", "22:12:12", "22:16:08"};
    // With the clock at zero, timeToNextPeak and nextPeak print the same 22:12:12.
    QTest::newRow("stroke of midnight uses the new date") << clockAt(2012, 12, 1, 0, 0, 0, 60) << 12.14
                                                          << Texts{"03:40:50", "04:29:24", "01:43:51", "22:12:12", "22:12:12", "22:16:08"};
    // At UTC−10, 23:00 is 33:00 UT. The raw SMGT of 30.677137 h, kept in namedQuantities, prints
    // as 06:40:37 because the converter folds it once.
    QTest::newRow("one fold leaves SMGT out of the day") << clockAt(2012, 8, 15, 23, 0, 0, -600) << -(157 + 49 / 60.0)
                                                         << Texts{"06:40:37", "20:09:21", "17:21:14", "06:34:49", "05:34:49", "05:38:45"};
    // The clock 23:59:59 plus timeToNextPeak 02:41:47 gives 26:41:46, so nextPeak folds to
    // 02:41:46, one second off the duration text. SMLT 24.050626 prints as 00:03:02.
    QTest::newRow("far edges, 180 E at UTC-12") << clockAt(2012, 9, 20, 23, 59, 59, -720) << 180.0
                                                << Texts{"12:03:02", "00:03:02", "21:14:16", "02:41:47", "02:41:46", "02:45:42"};
}

void SiderealTest::figures()
{
    QFETCH(sky::ClockReading, reading);
    QFETCH(double, longitude);
    QFETCH(Texts, expected);
    // Comparing the whole list at once makes a failure show all six texts side by side.
    QCOMPARE(printed(sky::computeSkyFigures(reading, longitude)), expected);
}

void SiderealTest::namedQuantities_data()
{
    QTest::addColumn<sky::ClockReading>("reading");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("smgt");
    QTest::addColumn<double>("smlt");
    QTest::addColumn<double>("hourAngle");

    QTest::newRow("J2000 noon") << clockAt(2000, 1, 1, 12, 0, 0, 0) << 0.0 << 18.697353 << 18.697353 << 15.942909;
    QTest::newRow("summer evening") << clockAt(2012, 7, 15, 22, 30, 0, 120) << 12.14 << 16.105909 << 16.915242
                                    << 14.160798;
    QTest::newRow("half-hour zone") << clockAt(2012, 9, 3, 21, 0, 0, 330) << 77.0 << 14.377710 << 19.511043 << 16.756599;
    // computeSkyFigures does not fold SMGT into the day. Here 30.677137 h minus the longitude's
    // 157.8167/15 = 10.521111 h gives the SMLT of 20.156026.
    QTest::newRow("SMGT folded once stays above 24") << clockAt(2012, 8, 15, 23, 0, 0, -600) << -(157 + 49 / 60.0)
                                                     << 30.677137 << 20.156026 << 17.401582;
    // SMLT may also end at or above 24, here 24.050626, while the hour angle lies inside the day.
    QTest::newRow("far edges") << clockAt(2012, 9, 20, 23, 59, 59, -720) << 180.0 << 36.050626 << 24.050626
                               << 21.296181;
}

void SiderealTest::namedQuantities()
{
    QFETCH(sky::ClockReading, reading);
    QFETCH(double, longitude);
    QFETCH(double, smgt);
    QFETCH(double, smlt);
    QFETCH(double, hourAngle);
    const sky::SkyFigures f = sky::computeSkyFigures(reading, longitude);
    // A tolerance of 5e-6 h is about 0.018 s, finer than the one-second texts. On failure, the
    // message gives the computed value to six places.
    QVERIFY2(std::abs(f.smgt - smgt) < 5e-6, qPrintable(QString::number(f.smgt, 'f', 6)));
    QVERIFY2(std::abs(f.smlt - smlt) < 5e-6, qPrintable(QString::number(f.smlt, 'f', 6)));
    QVERIFY2(std::abs(f.hourAngle - hourAngle) < 5e-6, qPrintable(QString::number(f.hourAngle, 'f', 6)));
}

void SiderealTest::normalizeTime_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("output");
    // These rows show a single fold: values in [24, 48) or [−24, 0) land in the day, but 48 gives
    // 24 and −24.5 gives −0.5.
    QTest::newRow("24 folds to 0") << 24.0 << 0.0;
    QTest::newRow("-24 folds to 0") << -24.0 << 0.0;
    // The largest double below 24 passes unchanged, so 24 itself is the first value that gets
    // folded.
    QTest::newRow("largest below 24 stays") << std::nextafter(24.0, 0.0) << std::nextafter(24.0, 0.0);
    QTest::newRow("47.5") << 47.5 << 23.5;
    QTest::newRow("48 folds once only") << 48.0 << 24.0;
    QTest::newRow("-24.5 folds once only") << -24.5 << -0.5;
    QTest::newRow("inside stays") << 12.25 << 12.25;
}

void SiderealTest::normalizeTime()
{
    QFETCH(double, input);
    QFETCH(double, output);
    QCOMPARE(sky::normalizeTime(input), output);
}

void SiderealTest::convertDecimalTimeToString_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "00:00:00";
    QTest::newRow("half past twelve") << 12.5 << "12:30:00";
    QTest::newRow("45 seconds") << 0.0125 << "00:00:45";
    // Seconds are truncated: 10.999999 h is 10:59:59.996, which prints as 10:59:59.
    QTest::newRow("never rounds up") << 10.999999 << "10:59:59";
    QTest::newRow("last second of the day") << 23.99999 << "23:59:59";
    QTest::newRow("24 folds") << 24.0 << "00:00:00";
    QTest::newRow("negative folds") << -0.5 << "23:30:00";
    QTest::newRow("36.5 folds") << 36.5 << "12:30:00";
    // Folding once, as in normalizeTime, leaves 48.5 at 24.5 h, which prints as 24:30:00.
    QTest::newRow("48.5 folds once only") << 48.5 << "24:30:00";
    QTest::newRow("-30 keeps its sign") << -30.0 << "-06:00:00";
    // −25.25 folds to −1.25 h, and each field keeps the sign: −1 hour and −15 minutes.
    QTest::newRow("negative fields each signed") << -25.25 << "-01:-15:00";
    // This sidereal day is the value that durationsSumToOneSiderealDay and farFutureYear expect
    // the two durations to add up to.
    QTest::newRow("one sidereal day") << 23.934469608 << "23:56:04";
    // On paper 0.0025 h is nine seconds, yet the row expects 08. This pins the truncation at
    // extended precision that the row name states, so changing the arithmetic type would change
    // this text.
    QTest::newRow("seconds truncated at extended precision") << 0.0025 << "00:00:08";
}

void SiderealTest::convertDecimalTimeToString()
{
    QFETCH(double, hours);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(sky::convertDecimalTimeToString(hours)), text);
}

void SiderealTest::durationsSumToOneSiderealDay()
{
    const sky::SkyFigures f = sky::computeSkyFigures(clockAt(2012, 7, 15, 22, 30, 0, 120), 12.14);
    // The time since the previous transit and the time to the next one make up one sidereal day.
    // 14.122132 h and 9.812337 h are the 14:07:19 and 09:48:44 of the summer-evening row of
    // figures_data.
    QVERIFY(std::abs(f.timeFromPreviousPeak + f.timeToNextPeak - 23.934469608) < 1e-9);
    QVERIFY(std::abs(f.timeFromPreviousPeak - 14.122132) < 5e-6);
    QVERIFY(std::abs(f.timeToNextPeak - 9.812337) < 5e-6);
}

// The peaks gain the change of offset at their transit, each its own; every
// other figure stays, and a change of 0 leaves the figures to the last bit.
void SiderealTest::offsetChangesMoveOnlyThePeaks_data()
{
    QTest::addColumn<sky::ClockReading>("reading");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("previousChange"); // seconds
    QTest::addColumn<int>("nextChange");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");

    const sky::ClockReading summer = clockAt(2012, 7, 15, 22, 30, 0, 120);
    QTest::newRow("no change keeps the figures") << summer << 12.14 << 0 << 0 << "08:18:44" << "08:22:40";
    QTest::newRow("an hour ahead at the next transit") << summer << 12.14 << 0 << 3600 << "09:18:44" << "08:22:40";
    QTest::newRow("an hour back at the next transit") << summer << 12.14 << 0 << -3600 << "07:18:44" << "08:22:40";
    QTest::newRow("an hour back at the previous transit") << summer << 12.14 << -3600 << 0 << "08:18:44" << "07:22:40";
    QTest::newRow("half an hour ahead at the previous transit")
        << summer << 12.14 << 1800 << 0 << "08:18:44" << "08:52:40";
    // 02:41:46 plus 22 h is 24:41:46, which wraps to 00:41:46.
    QTest::newRow("the next peak crosses midnight forward")
        << clockAt(2012, 9, 20, 23, 59, 59, -720) << 180.0 << 0 << 22 * 3600 << "00:41:46" << "02:45:42";
    // 02:45:42 minus 3 h is −0:14:18, which wraps to 23:45:42.
    QTest::newRow("the previous peak crosses midnight back")
        << clockAt(2012, 9, 20, 23, 59, 59, -720) << 180.0 << -3 * 3600 << 0 << "02:41:46" << "23:45:42";
    // A shift of ±86400 s is a full day each way, so both clock times read as before.
    QTest::newRow("a whole day, across the date line")
        << summer << 12.14 << -86400 << 86400 << "08:18:44" << "08:22:40";
}

void SiderealTest::offsetChangesMoveOnlyThePeaks()
{
    QFETCH(sky::ClockReading, reading);
    QFETCH(double, longitude);
    QFETCH(int, previousChange);
    QFETCH(int, nextChange);
    QFETCH(QString, next);
    QFETCH(QString, previous);

    const sky::SkyFigures before = sky::computeSkyFigures(reading, longitude);
    sky::SkyFigures after = before;
    // The braced pair passes the change at the previous transit first, then the change at the next
    // one.
    sky::applyOffsetChanges(after, {previousChange, nextChange});
    // The five non-peak fields must compare equal to the copy taken before, since
    // applyOffsetChanges may alter only the two peaks.
    QCOMPARE(after.smgt, before.smgt);
    QCOMPARE(after.smlt, before.smlt);
    QCOMPARE(after.hourAngle, before.hourAngle);
    QCOMPARE(after.timeFromPreviousPeak, before.timeFromPreviousPeak);
    QCOMPARE(after.timeToNextPeak, before.timeToNextPeak);
    QCOMPARE(QString::fromStdString(sky::convertDecimalTimeToString(after.nextPeak)), next);
    QCOMPARE(QString::fromStdString(sky::convertDecimalTimeToString(after.previousPeak)), previous);
    // Whatever the shift, the peaks must stay in [0, 24), including the rows shifted by 22 h and
    // by a whole day.
    QVERIFY(after.nextPeak >= 0.0 && after.nextPeak < 24.0);
    QVERIFY(after.previousPeak >= 0.0 && after.previousPeak < 24.0);
    // Exact equality is checked only for a side whose change is zero.
    if (nextChange == 0)
        QCOMPARE(after.nextPeak, before.nextPeak);
    if (previousChange == 0)
        QCOMPARE(after.previousPeak, before.previousPeak);
}

// A clock far in the future (a year near the largest a 32-bit field of the C
// library holds, plus its 1900) is computed without overflow: the figures
// stay in their ranges.
void SiderealTest::farFutureYear()
{
    sky::ClockReading reading = clockAt(2000, 7, 15, 12, 0, 0, 0);
    reading.year = std::int64_t(2147483647) + 1900;
    const sky::SkyFigures f = sky::computeSkyFigures(reading, 12.14);
    QVERIFY(f.hourAngle >= 0.0 && f.hourAngle < 24.0);
    QVERIFY(f.previousPeak >= 0.0 && f.previousPeak < 24.0);
    QVERIFY(f.nextPeak >= 0.0 && f.nextPeak < 24.0);
    // The tolerance here is 1e-6, looser than the 1e-9 of durationsSumToOneSiderealDay. For such a
    // year only the ranges and this sum are pinned, not exact figures.
    QVERIFY(std::abs(f.timeFromPreviousPeak + f.timeToNextPeak - 23.934469608) < 1e-6);
}

// Runs the tests without creating a QApplication, so no slot here can rely on a GUI object.
QTEST_APPLESS_MAIN(SiderealTest)
#include "tst_sidereal.moc"
