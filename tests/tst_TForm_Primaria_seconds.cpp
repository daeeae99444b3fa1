// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ticks against the real clock, for minutes: every tick
// reads the next second of the clock, never the same one twice and never one
// further, also with every core kept busy. The window is built at 995 ms
// into a second, the unluckiest phase for a timer that runs at the phase at
// which it was armed: there any delay of a few milliseconds makes two ticks
// read one second, or one tick skip a second.
//
// Long (two and a half minutes), so labelled as a system test.
#include "Un_primaria.h"
#include "SystemClock.h"
#include "testsupport.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

// Returns at `into` ns into a second of the real-time clock.
void waitUntilIntoSecond(std::int64_t into)
{
    for (;;) {
        const std::int64_t now = realTimeNanoseconds() % kNanosecondsPerSecond;
        if (now >= into && now < into + 1000000)
            return;
        std::int64_t wait = (into - now + kNanosecondsPerSecond) % kNanosecondsPerSecond - 2000000;
        if (wait > 0) {
            timespec pause{0, static_cast<long>(wait)};
            nanosleep(&pause, nullptr);
        }
    }
}

// Threads that spin for the life of the object.
class BusyCores
{
public:
    explicit BusyCores(int count)
    {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] {
                volatile std::uint64_t spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace

class TFormPrimariaSecondsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { platform::setClockSource({}); }
    void everySecondOnce_data();
    void everySecondOnce();
};

void TFormPrimariaSecondsTest::everySecondOnce_data()
{
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("busyThreads");
    QTest::newRow("idle machine, one minute") << 60 << 0;
    QTest::newRow("every core busy, a minute and a half") << 90 << cores;
}

void TFormPrimariaSecondsTest::everySecondOnce()
{
    QFETCH(int, seconds);
    QFETCH(int, busyThreads);

    // The window reads the system clock as always; the test keeps the
    // instant of every reading.
    std::vector<std::int64_t> read;
    read.reserve(static_cast<std::size_t>(seconds) * 2 + 16);
    platform::setClockSource([&read] {
        const sky::ClockReading r = platform::readSystemClock();
        read.push_back(instantOf(r));
        return r;
    });

    BusyCores busy(busyThreads);
    waitUntilIntoSecond(995000000);
    TForm_Primaria form(Application);
    QTest::qWait(seconds * 1000);
    form.TimerPrimario->setEnabled(false);

    int repeats = 0, skips = 0;
    QString faults;
    for (std::size_t i = 1; i < read.size(); ++i) {
        const std::int64_t step = read[i] - read[i - 1];
        if (step == 1)
            continue;
        if (step == 0)
            ++repeats;
        else
            ++skips;
        if (faults.size() < 400)
            faults += QStringLiteral("tick %1 read %2 s after the one before; ").arg(i).arg(step);
    }
    qInfo("%d ticks in %d s with %d busy threads: %d repeats, %d skips", int(read.size()), seconds, busyThreads,
          repeats, skips);
    QVERIFY2(repeats == 0 && skips == 0, qPrintable(faults));
    QVERIFY(int(read.size()) >= seconds - 2);
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    Application->Initialize();
    TFormPrimariaSecondsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TForm_Primaria_seconds.moc"
