#include "desktop/Keys.h"

#include <QKeyEvent>

#include "desktop/controls/ControlSupport.h"
#include "ui/Controls.h"
#include "ui/Runtime.h"
#include "ui/Window.h"

namespace boxi::desktop {

bool PressDesignated(ui::Runtime& runtime, ui::Window& window, bool ui::Props::*designation)
{
    for (ui::Control* control : window.controls()) {
        const ui::ControlKind kind = control->kind();
        const bool button = kind == ui::ControlKind::CommandButton || kind == ui::ControlKind::Image ||
                            kind == ui::ControlKind::Label;
        if (button && control->peek().*designation)
            return runtime.Click(static_cast<ui::Clickable&>(*control));
    }
    return false;
}

namespace {

// Enter in a one-line entry, a list or a combo box presses the forward
// button; buttons take Enter themselves, and a box of several lines keeps
// it as a line break.
bool EnterPressesDefault(ui::Runtime& runtime, ui::Window& window, const ui::Control* focused)
{
    if (!focused)
        return false;
    const ui::ControlKind kind = focused->kind();
    const bool entry = (kind == ui::ControlKind::TextBox && !focused->peek().multiline) ||
                       kind == ui::ControlKind::ListBox || kind == ui::ControlKind::ComboBox;
    return entry && PressDesignated(runtime, window, &ui::Props::default_button);
}

}  // namespace

// Esc presses the way back (or closes a small window that has none), Enter
// the forward button, and F6 goes to the exam toolbar and back.
WindowKey TakeWindowKey(const QKeyEvent& event, ui::Runtime& runtime, ui::Window& window,
                        const ui::Control* focused)
{
    if (!controls::IsPlainKey(&event))
        return WindowKey::Left;
    if (event.key() == Qt::Key_F6)
        return WindowKey::ToStrip;
    const bool escape = event.key() == Qt::Key_Escape;
    if (!(escape || controls::IsEnter(&event)) || controls::IsRepeat(&event))
        return WindowKey::Left;
    bool pressed = false;
    if (escape)
        pressed = PressDesignated(runtime, window, &ui::Props::cancel_button) ||
                  (window.peek().escape_closes && runtime.CloseByTitleBar(window));
    else
        pressed = EnterPressesDefault(runtime, window, focused);
    return pressed ? WindowKey::Taken : WindowKey::Left;
}

}  // namespace boxi::desktop
