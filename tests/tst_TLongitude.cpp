// SPDX-License-Identifier: GPL-3.0-or-later
// TLongitude: construction, the setters' clamps and the two forms kept in
// step.
#include "TLongitude.h"

#include <QTest>
#include <functional>

// Checks TLongitude by building it from a decimal degree value, optionally running setter steps on
// it, and then comparing its "DDD:MM:SS L" string, its decimal field and its minute and second
// ranges. QtTest runs each private slot as a test, and each _data slot fills the rows for the test
// of the same name. The rows show that the integer fields and the decimal value are kept in step.
// Setters clamp what they are given, setDecimalLongitude ignores values outside ±180 and
// non-finite values, and the sign of the degrees chooses the hemisphere letter.
class TLongitudeTest : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void refusedConstructionKeepsNullLetter();
    void outOfRangeDecimalIsIgnored_data();
    void outOfRangeDecimalIsIgnored();
    void setHourRecomputesExactStartValue();
    void westZeroIsNegativeZero();
};

using Step = std::function<void(TLongitude &)>;
// Registers the std::function alias so QTest can store it in a data column and QFETCH can return
// it; without this, addColumn<Step> does not compile.
Q_DECLARE_METATYPE(Step)

void TLongitudeTest::operations_data()
{
    QTest::addColumn<double>("constructWith");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("decimal");

    // Rows that only check the constructor use this no-op step.
    auto none = [](TLongitude &) {};
    // 12.14° is 12° plus 0.14 × 60 = 8.4 minutes, which is 8 minutes and 0.4 × 60 = 24 seconds.
    QTest::newRow("start value keeps 24 arc seconds") << 12.14 << Step(none) << "12:08:24 E" << 12.14;
    QTest::newRow("small west") << 12.14 << Step([](TLongitude &l) { l.setDecimalLongitude(-0.5); })
                                << "00:30:00 W" << -0.5;
    // An exact zero gets the W letter, not E.
    QTest::newRow("zero is west") << 12.14 << Step([](TLongitude &l) { l.setDecimalLongitude(0); })
                                  << "00:00:00 W" << 0.0;
    QTest::newRow("180 east") << 12.14 << Step([](TLongitude &l) { l.setDecimalLongitude(180); })
                              << "180:00:00 E" << 180.0;
    QTest::newRow("180 west") << 12.14 << Step([](TLongitude &l) { l.setDecimalLongitude(-180); })
                              << "180:00:00 W" << -180.0;
    // Exact arithmetic gives 30 minutes 45 seconds (0.5125 × 60 = 30.75). The row expects 44, so
    // the seconds are truncated from the computed value rather than rounded.
    QTest::newRow("10.5125 truncates to 44 s") << 12.14
                                                << Step([](TLongitude &l) { l.setDecimalLongitude(10.5125); })
                                                << "10:30:44 E" << 10.5125;
    QTest::newRow("0.0125") << 12.14 << Step([](TLongitude &l) { l.setDecimalLongitude(0.0125); })
                            << "00:00:45 E" << 0.0125;
    // 0.01 × 3600 is 36 seconds in exact arithmetic; the row expects 35 from truncation.
    QTest::newRow("0.01 truncated at extended precision")
        << 12.14 << Step([](TLongitude &l) { l.setDecimalLongitude(0.01); }) << "00:00:35 E" << 0.01;
    // 0.1449 × 3600 = 521.64 seconds, shown as 8:41. The decimal keeps the 12.1449 it was given
    // instead of being rebuilt from the truncated fields.
    QTest::newRow("decimal form kept apart from fields")
        << 12.14 << Step([](TLongitude &l) { l.setDecimalLongitude(12.1449); }) << "12:08:41 E" << 12.1449;
    // The sign given to setHour picks the hemisphere, and zero counts as west. The decimal is then
    // rebuilt from the kept 8:24 as -(8/60 + 24/3600) = -0.14.
    QTest::newRow("setHour 0 is west") << 12.14 << Step([](TLongitude &l) { l.setHour(0); }) << "00:08:24 W"
                                       << -0.14;
    QTest::newRow("setHour -5 then minutes 30")
        << 12.14 << Step([](TLongitude &l) {
               l.setHour(-5);
               l.setMinutes(30);
           })
        << "05:30:24 W" << -(5 + 30 / 60.0 + 24 / 3600.0);
    QTest::newRow("setHour 5") << 12.14 << Step([](TLongitude &l) { l.setHour(5); }) << "05:08:24 E" << 5.14;
    QTest::newRow("three-digit degrees") << 12.14 << Step([](TLongitude &l) { l.setHour(123); })
                                         << "123:08:24 E" << 123.14;
    // Values past 180 clamp to 179, not 180, while exactly ±180 is accepted in the rows below.
    QTest::newRow("181 clamps to 179") << 12.14 << Step([](TLongitude &l) { l.setHour(181); })
                                       << "179:08:24 E" << 179.14;
    QTest::newRow("-181 clamps to 179 W") << 12.14 << Step([](TLongitude &l) { l.setHour(-181); })
                                          << "179:08:24 W" << -179.14;
    QTest::newRow("180 passes") << 12.14 << Step([](TLongitude &l) { l.setHour(180); }) << "180:08:24 E"
                                << 180.14;
    QTest::newRow("-180 passes") << 12.14 << Step([](TLongitude &l) { l.setHour(-180); }) << "180:08:24 W"
                                 << -180.14;
    QTest::newRow("largest value") << 12.14 << Step([](TLongitude &l) {
        l.setHour(180);
        l.setMinutes(59);
        l.setSeconds(59);
    }) << "180:59:59 E" << (180 + 59 / 60.0 + 59 / 3600.0);
    QTest::newRow("negative minutes clamp to 0") << 12.14 << Step([](TLongitude &l) { l.setMinutes(-1); })
                                                 << "12:00:24 E" << (12 + 24 / 3600.0);
    QTest::newRow("minutes 60 clamp to 59") << 12.14 << Step([](TLongitude &l) { l.setMinutes(60); })
                                            << "12:59:24 E" << (12 + 59 / 60.0 + 24 / 3600.0);
    QTest::newRow("minutes 75 clamp to 59") << 12.14 << Step([](TLongitude &l) { l.setMinutes(75); })
                                            << "12:59:24 E" << (12 + 59 / 60.0 + 24 / 3600.0);
    QTest::newRow("seconds 75 clamp to 59") << 12.14 << Step([](TLongitude &l) { l.setSeconds(75); })
                                            << "12:08:59 E" << (12 + 8 / 60.0 + 59 / 3600.0);
    QTest::newRow("180 with 30 minutes") << 12.14 << Step([](TLongitude &l) {
        l.setHour(180);
        l.setMinutes(30);
        l.setSeconds(0);
    }) << "180:30:00 E" << 180.5;
    // After setHour(0) gives west, this setter is the only shown way to reach zero degrees east.
    // It keeps the minutes and seconds and makes the decimal positive.
    QTest::newRow("zero degrees east keeps minutes and seconds")
        << 12.14 << Step([](TLongitude &l) { l.setZeroDegreesEast(); }) << "00:08:24 E" << 0.14;
    QTest::newRow("zero degrees east from the west")
        << -5.5 << Step([](TLongitude &l) { l.setZeroDegreesEast(); }) << "00:30:00 E" << 0.5;
    QTest::newRow("zero degrees east, then the last second of the band") << 12.14 << Step([](TLongitude &l) {
        l.setZeroDegreesEast();
        l.setMinutes(59);
        l.setSeconds(59);
    }) << "00:59:59 E" << (59 / 60.0 + 59 / 3600.0);
    QTest::newRow("zero degrees east, then one arc second") << 12.14 << Step([](TLongitude &l) {
        l.setZeroDegreesEast();
        l.setMinutes(0);
        l.setSeconds(1);
    }) << "00:00:01 E" << (1 / 3600.0);
    // A later setHour(0) gives the letter back to the sign rule, so the result is west again.
    QTest::newRow("zero degrees east, then setHour 0 is west again") << 12.14 << Step([](TLongitude &l) {
        l.setZeroDegreesEast();
        l.setHour(0);
    }) << "00:08:24 W" << -0.14;
}

