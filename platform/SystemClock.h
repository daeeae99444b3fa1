// SPDX-License-Identifier: GPL-3.0-or-later
// Reading of the system's real-time clock: the local date and time fields
// and the offset from UTC in effect at that same instant, from one reading;
// and the offsets that the same zone gives other instants.
#pragma once

#include "sidereal.h"

#include <ctime>
#include <functional>

namespace platform {

// The local reading of a given instant (seconds since the epoch). Where no
// zone can be read, the fields are those of UTC with offset 0.
sky::ClockReading localReadingAt(std::time_t instant);

// The local reading of the system's real-time clock now, read with the
// precise clock (clock_gettime, CLOCK_REALTIME): the second it shows begins
// when the clock's second begins.
sky::ClockReading readSystemClock();

// One reading of the clock now, through the current clock source.
sky::ClockReading readClock();

// Replaces the clock source (tests inject fixed readings); an empty function
// restores the system clock.
void setClockSource(std::function<sky::ClockReading()> source);

// How the UTC offset that the zone gives the two transits of a tick differs
// from the one it gives the reading's instant. The transits lie
// timeFromPreviousPeak hours before and timeToNextPeak hours after the
// reading (clock hours, that is elapsed time). The zone is read as a
// reading reads it.
sky::OffsetChanges offsetChangesAtTransits(const sky::ClockReading &reading, double timeFromPreviousPeak,
                                           double timeToNextPeak);

} // namespace platform
