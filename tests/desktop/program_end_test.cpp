// The end of the program on Qt's event loop, through the program's own
// wiring: whatever is on screen, and whatever waits, the loop returns with
// status 0 and nothing of the program stays on screen. A watchdog only
// catches a loop that never returns; how long the end takes is the bench's.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/DesktopProgram.h"
#include "desktop/WindowView.h"
#include "ui/Window.h"

namespace boxi::testing {
namespace {

// What the loop returns when the watchdog finds it still running.
constexpr int kStillRunning = 99;

// The program as main builds it, with its drive C: in a folder of its own
// and the last window's close left to the model.
class ProgramEndTest : public ::testing::Test {
protected:
    ProgramEndTest()
    {
        Application();
        if (const char* home = std::getenv("HOME"))
            home_ = home;
        setenv("HOME", QFile::encodeName(home_dir_.path()).constData(), 1);
        quit_on_last_ = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(false);
        program_ = std::make_unique<desktop::DesktopProgram>();
    }
    ~ProgramEndTest() override
    {
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setQuitOnLastWindowClosed(quit_on_last_);
        if (home_)
            setenv("HOME", home_->c_str(), 1);
        else
            unsetenv("HOME");
    }

    App& app() { return program_->app(); }
    ui::Runtime& rt() { return app().runtime(); }

    QWidget* Widget(ui::Window& window, const char* name)
    {
        QApplication::processEvents();
        desktop::WindowView* view = program_->renderer().ViewOf(window);
        return view ? view->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
    }

    // Runs Qt's event loop and does `act` in it; gives what the loop
    // returned, or kStillRunning when it had not returned before the
    // watchdog.
    int RunAndEnd(const std::function<void()>& act)
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        QTimer start;
        start.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, act);
        watchdog.start(kWatchdogMs);
        start.start(0);
        return QApplication::exec();
    }

    // A real click at the centre of the control's widget.
    void PressOnScreen(ui::Window& window, const char* name)
    {
        QWidget* widget = Widget(window, name);
        ASSERT_NE(widget, nullptr) << window.name() << "." << name;
        ASSERT_TRUE(widget->isVisible()) << window.name() << "." << name;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // The program's windows, notices and message boxes still on screen.
    static std::vector<std::string> OnScreen()
    {
        std::vector<std::string> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !widget->testAttribute(Qt::WA_DontShowOnScreen))
                shown.push_back(widget->windowTitle().toStdString());
        }
        return shown;
    }

    void ExpectEnded(int status)
    {
        EXPECT_EQ(status, 0) << (status == kStillRunning ? "the event loop kept running" : "");
        EXPECT_TRUE(rt().ended());
        EXPECT_EQ(OnScreen(), std::vector<std::string>{});
    }

    void OpenExamStart()
    {
        program_->Start();
        ASSERT_TRUE(rt().Click(app().form8.Image2));
        ASSERT_TRUE(app().form59.is_visible());
    }

    // An exam running on set 第3套: the toolbar and the task window.
    void StartExam()
    {
        program_->Start();
        rt().Run([&] { app().form14.Show(); });
        ASSERT_TRUE(rt().Click(app().form14.Check1));
        rt().Run([&] { app().form10.SetCurrentSetName("第3套"); });
        ASSERT_TRUE(rt().Click(app().form14.Image3));
        ASSERT_TRUE(app().form42.is_visible());
        ASSERT_TRUE(app().form16.is_visible());
    }

    std::unique_ptr<desktop::DesktopProgram> program_;

private:
    QTemporaryDir home_dir_;
    std::optional<std::string> home_;
    bool quit_on_last_ = true;
};

