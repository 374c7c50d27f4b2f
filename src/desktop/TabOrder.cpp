#include "desktop/TabOrder.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "ui/Controls.h"
#include "ui/Window.h"

namespace boxi::desktop {

namespace {

// Where a control stands in the client area, from the model's design.
ui::Rect OnClient(const ui::Control& control)
{
    ui::Rect rect = control.peek().rect;
    for (const ui::Control* c = control.container(); c; c = c->container()) {
        rect.left += c->peek().rect.left;
        rect.top += c->peek().rect.top;
    }
    return rect;
}

bool TopThenLeft(const ui::Rect& a, const ui::Rect& b)
{
    return a.top != b.top ? a.top < b.top : a.left < b.left;
}

// Whether two places stand on one line: the middle of each is within the
// height of the other. A small control beside a tall box (a table's row
// number beside a text pane) is not on the box's line.
bool OneLine(const ui::Rect& a, const ui::Rect& b)
{
    auto middle_within = [](const ui::Rect& x, const ui::Rect& y) {
        const int middle2 = 2 * x.top + x.height;  // twice the middle, kept whole
        return 2 * y.top <= middle2 && middle2 <= 2 * (y.top + y.height);
    };
    return middle_within(a, b) && middle_within(b, a);
}

// Whether `a` is read before `b`, left to right and top to bottom: of two on
// one line the one on the left comes first, and otherwise the one that
// starts higher.
bool ReadBefore(const ui::Rect& a, const ui::Rect& b)
{
    return OneLine(a, b) ? a.left < b.left : TopThenLeft(a, b);
}

// A picture or label with a click handler: a button with no tab index of
// its own in the design.
bool IsPictureOrLabelButton(const ui::Control& control)
{
    return (control.kind() == ui::ControlKind::Image || control.kind() == ui::ControlKind::Label) &&
           static_cast<const ui::Clickable&>(control).has_click_handler();
}

// Whether a sibling stacked above the widget hides it whole.
bool CoveredBySibling(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && !above->isWindow() && above->isVisibleTo(parent) &&
            !above->testAttribute(Qt::WA_TransparentForMouseEvents) && above->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

}  // namespace

// Tab order: controls that have a tab index keep the design's order. The
// picture and label buttons have none: each, with the rest of its control
// array in screen order, goes before the control that follows it on
// screen, so that Tab goes round the window as it reads.
void BuildTabOrder(const ui::Window& window, const WidgetOf& widget_of)
{
    struct Stop {
        ui::Control* control;
        QWidget* widget;
        ui::Rect at;
    };
    std::vector<Stop> indexed;
    std::vector<std::vector<Stop>> buttons;
    for (ui::Control* control : window.controls()) {
        QWidget* widget = widget_of(*control);
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        const Stop stop{control, widget, OnClient(*control)};
        if (!IsPictureOrLabelButton(*control)) {
            indexed.push_back(stop);
            continue;
        }
        const ui::Control* last = buttons.empty() ? nullptr : buttons.back().front().control;
        if (last && control->index() >= 0 && last->index() >= 0 && last->name() == control->name())
            buttons.back().push_back(stop);
        else
            buttons.push_back({stop});
    }
    std::stable_sort(indexed.begin(), indexed.end(), [](const Stop& a, const Stop& b) {
        return a.control->peek().tab_index < b.control->peek().tab_index;
    });
    auto reads_first = [](const Stop& a, const Stop& b) { return TopThenLeft(a.at, b.at); };
    for (auto& group : buttons)
        std::stable_sort(group.begin(), group.end(), reads_first);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](const auto& a, const auto& b) { return reads_first(a.front(), b.front()); });

    // The control that follows a button on screen, of those with an index.
    std::vector<const Stop*> on_screen;
    for (const Stop& stop : indexed)
        on_screen.push_back(&stop);
    std::stable_sort(on_screen.begin(), on_screen.end(),
                     [&](const Stop* a, const Stop* b) { return reads_first(*a, *b); });
    auto follower = [&](const Stop& first) -> ui::Control* {
        for (const Stop* stop : on_screen) {
            if (ReadBefore(first.at, stop->at))
                return stop->control;
        }
        return nullptr;
    };

    std::vector<QWidget*> order;
    auto add_buttons_before = [&](const ui::Control* next) {
        for (const auto& group : buttons) {
            if (follower(group.front()) == next) {
                for (const Stop& stop : group)
                    order.push_back(stop.widget);
            }
        }
    };
    for (const Stop& stop : indexed) {
        add_buttons_before(stop.control);
        order.push_back(stop.widget);
    }
    add_buttons_before(nullptr);
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// A picture or label button that a frame or another control covers whole
// (the buttons of a window's own surface under a frame that fills it)
// cannot be clicked; Tab must not reach it either, or Enter would press a
// button the learner cannot see.
void KeepCoveredButtonsOutOfTabOrder(const ui::Window& window, const WidgetOf& widget_of)
{
    for (ui::Control* control : window.controls()) {
        QWidget* widget = widget_of(*control);
        if (!widget || !IsPictureOrLabelButton(*control))
            continue;
        const Qt::FocusPolicy open = control->peek().tab_stop ? Qt::StrongFocus : Qt::ClickFocus;
        widget->setFocusPolicy(CoveredBySibling(widget) ? Qt::NoFocus : open);
    }
}

// As on Windows, the option buttons of one container (a frame or the window)
// are one Tab stop: Tab enters the group at its selected option, or at the
// first in tab order while none is selected, and leaves it in one press;
// the arrows move within it. The other options still take the focus from a
// click, an arrow or the window's code. The stop follows the selection,
// whoever changed it.
void OneTabStopPerOptionGroup(const ui::Window& window, const WidgetOf& widget_of, const QWidget* client)
{
    struct Group {
        const ui::Control* container;
        QWidget* stop;
        bool selected;
        int tab_index;
    };
    std::vector<Group> groups;
    std::vector<QWidget*> options;
    for (ui::Control* control : window.controls()) {
        QWidget* widget = widget_of(*control);
        const ui::Props& p = control->peek();
        if (control->kind() != ui::ControlKind::OptionButton || !widget || !p.tab_stop)
            continue;
        options.push_back(widget);
        if (!widget->isVisibleTo(client) || !widget->isEnabled())
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.container == control->container(); });
        if (group == groups.end()) {
            groups.push_back({control->container(), widget, p.value == 1, p.tab_index});
        } else if (!group->selected && (p.value == 1 || p.tab_index < group->tab_index)) {
            *group = {control->container(), widget, p.value == 1, p.tab_index};
        }
    }
    for (QWidget* widget : options) {
        const bool stop = std::any_of(groups.begin(), groups.end(), [&](const Group& g) { return g.stop == widget; });
        widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace boxi::desktop
