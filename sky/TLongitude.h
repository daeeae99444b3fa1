// SPDX-License-Identifier: GPL-3.0-or-later
// TLongitude: the observer's geographic longitude, held at once as whole
// degrees, arc minutes, arc seconds and hemisphere letter, and as signed
// decimal degrees (east positive). Every operation that changes the value
// sets both forms.
//
// The field and setter names speak of hours, but they carry whole degrees,
// arc minutes and arc seconds of longitude.
#pragma once

#include <cstdint>
#include <string>

class TLongitude
{
public:
    // Fields, all public, in this order.
    std::int32_t hours = 0;        // whole degrees, without sign: 0 .. 180
    std::int32_t minutes = 0;      // arc minutes: 0 .. 59
    std::int32_t seconds = 0;      // arc seconds: 0 .. 59
    char16_t emisphere = u'\0';    // 'E' or 'W'; NUL only after a refused construction
    double decimalLongitude = 0.0; // signed decimal degrees, east positive

    // Create: every field starts at zero (the letter NUL), then
    // setDecimalLongitude(longitudeToSet) is applied.
    explicit TLongitude(double longitudeToSet);

    void setDecimalLongitude(double longitudeToSet);
    void setHour(std::int32_t hourToSet);
    // 0 whole degrees east of Greenwich, minutes and seconds kept.
    void setZeroDegreesEast();
    void setMinutes(std::int32_t minuteToSet);
    void setSeconds(std::int32_t secondToSet);

    // "DD:MM:SS L", degrees of 100 and more with three digits.
    std::string getLongitudeString() const;

private:
    void updateDecimalLongitude();
};