TEST_F(ProgramEndTest, exit_on_a_fresh_start_ends_with_the_portal_and_the_syllabus_open)
{
    OpenExamStart();
    ASSERT_TRUE(rt().Click(app().form59.Command1));
    rt().Run([&] { app().form10.Label3.caption(); });  // loaded and hidden
    ASSERT_TRUE(app().form26.is_visible());
    ASSERT_GE(OnScreen().size(), 3u);
    ExpectEnded(RunAndEnd([&] { PressOnScreen(app().form59, "Command2"); }));
}

// What is on screen beside the toolbar when the learner goes to the portal
// for the exam start's "退出系统".
struct ExamState {
    const char* name;
    std::function<void(App&, desktop::Renderer&)> open;
    std::function<ui::Window&(App&)> shown;
};

void PrintTo(const ExamState& state, std::ostream* os) { *os << state.name; }

class ExamEndTest : public ProgramEndTest, public ::testing::WithParamInterface<ExamState> {};

TEST_P(ExamEndTest, exit_during_an_exam_ends_with_the_toolbar_and_its_windows_open)
{
    StartExam();
    if (HasFatalFailure())
        return;
    GetParam().open(app(), program_->renderer());
    ASSERT_TRUE(GetParam().shown(app()).is_visible());
    ASSERT_GE(OnScreen().size(), 3u);  // the portal, the toolbar and the state's window
    ExpectEnded(RunAndEnd([&] {
        PressOnScreen(app().form8, "Image2");
        PressOnScreen(app().form59, "Command2");
    }));
}

const ExamState kExamStates[] = {
    {"task_window", [](App&, desktop::Renderer&) {}, [](App& app) -> ui::Window& { return app.form16; }},
    {"choice_window", [](App& app, desktop::Renderer&) { app.runtime().Click(app.form16.Command1); },
     [](App& app) -> ui::Window& { return app.form20; }},
    {"alarm", [](App& app, desktop::Renderer&) { app.runtime().Run([&] { app.form17.Show(); }); },
     [](App& app) -> ui::Window& { return app.form17; }},
    {"progress_page", [](App& app, desktop::Renderer&) { app.runtime().Click(app.form42.Label8); },
     [](App& app) -> ui::Window& { return app.form15; }},
    {"notice",
     [](App&, desktop::Renderer& renderer) { desktop::ShowNotice("文件夹“C:\\Wexam\\65010001”不存在。", renderer); },
     [](App& app) -> ui::Window& { return app.form42; }},
};

INSTANTIATE_TEST_SUITE_P(States, ExamEndTest, ::testing::ValuesIn(kExamStates),
    [](const ::testing::TestParamInfo<ExamState>& info) { return std::string(info.param.name); });

// A message box waits in a loop of its own: the end leaves it too, and the
// box goes with the windows.
TEST_F(ProgramEndTest, an_end_while_a_message_box_waits_leaves_the_box_and_the_loop)
{
    OpenExamStart();
    ASSERT_TRUE(rt().Click(app().form59.Command4));
    ASSERT_TRUE(rt().Click(app().form43.Option1(1)));
    ASSERT_TRUE(rt().Click(app().form43.Command4));
    ASSERT_TRUE(app().form12.is_visible());
    bool box_waited = false;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [&] {
        box_waited = QApplication::activeModalWidget() != nullptr;
        rt().EndNow();
    });
    ExpectEnded(RunAndEnd([&] {
        end.start(100);
        PressOnScreen(app().form12, "Image5");  // the box asks whether the number is right
    }));
    EXPECT_TRUE(box_waited);
}

// The portal's close ends the program as the last window goes, while
// windows the program keeps loaded and hidden have their views.
TEST_F(ProgramEndTest, the_last_window_closed_with_hidden_windows_loaded_ends_the_program)
{
    program_->Start();
    rt().Run([&] { app().form10.Label3.caption(); });
    QApplication::processEvents();
    ASSERT_NE(program_->renderer().ViewOf(app().form10), nullptr);
    ExpectEnded(RunAndEnd([&] { program_->renderer().ViewOf(app().form8)->close(); }));
}

}  // namespace
}  // namespace boxi::testing
