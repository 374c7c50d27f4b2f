#include "desktop/Strut.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace boxi::desktop {
namespace {

xcb_connection_t* Connection()
{
    // Null on offscreen and Wayland: there is nothing to reserve.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void ReserveTopBand(QWidget& strip)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    // The band runs from the top of the root window to the strip's bottom
    // edge, across the strip's width, in device pixels.
    const qreal ratio = strip.devicePixelRatioF();
    const QRect frame = strip.frameGeometry();
    const auto device = [ratio](int logical) { return static_cast<std::uint32_t>(std::lround(logical * ratio)); };
    const std::uint32_t bottom = device(frame.bottom() + 1);
    const std::uint32_t first_x = device(std::max(frame.left(), 0));
    const std::uint32_t last_x = device(frame.right() + 1) - 1;
    // left, right, top, bottom, then the first and last pixel of each edge's
    // band: left and right (y), top and bottom (x).
    const std::uint32_t partial[12] = {0, 0, bottom, 0, 0, 0, 0, 0, first_x, last_x, 0, 0};
    const auto window = static_cast<xcb_window_t>(strip.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, partial);
    // The older form, for window managers that know only that one.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, partial);
    xcb_flush(connection);
}

void ReleaseTopBand(QWidget& strip)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !strip.testAttribute(Qt::WA_WState_Created))
        return;
    const auto window = static_cast<xcb_window_t>(strip.winId());
    xcb_delete_property(connection, window, Atom(connection, "_NET_WM_STRUT_PARTIAL"));
    xcb_delete_property(connection, window, Atom(connection, "_NET_WM_STRUT"));
    xcb_flush(connection);
}

}  // namespace boxi::desktop