void TLongitudeTest::operations()
{
    QFETCH(double, constructWith);
    QFETCH(Step, step);
    QFETCH(QString, text);
    QFETCH(double, decimal);

    TLongitude longitude(constructWith);
    step(longitude);
    QCOMPARE(QString::fromStdString(longitude.getLongitudeString()), text);
    // The tolerance allows for rounding when the decimal is rebuilt from degrees, minutes and
    // seconds.
    QVERIFY2(std::abs(longitude.decimalLongitude - decimal) < 1e-12,
             qPrintable(QString::number(longitude.decimalLongitude, 'g', 17)));
    // Whatever the step, minutes and seconds must stay within 0..59.
    QVERIFY(longitude.minutes >= 0 && longitude.minutes <= 59);
    QVERIFY(longitude.seconds >= 0 && longitude.seconds <= 59);
}

void TLongitudeTest::refusedConstructionKeepsNullLetter()
{
    // 200 lies outside ±180, so the constructor leaves every field zero and the hemisphere letter
    // null.
    TLongitude longitude(200);
    QCOMPARE(longitude.hours, 0);
    QCOMPARE(longitude.minutes, 0);
    QCOMPARE(longitude.seconds, 0);
    QCOMPARE(longitude.emisphere, u'\0');
    QCOMPARE(longitude.decimalLongitude, 0.0);
    // The count form of std::string keeps the trailing NUL, so the expected string is ten
    // characters with the null letter last.
    QCOMPARE(longitude.getLongitudeString(), std::string("00:00:00 \0", 10));

    // A recompute counts the null letter as east.
    longitude.setMinutes(30);
    // 30 minutes gives 30/60 = 0.5, positive, as with an east letter.
    QCOMPARE(longitude.decimalLongitude, 0.5);

    // The first setHour sets a real letter.
    longitude.setHour(3);
    QCOMPARE(longitude.emisphere, u'E');
}

