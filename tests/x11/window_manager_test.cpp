// The exam toolbar on a desktop as a learner has it: an Xvfb of 1366 by 768
// with a window manager (openbox), with and without a panel of another
// program along the top and the bottom of the screen. What the window
// manager makes of the toolbar's band, for other programs and for the
// program's own windows.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/Renderer.h"
#include "desktop/Session.h"
#include "desktop/WindowView.h"
#include "platform/LinuxPlatform.h"

namespace boxi::testing {
namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kPanelHeight = 27;
// Only a hang takes this long; every wait ends as soon as its state is there.
constexpr int kWatchdogMs = 30000;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t Root(xcb_connection_t* connection) { return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root; }

// A window's property of 32-bit numbers (or atoms); empty when it has none.
std::vector<std::uint32_t> Numbers(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                   xcb_atom_t type = XCB_ATOM_CARDINAL)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(connection, name), type, 0, 64), nullptr);
    std::vector<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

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

// Lets events flow until `done` holds; only a hang reaches the watchdog.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kWatchdogMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

pid_t Spawn(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // It goes with the test program, however that ends, and keeps off
        // its output, which the test runner reads to its end.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// One Xvfb with openbox on it and one QApplication for the whole program.
class DesktopServer : public ::testing::Environment {
public:
    static inline std::string failure;

    void SetUp() override
    {
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) {
            failure = "no pipe for the display number";
            return;
        }
        fcntl(pipe_fds[0], F_SETFD, FD_CLOEXEC);
        const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
        xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", size, "-nolisten", "tcp"});
        close(pipe_fds[1]);
        if (xvfb_ < 0) {
            close(pipe_fds[0]);
            failure = "cannot start Xvfb";
            return;
        }
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        pollfd wait{pipe_fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, kWatchdogMs) == 1 && read(pipe_fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipe_fds[0]);
        if (number.empty()) {
            failure = "Xvfb did not start (scripts/deps installs it)";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");

        // openbox with its stock settings, whatever the account has of its own.
        config_ = std::filesystem::temp_directory_path() / ("boxi-openbox-" + std::to_string(getpid()));
        std::filesystem::create_directories(config_);
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
        window_manager_ = Spawn({"openbox", "--sm-disable"});
        unsetenv("XDG_CONFIG_HOME");
        if (!WindowManagerRuns()) {
            failure = "openbox did not start (scripts/deps installs it)";
            return;
        }

        desktop::EnsureRuntimeFolder();
        static int argc = 1;
        static char name[] = "boxi_wm_tests";
        static char* app_argv[] = {name, nullptr};
        application_ = new QApplication(argc, app_argv);
    }

    void TearDown() override
    {
        delete application_;
        for (pid_t pid : {window_manager_, xvfb_}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
        if (!config_.empty())
            std::filesystem::remove_all(config_);
    }

private:
    // The window manager is up once it names its check window on the root
    // and has set out the work area, the last of its start.
    bool WindowManagerRuns()
    {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        bool runs = false;
        QElapsedTimer clock;
        clock.start();
        while (!xcb_connection_has_error(connection) && clock.elapsed() < kWatchdogMs) {
            if (!Numbers(connection, Root(connection), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty() &&
                !Numbers(connection, Root(connection), "_NET_WORKAREA").empty()) {
                runs = true;
                break;
            }
            if (waitpid(window_manager_, nullptr, WNOHANG) == window_manager_)
                break;
            QThread::msleep(20);
        }
        xcb_disconnect(connection);
        return runs;
    }

    pid_t xvfb_ = 0;
    pid_t window_manager_ = 0;
    std::filesystem::path config_;
    QApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kServer = ::testing::AddGlobalTestEnvironment(new DesktopServer);

// Another program's client of the server: it owns its windows, which go
// when it disconnects.
class OtherClient {
public:
    OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(connection_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    xcb_connection_t* connection() const { return connection_; }

    xcb_window_t CreateWindow(const QRect& rect)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<std::int16_t>(rect.x()),
                          static_cast<std::int16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
                          static_cast<std::uint16_t>(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        return window;
    }

    void SetNumbers(xcb_window_t window, const char* name, xcb_atom_t type, const std::vector<std::uint32_t>& values)
    {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom(connection_, name), type, 32,
                            static_cast<std::uint32_t>(values.size()), values.data());
    }

    void Map(xcb_window_t window)
    {
        xcb_map_window(connection_, window);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
};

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

xcb_connection_t* OwnConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Where the top of the screen is free for windows, as the window manager
// tells it and as the program has it.
int WorkAreaTop()
{
    const std::vector<std::uint32_t> area = Numbers(OwnConnection(), Root(OwnConnection()), "_NET_WORKAREA");
    return area.size() >= 4 ? static_cast<int>(area[1]) : -1;
}

class ToolbarBesidePanelTest : public ::testing::TestWithParam<bool> {
protected:
    ToolbarBesidePanelTest()
        : root(std::filesystem::temp_directory_path() / ("boxi-wm-" + std::to_string(getpid()))),
          platform(root / "drive_c")
    {
        desktop::ConnectDesktop(platform, renderer);
    }
    ~ToolbarBesidePanelTest() override { std::filesystem::remove_all(root); }

    void SetUp() override
    {
        ASSERT_TRUE(DesktopServer::failure.empty()) << DesktopServer::failure;
        if (GetParam())
            panel = std::make_unique<DesktopPanel>();
        // The window manager and the program both know the panel (or that
        // there is none) before the exam starts.
        const int top = GetParam() ? kPanelHeight : 0;
        ASSERT_TRUE(WaitFor([&] {
            return WorkAreaTop() == top && QGuiApplication::primaryScreen()->availableGeometry().top() == top;
        })) << "the work area begins at " << WorkAreaTop();
    }

    desktop::WindowView* ShownView(ui::Window& window)
    {
        desktop::WindowView* view = nullptr;
        WaitFor([&] {
            view = renderer.ViewOf(window);
            return view && view->isVisible() && view->windowHandle() && view->windowHandle()->isExposed();
        });
        return view;
    }

    std::optional<QRect> FrameOf(desktop::WindowView& view)
    {
        return FrameOnRoot(OwnConnection(), static_cast<xcb_window_t>(view.winId()));
    }

    // From the ticked rules page to the task window under the toolbar;
    // the toolbar's place on the root window.
    QRect StartExam()
    {
        auto& rt = app.runtime();
        app.Start();
        rt.Run([&] { app.form14.Show(); });
        rt.Click(app.form14.Check1);
        rt.Run([&] { app.form10.SetCurrentSetName("第3套"); });
        rt.Click(app.form14.Image3);
        EXPECT_TRUE(app.form42.is_visible());
        desktop::WindowView* toolbar = ShownView(app.form42);
        EXPECT_TRUE(toolbar);
        EXPECT_TRUE(ShownView(app.form16));
        const std::optional<QRect> strip = toolbar ? FrameOf(*toolbar) : std::nullopt;
        return strip.value_or(QRect());
    }

    std::filesystem::path root;
    platform::LinuxPlatform platform;
    App app{platform};
    desktop::Renderer renderer{app.runtime()};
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
