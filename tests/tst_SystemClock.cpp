// SPDX-License-Identifier: GPL-3.0-or-later
// SystemClock: the reading of the clock now with the precise clock, far
// future readings, and the offsets that the zone gives a tick's transits.
// (tst_SystemClock_zones walks the whole zone database.)
#include "SystemClock.h"
#include "sidereal.h"
#include "testsupport.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <ctime>

class SystemClockTest : public QObject
{
    Q_OBJECT

private slots:
    void readingJustAfterASecondBegins();
    void farFutureYear_data();
    void farFutureYear();
    void offsetChangesAtTransits_data();
    void offsetChangesAtTransits();

private:
    SavedZone m_savedZone;
};

// Read within a few milliseconds after a second of the real-time clock
// begins, the reading shows that second, not the one before (the coarse
// clock behind time() still shows it for up to a scheduler tick).
void SystemClockTest::readingJustAfterASecondBegins()
{
    setZone("Europe/Rome");
    constexpr int kTries = 20;
    constexpr std::int64_t kFrom = 200000;   // ns after the second begins
    constexpr std::int64_t kUntil = 3000000; // 3 ms
    int behind = 0, tries = 0;
    while (tries < kTries) {
        const std::int64_t now = realTimeNanoseconds();
        const std::int64_t into = now % 1000000000;
        if (into < kFrom || into > kUntil) {
            // Sleep to a little before the next second begins, then spin.
            const std::int64_t wait = 1000000000 - into - 2000000;
            if (wait > 0) {
                timespec pause{0, static_cast<long>(wait)};
                nanosleep(&pause, nullptr);
            }
            continue;
        }
        const sky::ClockReading reading = platform::readSystemClock();
        const std::int64_t after = realTimeNanoseconds();
        if (after / 1000000000 != now / 1000000000)
            continue; // the next second came meanwhile: no verdict
        ++tries;
        if (instantOf(reading) != now / 1000000000) {
            ++behind;
            qWarning("read %lld s at %lld ns into second %lld", static_cast<long long>(instantOf(reading)),
                     static_cast<long long>(into), static_cast<long long>(now / 1000000000));
        }
    }
    QCOMPARE(behind, 0);
}

// A clock far in the future: the C library's year field holds up to the
// largest int, and the year is that plus 1900.
void SystemClockTest::farFutureYear_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<qint64>("year");
    QTest::addColumn<int>("offsetMinutes");
    QTest::newRow("UTC") << QByteArray("UTC") << qint64(2147483647) + 1900 - 1 << 0;
    QTest::newRow("Rome") << QByteArray("Europe/Rome") << qint64(2147483647) + 1900 - 1 << 60;
    QTest::newRow("year 10000") << QByteArray("UTC") << qint64(10000) << 0;
}

void SystemClockTest::farFutureYear()
{
    QFETCH(QByteArray, tz);
    QFETCH(qint64, year);
    QFETCH(int, offsetMinutes);
    setZone(tz);

    // 1 January of that year, 12:00 UTC: days from 1970 by whole 400-year
    // cycles of 146097 days, then the years left (each cycle starts at a
    // year divisible by 400, from 2000 on).
    const qint64 cycles = (year - 2000) / 400;
    std::int64_t days = 10957 + cycles * 146097; // 2000-01-01
    for (qint64 y = 2000 + cycles * 400; y < year; ++y)
        days += ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ? 366 : 365;
    const std::int64_t instant = days * 86400 + 12 * 3600;

    const sky::ClockReading reading = platform::localReadingAt(static_cast<std::time_t>(instant));
    QCOMPARE(static_cast<qint64>(reading.year), year);
    QCOMPARE(reading.month, 1);
    QCOMPARE(reading.day, 1);
    QCOMPARE(reading.utcOffsetSeconds, offsetMinutes * 60);
    QCOMPARE(reading.hour, 12 + offsetMinutes / 60);

    const sky::SkyFigures f = sky::computeSkyFigures(reading, 12.14);
    QVERIFY(f.hourAngle >= 0.0 && f.hourAngle < 24.0);
    // Mid-winter: no change of offset within a day either side.
    const sky::OffsetChanges changes =
        platform::offsetChangesAtTransits(reading, f.timeFromPreviousPeak, f.timeToNextPeak);
    QCOMPARE(changes.atPreviousPeak, 0);
    QCOMPARE(changes.atNextPeak, 0);
}

