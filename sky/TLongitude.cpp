// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLongitude.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kLongitudeLimit = 180.0;      // accepted decimal degrees, either side
constexpr std::int32_t kWholeDegreeLimit = 180; // largest whole degrees that setHour keeps
constexpr std::int32_t kWholeDegreeClamp = 179; // what larger whole degrees become
constexpr std::int32_t kSixtiethLimit = 59;     // largest arc minute or arc second
constexpr long double kSixty = 60.0L;
constexpr long double kThirtySixHundred = 3600.0L;

std::int32_t clampSixtieth(std::int32_t n)
{
    if (n < 0)
        n = 0;
    if (n >= 60)
        n = kSixtiethLimit;
    return n;
}

void appendTwoDigits(std::string &out, std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2d", static_cast<int>(value));
    out += buffer;
}

} // namespace

/*
**  TLongitude(longitudeToSet)
**
**  Given:
**     longitudeToSet   double   decimal degrees, east positive
**
**  Notes:
**  1) Every field starts at zero and the hemisphere letter at NUL.
**  2) setDecimalLongitude is then applied; a value outside [-180, 180]
**     leaves the zeroed fields as they are.
*/
TLongitude::TLongitude(double longitudeToSet)
{
    setDecimalLongitude(longitudeToSet);
}

/*
**  setDecimalLongitude(longitudeToSet)
**
**  Given:
**     longitudeToSet   double   decimal degrees, east positive
**
**  Notes:
**  1) A value below -180, above 180, or not a number is ignored: nothing
**     changes. The limits themselves are taken.
**  2) decimalLongitude takes the argument unchanged; the letter is 'E' only
**     for a value strictly above zero (0 and -0 are 'W').
**  3) Degrees, minutes and seconds are the truncated sexagesimal form of the
**     magnitude: m = (a - degrees) x 60 is rounded to double, the seconds
**     product (m - minutes) x 60 is formed in extended precision and
**     truncated there, so a value a hair below a whole arc second shows the
**     second below it (0.01 gives 00:00:35).
*/
void TLongitude::setDecimalLongitude(double longitudeToSet)
{
    const double x = longitudeToSet;
    if (!(x >= -kLongitudeLimit && x <= kLongitudeLimit))
        return;

    decimalLongitude = x;
    emisphere = x > 0.0 ? u'E' : u'W';

    const double a = std::fabs(x);
    hours = static_cast<std::int32_t>(std::trunc(a));
    const double m = static_cast<double>((static_cast<long double>(a) - hours) * kSixty);
    minutes = static_cast<std::int32_t>(std::trunc(m));
    seconds = static_cast<std::int32_t>(std::trunc((static_cast<long double>(m) - minutes) * kSixty));
}

/*
**  updateDecimalLongitude()
**
**  Notes:
**  1) d = (hours + minutes / 60) + seconds / 3600, formed in extended
**     precision in that order and rounded once to double.
**  2) 'W' negates it (0 W gives -0); any other letter, NUL included,
**     leaves it positive.
*/
void TLongitude::updateDecimalLongitude()
{
    const long double d = (static_cast<long double>(hours) + minutes / kSixty) + seconds / kThirtySixHundred;
    decimalLongitude = static_cast<double>(d);
    if (emisphere == u'W')
        decimalLongitude = decimalLongitude * -1.0;
}

/*
**  setHour(hourToSet)
**
**  Given:
**     hourToSet   int32   signed whole degrees, east positive
**
**  Notes:
**  1) Above 180 becomes 179, below -180 becomes -179; 180 and -180 pass.
**  2) The letter is 'E' for a value above zero, otherwise 'W'.
**  3) hours takes the magnitude; minutes and seconds are kept, and the
**     decimal form is recomputed from the fields.
*/
void TLongitude::setHour(std::int32_t hourToSet)
{
    std::int32_t h = hourToSet;
    if (h > kWholeDegreeLimit)
        h = kWholeDegreeClamp;
    else if (h < -kWholeDegreeLimit)
        h = -kWholeDegreeClamp;

    emisphere = h > 0 ? u'E' : u'W';
    hours = h < 0 ? -h : h;
    updateDecimalLongitude();
}

/*
**  setZeroDegreesEast()
**
**  Notes:
**  1) hours = 0 and the letter 'E': the longitude lies east of Greenwich by
**     less than a degree, by its minutes and seconds (setHour(0) puts it
**     west).
**  2) minutes and seconds are kept, and the decimal form is recomputed
**     from the fields: positive, 0.14 for 00:08:24 E.
**  3) With minutes and seconds both 0 the longitude is 00:00:00 E with
**     decimalLongitude +0, the same meridian as 00:00:00 W.
*/
void TLongitude::setZeroDegreesEast()
{
    emisphere = u'E';
    hours = 0;
    updateDecimalLongitude();
}

/*
**  setMinutes(minuteToSet), setSeconds(secondToSet)
**
**  Notes:
**  1) Below 0 becomes 0, 60 and above becomes 59.
**  2) The field is set and the decimal form recomputed; degrees and
**     hemisphere are kept.
*/
void TLongitude::setMinutes(std::int32_t minuteToSet)
{
    minutes = clampSixtieth(minuteToSet);
    updateDecimalLongitude();
}

void TLongitude::setSeconds(std::int32_t secondToSet)
{
    seconds = clampSixtieth(secondToSet);
    updateDecimalLongitude();
}

/*
**  getLongitudeString()
**
**  Returned:
**     "DD:MM:SS L": each field as "%.2d", joined with ':', then one space
**     and the hemisphere letter (a NUL letter is kept as a NUL character).
*/
std::string TLongitude::getLongitudeString() const
{
    std::string text;
    appendTwoDigits(text, hours);
    text += ':';
    appendTwoDigits(text, minutes);
    text += ':';
    appendTwoDigits(text, seconds);
    text += ' ';
    text += static_cast<char>(emisphere);
    return text;
}
