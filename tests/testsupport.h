// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests.
#pragma once

#include "SystemClock.h"
#include "sidereal.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdint>
#include <ctime>

// Feeds a fixed clock reading to the program for the life of the object.
class FixedClock
{
public:
    explicit FixedClock(const sky::ClockReading &reading)
    {
        platform::setClockSource([this] { return m_reading; });
        m_reading = reading;
    }
    ~FixedClock() { platform::setClockSource({}); }
    void set(const sky::ClockReading &reading) { m_reading = reading; }

private:
    sky::ClockReading m_reading;
};

inline sky::ClockReading clockAt(int year, int month, int day, int hour, int minute, int second, int offsetMinutes)
{
    sky::ClockReading r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    r.utcOffsetSeconds = offsetMinutes * 60;
    return r;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Sets the zone that clock readings go through (TZ), read afresh.
inline void setZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

// Keeps TZ as it was when made, and puts it back when destroyed: a member of
// a test object that sets zones leaves the environment as it found it.
class SavedZone
{
public:
    SavedZone()
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_tz(qgetenv("TZ"))
    {
    }
    ~SavedZone()
    {
        if (m_had)
            qputenv("TZ", m_tz);
        else
            qunsetenv("TZ");
        tzset();
    }
    SavedZone(const SavedZone &) = delete;
    SavedZone &operator=(const SavedZone &) = delete;

private:
    bool m_had;
    QByteArray m_tz;
};

// The broken-down fields of a civil date and time.
inline std::tm civilFields(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return fields;
}

// The instant, seconds since the epoch, of a UTC civil time.
inline std::int64_t utcInstant(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields = civilFields(year, month, day, hour, minute, second);
    return static_cast<std::int64_t>(timegm(&fields));
}

// The instant a reading stands for: its civil fields counted as UTC, less its
// offset.
inline std::int64_t instantOf(const sky::ClockReading &r)
{
    std::tm fields = civilFields(static_cast<int>(r.year), r.month, r.day, r.hour, r.minute, r.second);
    return static_cast<std::int64_t>(timegm(&fields)) - r.utcOffsetSeconds;
}

// The real-time clock, nanoseconds since the epoch.
inline std::int64_t realTimeNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}
