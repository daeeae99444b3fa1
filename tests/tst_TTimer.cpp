// SPDX-License-Identifier: GPL-3.0-or-later
// TTimer: armed at the end of loading, raises OnTimer through the event
// queue, never more than one tick pending.
#include "TTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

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
    // follows the hold-up, not one per missed period.
    void missedPeriodsAreNotMadeUp()
    {
        TTimer timer(nullptr);
        timer.setInterval(200);
        int ticks = 0;
        timer.OnTimer = [&](TObject *) { ++ticks; };
        timer.Loaded();
        QThread::msleep(1100); // five periods and a half
        QElapsedTimer serving;
        serving.start();
        while (serving.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCOMPARE(ticks, 1);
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
