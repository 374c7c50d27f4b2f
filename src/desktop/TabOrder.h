#pragma once

#include <functional>

class QWidget;

namespace boxi::ui {
class Control;
class Window;
}  // namespace boxi::ui

namespace boxi::desktop {

// Where Tab goes in a window, and which widgets it stops at. `widget_of`
// gives a control's widget, or null for a control shown by none.
using WidgetOf = std::function<QWidget*(ui::Control&)>;

// Chains the window's Tab stops: the design's tab indexes first, and each
// picture or label button, which has none, where it reads on screen.
void BuildTabOrder(const ui::Window& window, const WidgetOf& widget_of);

// Takes the picture and label buttons that something covers whole out of
// the Tab order, and gives back the place of those uncovered again.
void KeepCoveredButtonsOutOfTabOrder(const ui::Window& window, const WidgetOf& widget_of);

// Leaves one Tab stop in each group of option buttons (the options of one
// container), at its selected option. `client` is the window's client area.
void OneTabStopPerOptionGroup(const ui::Window& window, const WidgetOf& widget_of, const QWidget* client);

}  // namespace boxi::desktop
