// The desktop on a real X server, an Xvfb that the test program starts on a
// free display and that has no window manager: what the window manager and
// the learner's other programs see of the program's windows.
#include <sys/uio.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/ExamStart.h"
#include "XServer.h"

namespace boxi::testing {
namespace {

// One Xvfb and one QApplication on it for the whole test program.
[[maybe_unused]] ::testing::Environment* const kServer =
    ::testing::AddGlobalTestEnvironment(new XServer("boxi_x11_tests", 1280, 800, false));

// A window's property of 32-bit numbers; empty when it has none.
std::vector<std::uint32_t> Cardinals(xcb_window_t window, const char* name)
{
    return Numbers(OwnConnection(), window, name);
}

xcb_window_t InputFocus()
{
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(OwnConnection(), xcb_get_input_focus(OwnConnection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return focus;
}

// The top-level windows from the bottom of the stack to its top.
std::vector<xcb_window_t> Stack()
{
    const xcb_window_t root = Root(OwnConnection());
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(OwnConnection(), xcb_query_tree(OwnConnection(), root), nullptr);
    std::vector<xcb_window_t> stack;
    if (reply) {
        const xcb_window_t* children = xcb_query_tree_children(reply);
        stack.assign(children, children + xcb_query_tree_children_length(reply));
    }
    std::free(reply);
    return stack;
}

void Settle(int ms)
{
    WaitFor([] { return false; }, ms);
}

// Another program the learner types in: a window of a client of its own
// that counts the keys it receives.
class TypingProgram : public OtherClient {
public:
    TypingProgram()
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
        const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS};
        window_ = CreateWindow(QRect(300, 200, 600, 400), XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        Map(window_);
    }

    // The learner clicks into it: it has the keyboard.
    void TakeKeyboard()
    {
        xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
        xcb_flush(connection());
    }
    int KeysReceived()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection())) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                ++keys_;
            std::free(event);
        }
        return keys_;
    }
    xcb_window_t window() const { return window_; }

private:
    xcb_window_t window_ = XCB_WINDOW_NONE;
    int keys_ = 0;
};

class X11Test : public ProgramOnServerTest {
protected:
    // From the ticked rules page to the task window under the toolbar.
    void StartExam()
    {
        StartExamFromRules(app);
        ASSERT_TRUE(app.form42.is_visible());
        ASSERT_TRUE(ShownView(app.form16));
    }
};

// The toolbar strip keeps the top of the screen for itself, as a panel
// does, so that the window manager keeps a maximised spreadsheet's title
// and menu bars below it; when the exam is handed in, the band is free again.
TEST_F(X11Test, the_toolbar_reserves_its_band_of_the_screen_until_it_goes)
{
    StartExam();
    desktop::WindowView* toolbar = ShownView(app.form42);
    ASSERT_TRUE(toolbar);
    ASSERT_EQ(toolbar->geometry(), QRect(40, 0, 901, 42));
    const auto window = static_cast<xcb_window_t>(toolbar->winId());
    EXPECT_EQ(Cardinals(window, "_NET_WM_STRUT_PARTIAL"),
              (std::vector<std::uint32_t>{0, 0, 42, 0, 0, 0, 0, 0, 40, 940, 0, 0}));
    EXPECT_EQ(Cardinals(window, "_NET_WM_STRUT"), (std::vector<std::uint32_t>{0, 0, 42, 0}));

    // Other windows reserve nothing.
    const auto task = static_cast<xcb_window_t>(renderer.ViewOf(app.form16)->winId());
    EXPECT_TRUE(Cardinals(task, "_NET_WM_STRUT_PARTIAL").empty());

    QPointer<desktop::WindowView> gone = toolbar;
    app.runtime().Click(app.form42.Label8);
    app.runtime().Click(app.form15.Command1);
    ASSERT_FALSE(app.form42.is_loaded());
    ASSERT_TRUE(gone) << "the toolbar's view went before the check";
    EXPECT_TRUE(Cardinals(window, "_NET_WM_STRUT_PARTIAL").empty());
    EXPECT_TRUE(Cardinals(window, "_NET_WM_STRUT").empty());
}

