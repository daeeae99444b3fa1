// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTimer.h"

#include <QTimerEvent>

#include <ctime>
#include <utility>

namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;

std::int64_t realTimeNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 * kNanosecondsPerMillisecond + now.tv_nsec;
}

// The largest multiple of `step` not above `value` (step > 0).
std::int64_t floorToMultiple(std::int64_t value, std::int64_t step)
{
    std::int64_t q = value / step;
    if (value % step < 0)
        --q;
    return q * step;
}

} // namespace

TTimer::TTimer(QObject *owner)
    : QObject(owner)
{
}

void TTimer::setInterval(unsigned interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    rearm();
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rearm();
}

void TTimer::setWallClockPhase(int phase)
{
    if (phase < 0)
        phase = -1;
    if (phase == m_phase)
        return;
    m_phase = phase;
    rearm();
}

void TTimer::setWallClock(WallClock clock)
{
    m_wallClock = std::move(clock);
    rearm();
}

void TTimer::Loaded()
{
    m_loaded = true;
    rearm();
}

// Milliseconds from now until the phase point of the wall-clock period after
// the one the clock is in now: a tick that falls a little early, before the
// phase point of its own period, still sets the next one a period on, and a
// late one sets it at the coming period's phase point, so every period gets
// one tick. Rounded up, as the timer never fires early.
int TTimer::delayToNextPhase() const
{
    const std::int64_t period = static_cast<std::int64_t>(m_interval) * kNanosecondsPerMillisecond;
    const std::int64_t phase = (static_cast<std::int64_t>(m_phase) % m_interval) * kNanosecondsPerMillisecond;
    const std::int64_t now = m_wallClock ? m_wallClock() : realTimeNow();
    const std::int64_t target = floorToMultiple(now, period) + period + phase;
    const std::int64_t delay = target - now;
    return static_cast<int>((delay + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond);
}

void TTimer::rearm()
{
    m_timer.stop();
    if (!(m_loaded && m_enabled && m_interval > 0))
        return;
    const int delay = aligned() ? delayToNextPhase() : static_cast<int>(m_interval);
    m_timer.start(delay, Qt::PreciseTimer, this);
}

void TTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // An aligned timer sets its next tick from the wall clock before this
    // one runs; still one timer, so still at most one tick pending.
    if (aligned())
        m_timer.start(delayToNextPhase(), Qt::PreciseTimer, this);
    if (OnTimer)
        OnTimer(this);
}
