#pragma once

class QWidget;

namespace boxi::desktop {

// A strip along the top edge of the screen (the exam toolbar) reserves the
// band it covers, as a desktop panel does, so that the window manager keeps
// maximised and newly placed windows of other programs below it; hidden, it
// gives the band back. Only X11 knows reservations: on other platforms
// these do nothing.
void ReserveTopBand(QWidget& strip);
void ReleaseTopBand(QWidget& strip);

}  // namespace boxi::desktop
