// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests.
#pragma once

#include "SystemClock.h"
#include "sidereal.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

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
