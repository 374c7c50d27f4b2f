#pragma once

#include <QRect>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace boxi::desktop {

// A strip along the top of its screen (the exam toolbar) reserves the band
// from the top edge of the root window down to its own bottom edge, as a
// desktop panel does, so that the window manager keeps maximised and newly
// placed windows of other programs below it; hidden, it gives the band
// back. Only X11 knows reservations: on other platforms these do nothing.
void ReserveTopBand(QWidget& strip);
void ReleaseTopBand(QWidget& strip);

// The values of _NET_WM_STRUT_PARTIAL: the widths reserved along the left,
// right, top and bottom edges of the root window, then the first and last
// pixel of each edge's band (left and right in y, top and bottom in x).
using StrutValues = std::array<std::uint32_t, 12>;

// The reservation for a strip whose frame is `strip`, in the window system's
// pixels from the root window's top-left corner, on the screen `screen` as
// Qt gives it (its top-left corner in the window system's pixels, its size
// in logical ones) with the device pixel ratio `ratio`: from the root's top
// edge to the strip's bottom edge, across the strip's width on that screen.
// None when the screen does not reach the root's top edge: a reservation
// counts from the root's edges, and below another screen it would take
// that screen's top as well.
std::optional<StrutValues> TopStrut(const QRect& strip, const QRect& screen, qreal ratio);

}  // namespace boxi::desktop
