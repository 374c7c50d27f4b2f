// What the tests on a real X server share: an Xvfb of their own with one
// QApplication on it, an openbox that frames and stacks the windows, other
// programs' clients, the server's atoms and window properties, and the
// program on a drive C: of its own.
#pragma once

#include <sys/types.h>

#include <QRect>

#include <xcb/xcb.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "desktop/Renderer.h"
#include "desktop/WindowView.h"
#include "platform/LinuxPlatform.h"

class QApplication;

namespace boxi::testing {

// How long a test waits for the server or the program before it takes the
// wait for a hang. Only a hang reaches it: a busy machine under the
// sanitizers may be many times slower than a quiet one.
inline constexpr int kWatchdogMs = 30000;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
xcb_window_t Root(xcb_connection_t* connection);
// A window's property of 32-bit numbers (or atoms, or window ids); empty
// when it has none.
std::vector<std::uint32_t> Numbers(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                   xcb_atom_t type = XCB_ATOM_CARDINAL);
// The program's own connection to the server, Qt's.
xcb_connection_t* OwnConnection();

// Lets events flow until `done` holds, for at most `ms`.
bool WaitFor(const std::function<bool()>& done, int ms = kWatchdogMs);

// A window manager on the test's display (openbox with its stock settings,
// whatever the account has of its own) while it lives: it frames, stacks
// and focuses the windows as on a learner's desktop.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool running() const { return running_; }

private:
    bool TakesOver();

    pid_t pid_ = 0;
    std::filesystem::path config_;
    bool running_ = false;
};

// One Xvfb of `width` by `height`, with a window manager on it when asked,
// and one QApplication on it for the whole test program.
class XServer : public ::testing::Environment {
public:
    static inline std::string failure;

    XServer(const char* program, int width, int height, bool window_manager)
        : program_(program), width_(width), height_(height), window_manager_(window_manager)
    {
    }

    void SetUp() override;
    void TearDown() override;

private:
    const char* program_;
    int width_;
    int height_;
    bool window_manager_;
    pid_t xvfb_ = 0;
    std::optional<WindowManager> manager_;
    QApplication* application_ = nullptr;
};

// Another program's client of the server: it owns its windows, which go
// when it disconnects.
class OtherClient {
public:
    OtherClient();
    ~OtherClient();
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    xcb_connection_t* connection() const { return connection_; }

    // A top-level window, with the attributes `value_mask` names.
    xcb_window_t CreateWindow(const QRect& rect, std::uint32_t value_mask = 0, const std::uint32_t* values = nullptr);
    void SetNumbers(xcb_window_t window, const char* name, xcb_atom_t type, const std::vector<std::uint32_t>& values);
    void Map(xcb_window_t window);

private:
    xcb_connection_t* connection_;
};

// The program as it runs on the server, on a drive C: of its own.
class ProgramOnServerTest : public ::testing::Test {
protected:
    ProgramOnServerTest();
    ~ProgramOnServerTest() override;

    void SetUp() override { ASSERT_TRUE(XServer::failure.empty()) << XServer::failure; }

    // The window's view once it is on screen; null when it does not come.
    desktop::WindowView* ShownView(ui::Window& window);

    std::filesystem::path root;
    platform::LinuxPlatform platform;
    App app{platform};
    desktop::Renderer renderer{app.runtime()};
};

}  // namespace boxi::testing
