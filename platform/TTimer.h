// SPDX-License-Identifier: GPL-3.0-or-later
// TTimer: raises OnTimer every Interval milliseconds on the user-interface
// thread, through the event queue. At most one tick is pending; periods that
// pass while the thread is busy are not made up.
//
// Aligned to the wall clock (setWallClockPhase), each tick falls a set
// number of milliseconds after a period of the wall clock begins (periods of
// Interval milliseconds counted from the epoch: with 1000 ms, just after each
// second of the clock begins), and the next one is set afresh from the wall
// clock at every tick, so that the phase neither drifts nor stays lost after
// the clock is set or the machine sleeps.
#pragma once

#include "TNotifyEvent.h"

#include <QBasicTimer>
#include <QObject>

#include <cstdint>
#include <functional>

class TTimer : public QObject
{
public:
    // Nanoseconds since the epoch.
    using WallClock = std::function<std::int64_t()>;

    explicit TTimer(QObject *owner);

    unsigned Interval() const { return m_interval; }
    void setInterval(unsigned interval);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isArmed() const { return m_timer.isActive(); }

    // Milliseconds after the start of a wall-clock period at which each tick
    // falls (taken modulo Interval); a negative phase (the default) lets the
    // ticks run at the phase at which the timer was armed.
    int WallClockPhase() const { return m_phase; }
    void setWallClockPhase(int phase);

    // The wall clock that aligned ticks follow; an empty function (the
    // default) is the system's real-time clock, CLOCK_REALTIME.
    void setWallClock(WallClock clock);

    // Completes loading: a timer read from a layout is armed only here.
    void Loaded();

    TNotifyEvent OnTimer;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void rearm();
    bool aligned() const { return m_phase >= 0; }
    int delayToNextPhase() const;

    unsigned m_interval = 1000;
    bool m_enabled = true;
    bool m_loaded = false;
    int m_phase = -1;
    WallClock m_wallClock;
    QBasicTimer m_timer;
};
