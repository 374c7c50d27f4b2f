#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <set>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"
#include "ui/Runtime.h"

namespace boxi::ui {
class Window;
}

namespace boxi::desktop {

class WindowView;

// Keeps one top-level view per loaded model window in step with the model.
// It syncs whenever the model settles: after each event operation, before
// a message box or pop-up menu waits, and after each tick delivered while a
// box waits. Views of unloaded windows are deleted later, never inside
// their own signal nor while an operation, which may wait in a message
// box over them, is still running.
//
// It raises and activates a window only when the model brings one forward
// (shows it, or hides the one in front of it), never at other syncs: a
// click into a window behind a topmost one keeps that window active and
// the focus where the click put it. Open notices stay above every view.
// While another program is active, a window brought forward or a message
// box comes on top but leaves the keyboard where the learner is typing.
//
// F6 in any window activates the exam toolbar, a strip without a title bar
// that stays on top, so that the keyboard reaches its buttons; F6 in the
// toolbar goes back to the window in front under it.
class Renderer : public QObject, public ui::RuntimeObserver {
    Q_OBJECT

public:
    explicit Renderer(ui::Runtime& runtime);
    ~Renderer() override;

    void OnSettled() override;
    // At the end of the program every view and notice leaves the screen.
    void OnLifecycle(ui::Lifecycle step, ui::Window* window) override;
    // Makes the window with this handle topmost, now or once it has a view.
    void SetTopmost(platform::WindowHandle handle);
    WindowView* ViewOf(const ui::Window& window) const;
    // The view a message box or pop-up menu belongs above.
    QWidget* ActiveView() const;
    // Keeps `notice`, a top-level window of its own, above every view until
    // it closes.
    void KeepAbove(QWidget* notice);
    // Whether the renderer is set to wake up for the model's next tick.
    bool tick_scheduled() const { return timer_.isActive(); }

    // The program has a window on screen and another program is active: the
    // learner is typing there.
    bool LearnerIsElsewhere() const;
    // A message box that must leave the keyboard where it is waits without
    // Qt's modality, which activates every modal window it maps. From
    // HoldViews until ReleaseViews the views are out of the learner's reach
    // as behind a modal box, and a view activated passes that on to the box.
    void HoldViews(QWidget* box);
    void ReleaseViews(QWidget* box);
    // The innermost message box waiting, modal or held, if any.
    QWidget* WaitingBox() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Sync();
    void TakeDown();
    void SwitchStrip(WindowView* from);
    void ScheduleTimers();
    void RaiseNotices();
    void KeepOrderOverBox(const QWidget& box);
    void PrepareAhead(WindowView* view);
    // The part of the screen where `window` may open.
    QRect OpeningArea(const ui::Window& window, const QWidget* opener) const;

    ui::Runtime& runtime_;
    std::unordered_map<const ui::Window*, QPointer<WindowView>> views_;
    // Views of windows unloaded inside an operation, kept until it is over.
    std::vector<QPointer<WindowView>> retired_;
    std::set<platform::WindowHandle> topmost_;
    std::vector<QPointer<QWidget>> notices_;
    // Boxes waiting without Qt's modality, innermost last.
    std::vector<QPointer<QWidget>> held_for_;
    // The window last brought forward, and its place in the model's order.
    QPointer<WindowView> front_;
    std::uint64_t front_z_ = 0;
    // It came forward while a message box waited, without the keyboard.
    bool front_under_box_ = false;
    QTimer timer_;
    // Lets go of font file pages once the windows just shown are painted.
    QTimer font_pages_;
    bool syncing_ = false;
};

}  // namespace boxi::desktop
