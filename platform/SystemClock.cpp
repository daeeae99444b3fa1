// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemClock.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600.0;
constexpr std::int64_t kYearOfTmYearZero = 1900;

std::function<sky::ClockReading()> &clockSource()
{
    static std::function<sky::ClockReading()> source;
    return source;
}

sky::ClockReading fromFields(const std::tm &fields, long offsetSeconds)
{
    sky::ClockReading r;
    // tm_year counts from 1900 and may be as large as an int holds; the sum
    // is formed in 64 bits.
    r.year = static_cast<std::int64_t>(fields.tm_year) + kYearOfTmYearZero;
    r.month = fields.tm_mon + 1;
    r.day = fields.tm_mday;
    r.hour = fields.tm_hour;
    r.minute = fields.tm_min;
    r.second = fields.tm_sec;
    r.utcOffsetSeconds = static_cast<std::int32_t>(offsetSeconds);
    return r;
}

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The instant, seconds since the epoch, of a reading: its civil fields
// counted as if they were UTC, less its offset.
std::int64_t instantOf(const sky::ClockReading &r)
{
    return daysFromCivil(r.year, r.month, r.day) * kSecondsPerDay + r.hour * 3600 + r.minute * 60 + r.second
           - r.utcOffsetSeconds;
}

// The UTC offset that the zone gives an instant, seconds, east positive.
std::int32_t zoneOffsetAt(std::int64_t instant)
{
    tzset();
    const std::time_t t = static_cast<std::time_t>(instant);
    std::tm fields{};
    if (localtime_r(&t, &fields))
        return static_cast<std::int32_t>(fields.tm_gmtoff);
    return 0;
}

} // namespace

sky::ClockReading localReadingAt(std::time_t instant)
{
    // The zone is read afresh at every reading, so a change of TZ or of the
    // system zone shows at once (localtime_r alone keeps the first one).
    tzset();
    std::tm fields{};
    if (localtime_r(&instant, &fields))
        return fromFields(fields, fields.tm_gmtoff);
    if (gmtime_r(&instant, &fields))
        return fromFields(fields, 0);
    return sky::ClockReading{};
}

sky::ClockReading readSystemClock()
{
    // time() reads the kernel's coarse clock, which lags the real-time clock
    // by up to a scheduler tick: just after a second begins it still gives
    // the second before.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return localReadingAt(now.tv_sec);
}

sky::ClockReading readClock()
{
    if (const auto &source = clockSource())
        return source();
    return readSystemClock();
}

void setClockSource(std::function<sky::ClockReading()> source)
{
    clockSource() = std::move(source);
}

/*
**  offsetChangesAtTransits(reading, timeFromPreviousPeak, timeToNextPeak)
**
**  Given:
**     reading                ClockReading   the tick's clock reading
**     timeFromPreviousPeak   double         clock hours since the last transit
**     timeToNextPeak         double         clock hours until the next one
**
**  Returned:
**                            OffsetChanges  the zone's UTC offset at each
**                                           transit minus its offset at the
**                                           reading, seconds
**
**  Notes:
**  1) The reading's instant is its civil fields less its own offset; the
**     transits are that instant minus and plus the durations, taken to the
**     whole second below (offsets change at whole seconds).
**  2) The zone is the one a reading goes through (TZ, else the system's),
**     read afresh; each offset is tm_gmtoff of a conversion of the instant.
**  3) The reading's own offset stands for the zone's offset now, which
**     costs no conversion: a reading of the system clock carries exactly
**     that. Only when a transit's offset differs is the zone asked for the
**     reading's instant too, so that a reading from elsewhere (a clock
**     source with an offset of its own) counts no change where the zone has
**     none.
*/
sky::OffsetChanges offsetChangesAtTransits(const sky::ClockReading &reading, double timeFromPreviousPeak,
                                           double timeToNextPeak)
{
    const std::int64_t now = instantOf(reading);
    const auto at = [now](double hoursFromNow) {
        return now + static_cast<std::int64_t>(std::floor(hoursFromNow * kSecondsPerHour));
    };
    const std::int32_t previous = zoneOffsetAt(at(-timeFromPreviousPeak));
    const std::int32_t next = zoneOffsetAt(at(timeToNextPeak));
    std::int32_t current = reading.utcOffsetSeconds;
    if (previous != current || next != current)
        current = zoneOffsetAt(now);
    return {previous - current, next - current};
}

} // namespace platform