// The five-minute alarm comes on top. While the learner types in another
// program, it leaves the keyboard there: the next key must not close it
// unread. While the program itself is active, it takes the keyboard.
class AlarmTest : public X11Test, public ::testing::WithParamInterface<bool> {};

TEST_P(AlarmTest, the_alarm_takes_the_keyboard_only_from_the_program_itself)
{
    const bool elsewhere = GetParam();
    StartExam();
    ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    TypingProgram other;
    if (elsewhere) {
        other.TakeKeyboard();
        ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
    } else {
        // It is on screen, under the exam, but the program keeps the keyboard.
        Settle(300);
    }

    // The minute that begins the last five, ahead of its time.
    app.form42.MinutesLeft = 5;
    for (int tick = 0; tick < 100 && !app.form17.is_visible() && app.runtime().NextTimerDue(); ++tick)
        app.runtime().FireDueTimers(*app.runtime().NextTimerDue());
    ASSERT_TRUE(app.form17.is_visible());
    desktop::WindowView* alarm = ShownView(app.form17);
    ASSERT_TRUE(alarm);
    const auto alarm_window = static_cast<xcb_window_t>(alarm->winId());

    const xcb_window_t expected = elsewhere ? other.window() : alarm_window;
    WaitFor([&] { return InputFocus() == expected; });
    Settle(500);
    EXPECT_EQ(InputFocus(), expected);
    const std::vector<xcb_window_t> stack = Stack();
    const auto at = [&](xcb_window_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
    EXPECT_GT(at(alarm_window), at(other.window())) << "the alarm is not above the other program";
}

INSTANTIATE_TEST_SUITE_P(Keyboard, AlarmTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "in_another_program" : "in_the_program";
                         });


// Input as the keyboard and the mouse give it (the XTEST extension): the
// server sends it on as it does real input, a key to the window that holds
// the keyboard, whichever client that is. The request goes out raw, as the
// extension's own header is not installed.
void FakeInput(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0)
{
    static xcb_extension_t xtest = {"XTEST", 0};
    constexpr std::uint8_t kFakeInput = 2;
    // Opcodes and length, then type, detail, time, root, position, device.
    std::uint8_t request[36] = {0, 0, 0, 0, type, detail};
    std::memcpy(request + 24, &x, 2);
    std::memcpy(request + 26, &y, 2);
    iovec parts[4] = {};
    parts[2] = {request, sizeof request};
    const xcb_protocol_request_t info = {2, &xtest, kFakeInput, 1};
    xcb_send_request(OwnConnection(), 0, parts + 2, &info);
    xcb_flush(OwnConnection());
}

void TypeKey(std::uint8_t keycode)
{
    FakeInput(XCB_KEY_PRESS, keycode);
    FakeInput(XCB_KEY_RELEASE, keycode);
}

// A click of the left button at a point of the screen.
void ClickAt(QPoint at)
{
    FakeInput(XCB_MOTION_NOTIFY, 0, static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()));
    FakeInput(XCB_BUTTON_PRESS, 1);
    FakeInput(XCB_BUTTON_RELEASE, 1);
}

// The key that types `keysym` on the server's keyboard map; 0 when none does.
std::uint8_t KeyFor(xcb_keysym_t keysym)
{
    xcb_connection_t* c = OwnConnection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
    std::uint8_t found = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int i = 0; i < count && !found; ++i) {
            if (syms[i * map->keysyms_per_keycode] == keysym)
                found = static_cast<std::uint8_t>(setup->min_keycode + i);
        }
    }
    std::free(map);
    return found;
}

