// SPDX-License-Identifier: GPL-3.0-or-later
// Microbenchmarks of one tick's work outside the window: the clock reading,
// the arithmetic, the printing of one clock string, and the arithmetic with
// the six strings a tick prints.
#include "SystemClock.h"
#include "sidereal.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

sky::ClockReading summerEvening(long i)
{
    // The second of the day wraps at 86400 so the date stays June 21; for example, i = 3700 gives
    // 79300, which is 22:01:40 local time, with a UTC offset of two hours.
    const long second = (21 * 3600 + i) % 86400;
    sky::ClockReading r;
    r.year = 2024;
    r.month = 6;
    r.day = 21;
    r.hour = static_cast<int>(second / 3600);
    r.minute = static_cast<int>(second / 60 % 60);
    r.second = static_cast<int>(second % 60);
    r.utcOffsetSeconds = 7200;
    return r;
}

void BM_localReadingAt(benchmark::State &state)
{
    // The instant advances one second per iteration, so each call converts a different moment
    // rather than one the library might have cached.
    std::time_t instant = 1718996400; // 2024-06-21 19:00 UTC
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::localReadingAt(instant++));
}
BENCHMARK(BM_localReadingAt);

void BM_computeSkyFigures(benchmark::State &state)
{
    long i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sky::computeSkyFigures(summerEvening(i++), 12.14));
}
BENCHMARK(BM_computeSkyFigures);

void BM_convertDecimalTimeToString(benchmark::State &state)
{
    double hours = 16.105909;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::convertDecimalTimeToString(hours));
        // Stepping one second per iteration changes the printed string each time, as a running
        // clock would.
        hours += 1.0 / 3600.0;
    }
}
BENCHMARK(BM_convertDecimalTimeToString);

void BM_tickArithmetic(benchmark::State &state)
{
    long i = 0;
    for (auto _ : state) {
        const sky::SkyFigures f = sky::computeSkyFigures(summerEvening(i++), 12.14);
        // These six values are the strings one tick prints, so the loop costs the same as a tick's
        // arithmetic and printing together.
        for (double value : {f.smgt, f.smlt, f.timeFromPreviousPeak, f.timeToNextPeak, f.nextPeak, f.previousPeak})
            benchmark::DoNotOptimize(sky::convertDecimalTimeToString(value));
    }
}
BENCHMARK(BM_tickArithmetic);

} // namespace

BENCHMARK_MAIN();
