// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTimer.h"

#include <QTimerEvent>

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

void TTimer::Loaded()
{
    m_loaded = true;
    rearm();
}

void TTimer::rearm()
{
    m_timer.stop();
    if (m_loaded && m_enabled && m_interval > 0)
        m_timer.start(static_cast<int>(m_interval), Qt::PreciseTimer, this);
}

void TTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    if (OnTimer)
        OnTimer(this);
}
