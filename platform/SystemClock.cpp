// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemClock.h"

#include <utility>

namespace platform {

namespace {

std::function<sky::ClockReading()> &clockSource()
{
    static std::function<sky::ClockReading()> source;
    return source;
}

sky::ClockReading fromFields(const std::tm &fields, long offsetSeconds)
{
    sky::ClockReading r;
    r.year = fields.tm_year + 1900;
    r.month = fields.tm_mon + 1;
    r.day = fields.tm_mday;
    r.hour = fields.tm_hour;
    r.minute = fields.tm_min;
    r.second = fields.tm_sec;
    r.utcOffsetSeconds = static_cast<std::int32_t>(offsetSeconds);
    return r;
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

sky::ClockReading readClock()
{
    if (const auto &source = clockSource())
        return source();
    return localReadingAt(std::time(nullptr));
}

void setClockSource(std::function<sky::ClockReading()> source)
{
    clockSource() = std::move(source);
}

} // namespace platform
