#include "desktop/Strut.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cmath>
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

// Where the window stands on the root window, in the window system's own
// pixels, whatever scaling Qt applies and whichever window manager's frame
// holds it.
std::optional<QRect> RootGeometry(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return std::nullopt;
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr);
    std::optional<QRect> rect;
    if (at)
        rect = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
    std::free(at);
    std::free(geometry);
    return rect;
}

void DeleteStruts(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_delete_property(connection, window, Atom(connection, "_NET_WM_STRUT_PARTIAL"));
    xcb_delete_property(connection, window, Atom(connection, "_NET_WM_STRUT"));
}

}  // namespace

std::optional<StrutValues> TopStrut(const QRect& strip, const QRect& screen, qreal ratio)
{
    // Qt keeps a screen's top-left corner in the window system's pixels and
    // scales only its size.
    const QRect native(screen.topLeft(), QSize(static_cast<int>(std::lround(screen.width() * ratio)),
                                               static_cast<int>(std::lround(screen.height() * ratio))));
    if (native.top() != 0 || !native.intersects(strip))
        return std::nullopt;
    const auto bottom = static_cast<std::uint32_t>(strip.bottom() + 1);
    const auto first_x = static_cast<std::uint32_t>(std::max(strip.left(), native.left()));
    const auto last_x = static_cast<std::uint32_t>(std::min(strip.right(), native.right()));
    return StrutValues{0, 0, bottom, 0, 0, 0, 0, 0, first_x, last_x, 0, 0};
}

void ReserveTopBand(QWidget& strip)
{
    xcb_connection_t* connection = Connection();
    const QScreen* screen = strip.screen();
    if (!connection || !screen)
        return;
    const auto window = static_cast<xcb_window_t>(strip.winId());
    const std::optional<QRect> frame = RootGeometry(connection, window);
    const std::optional<StrutValues> strut =
        frame ? TopStrut(*frame, screen->geometry(), screen->devicePixelRatio()) : std::nullopt;
    if (!strut) {
        DeleteStruts(connection, window);
        xcb_flush(connection);
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut->data());
    // The older form, for window managers that know only that one.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut->data());
    xcb_flush(connection);
}

void ReleaseTopBand(QWidget& strip)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !strip.testAttribute(Qt::WA_WState_Created))
        return;
    DeleteStruts(connection, static_cast<xcb_window_t>(strip.winId()));
    xcb_flush(connection);
}

}  // namespace boxi::desktop
