// SPDX-License-Identifier: GPL-3.0-or-later
// tick_cost N [figures|tick]: the arithmetic of N one-second ticks, for an
// instruction count under callgrind. "figures" runs sky::computeSkyFigures
// alone; "tick" (the default) adds the six clock strings that a tick prints.
// bench/run counts two values of N and divides the difference, so that
// start-up and exit drop out.
#include "sidereal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s N [figures|tick]\n", argv[0]);
        return 2;
    }
    const long ticks = std::strtol(argv[1], nullptr, 10);
    const bool strings = argc < 3 || std::strcmp(argv[2], "figures") != 0;

    // A summer evening one hour east of Greenwich with daylight saving, one
    // second further at every tick.
    sky::ClockReading reading;
    reading.year = 2024;
    reading.month = 6;
    reading.day = 21;
    reading.utcOffsetSeconds = 7200;
    constexpr long kStart = 21 * 3600;
    unsigned long checksum = 0;
    for (long i = 0; i < ticks; ++i) {
        const long second = (kStart + i) % 86400;
        reading.hour = static_cast<int>(second / 3600);
        reading.minute = static_cast<int>(second / 60 % 60);
        reading.second = static_cast<int>(second % 60);
        const sky::SkyFigures f = sky::computeSkyFigures(reading, 12.14);
        if (strings) {
            for (double value : {f.smgt, f.smlt, f.timeFromPreviousPeak, f.timeToNextPeak, f.nextPeak, f.previousPeak})
                checksum += static_cast<unsigned char>(sky::convertDecimalTimeToString(value)[7]);
        } else {
            checksum += static_cast<unsigned long>(f.hourAngle * 1e6);
        }
    }
    std::printf("%ld ticks, checksum %lu\n", ticks, checksum);
    return 0;
}
