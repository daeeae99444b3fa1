// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 side of a see-through top-level window: its input and bounding
// shapes (the X Shape extension), whether it has a visual with an alpha
// channel, whether a compositing manager blends it with what lies beneath,
// and the desktop's news about it (a compositing manager starting or
// stopping, the window destroyed from outside).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QRegion>
#include <QWindow>
#include <functional>

namespace platform::x11 {

// True when the application runs on Qt's xcb platform.
bool running();

// Sets where the window takes pointer input, in device pixels from its
// top-left corner; elsewhere the pointer reaches what lies beneath.
void setInputShape(WId window, const QRegion &devicePixels);

// Sets the part of the window the server shows, in device pixels from its
// top-left corner; an empty optional region gives back the whole window.
void setBoundingShape(WId window, const QRegion *devicePixels);

// Watches one top-level window's screen for its compositing manager (the
// owner of the _NET_WM_CM_Sn selection, followed through XFixes: no polling)
// and the window for its destruction by another client.
class DesktopWatch : public QAbstractNativeEventFilter
{
public:
    DesktopWatch(WId window, std::function<void()> compositorChanged, std::function<void()> destroyed);
    ~DesktopWatch() override;
    DesktopWatch(const DesktopWatch &) = delete;
    DesktopWatch &operator=(const DesktopWatch &) = delete;

    // A compositing manager runs on the window's screen.
    bool compositorRunning() const { return m_compositor; }
    // The window's visual has an alpha channel (32 bits deep).
    bool alphaVisual() const { return m_alphaVisual; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    WId m_window;
    std::function<void()> m_compositorChanged;
    std::function<void()> m_destroyed;
    unsigned m_selection = 0; // the _NET_WM_CM_Sn atom
    int m_xfixesEvent = -1;   // the first event code of XFixes, -1 without it
    bool m_compositor = false;
    bool m_alphaVisual = false;
};

} // namespace platform::x11
