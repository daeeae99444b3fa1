// SPDX-License-Identifier: GPL-3.0-or-later
#include "Un_primaria.h"

#include "SystemClock.h"
#include "sidereal.h"

#include <cmath>
#include <memory>

TForm_Primaria *Form_Primaria = nullptr;
TLongitude *currentLongitude = nullptr;
double lastRotationAngle = 0.0;

namespace {

constexpr double kStartLongitude = 12.14; // 12:08:24 E
constexpr float kStartDegreesDial = 12.0f;
constexpr float kStartSixtiethDial = 0.0f;

constexpr long double kDegreesPerHourAngle = 15.0L;
constexpr double kHoursPerTurn = 24.0;
constexpr double kFullTurn = 360.0;
constexpr double kTurnThreshold = 5.0; // degrees the pointers may trail by

constexpr double kSixtiethDialOffset = 180.0; // the left direction is unit 0
constexpr double kDegreesPerSixtieth = 6.0;   // one turn is 60 units

// The figures of the last tick; every tick overwrites them.
sky::SkyFigures lastFigures;

// The longitude lives until the process ends; a later window (tests make
// several) starts afresh with its own.
std::unique_ptr<TLongitude> &longitudeStorage()
{
    static std::unique_ptr<TLongitude> storage;
    return storage;
}

// The whole number nearest to x, exact halves to the even neighbour.
std::int32_t nearest(double x)
{
    return static_cast<std::int32_t>(std::nearbyint(x));
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

TForm_Primaria::TForm_Primaria(QObject *AOwner)
    : TForm(AOwner)
{
    // 1. The window and its components, from the layout; the timer is armed
    //    when the layout has been read.
    loadLayout();

    // 2. The observer's longitude.
    longitudeStorage() = std::make_unique<TLongitude>(kStartLongitude);
    currentLongitude = longitudeStorage().get();

    // 3. The pointers start at rest.
    lastRotationAngle = 0.0;

    // 4, 5. The dials' starting values. Only the degrees dial changes value,
    //    so only its handler runs; the minutes and seconds keep 08 and 24.
    AD_Latitude_Hours->setValue(kStartDegreesDial);
    AD_Latitude_Minutes->setValue(kStartSixtiethDial);
    AD_Latitude_Seconds->setValue(kStartSixtiethDial);
}

void TForm_Primaria::TimerPrimarioTimer(TObject *)
{
    updateSiderealTimes();
}

double TForm_Primaria::normalizeTime(double timeToNormalize) const
{
    return sky::normalizeTime(timeToNormalize);
}

QString TForm_Primaria::convertDecimalTimeToString(double timeToConvert) const
{
    return text(sky::convertDecimalTimeToString(timeToConvert));
}

// One tick: read the clock once, write the sidereal times, turn the pointers,
// write the transits, then let pending messages run.
void TForm_Primaria::updateSiderealTimes()
{
    const sky::ClockReading reading = platform::readClock();
    lastFigures = sky::computeSkyFigures(reading, currentLongitude->decimalLongitude);
    // The transits' clock times as the zone gives them, where the offset at
    // a transit is not the one in effect now.
    sky::applyOffsetChanges(lastFigures, platform::offsetChangesAtTransits(reading, lastFigures.timeFromPreviousPeak,
                                                                           lastFigures.timeToNextPeak));

    LB_SMGT->setText(convertDecimalTimeToString(lastFigures.smgt));
    LB_SMLT->setText(convertDecimalTimeToString(lastFigures.smlt));
    rotateBoreal(lastFigures.hourAngle);
    LB_TimeFromPreviousPeak->setText(convertDecimalTimeToString(lastFigures.timeFromPreviousPeak));
    LB_TimeToNextPeak->setText(convertDecimalTimeToString(lastFigures.timeToNextPeak));
    LB_NextPeak->setText(convertDecimalTimeToString(lastFigures.nextPeak));
    LB_PreviousPeak->setText(convertDecimalTimeToString(lastFigures.previousPeak));
    Application->ProcessMessages();
}

// Turns both pointers to the hour angle endPoint (hours), but only once it
// has moved more than 5 degrees from the angle they show.
void TForm_Primaria::rotateBoreal(double endPoint)
{
    double a = static_cast<double>((kHoursPerTurn - static_cast<long double>(endPoint)) * kDegreesPerHourAngle);
    if (a > kFullTurn)
        a = a - kFullTurn;
    if (a < 0.0)
        a = a + kFullTurn;

    if (std::fabs(a - lastRotationAngle) > kTurnThreshold) {
        IMG_InSky->setRotationAngle(static_cast<float>(a));
        IMG_InTak->setRotationAngle(static_cast<float>(a));
        lastRotationAngle = a;
    }
    Application->ProcessMessages();
}

void TForm_Primaria::AD_Latitude_SecondsChange(TObject *)
{
    const double units = (static_cast<double>(AD_Latitude_Seconds->Value()) + kSixtiethDialOffset) / kDegreesPerSixtieth;
    currentLongitude->setSeconds(nearest(units));
    LB_Longitude->setText(text(currentLongitude->getLongitudeString()));
}

// The nearest whole degree, its sign the hemisphere; but a dot just above
// the 3 o'clock line, which rounds to 0, is 0 degrees east, so that the
// longitudes from 0:00:01 E to 0:59:59 E can be set. Exactly 0 and below stay
// 0 degrees west.
void TForm_Primaria::AD_Latitude_HoursChange(TObject *)
{
    const double value = static_cast<double>(AD_Latitude_Hours->Value());
    const std::int32_t degrees = nearest(value);
    if (degrees == 0 && value > 0.0)
        currentLongitude->setZeroDegreesEast();
    else
        currentLongitude->setHour(degrees);
    LB_Longitude->setText(text(currentLongitude->getLongitudeString()));
}

void TForm_Primaria::AD_Latitude_MinutesChange(TObject *)
{
    const double units = (static_cast<double>(AD_Latitude_Minutes->Value()) + kSixtiethDialOffset) / kDegreesPerSixtieth;
    currentLongitude->setMinutes(nearest(units));
    LB_Longitude->setText(text(currentLongitude->getLongitudeString()));
}

void TForm_Primaria::CB_QuitClick(TObject *)
{
    Application->Terminate();
}
