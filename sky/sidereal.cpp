// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidereal.h"

#include <cmath>
#include <cstdio>

namespace sky {

namespace {

// Arithmetic between the stored quantities runs in extended precision
// (x86-64 long double, 64-bit significand); every named quantity is rounded
// to double where it is named.
using Wide = long double;

constexpr Wide kMinutesPerHour = 60.0L;
constexpr Wide kSecondsPerHour = 3600.0L;
constexpr double kHoursPerDay = 24.0;
constexpr Wide kSiderealPerSolar = 1.002737909L;  // sidereal hours per clock hour
constexpr Wide kSolarPerSidereal = 0.997269567L;  // clock hours per sidereal hour
constexpr long kFirstGregorianKey = 15821015;      // 15 October 1582 as YYYYMMDD
constexpr long kJulianYearOffset = 4716;
constexpr long kJulianYearHundredths = 36525;      // 365.25 days, in hundredths
constexpr long kMonthTenths = 306;                 // 30.6 days, in tenths
constexpr Wide kJulianDayOffset = 1524.5L;
constexpr Wide kCenturyEpoch = 2415020.0L;         // JD of 1900 January 0, 12h UT
constexpr Wide kDaysPerCentury = 36525.0L;
constexpr Wide kSiderealRate = 100.0021359L;       // revolutions per century
constexpr Wide kSiderealAtEpoch = 0.276919398L;    // revolutions at the epoch
constexpr Wide kSiderealSquare = 0.000001075L;     // revolutions per century squared
constexpr Wide kDegreesPerHour = 15.0L;
constexpr Wide kPoleStarRightAscension = 2.754444444L; // 2 h 45 min 16 s, fixed

std::string twoDigits(long value)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%.2ld", value);
    return buffer;
}

} // namespace

/*
**  normalizeTime(timeToNormalize)
**
**  Given:
**     timeToNormalize   double   decimal hours
**
**  Returned:
**                       double   the value folded by one step of 24 hours
**
**  Notes:
**  1) A value in [0, 24) is returned unchanged.
**  2) 24 or more loses 24 once; a negative value gains 24 once. The fold is
**     one step, not a remainder: 48 gives 24, -24.5 gives -0.5.
*/
double normalizeTime(double timeToNormalize)
{
    if (timeToNormalize >= 0.0 && timeToNormalize < kHoursPerDay)
        return timeToNormalize;
    if (timeToNormalize >= 0.0)
        return timeToNormalize - kHoursPerDay;
    return timeToNormalize + kHoursPerDay;
}

