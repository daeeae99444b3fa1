// SPDX-License-Identifier: GPL-3.0-or-later
// Sidereal clock and pole-star transits: the arithmetic of one tick, from one
// clock reading and a longitude to the figures the window shows. Standard
// C++ only; the window reads the clock and writes the labels.
//
// Times, durations, sidereal times and hour angles are decimal hours.
#pragma once

#include <cstdint>
#include <string>

namespace sky {

// One reading of the local civil clock, with the offset from UTC that was in
// effect at that same instant (daylight saving included).
struct ClockReading
{
    std::int64_t year = 2000; // as the clock gives it, far-future years included
    int month = 1;     // 1 .. 12
    int day = 1;       // 1 .. 31
    int hour = 0;      // 0 .. 23
    int minute = 0;    // 0 .. 59
    int second = 0;    // 0 .. 59 (a leap second 60 is passed through)
    std::int32_t utcOffsetSeconds = 0; // local time minus UTC, east positive
};

// The results of one tick, in the order in which they arise.
struct SkyFigures
{
    double smgt = 0.0;                 // Greenwich mean sidereal time, folded once
    double smlt = 0.0;                 // local mean sidereal time, folded once
    double hourAngle = 0.0;            // pole star's hour angle, [0, 24)
    double timeFromPreviousPeak = 0.0; // clock hours since the last upper transit
    double timeToNextPeak = 0.0;       // clock hours until the next upper transit
    double previousPeak = 0.0;         // local clock time of the last transit
    double nextPeak = 0.0;             // local clock time of the next transit
};

// Fold a value into the day by one step of 24 hours (48 gives 24).
double normalizeTime(double timeToNormalize);

// HH:MM:SS from decimal hours, folded once more, every field truncated.
std::string convertDecimalTimeToString(double timeToConvert);

// Every figure of one tick for a clock reading and a longitude in degrees.
// The peaks' clock times are those of the reading's UTC offset.
SkyFigures computeSkyFigures(const ClockReading &reading, double decimalLongitude);

// How much the UTC offset in effect at each transit differs from the offset
// in effect now: the offset then minus the offset now, seconds (0 on every
// day without a change of offset between now and the transit).
struct OffsetChanges
{
    std::int32_t atPreviousPeak = 0;
    std::int32_t atNextPeak = 0;
};

// The peaks of computeSkyFigures moved to the clock times that the zone
// gives the transits: each peak gains its offset change.
void applyOffsetChanges(SkyFigures &figures, const OffsetChanges &changes);

} // namespace sky
