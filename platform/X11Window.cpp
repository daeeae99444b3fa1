// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Window.h"

#include <QGuiApplication>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform::x11 {

namespace {

// Sets X Shape extension shapes and follows a window's desktop through the xcb connection Qt
// already holds. connection() returns null off the xcb platform, so running() is false there and
// every shape call does nothing. setInputShape and setBoundingShape pass a QRegion, or no region,
// to shape(), which turns it into rectangles or clears the shape. DesktopWatch reads the window's
// depth, screen and current compositor once at construction. It then installs itself as a native
// event filter that follows XFixes owner notices and destroy notices, returning false every time
// so Qt still handles each event.
xcb_connection_t *connection()
{
    if (!qGuiApp)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A null reply, as well as an extension the server lacks, counts as absent, and shape() then sends
// nothing.
bool hasShape(xcb_connection_t *c)
{
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(c, &xcb_shape_id);
    return shape && shape->present;
}

// Each rectangle's coordinates are cast to the 16-bit fields the X protocol carries, in the
// region's own order, hence the UNSORTED ordering below.
std::vector<xcb_rectangle_t> rectangles(const QRegion &region)
{
    std::vector<xcb_rectangle_t> out;
    out.reserve(static_cast<size_t>(region.rectCount()));
    for (const QRect &r : region)
        out.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                       static_cast<uint16_t>(r.height())});
    return out;
}

void shape(WId window, xcb_shape_kind_t kind, const QRegion *region)
{
    xcb_connection_t *c = connection();
    if (!c || !hasShape(c))
        return;
    const auto w = static_cast<xcb_window_t>(window);
    // SO_SET replaces the whole shape at offset 0,0. A null region sets the mask to no pixmap,
    // which removes the shape so the whole window counts again.
    if (region) {
        const std::vector<xcb_rectangle_t> rects = rectangles(*region);
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, w, 0, 0,
                             static_cast<uint32_t>(rects.size()), rects.data());
    } else {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, kind, w, 0, 0, XCB_PIXMAP_NONE);
    }
    // Flushed here so the request reaches the server now rather than with Qt's next flush.
    xcb_flush(c);
}

} // namespace

bool running()
{
    return connection() != nullptr;
}

void setInputShape(WId window, const QRegion &devicePixels)
{
    shape(window, XCB_SHAPE_SK_INPUT, &devicePixels);
}

void setBoundingShape(WId window, const QRegion *devicePixels)
{
    shape(window, XCB_SHAPE_SK_BOUNDING, devicePixels);
}

DesktopWatch::DesktopWatch(WId window, std::function<void()> compositorChanged, std::function<void()> destroyed)
    : m_window(window)
    , m_compositorChanged(std::move(compositorChanged))
    , m_destroyed(std::move(destroyed))
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto w = static_cast<xcb_window_t>(window);

    // The window's depth, and its root, whose place among the screens
    // names the selection of that screen's compositing manager.
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!geometry)
        return;
    m_alphaVisual = geometry->depth == 32;
    // screen counts roots until the window's root matches; with no match it ends at the number of
    // screens.
    int screen = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), ++screen)
        if (it.data->root == geometry->root)
            break;
    std::free(geometry);

    // A window on the first screen, for example, gives _NET_WM_CM_S0.
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    if (!atom)
        return;
    m_selection = atom->atom;
    std::free(atom);

    // Ownership changes come as XFixes events, asked for before the owner is
    // read so that no change falls between the two.
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // The XFixes version is negotiated before its other requests; the reply is only freed.
        std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr));
        m_xfixesEvent = xfixes->first_event;
        xcb_xfixes_select_selection_input(c, w, m_selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_selection), nullptr);
    // A failed reply counts as no compositor.
    m_compositor = owner && owner->owner != XCB_NONE;
    std::free(owner);

    // Installed last, so any early return above leaves the object outside the filter chain and its
    // flags false.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopWatch::~DesktopWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DesktopWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit of response_type marks events sent by another client; masking it lets those
    // match too.
    const int type = event->response_type & ~0x80;
    if (type == XCB_DESTROY_NOTIFY) {
        const auto *destroy = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        if (destroy->window == m_window && m_destroyed)
            m_destroyed();
        return false;
    }
    // XFixes event codes are offsets from its first event code; -1 without XFixes keeps this
    // branch off.
    if (m_xfixesEvent >= 0 && type == m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (notify->window != m_window || notify->selection != m_selection)
            return false;
        // Only a set owner counts as running; window-destroy and client-close notices count as
        // stopped.
        const bool running = notify->owner != XCB_NONE && notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER;
        // The callback fires only on a real change, so a repeated notice of the same state is
        // ignored.
        if (running != m_compositor) {
            m_compositor = running;
            if (m_compositorChanged)
                m_compositorChanged();
        }
        return false;
    }
    return false;
}

} // namespace platform::x11