/*
**  convertDecimalTimeToString(timeToConvert)
**
**  Given:
**     timeToConvert   double   decimal hours
**
**  Returned:
**                     string   "HH:MM:SS"
**
**  Notes:
**  1) t = normalizeTime(timeToConvert), whatever the caller folded before.
**  2) hours = trunc(t); m = (t - hours) x 60, rounded to double;
**     minutes = trunc(m).
**  3) seconds = trunc((m - minutes) x 60), the product truncated in
**     extended precision (0.0025 hours prints 00:00:08).
**  4) Each field is printed as "%.2d", so a negative field keeps its minus
**     sign ahead of two digits (-25.25 prints -01:-15:00).
*/
std::string convertDecimalTimeToString(double timeToConvert)
{
    const double t = normalizeTime(timeToConvert);
    const long hours = static_cast<long>(std::trunc(t));
    const double m = static_cast<double>((static_cast<Wide>(t) - hours) * kMinutesPerHour);
    const long minutes = static_cast<long>(std::trunc(m));
    const long seconds = static_cast<long>(std::trunc((static_cast<Wide>(m) - minutes) * kMinutesPerHour));
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

/*
**  computeSkyFigures(reading, decimalLongitude)
**
**  Given:
**     reading            ClockReading   local date, time to the second, and
**                                       the UTC offset in effect (seconds)
**     decimalLongitude   double         observer's longitude, degrees, east +
**
**  Returned:
**                        SkyFigures     SMGT, SMLT, pole-star hour angle, the
**                                       time since and until its upper
**                                       transits and their clock times (hours)
**
**  Notes:
**  1) LT = (hour + minute / 60) + second / 3600.
**  2) UT = LT - offset, the offset in exact hours (a half- or quarter-hour
**     zone keeps its fraction; daylight saving is part of the offset). UT is
**     not folded: it counts from 0h UT of the local clock date.
**  3) UT x 1.002737909 is stored.
**  4) January and February count as months 13 and 14 of the year before;
**     K = Y x 10000 + M x 100 + day.
**  5) From 15 October 1582 (K >= 15821015) A = trunc(Y / 100) and
**     B = 2 - A + trunc(A / 4); before it A = B = 0.
**  6) JD = trunc(365.25 (Y + 4716)) + trunc(30.6 (M + 1)) + day + B - 1524.5;
**     both truncations are done on exact integer forms.
**  7) T = (JD - 2415020) / 36525;
**     G = (100.0021359 T + 0.276919398) + (0.000001075 T) T revolutions;
**     GST0 = (G - trunc(G)) x 24.
**  8) SMGT = GST0 + UT x 1.002737909, folded once; SMLT = SMGT + longitude
**     / 15, folded once; HA = SMLT - 2.754444444, folded once.
**  9) Time from previous peak = 0.997269567 HA; time to next peak =
**     (24 - HA) 0.997269567; the peaks are LT minus and plus them, folded,
**     that is clock times at the reading's offset (applyOffsetChanges moves
**     them where the offset at a transit differs).
*/
SkyFigures computeSkyFigures(const ClockReading &reading, double decimalLongitude)
{
    SkyFigures f;

    const double lt = static_cast<double>((static_cast<Wide>(reading.hour) + reading.minute / kMinutesPerHour)
                                          + reading.second / kSecondsPerHour);
    const double ut = static_cast<double>(lt - reading.utcOffsetSeconds / kSecondsPerHour);
    const double siderealSinceZero = static_cast<double>(ut * kSiderealPerSolar);

    std::int64_t y = reading.year;
    std::int64_t m = reading.month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const std::int64_t k = y * 10000 + m * 100 + reading.day;
    std::int64_t b = 0;
    if (k >= kFirstGregorianKey) {
        const std::int64_t a = y / 100;
        b = 2 - a + a / 4;
    }
    const double jd = static_cast<double>(
        static_cast<Wide>((kJulianYearHundredths * (y + kJulianYearOffset)) / 100) + (kMonthTenths * (m + 1)) / 10
        + reading.day + b - kJulianDayOffset);

    const double t = static_cast<double>((jd - kCenturyEpoch) / kDaysPerCentury);
    const double g = static_cast<double>((kSiderealRate * t + kSiderealAtEpoch) + (kSiderealSquare * t) * t);
    const double gst0 = static_cast<double>((static_cast<Wide>(g) - std::trunc(g)) * kHoursPerDay);

    f.smgt = static_cast<double>(gst0 + static_cast<Wide>(siderealSinceZero));
    f.smgt = normalizeTime(f.smgt);

    const double longitudeHours = static_cast<double>(decimalLongitude / kDegreesPerHour);
    f.smlt = static_cast<double>(static_cast<Wide>(f.smgt) + longitudeHours);
    f.smlt = normalizeTime(f.smlt);

    f.hourAngle = normalizeTime(static_cast<double>(f.smlt - kPoleStarRightAscension));

    f.timeFromPreviousPeak = static_cast<double>(kSolarPerSidereal * f.hourAngle);
    f.timeToNextPeak = static_cast<double>((kHoursPerDay - static_cast<Wide>(f.hourAngle)) * kSolarPerSidereal);
    f.previousPeak = normalizeTime(static_cast<double>(static_cast<Wide>(lt) - f.timeFromPreviousPeak));
    f.nextPeak = normalizeTime(static_cast<double>(static_cast<Wide>(lt) + f.timeToNextPeak));
    return f;
}

/*
**  applyOffsetChanges(figures, changes)
**
**  Given and returned:
**     figures   SkyFigures      the figures of computeSkyFigures; only
**                               previousPeak and nextPeak change
**
**  Given:
**     changes   OffsetChanges   UTC offset at each transit minus the
**                               offset now, seconds
**
**  Notes:
**  1) computeSkyFigures gives the peaks as LT minus and plus the durations,
**     which is the transits' clock time only while the UTC offset stays as
**     it is now. Where the offset in effect at a transit differs (daylight
**     saving begins or ends, the zone changes its rule), the clock then
**     shows the transit that much later or earlier:
**        peak = normalizeTime(peak + change / 3600).
**  2) A change of 0 leaves the peak exactly as it is, so every day without
**     a change of offset keeps its figures to the last bit.
**  3) The durations, the sidereal times and the hour angle are untouched:
**     they count elapsed time, which no offset changes.
**  4) One fold brings the sum into [0, 24) for every change of up to a
**     whole day (a zone moving across the date line).
*/
void applyOffsetChanges(SkyFigures &figures, const OffsetChanges &changes)
{
    auto moved = [](double peak, std::int32_t change) {
        if (change == 0)
            return peak;
        return normalizeTime(static_cast<double>(static_cast<Wide>(peak) + change / kSecondsPerHour));
    };
    figures.previousPeak = moved(figures.previousPeak, changes.atPreviousPeak);
    figures.nextPeak = moved(figures.nextPeak, changes.atNextPeak);
}

} // namespace sky
