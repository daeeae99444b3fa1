// SPDX-License-Identifier: GPL-3.0-or-later
// TTimer: raises OnTimer every Interval milliseconds on the user-interface
// thread, through the event queue. At most one tick is pending; periods that
// pass while the thread is busy are not made up.
#pragma once

#include "TNotifyEvent.h"

#include <QBasicTimer>
#include <QObject>

class TTimer : public QObject
{
public:
    explicit TTimer(QObject *owner);

    unsigned Interval() const { return m_interval; }
    void setInterval(unsigned interval);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isArmed() const { return m_timer.isActive(); }

    // Completes loading: a timer read from a layout is armed only here.
    void Loaded();

    TNotifyEvent OnTimer;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void rearm();

    unsigned m_interval = 1000;
    bool m_enabled = true;
    bool m_loaded = false;
    QBasicTimer m_timer;
};
