#pragma once

class QKeyEvent;

namespace boxi::ui {
class Control;
class Runtime;
class Window;
struct Props;
}  // namespace boxi::ui

namespace boxi::desktop {

// Clicks the control the design marks as the window's forward button
// (`&ui::Props::default_button`) or its way back (`&ui::Props::cancel_button`);
// false when there is none the learner could reach.
bool PressDesignated(ui::Runtime& runtime, ui::Window& window, bool ui::Props::*designation);

// What a key that the focused control left to its window did.
enum class WindowKey {
    Left,     // nothing: the key goes on as usual
    Taken,    // it pressed a button or closed the window
    ToStrip,  // F6: to the exam toolbar, or back from it
};

// Handles the keys that the focused control (`focused`, null when the
// focus is on no control) leaves to its window: Esc, Enter and F6.
WindowKey TakeWindowKey(const QKeyEvent& event, ui::Runtime& runtime, ui::Window& window,
                        const ui::Control* focused);

}  // namespace boxi::desktop
