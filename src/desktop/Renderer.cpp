#include "desktop/Renderer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "desktop/FilePages.h"
#include "desktop/WindowView.h"
#include "ui/Window.h"

namespace boxi::desktop {

Renderer::Renderer(ui::Runtime& runtime) : runtime_(runtime)
{
#if defined(__GLIBC__)
    // Window pictures and backing stores are large buffers that come and go
    // with the windows: always mapped on their own, they go back to the
    // system when freed instead of raising the heap for good (glibc would
    // otherwise move its threshold above the first one freed).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        runtime_.FireDueTimers(runtime_.platform().NowMs());
        ScheduleTimers();
    });
    // Once a window just shown is painted, its glyphs are in Qt's caches:
    // the pages of the font files read for them are not needed until a new
    // character is drawn. Started from the paint, it runs after that pass.
    font_pages_.setSingleShot(true);
    font_pages_.setInterval(0);
    connect(&font_pages_, &QTimer::timeout, this, [] { ReleaseFontFilePages(); });
    runtime_.AddObserver(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        QWidget* box = WaitingBox();
        if (box && focus && box->windowHandle() == focus)
            KeepOrderOverBox(*box);
    });
}

Renderer::~Renderer()
{
    runtime_.RemoveObserver(this);
    for (auto& [window, view] : views_)
        delete view.data();
    for (QPointer<WindowView>& view : retired_)
        delete view.data();
}

void Renderer::OnSettled()
{
    Sync();
    ScheduleTimers();
}

void Renderer::OnLifecycle(ui::Lifecycle step, ui::Window*)
{
    if (step == ui::Lifecycle::End)
        TakeDown();
}

// The program has ended: nothing it had on screen stays there, whatever the
// event loop does next. The views go with the renderer.
void Renderer::TakeDown()
{
    timer_.stop();
    for (auto& [window, view] : views_) {
        if (view)
            view->hide();
    }
    for (const QPointer<QWidget>& notice : notices_) {
        if (notice)
            notice->close();
    }
    notices_.clear();
}

namespace {

bool AnyShown(const std::unordered_map<const ui::Window*, QPointer<WindowView>>& views)
{
    return std::any_of(views.begin(), views.end(), [](const auto& entry) { return entry.second && entry.second->isVisible(); });
}

// Asks the window system not to give the window the keyboard when it maps
// it. Qt passes the attribute to the native window only when it makes it.
void ShowWithoutActivating(QWidget& view, bool quiet)
{
    view.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    if (QWindow* native = view.windowHandle())
        native->setProperty("_q_showWithoutActivating", quiet);
}

}  // namespace

// The program has a window on screen but another program is active: the
// learner is typing there. A window or message box that comes forward
// meanwhile (the five-minute alarm or the time-up box, from the clock) comes
// on top without taking the keyboard, or the next key would press its
// button unread. The program's first window, with none of its own on
// screen yet, is activated as usual.
bool Renderer::LearnerIsElsewhere() const
{
    return QGuiApplication::applicationState() != Qt::ApplicationActive && AnyShown(views_);
}

