// The exam toolbar on a desktop as a learner has it: an Xvfb of 1366 by 768
// with a window manager (openbox), with and without a panel of another
// program along the top and the bottom of the screen. What the window
// manager makes of the toolbar's band, for other programs and for the
// program's own windows.
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "../support/ExamStart.h"
#include "XServer.h"

namespace boxi::testing {
namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kPanelHeight = 27;

// The window manager's frame around a top-level window (the window itself
// when it has none), where it stands on the root window.
std::optional<QRect> FrameOnRoot(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = Root(connection);
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root)
            break;
        window = parent;
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return std::nullopt;
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                      geometry->height + 2 * geometry->border_width);
    std::free(geometry);
    return frame;
}

// One Xvfb with openbox on it and one QApplication for the whole program.
[[maybe_unused]] ::testing::Environment* const kServer =
    ::testing::AddGlobalTestEnvironment(new XServer("boxi_wm_tests", kScreenWidth, kScreenHeight, true));

// A desktop panel: dock windows along the top and the bottom of the screen
// that reserve 27 pixels each, as Xfce's, MATE's or LXDE's panels do.
class DesktopPanel : public OtherClient {
public:
    DesktopPanel()
    {
        const std::uint32_t right = kScreenWidth - 1;
        const std::uint32_t height = kPanelHeight;
        Dock(QRect(0, 0, kScreenWidth, kPanelHeight), {0, 0, height, 0, 0, 0, 0, 0, 0, right, 0, 0});
        Dock(QRect(0, kScreenHeight - kPanelHeight, kScreenWidth, kPanelHeight),
             {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, right});
    }

private:
    void Dock(const QRect& rect, const std::vector<std::uint32_t>& strut)
    {
        const xcb_window_t window = CreateWindow(rect);
        // At its own place, which the window manager keeps.
        std::vector<std::uint32_t> hints(18, 0);
        hints[0] = 1 | 2 | 4 | 8;  // the position and size the program and the user asked for
        hints[1] = static_cast<std::uint32_t>(rect.x());
        hints[2] = static_cast<std::uint32_t>(rect.y());
        hints[3] = static_cast<std::uint32_t>(rect.width());
        hints[4] = static_cast<std::uint32_t>(rect.height());
        SetNumbers(window, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS, hints);
        SetNumbers(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {Atom(connection(), "_NET_WM_WINDOW_TYPE_DOCK")});
        SetNumbers(window, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, strut);
        SetNumbers(window, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {strut[0], strut[1], strut[2], strut[3]});
        Map(window);
    }
};

// A spreadsheet that opens maximised.
class MaximisedProgram : public OtherClient {
public:
    MaximisedProgram() : window_(CreateWindow(QRect(300, 200, 600, 400)))
    {
        SetNumbers(window_, "_NET_WM_STATE", XCB_ATOM_ATOM,
                   {Atom(connection(), "_NET_WM_STATE_MAXIMIZED_VERT"), Atom(connection(), "_NET_WM_STATE_MAXIMIZED_HORZ")});
        Map(window_);
    }

    std::optional<QRect> Frame() const { return FrameOnRoot(connection(), window_); }

private:
    xcb_window_t window_;
};

// Where the top of the screen is free for windows, as the window manager
// tells it and as the program has it.
int WorkAreaTop()
{
    const std::vector<std::uint32_t> area = Numbers(OwnConnection(), Root(OwnConnection()), "_NET_WORKAREA");
    return area.size() >= 4 ? static_cast<int>(area[1]) : -1;
}