// The offset change at each transit: the zone's offset then minus its offset
// at the reading, for readings of the zone itself on either side of its
// changes, on plain days, and for a reading with an offset of its own.
void SystemClockTest::offsetChangesAtTransits_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("utc");              // the reading's instant
    QTest::addColumn<int>("readingOffsetMinutes"); // -1000: the zone's own
    QTest::addColumn<double>("from");              // hours since the last transit
    QTest::addColumn<double>("to");                // hours until the next one
    QTest::addColumn<int>("previousChange");       // minutes
    QTest::addColumn<int>("nextChange");

    auto row = [](const char *name, const char *tz, const char *utc, int readingOffset, double from, double to,
                  int previous, int next) {
        QTest::newRow(name) << QByteArray(tz) << QString::fromLatin1(utc) << readingOffset << from << to << previous
                            << next;
    };
    // New York springs forward at 2026-03-08 07:00 UTC, falls back at
    // 2026-11-01 06:00 UTC.
    row("New York, spring, next transit after the change", "America/New_York", "2026-03-08 06:59:50", -1000, 10.0, 8.86,
        0, 60);
    row("New York, spring, next transit before it", "America/New_York", "2026-03-08 06:00:00", -1000, 10.0, 0.99, 0, 0);
    row("New York, spring, previous transit before the change", "America/New_York", "2026-03-08 07:00:00", -1000,
        0.5, 23.4, -60, 0);
    row("New York, spring, previous transit on the change", "America/New_York", "2026-03-08 08:00:00", -1000,
        1.0, 22.9, 0, 0);
    row("New York, autumn, next transit after the change", "America/New_York", "2026-11-01 05:59:59", -1000, 20.0,
        3.9, 0, -60);
    row("New York, autumn, previous transit before it", "America/New_York", "2026-11-01 06:00:00", -1000, 0.01, 23.9,
        60, 0);
    // Lord Howe goes back half an hour at 2026-04-04 15:00 UTC and forward
    // half an hour at 2026-10-03 15:30 UTC.
    row("Lord Howe, back half an hour ahead", "Australia/Lord_Howe", "2026-04-04 14:00:00", -1000, 5.0, 18.9, 0, -30);
    row("Lord Howe, back half an hour behind", "Australia/Lord_Howe", "2026-04-04 16:00:00", -1000, 5.0, 18.9, 30, 0);
    row("Lord Howe, forward half an hour ahead", "Australia/Lord_Howe", "2026-10-03 15:29:59", -1000, 12.0, 11.9, 0,
        30);
    row("Lord Howe, forward half an hour behind", "Australia/Lord_Howe", "2026-10-03 15:30:00", -1000, 12.0, 11.9,
        -30, 0);
    row("New York, a plain day", "America/New_York", "2026-06-15 12:00:00", -1000, 12.0, 11.9, 0, 0);
    row("Kolkata, no daylight saving", "Asia/Kolkata", "2026-03-08 06:59:50", -1000, 10.0, 8.86, 0, 0);
    // A reading that brings its own offset (the zone is UTC): no change,
    // the zone has none.
    row("reading one hour east under UTC", "UTC", "2012-07-15 20:30:00", 120, 14.12, 9.81, 0, 0);
    row("reading one hour east under New York, across its change", "America/New_York", "2026-03-08 06:59:50", 60,
        10.0, 8.86, 0, 60);
}

void SystemClockTest::offsetChangesAtTransits()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, utc);
    QFETCH(int, readingOffsetMinutes);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, previousChange);
    QFETCH(int, nextChange);
    setZone(tz);

    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    QCOMPARE(std::sscanf(utc.toLatin1().constData(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s), 6);
    const std::int64_t instant = utcInstant(y, mo, d, h, mi, s);
    sky::ClockReading reading = platform::localReadingAt(static_cast<std::time_t>(instant));
    if (readingOffsetMinutes != -1000) {
        std::time_t local = static_cast<std::time_t>(instant + readingOffsetMinutes * 60);
        std::tm fields{};
        gmtime_r(&local, &fields);
        reading = {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                   fields.tm_sec, readingOffsetMinutes * 60};
    }
    QCOMPARE(instantOf(reading), instant);

    const sky::OffsetChanges changes = platform::offsetChangesAtTransits(reading, from, to);
    QCOMPARE(changes.atPreviousPeak, previousChange * 60);
    QCOMPARE(changes.atNextPeak, nextChange * 60);
}

QTEST_GUILESS_MAIN(SystemClockTest)
#include "tst_SystemClock.moc"
