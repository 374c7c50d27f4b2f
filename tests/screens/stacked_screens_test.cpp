// Two screens, one above the other, the lower one the primary screen (the
// exam toolbar opens there), on Qt's offscreen platform: the toolbar's strip
// keeps its band on its own screen only.
#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "../desktop/DesktopFixture.h"
#include "desktop/Placement.h"
#include "desktop/WindowView.h"

namespace boxi::testing {
namespace {

using StackedScreensTest = ExamOnScreenTest;

// On its own screen the strip keeps the windows below it; on the screen
// above, a window opens as though there were no strip: beside the task
// window the learner moved there, at the top of that screen.
TEST_F(StackedScreensTest, the_toolbar_keeps_windows_below_it_on_its_own_screen_only)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the offscreen platform did not take the two screens";
    QScreen* lower = QGuiApplication::primaryScreen();
    QScreen* upper = screens[0] == lower ? screens[1] : screens[0];
    ASSERT_EQ(upper->geometry().top(), 0);

    StartExam();
    desktop::WindowView* toolbar = View(app.form42);
    desktop::WindowView* task = View(app.form16);
    ASSERT_TRUE(toolbar && task);
    ASSERT_EQ(toolbar->screen(), lower);
    EXPECT_EQ(toolbar->frameGeometry().top(), lower->availableGeometry().top());
    const int strip_bottom = toolbar->frameGeometry().bottom() + 1;
    EXPECT_GE(task->frameGeometry().top(), strip_bottom);

    // The learner moves the task window to the bottom of the upper screen,
    // and opens the case steps: the screen has no room beside it, so they
    // open over its top part, as high as the screen lets them.
    const QRect area = upper->availableGeometry();
    task->move(area.left(), area.bottom() + 1 - task->frameGeometry().height());
    QApplication::processEvents();
    ASSERT_EQ(task->screen(), upper);
    app.runtime().Click(app.form16.Command2);
    desktop::WindowView* steps = View(app.form31);
    ASSERT_TRUE(steps && steps->isVisible());
    const QRect frame = steps->frameGeometry();
    EXPECT_EQ(frame.topLeft(), desktop::PlaceBeside(task->frameGeometry(), frame.size(), area));
    EXPECT_EQ(frame.top(), area.top()) << "pushed below a strip on the other screen";
}

}  // namespace
}  // namespace boxi::testing