void TLongitudeTest::outOfRangeDecimalIsIgnored_data()
{
    QTest::addColumn<double>("value");
    // Each value is outside ±180 or not finite, so setDecimalLongitude must leave the earlier
    // state unchanged.
    QTest::newRow("just above 180") << 180.5;
    QTest::newRow("just below -180") << -180.0001;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

void TLongitudeTest::outOfRangeDecimalIsIgnored()
{
    QFETCH(double, value);
    TLongitude longitude(12.14);
    longitude.setDecimalLongitude(value);
    QCOMPARE(longitude.getLongitudeString(), std::string("12:08:24 E"));
    QCOMPARE(longitude.decimalLongitude, 12.14);
}

void TLongitudeTest::setHourRecomputesExactStartValue()
{
    TLongitude longitude(12.14);
    // setHour rebuilds the decimal from 12, 8 and 24 even though the degrees do not change.
    longitude.setHour(12);
    QCOMPARE(longitude.getLongitudeString(), std::string("12:08:24 E"));
    // Bit for bit the double of 12.14, not one unit in the last place lower.
    QCOMPARE(longitude.decimalLongitude, 12.14);
}

void TLongitudeTest::westZeroIsNegativeZero()
{
    TLongitude longitude(12.14);
    longitude.setHour(0);
    longitude.setMinutes(0);
    longitude.setSeconds(0);
    QCOMPARE(longitude.getLongitudeString(), std::string("00:00:00 W"));
    // QCOMPARE treats -0.0 as equal to 0.0, so the sign is checked separately with signbit on the
    // next line.
    QCOMPARE(longitude.decimalLongitude, 0.0);
    QVERIFY(std::signbit(longitude.decimalLongitude));
}

// No QApplication is created, since TLongitude needs no event loop or widgets.
QTEST_APPLESS_MAIN(TLongitudeTest)
#include "tst_TLongitude.moc"
