#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <cstdlib>
#include <cstring>

#include "desktop/DesktopPlatform.h"
#include "desktop/Session.h"

namespace boxi::testing {
namespace {

// Starts a program that goes with the test program, however that ends, and
// keeps off its output, which the test runner reads to its end.
pid_t Spawn(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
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

void Stop(pid_t pid)
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

}  // namespace

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t Root(xcb_connection_t* connection) { return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root; }

std::vector<std::uint32_t> Numbers(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                   xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(connection, name), type, 0, 1024), nullptr);
    std::vector<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_connection_t* OwnConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

WindowManager::WindowManager()
    : config_(std::filesystem::temp_directory_path() / ("boxi-openbox-" + std::to_string(getpid())))
{
    std::filesystem::create_directories(config_);
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    pid_ = Spawn({"openbox", "--sm-disable"});
    unsetenv("XDG_CONFIG_HOME");
    running_ = pid_ > 0 && TakesOver();
}

WindowManager::~WindowManager()
{
    Stop(pid_);
    std::filesystem::remove_all(config_);
}

// It has taken over once it names its check window on the root and has set
// out the work area, the last of its start. It may start before the test
// program has its QApplication, so it is asked on a connection of its own.
bool WindowManager::TakesOver()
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
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = 0;
            break;
        }
        if (QCoreApplication::instance())
            QApplication::processEvents();
        QThread::msleep(20);
    }
    xcb_disconnect(connection);
    return runs;
}

void XServer::SetUp()
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) {
        failure = "no pipe for the display number";
        return;
    }
    fcntl(pipe_fds[0], F_SETFD, FD_CLOEXEC);
    const std::string size = std::to_string(width_) + "x" + std::to_string(height_) + "x24";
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
    if (window_manager_ && !manager_.emplace().running()) {
        failure = "openbox did not start (scripts/deps installs it)";
        return;
    }

    desktop::EnsureRuntimeFolder();
    static int argc = 1;
    static std::string name;
    name = program_;
    static char* app_argv[] = {name.data(), nullptr};
    application_ = new QApplication(argc, app_argv);
}

void XServer::TearDown()
{
    // The program lets go of the server before it goes.
    delete application_;
    manager_.reset();
    Stop(xvfb_);
}

OtherClient::OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {}

OtherClient::~OtherClient() { xcb_disconnect(connection_); }

xcb_window_t OtherClient::CreateWindow(const QRect& rect, std::uint32_t value_mask, const std::uint32_t* values)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<std::int16_t>(rect.x()),
                      static_cast<std::int16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, value_mask, values);
    return window;
}

void OtherClient::SetNumbers(xcb_window_t window, const char* name, xcb_atom_t type,
                             const std::vector<std::uint32_t>& values)
{
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom(connection_, name), type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

void OtherClient::Map(xcb_window_t window)
{
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
}

ProgramOnServerTest::ProgramOnServerTest()
    : root(std::filesystem::temp_directory_path() / ("boxi-x11-" + std::to_string(getpid()))),
      platform(root / "drive_c")
{
    desktop::ConnectDesktop(platform, renderer);
}

ProgramOnServerTest::~ProgramOnServerTest() { std::filesystem::remove_all(root); }

desktop::WindowView* ProgramOnServerTest::ShownView(ui::Window& window)
{
    desktop::WindowView* view = nullptr;
    WaitFor([&] {
        view = renderer.ViewOf(window);
        return view && view->isVisible() && view->windowHandle() && view->windowHandle()->isExposed();
    });
    return view;
}

}  // namespace boxi::testing