void Renderer::Sync()
{
    if (syncing_ || runtime_.ended())
        return;
    syncing_ = true;
    if (!runtime_.in_operation()) {
        for (QPointer<WindowView>& view : retired_) {
            if (view)
                view->deleteLater();
        }
        retired_.clear();
    }
    std::vector<std::pair<std::uint64_t, WindowView*>> shown;
    for (ui::Window* window : runtime_.windows()) {
        QPointer<WindowView>& view = views_[window];
        bool stale = view && (!window->is_loaded() || view->load_count() != window->load_count());
        if (stale) {
            view->hide();
            // Inside an operation a message box waits, or is about to: it
            // may be this view's child, and the view's own handler may be
            // below on the stack. The box's event loop would delete the
            // view with them, so it stays, hidden, until the operation is over.
            if (runtime_.in_operation())
                retired_.emplace_back(view);
            else
                view->deleteLater();
            view = nullptr;
        }
        if (!window->is_loaded())
            continue;
        if (!view) {
            view = new WindowView(runtime_, *window);
            connect(view, &WindowView::Painted, &font_pages_, qOverload<>(&QTimer::start));
            connect(view, &WindowView::StripKeyPressed, this, [this, view = view.data()] { SwitchStrip(view); });
            if (topmost_.count(window->handle_if_loaded()))
                view->SetTopmost();
            if (!window->is_visible())
                PrepareAhead(view);
        }
        view->Sync();
        if (window->is_visible())
            shown.emplace_back(window->z_order(), view.data());
        else if (view->isVisible())
            view->hide();
    }
    // Bring windows up in the order the model last showed them. Each window
    // is placed before its first showing; one that opens beside its opener
    // goes next to the window in front before it.
    std::sort(shown.begin(), shown.end());
    const bool quiet = LearnerIsElsewhere();
    // A window that a tick brings forward while a message box waits comes
    // up above the program's other windows but under the box, which keeps
    // the keyboard; it takes the keyboard once the box is answered. Shown
    // without activation, it leaves the box active: activating the box again
    // would have the window manager raise the box's parent with it, over
    // the window just come.
    QWidget* box = WaitingBox();
    for (auto& [z, view] : shown) {
        if (!view->isVisible()) {
            const QWidget* opener = front_ && front_ != view && front_->isVisible() ? front_.data() : nullptr;
            view->PlaceForFirstShowing(opener, OpeningArea(view->window(), opener));
            ShowWithoutActivating(*view, quiet || box);
            view->show();
        }
    }
    if (!shown.empty()) {
        auto [z, front] = shown.back();
        if (front != front_ || z > front_z_) {
            front_ = front;
            front_z_ = z;
            front->raise();
            if (!box && !quiet)
                front->activateWindow();
            front_under_box_ = box != nullptr;
            RaiseNotices();
        } else if (front_under_box_ && !box) {
            front_under_box_ = false;
            front->raise();
            if (!quiet)
                front->activateWindow();
        }
    }
    syncing_ = false;
}

QRect Renderer::OpeningArea(const ui::Window& window, const QWidget* opener) const
{
    QScreen* screen = opener && opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // A visible strip along the top of the screen (the exam toolbar, which
    // stays above every window) keeps that band for itself: a window opening
    // beneath it would hide its title bar there. It counts from its real
    // bottom edge, below any desktop panel above it, and only on its own
    // screen. Where the window manager already keeps the band free (the
    // strip reserves it), the available area begins below it.
    QRect area = screen->availableGeometry();
    int strip_bottom = area.top();
    for (const auto& [other, view] : views_) {
        const ui::WindowProps& props = other->peek();
        if (other == &window || !other->is_visible() || !view || !view->isVisible() ||
            props.border_style != ui::BorderStyle::None || props.start_position != ui::StartPosition::Manual ||
            view->screen() != screen || view->geometry().top() > area.top())
            continue;
        strip_bottom = std::max(strip_bottom, view->frameGeometry().bottom() + 1);
    }
    area.setTop(strip_bottom);
    return area;
}

void Renderer::SwitchStrip(WindowView* from)
{
    WindowView* strip = nullptr;
    WindowView* under = nullptr;
    std::uint64_t under_z = 0;
    for (const auto& [window, view] : views_) {
        if (!view || !window->is_visible())
            continue;
        if (window->peek().border_style == ui::BorderStyle::None && topmost_.count(window->handle_if_loaded())) {
            strip = view.data();
        } else if (window->z_order() >= under_z) {
            under = view.data();
            under_z = window->z_order();
        }
    }
    WindowView* target = from == strip ? under : strip;
    if (!strip || !target)
        return;
    target->raise();
    target->activateWindow();
}

