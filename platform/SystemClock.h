// SPDX-License-Identifier: GPL-3.0-or-later
// Reading of the system's real-time clock: the local date and time fields
// and the offset from UTC in effect at that same instant, from one reading.
#pragma once

#include "sidereal.h"

#include <ctime>
#include <functional>

namespace platform {

// The local reading of a given instant (seconds since the epoch). Where no
// zone can be read, the fields are those of UTC with offset 0.
sky::ClockReading localReadingAt(std::time_t instant);

// One reading of the clock now, through the current clock source.
sky::ClockReading readClock();

// Replaces the clock source (tests inject fixed readings); an empty function
// restores the system clock.
void setClockSource(std::function<sky::ClockReading()> source);

} // namespace platform