// The innermost message box that waits, modal or not.
QMessageBox* WaitingBox()
{
    if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Activates a window as a task bar does.
void Activate(const QWidget* widget)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(widget->winId());
    message.type = Atom(OwnConnection(), "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;  // from a pager, on the learner's behalf
    xcb_send_event(OwnConnection(), 0, Root(OwnConnection()),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(OwnConnection());
}

// The managed windows from the bottom of the stack to its top.
std::vector<xcb_window_t> Stacking()
{
    return Numbers(OwnConnection(), Root(OwnConnection()), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

// Where a window stands in the window manager's stack; -1 when not there.
int StackPlace(const std::vector<xcb_window_t>& stack, xcb_window_t window)
{
    auto at = std::find(stack.begin(), stack.end(), window);
    return at == stack.end() ? -1 : static_cast<int>(at - stack.begin());
}

int StackPlace(const std::vector<xcb_window_t>& stack, const QWidget* widget)
{
    return widget ? StackPlace(stack, static_cast<xcb_window_t>(widget->winId())) : -1;
}

// The window manager's stack once `holds` is true of it (or the watchdog is
// out) and a moment more has passed, for whatever it still had to do.
std::vector<xcb_window_t> SettledStacking(const std::function<bool(const std::vector<xcb_window_t>&)>& holds)
{
    WaitFor([&] { return holds(Stacking()); });
    Settle(300);
    return Stacking();
}

// The time-up comes while the learner types a row in another program: the
// keys typed at that moment stay there. A space must not answer the box
// unread, nor an Enter the progress page's "取消" after it. While the
// program itself is active, the box takes the keyboard as any box does.
struct TimeUpBoxCase {
    const char* name;
    bool elsewhere;
    bool window_manager;
};

void PrintTo(const TimeUpBoxCase& row, std::ostream* out) { *out << row.name; }

class TimeUpBoxTest : public X11Test, public ::testing::WithParamInterface<TimeUpBoxCase> {};

TEST_P(TimeUpBoxTest, the_time_up_box_takes_the_keyboard_only_from_the_program_itself)
{
    const bool elsewhere = GetParam().elsewhere;
    const std::uint8_t space = KeyFor(0x20);
    const std::uint8_t enter = KeyFor(0xff0d);
    ASSERT_TRUE(space && enter) << "no space or Enter on the server's keyboard";
    std::optional<WindowManager> manager;
    if (GetParam().window_manager) {
        manager.emplace();
        ASSERT_TRUE(manager->running()) << "openbox did not start (scripts/deps installs it)";
    }
    // The other program is on screen first, under the exam.
    TypingProgram other;
    if (manager)
        WaitFor([&] { return StackPlace(Stacking(), other.window()) >= 0; });
    StartExam();
    // A window manager may give the other program the keyboard as it maps
    // it, late: the learner clicks the exam's entry in the task bar.
    if (manager && !WaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 1000))
        Activate(renderer.ActiveView());
    ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    if (elsewhere) {
        other.TakeKeyboard();
        ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
    }

    bool box_shown = false;
    bool box_open_after_space = false;
    QTimer::singleShot(0, [&] {
        box_shown = WaitFor([] { return WaitingBox() && WaitingBox()->windowHandle()->isExposed(); });
        if (!box_shown)
            return;
        Settle(300);
        TypeKey(space);
        WaitFor([&] { return other.KeysReceived() == 1 || !WaitingBox(); });
        Settle(300);
        box_open_after_space = WaitingBox() != nullptr;
        if (QMessageBox* box = WaitingBox())
            box->buttons().front()->click();  // the learner clicks "确定"
    });
    // The last minute, ahead of its time.
    app.form42.MinutesLeft = 1;
    for (int tick = 0; tick < 100 && !app.form15.is_visible() && app.runtime().NextTimerDue(); ++tick)
        app.runtime().FireDueTimers(*app.runtime().NextTimerDue());
    ASSERT_TRUE(box_shown);
    ASSERT_TRUE(app.form15.is_visible());
    ASSERT_TRUE(ShownView(app.form15));
    Settle(300);
    TypeKey(enter);
    WaitFor([&] { return other.KeysReceived() == 2 || !app.form15.is_visible(); });
    Settle(300);

    EXPECT_EQ(box_open_after_space, elsewhere);
    EXPECT_EQ(app.form15.is_visible(), elsewhere) << "the page's 取消 took the Enter";
    EXPECT_EQ(other.KeysReceived(), elsewhere ? 2 : 0);
}

const TimeUpBoxCase kTimeUpBoxCases[] = {
    {"in_the_program", false, false},
    {"in_another_program", true, false},
    {"in_the_program_under_openbox", false, true},
    {"in_another_program_under_openbox", true, true},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, TimeUpBoxTest, ::testing::ValuesIn(kTimeUpBoxCases),
                         [](const ::testing::TestParamInfo<TimeUpBoxCase>& info) { return std::string(info.param.name); });

// The learner leaves the time-up box waiting and clicks into a window of
// the program (the toolbar, always in sight), which the window manager
// activates: the box takes the keyboard then, as a modal box does, and a
// key answers it.
TEST_F(X11Test, a_box_left_waiting_takes_the_keyboard_when_the_learner_switches_back)
{
    const std::uint8_t space = KeyFor(0x20);
    ASSERT_TRUE(space);
    WindowManager manager;
    ASSERT_TRUE(manager.running()) << "openbox did not start (scripts/deps installs it)";
    StartExam();
    TypingProgram other;
    other.TakeKeyboard();
    ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
    desktop::WindowView* toolbar = renderer.ViewOf(app.form42);

    bool box_took_keyboard = false;
    bool answered_by_key = false;
    QTimer::singleShot(0, [&] {
        if (!WaitFor([] { return WaitingBox() && WaitingBox()->windowHandle()->isExposed(); }))
            return;
        const auto box = static_cast<xcb_window_t>(WaitingBox()->winId());
        Settle(300);
        ClickAt(toolbar->mapToGlobal(QPoint(4, 4)));
        box_took_keyboard = WaitFor([&] { return InputFocus() == box; });
        TypeKey(space);
        answered_by_key = WaitFor([] { return !WaitingBox(); });
        if (QMessageBox* waiting = WaitingBox())
            waiting->buttons().front()->click();
    });
    app.form42.MinutesLeft = 1;
    for (int tick = 0; tick < 100 && !app.form15.is_visible() && app.runtime().NextTimerDue(); ++tick)
        app.runtime().FireDueTimers(*app.runtime().NextTimerDue());
    EXPECT_TRUE(box_took_keyboard);
    EXPECT_TRUE(answered_by_key);
    EXPECT_EQ(other.KeysReceived(), 0);
    EXPECT_TRUE(app.form15.is_visible());
}

// The five-minute alarm falls due while a message box of the choice window
// waits: it comes above the program's windows at once, under the box, which
// keeps the keyboard, and is on top with the keyboard once the box is
// answered. When the learner leaves the box waiting until the time-up, the
// time-up's own box and the progress page come over it, and the alarm stays
// above the choice window all along.
class AlarmUnderBoxTest : public X11Test, public ::testing::WithParamInterface<bool> {};

TEST_P(AlarmUnderBoxTest, an_alarm_due_while_a_box_waits_comes_above_the_programs_windows)
{
    const bool time_up_too = GetParam();
    WindowManager manager;
    ASSERT_TRUE(manager.running()) << "openbox did not start (scripts/deps installs it)";
    StartExam();
    auto& rt = app.runtime();
    ASSERT_TRUE(rt.Click(app.form16.Command1));  // into the choice section
    desktop::WindowView* choice = ShownView(app.form20);
    ASSERT_TRUE(choice);
    Settle(300);

    auto fire_until = [&](const std::function<bool()>& done) {
        for (int tick = 0; tick < 200 && !done() && rt.NextTimerDue(); ++tick)
            rt.FireDueTimers(*rt.NextTimerDue());
    };
    auto shown_box = [] {
        QMessageBox* box = nullptr;
        WaitFor([&] { return (box = WaitingBox()) && box->windowHandle()->isExposed(); });
        return box;
    };
    std::vector<xcb_window_t> in_box;
    std::vector<xcb_window_t> after_time_up;
    xcb_window_t box_window = XCB_WINDOW_NONE;
    xcb_window_t focus_in_box = XCB_WINDOW_NONE;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = shown_box();
        if (!box)
            return;
        box_window = static_cast<xcb_window_t>(box->winId());
        Settle(300);
        app.form42.MinutesLeft = 5;
        fire_until([&] { return app.form17.is_visible(); });
        const QWidget* alarm = ShownView(app.form17);
        in_box = SettledStacking([&](const std::vector<xcb_window_t>& stack) {
            return StackPlace(stack, alarm) > StackPlace(stack, choice) && InputFocus() == box_window;
        });
        focus_in_box = InputFocus();
        if (time_up_too) {
            QTimer::singleShot(0, [&] {
                if (QMessageBox* time_up = shown_box(); time_up && time_up != box) {
                    Settle(300);
                    time_up->buttons().front()->click();
                }
            });
            app.form42.MinutesLeft = 1;
            fire_until([&] { return app.form15.is_visible(); });
            const QWidget* page = ShownView(app.form15);
            after_time_up = SettledStacking([&](const std::vector<xcb_window_t>& stack) {
                return StackPlace(stack, alarm) > StackPlace(stack, choice) &&
                       StackPlace(stack, page) > StackPlace(stack, choice);
            });
        }
        box->buttons().front()->click();
    });
    ASSERT_TRUE(rt.Click(app.form20.Image2(0)));  // "上一题" at the first question: a box
    ASSERT_NE(box_window, xcb_window_t{XCB_WINDOW_NONE});
    desktop::WindowView* alarm = renderer.ViewOf(app.form17);
    ASSERT_TRUE(alarm && app.form17.is_visible());
    desktop::WindowView* page = renderer.ViewOf(app.form15);
    ASSERT_EQ(app.form15.is_visible(), time_up_too);
    desktop::WindowView* front = time_up_too ? page : alarm;
    const std::vector<xcb_window_t> answered = SettledStacking([&](const std::vector<xcb_window_t>& stack) {
        return StackPlace(stack, alarm) > StackPlace(stack, choice) &&
               InputFocus() == static_cast<xcb_window_t>(front->winId());
    });

    EXPECT_GT(StackPlace(in_box, alarm), StackPlace(in_box, choice)) << "under the choice window while the box waits";
    EXPECT_GT(StackPlace(in_box, box_window), StackPlace(in_box, alarm)) << "the box went under the alarm";
    EXPECT_EQ(focus_in_box, box_window) << "the box lost the keyboard";
    if (time_up_too) {
        EXPECT_GT(StackPlace(after_time_up, alarm), StackPlace(after_time_up, choice))
            << "under the choice window after the time-up";
        EXPECT_GT(StackPlace(after_time_up, page), StackPlace(after_time_up, choice));
        EXPECT_GT(StackPlace(after_time_up, box_window), std::max(StackPlace(after_time_up, page),
                                                                  StackPlace(after_time_up, alarm)))
            << "the box went under the windows the ticks brought";
    }
    EXPECT_GT(StackPlace(answered, alarm), StackPlace(answered, choice)) << "under the choice window after the box";
    EXPECT_GT(StackPlace(answered, front), StackPlace(answered, choice));
    EXPECT_EQ(InputFocus(), static_cast<xcb_window_t>(front->winId()));
}

INSTANTIATE_TEST_SUITE_P(Stacking, AlarmUnderBoxTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "until_the_time_up" : "answered_at_once";
                         });

}  // namespace
}  // namespace boxi::testing
