// SPDX-License-Identifier: GPL-3.0-or-later
// TTimer: armed at the end of loading, raises OnTimer through the event
// queue, never more than one tick pending; aligned to the wall clock, ticks
// just after each period of the clock begins.
#include "TTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <cstdint>
#include <ctime>
#include <vector>

namespace {

constexpr std::int64_t kMillisecond = 1000000; // ns

std::int64_t realTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000 * kMillisecond + now.tv_nsec;
}

std::int64_t floorMod(std::int64_t value, std::int64_t step)
{
    const std::int64_t r = value % step;
    return r < 0 ? r + step : r;
}

std::int64_t periodOf(std::int64_t value, std::int64_t step)
{
    return (value - floorMod(value, step)) / step;
}

// Returns once the clock stands `into` ns into one of its periods.
template<typename Clock>
void waitUntilInto(Clock clock, std::int64_t period, std::int64_t into)
{
    for (;;) {
        const std::int64_t now = floorMod(clock(), period);
        if (now >= into && now < into + kMillisecond)
            return;
        const std::int64_t wait = floorMod(into - now, period) - kMillisecond;
        if (wait > 0) {
            timespec pause{long(wait / (1000 * kMillisecond)), long(wait % (1000 * kMillisecond))};
            nanosleep(&pause, nullptr);
        }
    }
}

} // namespace

class TTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        TTimer timer(nullptr);
        QCOMPARE(timer.Interval(), 1000u);
        QVERIFY(timer.Enabled());
        QVERIFY(!timer.isArmed());
    }

    void armedOnlyWhenLoaded_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<unsigned>("interval");
        QTest::addColumn<bool>("armed");
        QTest::newRow("defaults") << true << 1000u << true;
        QTest::newRow("disabled") << false << 1000u << false;
        QTest::newRow("zero interval") << true << 0u << false;
    }

    void armedOnlyWhenLoaded()
    {
        QFETCH(bool, enabled);
        QFETCH(unsigned, interval);
        QFETCH(bool, armed);
        TTimer timer(nullptr);
        timer.setEnabled(enabled);
        timer.setInterval(interval);
        QVERIFY(!timer.isArmed());
        timer.Loaded();
        QCOMPARE(timer.isArmed(), armed);
    }

    void ticksThroughTheEventQueue()
    {
        TTimer timer(nullptr);
        timer.setInterval(20);
        int ticks = 0;
        QObject *sender = nullptr;
        timer.OnTimer = [&](TObject *s) {
            ++ticks;
            sender = s;
        };
        timer.Loaded();
        QThread::msleep(60);
        QCOMPARE(ticks, 0); // nothing runs until the queue is served
        QTRY_VERIFY(ticks >= 1);
        QCOMPARE(sender, static_cast<QObject *>(&timer));
    }

    // Periods that pass while the thread is busy are not made up: one tick
    // follows the hold-up, not one per missed period. An aligned timer sets
    // its next tick at least its phase after that one.
    void missedPeriodsAreNotMadeUp_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("servingMs");
        QTest::newRow("free-running") << -1 << 100;
        QTest::newRow("aligned to the wall clock") << 50 << 40;
    }

    void missedPeriodsAreNotMadeUp()
    {
        QFETCH(int, phase);
        QFETCH(int, servingMs);
        TTimer timer(nullptr);
        timer.setInterval(200);
        timer.setWallClockPhase(phase);
        int ticks = 0;
        timer.OnTimer = [&](TObject *) { ++ticks; };
        timer.Loaded();
        QThread::msleep(1100); // five periods and a half
        QElapsedTimer serving;
        serving.start();
        while (serving.elapsed() < servingMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCOMPARE(ticks, 1);
        QVERIFY(timer.isArmed());
    }

    void wallClockPhase_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("phase");
        QTest::newRow("off by default") << -1 << -1;
        QTest::newRow("50 ms") << 50 << 50;
        QTest::newRow("zero is the period's start") << 0 << 0;
        QTest::newRow("any negative is off") << -7 << -1;
    }

    void wallClockPhase()
    {
        QFETCH(int, set);
        QFETCH(int, phase);
        TTimer timer(nullptr);
        QCOMPARE(timer.WallClockPhase(), -1);
        timer.setWallClockPhase(set);
        QCOMPARE(timer.WallClockPhase(), phase);
    }

    // Aligned ticks fall just after the phase point of each wall-clock
    // period, one in every period, whatever the phase at which the timer was
    // armed and however far the wall clock stands from the machine's own.
    void alignedTicksFollowTheWallClock_data()
    {
        QTest::addColumn<unsigned>("interval");
        QTest::addColumn<int>("phase");
        QTest::addColumn<qint64>("clockAheadMs");  // of the real-time clock
        QTest::addColumn<int>("armedAt");          // ms into a wall-clock period
        QTest::addColumn<int>("ticks");
        QTest::newRow("seconds, 50 ms, armed 995 ms into a second") << 1000u << 50 << qint64(0) << 995 << 3;
        QTest::newRow("seconds, clock 337 ms ahead, armed 10 ms in") << 1000u << 50 << qint64(337) << 10 << 3;
        QTest::newRow("200 ms periods, 50 ms, armed 190 ms in") << 200u << 50 << qint64(0) << 190 << 8;
        QTest::newRow("200 ms periods, clock a day behind, armed 60 ms in") << 200u << 50 << qint64(-86400000) << 60 << 8;
        QTest::newRow("phase past the interval wraps: 250 in 200 is 50") << 200u << 250 << qint64(0) << 100 << 8;
    }

    void alignedTicksFollowTheWallClock()
    {
        QFETCH(unsigned, interval);
        QFETCH(int, phase);
        QFETCH(qint64, clockAheadMs);
        QFETCH(int, armedAt);
        QFETCH(int, ticks);

        const std::int64_t ahead = clockAheadMs * kMillisecond;
        const std::int64_t period = std::int64_t(interval) * kMillisecond;
        const std::int64_t phaseNs = std::int64_t(phase % int(interval)) * kMillisecond;
        auto wall = [ahead] { return realTime() + ahead; };

        TTimer timer(nullptr);
        timer.setInterval(interval);
        timer.setWallClockPhase(phase);
        timer.setWallClock(wall);
        std::vector<std::int64_t> at;
        timer.OnTimer = [&](TObject *) { at.push_back(wall()); };
        waitUntilInto(wall, period, std::int64_t(armedAt) * kMillisecond);
        timer.Loaded();
        QTRY_VERIFY_WITH_TIMEOUT(int(at.size()) >= ticks, int(interval) * (ticks + 2));

        QString seen;
        for (std::int64_t t : at)
            seen += QString::number(static_cast<double>(floorMod(t, period)) / 1e6, 'f', 1) + QLatin1Char(' ');
        for (std::size_t i = 0; i < at.size(); ++i) {
            const std::int64_t into = floorMod(at[i], period);
            // Never before the phase point; well before the period's end.
            QVERIFY2(into >= phaseNs - kMillisecond && into < phaseNs + period / 2, qPrintable(seen));
            if (i > 0)
                QVERIFY2(periodOf(at[i], period) == periodOf(at[i - 1], period) + 1, qPrintable(seen));
        }
    }

    // The wall clock is set forward or back, or jumps as after a suspend,
    // between two ticks: the tick already set falls out of phase once, and
    // the ones after it are back at the phase point.
    void alignedTicksRealignAfterAClockStep_data()
    {
        QTest::addColumn<qint64>("stepMs");
        QTest::newRow("forward 430 ms") << qint64(430);
        QTest::newRow("back 430 ms") << qint64(-430);
        QTest::newRow("forward an hour, as after a suspend") << qint64(3600000);
        QTest::newRow("back a day") << qint64(-86400000);
    }

    void alignedTicksRealignAfterAClockStep()
    {
        QFETCH(qint64, stepMs);
        constexpr unsigned kInterval = 200;
        constexpr std::int64_t kPeriod = kInterval * kMillisecond;
        constexpr std::int64_t kPhase = 50 * kMillisecond;
        std::int64_t ahead = 0;
        auto wall = [&ahead] { return realTime() + ahead; };

        TTimer timer(nullptr);
        timer.setInterval(kInterval);
        timer.setWallClockPhase(50);
        timer.setWallClock(wall);
        std::vector<std::int64_t> at;
        timer.OnTimer = [&](TObject *) {
            at.push_back(wall());
            if (at.size() == 2)
                ahead += stepMs * kMillisecond;
        };
        timer.Loaded();
        QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 7, 3000);

        QString seen;
        for (std::int64_t t : at)
            seen += QString::number(static_cast<double>(floorMod(t, kPeriod)) / 1e6, 'f', 1) + QLatin1Char(' ');
        for (std::size_t i = 3; i < at.size(); ++i) {
            const std::int64_t into = floorMod(at[i], kPeriod);
            QVERIFY2(into >= kPhase - kMillisecond && into < kPhase + kPeriod / 2, qPrintable(seen));
            if (i > 3)
                QVERIFY2(periodOf(at[i], kPeriod) == periodOf(at[i - 1], kPeriod) + 1, qPrintable(seen));
        }
    }

    void destroyingStops()
    {
        int ticks = 0;
        {
            TTimer timer(nullptr);
            timer.setInterval(10);
            timer.OnTimer = [&](TObject *) { ++ticks; };
            timer.Loaded();
        }
        QTest::qWait(50);
        QCOMPARE(ticks, 0);
    }
};

QTEST_GUILESS_MAIN(TTimerTest)
#include "tst_TTimer.moc"