void Renderer::PrepareAhead(WindowView* view)
{
    QTimer::singleShot(0, view, [view] {
        if (!view->isVisible())
            view->PrepareAhead();
    });
}

void Renderer::KeepAbove(QWidget* notice)
{
    notices_.emplace_back(notice);
    notice->raise();
}

void Renderer::HoldViews(QWidget* box)
{
    if (held_for_.empty())
        qApp->installEventFilter(this);
    held_for_.emplace_back(box);
}

void Renderer::ReleaseViews(QWidget* box)
{
    std::erase_if(held_for_, [box](const QPointer<QWidget>& held) { return !held || held == box; });
    if (held_for_.empty())
        qApp->removeEventFilter(this);
}

QWidget* Renderer::WaitingBox() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (auto held = held_for_.rbegin(); held != held_for_.rend(); ++held) {
        if (*held && (*held)->isVisible())
            return held->data();
    }
    return nullptr;
}

bool Renderer::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (held_for_.empty() || !widget || !qobject_cast<WindowView*>(widget->window()))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    case QEvent::WindowActivate:
        // The learner switched to a view: the box takes the keyboard, once
        // the window system has finished activating the view.
        if (widget->isWindow()) {
            QTimer::singleShot(0, this, [this] {
                if (QWidget* box = WaitingBox())
                    box->activateWindow();
            });
        }
        return false;
    default:
        return false;
    }
}

// A message box that becomes active (as the box over it closes, or as the
// learner switches back to it) brings the window it stands over up with it
// under most window managers, over windows a tick brought forward while it
// waited (the five-minute alarm, the progress page): those come back above
// that window, in the order the model showed them, still under the box.
void Renderer::KeepOrderOverBox(const QWidget& box)
{
    const QWidget* over = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    std::uint64_t floor = 0;
    for (const auto& [window, view] : views_) {
        if (view && view == over && window->is_visible())
            floor = window->z_order();
    }
    if (floor == 0)
        return;
    std::vector<std::pair<std::uint64_t, WindowView*>> above;
    for (const auto& [window, view] : views_) {
        if (view && view->isVisible() && window->is_visible() && window->z_order() > floor)
            above.emplace_back(window->z_order(), view.data());
    }
    std::sort(above.begin(), above.end());
    for (auto& [z, view] : above)
        view->raise();
    RaiseNotices();
}

void Renderer::RaiseNotices()
{
    std::erase_if(notices_, [](const QPointer<QWidget>& notice) { return !notice || !notice->isVisible(); });
    for (const QPointer<QWidget>& notice : notices_)
        notice->raise();
}

void Renderer::ScheduleTimers()
{
    // Ticks are delivered between operations and while a message box waits;
    // in the middle of an operation (a pop-up menu open) they are held, and
    // its end schedules them: waking up then would only spin on ticks that
    // cannot be delivered.
    auto due = runtime_.NextTimerDue();
    if (!due || !runtime_.ticks_deliverable()) {
        timer_.stop();
        return;
    }
    auto wait = std::max<std::int64_t>(0, *due - runtime_.platform().NowMs());
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 24 * 3600 * 1000)));
}

void Renderer::SetTopmost(platform::WindowHandle handle)
{
    topmost_.insert(handle);
    if (ui::Window* window = runtime_.FindWindow(handle)) {
        if (WindowView* view = ViewOf(*window))
            view->SetTopmost();
    }
}

WindowView* Renderer::ViewOf(const ui::Window& window) const
{
    auto it = views_.find(&window);
    return it == views_.end() ? nullptr : it->second.data();
}

QWidget* Renderer::ActiveView() const
{
    WindowView* best = nullptr;
    std::uint64_t best_z = 0;
    for (const auto& [window, view] : views_) {
        if (view && window->is_visible() && window->z_order() >= best_z) {
            best = view.data();
            best_z = window->z_order();
        }
    }
    return best;
}

}  // namespace boxi::desktop