class ToolbarBesidePanelTest : public ProgramOnServerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ProgramOnServerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam())
            panel = std::make_unique<DesktopPanel>();
        // The window manager and the program both know the panel (or that
        // there is none) before the exam starts.
        const int top = GetParam() ? kPanelHeight : 0;
        ASSERT_TRUE(WaitFor([&] {
            return WorkAreaTop() == top && QGuiApplication::primaryScreen()->availableGeometry().top() == top;
        })) << "the work area begins at " << WorkAreaTop();
    }

    std::optional<QRect> FrameOf(desktop::WindowView& view)
    {
        return FrameOnRoot(OwnConnection(), static_cast<xcb_window_t>(view.winId()));
    }

    // From the ticked rules page to the task window under the toolbar;
    // the toolbar's place on the root window.
    QRect StartExam()
    {
        StartExamFromRules(app);
        EXPECT_TRUE(app.form42.is_visible());
        desktop::WindowView* toolbar = ShownView(app.form42);
        EXPECT_TRUE(toolbar);
        EXPECT_TRUE(ShownView(app.form16));
        const std::optional<QRect> strip = toolbar ? FrameOf(*toolbar) : std::nullopt;
        return strip.value_or(QRect());
    }

    std::unique_ptr<DesktopPanel> panel;
};

// The toolbar stands at the top of what the panel leaves free and reserves
// from the top of the screen down to its own bottom edge: a maximised
// window of another program opens with its title bar below the toolbar.
TEST_P(ToolbarBesidePanelTest, a_maximised_window_of_another_program_opens_below_the_toolbar)
{
    const QRect strip = StartExam();
    ASSERT_FALSE(strip.isEmpty());
    EXPECT_EQ(strip, QRect(40, GetParam() ? kPanelHeight : 0, 901, 42));
    const int strip_bottom = strip.bottom() + 1;

    const auto toolbar = static_cast<xcb_window_t>(renderer.ViewOf(app.form42)->winId());
    const auto strut = [&] { return Numbers(OwnConnection(), toolbar, "_NET_WM_STRUT_PARTIAL"); };
    WaitFor([&] { return strut().size() == 12; });
    EXPECT_EQ(strut(), (std::vector<std::uint32_t>{0, 0, static_cast<std::uint32_t>(strip_bottom), 0, 0, 0, 0, 0,
                                                   40, 940, 0, 0}));
    EXPECT_TRUE(WaitFor([&] { return WorkAreaTop() == strip_bottom; }))
        << "the window manager's work area begins at " << WorkAreaTop();

    MaximisedProgram other;
    std::optional<QRect> frame;
    // Maximised, it spans the width of the screen.
    ASSERT_TRUE(WaitFor([&] {
        frame = other.Frame();
        return frame && frame->width() == kScreenWidth;
    })) << "the other program's window was not maximised";
    EXPECT_EQ(frame->top(), strip_bottom);
}

// The program's own windows open with their title bars below the toolbar:
// the task window at the start, the choice window it opens, and the alarm.
TEST_P(ToolbarBesidePanelTest, the_exam_windows_open_with_their_frames_below_the_toolbar)
{
    const QRect strip = StartExam();
    ASSERT_FALSE(strip.isEmpty());
    const int strip_bottom = strip.bottom() + 1;
    auto& rt = app.runtime();

    struct Step {
        const char* what;
        std::function<void()> open;
        ui::Window& window;
    };
    const Step steps[] = {
        {"the task window at the start", [] {}, app.form16},
        {"the choice window", [&] { rt.Click(app.form16.Command1); }, app.form20},
        {"the five-minute alarm", [&] { rt.Run([&] { app.form17.Show(); }); }, app.form17},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.open();
        desktop::WindowView* view = ShownView(step.window);
        ASSERT_TRUE(view);
        std::optional<QRect> frame;
        // Its frame, once the window manager has put one around it.
        WaitFor([&] {
            frame = FrameOf(*view);
            return frame && frame->top() >= strip_bottom;
        });
        ASSERT_TRUE(frame);
        EXPECT_GE(frame->top(), strip_bottom);
        EXPECT_LE(frame->bottom(), kScreenHeight - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, ToolbarBesidePanelTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "with_a_panel_at_the_top" : "without_a_panel";
                         });

}  // namespace
}  // namespace boxi::testing
