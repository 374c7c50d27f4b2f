// Where the windows open and whether what they hold fits: every title bar on
// screen and clear of the exam toolbar's strip, the alarm windows at their
// designed place, every control whole inside its window, and wrapped labels
// drawn with their text as it stands.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "desktop/Placement.h"
#include "desktop/Strut.h"
#include "desktop/WindowView.h"
#include "desktop/controls/ControlSupport.h"
#include "desktop/controls/Label.h"
#include "ui/Controls.h"
#include "ui/Window.h"

namespace boxi::testing {
namespace {

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The letter of question k's key as an option index, A by default.
int KeyIndex(App& app, int k)
{
    const std::string key = app.m.Table.AnswerKey(k);
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'D' ? key[0] - 'A' : 0;
}

class PlacementDesktopTest : public ExamOnScreenTest {
protected:
    // The choice section of a set entered from the case chooser, in training.
    void OpenChoiceWindowInTraining()
    {
        auto& rt = app.runtime();
        app.Start();
        rt.Click(app.form8.Image1);
        rt.Click(app.form60.Command4);
        rt.Type(app.form10.Combo1, "第10套");
        rt.Click(app.form10.Command2);
        rt.Click(app.form16.Command1);
    }

    // Out of the drill to the case chooser, into the Access practice and
    // its notes.
    void LeaveDrillForPracticeNotes()
    {
        auto& rt = app.runtime();
        rt.Click(app.form6.Command5);
        rt.Click(app.form2.Command3);
        rt.Click(app.form60.Command4);
        rt.Click(app.form10.Command3);
        rt.Click(app.access_set_chooser.Command1);
        rt.Choose(app.form36.KSGY);
    }
};

// The choice window loads the steps window hidden, and it is made (its
// native window, its styles) in idle time before "试题评析" shows it. It
// still opens beside the choice window, its frame where it was placed and
// whole on screen. (Under X11 a window made ahead took that place for its
// client area, its title bar 20 pixels above the screen; Qt's offscreen
// platform knows a frame as soon as the window is made, so there the test
// checks the placement itself; the desktop screenshots show the title bar.)
TEST_F(PlacementDesktopTest, a_window_made_ahead_of_its_showing_opens_with_its_frame_where_it_was_placed)
{
    auto& rt = app.runtime();
    OpenChoiceWindowInTraining();
    ASSERT_TRUE(app.form20.is_visible());
    desktop::WindowView* steps = View(app.form9);
    ASSERT_NE(steps, nullptr);
    ASSERT_FALSE(steps->isVisible());
    ASSERT_TRUE(steps->testAttribute(Qt::WA_WState_Created)) << "the steps window was not made ahead";

    rt.Click(app.form20.Option1(KeyIndex(app, 1)));
    rt.Click(app.form20.Command1);
    ASSERT_TRUE(app.form9.is_visible());
    desktop::WindowView* choice = View(app.form20);
    ASSERT_TRUE(steps->isVisible());
    const QRect frame = steps->frameGeometry();
    EXPECT_EQ(frame.topLeft(), desktop::PlaceBeside(choice->frameGeometry(), frame.size(), ScreenArea()));
    EXPECT_TRUE(ScreenArea().contains(frame)) << frame.x() << "," << frame.y();
}

// Each step of the exam opens a window while the toolbar is up; every
// window then on screen has its frame below the toolbar's strip, its title
// bar on screen, and the whole of it on screen where the screen has room.
TEST_F(PlacementDesktopTest, while_the_exam_runs_every_window_opens_on_screen_below_the_toolbar)
{
    StartExam();
    auto& rt = app.runtime();
    desktop::WindowView* toolbar = View(app.form42);
    ASSERT_NE(toolbar, nullptr);
    const int strip_bottom = toolbar->frameGeometry().bottom() + 1;
    EXPECT_EQ(toolbar->frameGeometry().top(), ScreenArea().top());
    EXPECT_EQ(toolbar->height(), 42);

    struct Step {
        const char* what;
        std::function<void()> open;
        ui::Window& window;
    };
    const Step steps[] = {
        {"the task window at the start", [] {}, app.form16},
        {"the case steps beside the task window", [&] { rt.Click(app.form16.Command2); }, app.form31},
        {"the five-minute alarm", [&] { rt.Run([&] { app.form17.Show(); }); }, app.form17},
        {"the time-up window", [&] { rt.Run([&] { app.form18.Show(); }); }, app.form18},
        {"the choice window", [&] { rt.Click(app.form16.Command1); }, app.form20},
        {"the answer-progress page", [&] { rt.Click(app.form42.Label8); }, app.form15},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.open();
        desktop::WindowView* opened = View(step.window);
        ASSERT_TRUE(opened && opened->isVisible());
        for (ui::Window* window : app.runtime().windows()) {
            desktop::WindowView* view = renderer.ViewOf(*window);
            if (window == &app.form42 || !view || !view->isVisible())
                continue;
            SCOPED_TRACE(window->name());
            const QRect frame = view->frameGeometry();
            EXPECT_GE(frame.top(), strip_bottom);
            EXPECT_GE(frame.left(), ScreenArea().left());
            EXPECT_LE(frame.top(), ScreenArea().bottom() - 20);
            const QRect below_strip = ScreenArea().adjusted(0, strip_bottom - ScreenArea().top(), 0, 0);
            if (frame.width() <= below_strip.width() && frame.height() <= below_strip.height()) {
                EXPECT_TRUE(below_strip.contains(frame)) << frame.x() << "," << frame.y();
            }
        }
    }
}

// Their client area begins 70 pixels from the left and 89 from the top of
// the screen, the title bar above it, just below the toolbar's strip.
TEST_F(PlacementDesktopTest, the_alarm_and_time_up_windows_place_their_client_area_at_70_89)
{
    StartExam();
    for (ui::Window* window : {static_cast<ui::Window*>(&app.form17), static_cast<ui::Window*>(&app.form18)}) {
        SCOPED_TRACE(window->name());
        app.runtime().Run([&] { window->Show(); });
        desktop::WindowView* view = View(*window);
        ASSERT_TRUE(view && view->isVisible());
        EXPECT_EQ(view->geometry().topLeft(), QPoint(70, 89));
        EXPECT_LT(view->frameGeometry().top(), 89);
    }
}

// Every window, opened through the model as it loads (each stays open, so
// that the program goes on): each control lies
// whole inside what holds it (its frame, the client area), and the client
// area inside the window, so nothing is cut at the window's edge. A line may
// run past the edge it follows: it shows no cut.
TEST_F(PlacementDesktopTest, every_control_of_every_window_lies_inside_its_client_area)
{
    fake.box_answerer = [](const platform::MessageBoxRequest&) { return platform::MsgAnswer::Ok; };
    app.Start();
    int windows = 0;
    for (ui::Window* window : app.runtime().windows()) {
        SCOPED_TRACE(window->name());
        app.runtime().Run([&] { window->Show(); });
        desktop::WindowView* view = View(*window);
        ASSERT_NE(view, nullptr);
        ++windows;
        auto* client = view->findChild<QWidget*>(QStringLiteral("client"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(client, nullptr);
        EXPECT_TRUE(view->rect().contains(client->geometry()));
        for (const ui::Control* control : window->controls()) {
            if (control->kind() == ui::ControlKind::Line)
                continue;
            std::string name = control->name();
            if (control->index() >= 0)
                name += "(" + std::to_string(control->index()) + ")";
            auto* widget = client->findChild<QWidget*>(QString::fromStdString(name));
            if (!widget)
                continue;
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
                << name << " at " << widget->x() << "," << widget->y() << " " << widget->width() << "x"
                << widget->height() << " in " << widget->parentWidget()->width() << "x"
                << widget->parentWidget()->height();
        }
    }
    EXPECT_EQ(windows, static_cast<int>(app.runtime().windows().size()));
}

// The choice window's previous and next are 17 pixels high, their captions
// in the picture beneath: the focus mark keeps to the edge of the click
// area and leaves the caption's rows as the picture has them.
TEST_F(PlacementDesktopTest, the_focus_mark_of_a_small_picture_button_keeps_clear_of_its_caption)
{
    OpenChoiceWindowInTraining();
    QWidget* next = Widget<QWidget>(app.form20, "Image2(1)");
    ASSERT_NE(next, nullptr);
    renderer.ViewOf(app.form20)->activateWindow();
    const auto [without, with] = PicturesOfFocus(next);
    ASSERT_TRUE(next->hasFocus());
    EXPECT_NE(with, without);
    int inside_changed = 0;
    for (int y = 2; y < with.height() - 2; ++y) {
        for (int x = 2; x < with.width() - 2; ++x)
            inside_changed += with.pixel(x, y) != without.pixel(x, y);
    }
    EXPECT_EQ(inside_changed, 0);
}

// A word-wrapped label draws its text as the model holds it: the drill stem
// "43.汉字字模是指汉字的(  )。" keeps both blanks of its fill-in mark, and a
// long message wraps over several lines with nothing lost or squeezed.
TEST_F(PlacementDesktopTest, a_wrapped_label_draws_its_text_with_every_blank)
{
    auto& rt = app.runtime();
    OpenChapterStudy();
    rt.Click(app.form2.Command2);
    rt.Select(app.drill_chooser.List2, 1);
    rt.Click(app.drill_chooser.Command1);
    for (int question = 1; question < 43; ++question)
        rt.Click(app.form6.cmd(1));
    const std::string stem = app.form6.StemDisplay.peek().caption;
    ASSERT_NE(stem.find("(  )"), std::string::npos) << stem;
    auto* label = Widget<QLabel>(app.form6, "StemDisplay");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(desktop::controls::DrawnLines(label).join(QString()).toStdString(), stem);

    // What is painted follows: one blank more is another picture.
    auto painted = [&](const char* caption) {
        rt.Run([&] { app.form6.StemDisplay.set_caption(caption); });
        QApplication::processEvents();
        return label->grab().toImage();
    };
    EXPECT_NE(painted("汉字的(  )。"), painted("汉字的( )。"));

    LeaveDrillForPracticeNotes();
    auto* notes = Widget<QLabel>(app.form27, "Label1");
    ASSERT_NE(notes, nullptr);
    const QStringList lines = desktop::controls::DrawnLines(notes);
    EXPECT_GE(lines.size(), 4);
    EXPECT_EQ(lines.join(QString()), desktop::controls::ToWidget(app.form27.Label1.peek().caption))
        << lines.join(QStringLiteral("|")).toStdString();
    EXPECT_LE(notes->heightForWidth(notes->width()), notes->height());
}

}  // namespace
}  // namespace boxi::testing

namespace boxi::testing {
namespace {

// The rows of a label's picture that hold ink, as runs: a line of text whose
// glyphs touch the next one's makes one run of the two.
struct Ink {
    int runs = 0;
    int first_row = -1;
    int first_column = -1;
    int last_column = -1;
};

Ink InkOf(const QImage& image)
{
    const QColor back = image.pixelColor(image.width() - 1, image.height() - 1);
    auto inky = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::max({std::abs(c.red() - back.red()), std::abs(c.green() - back.green()),
                         std::abs(c.blue() - back.blue())}) > 64;
    };
    Ink ink;
    bool in_run = false;
    for (int y = 0; y < image.height(); ++y) {
        bool row = false;
        for (int x = 0; x < image.width(); ++x) {
            if (!inky(x, y))
                continue;
            row = true;
            if (ink.first_column < 0 || x < ink.first_column)
                ink.first_column = x;
            ink.last_column = std::max(ink.last_column, x);
        }
        if (row && ink.first_row < 0)
            ink.first_row = y;
        ink.runs += row && !in_run;
        in_run = row;
    }
    return ink;
}

// A word-wrapped label spaces its lines as wide as its height lets them be:
// normal where there is room, closer where the design is tight, never closer
// than seven tenths; every line is drawn whole inside the label, and lines
// with room between them do not touch.
TEST_F(PlacementDesktopTest, a_wrapped_label_spaces_its_lines_as_wide_as_its_height_lets_them)
{
    auto& rt = app.runtime();
    OpenChapterStudy();
    rt.Click(app.form2.Command2);
    rt.Click(app.drill_chooser.Command1);
    auto whole = [](QLabel* label, const std::string& caption) {
        const auto drawn = desktop::controls::DrawnTextOf(label);
        EXPECT_EQ(drawn.lines.join(QString()), desktop::controls::ToWidget(caption));
        EXPECT_GE(drawn.spacing, 0.7);
        EXPECT_LE(drawn.bottom, label->contentsRect().bottom() + 1) << "the last line is cut";
        return drawn;
    };
    {
        SCOPED_TRACE("a drill stem of two lines, with room: normal spacing, apart");
        auto* stem = Widget<QLabel>(app.form6, "StemDisplay");
        ASSERT_NE(stem, nullptr);
        const std::string caption = app.form6.StemDisplay.peek().caption;
        const auto drawn = whole(stem, caption);
        ASSERT_EQ(drawn.lines.size(), 2) << caption;
        EXPECT_EQ(drawn.spacing, 1.0);
        EXPECT_EQ(InkOf(stem->grab().toImage()).runs, 2);
    }
    rt.Click(app.form6.cmd(0));  // "上一题" on the first question: the hint
    auto* hint = Widget<QLabel>(app.form38, "Label1");
    ASSERT_NE(hint, nullptr);
    {
        SCOPED_TRACE("the drill hint: as wide as its three lines fit, apart, clear of the window's edges");
        const auto drawn = whole(hint, app.form38.Label1.peek().caption);
        ASSERT_EQ(drawn.lines.size(), 3);
        EXPECT_GT(drawn.spacing, 0.8);
        EXPECT_NEAR(drawn.bottom, hint->contentsRect().bottom() + 1, 1.0) << "closer than the height asks";
        const Ink ink = InkOf(hint->grab().toImage());
        EXPECT_EQ(ink.runs, 3) << "the lines touch";
        // As far from the window's sides as a text box keeps its text.
        const QWidget* client = hint->parentWidget();
        EXPECT_GE(hint->mapTo(client, QPoint(ink.first_column, 0)).x(), 6);
        EXPECT_LE(hint->mapTo(client, QPoint(ink.last_column, 0)).x(), client->width() - 1 - 6);
        EXPECT_GE(ink.first_row, 3);
    }
    {
        SCOPED_TRACE("more text than the hint holds: the closest spacing, no closer");
        const std::string caption = app.form38.Label1.peek().caption;
        rt.Run([&] { app.form38.Label1.set_caption(caption + caption + caption); });
        QApplication::processEvents();
        EXPECT_EQ(desktop::controls::DrawnTextOf(hint).spacing, 0.7);
        rt.Run([&] { app.form38.Label1.set_caption(caption); });
    }
    rt.Click(app.form38.Command1);
    LeaveDrillForPracticeNotes();
    {
        SCOPED_TRACE("the practice notes, tight in their design: closer, every line whole");
        auto* notes = Widget<QLabel>(app.form27, "Label1");
        ASSERT_NE(notes, nullptr);
        const auto drawn = whole(notes, app.form27.Label1.peek().caption);
        EXPECT_LT(drawn.spacing, 1.0);
        EXPECT_NEAR(drawn.bottom, notes->contentsRect().bottom() + 1, 1.0) << "closer than the height asks";
    }
}

// The band the toolbar reserves, from the top edge of the whole desktop (the
// root window) down to the strip's bottom edge, across the strip's width;
// the strip in the window system's pixels, its screen as Qt gives it.
TEST(TopStrutTest, the_band_runs_from_the_desktops_top_edge_to_the_strips_bottom_on_its_screen)
{
    using Strut = std::optional<desktop::StrutValues>;
    const auto top = [](std::uint32_t bottom, std::uint32_t first_x, std::uint32_t last_x) {
        return Strut(desktop::StrutValues{0, 0, bottom, 0, 0, 0, 0, 0, first_x, last_x, 0, 0});
    };
    struct Case {
        const char* what;
        QRect strip;
        QRect screen;
        qreal ratio;
        Strut strut;
    };
    const Case cases[] = {
        {"one screen", QRect(40, 0, 901, 42), QRect(0, 0, 1366, 768), 1, top(42, 40, 940)},
        {"one screen, below a 27 pixel panel: the band takes the panel's too", QRect(40, 27, 901, 42),
         QRect(0, 0, 1366, 768), 1, top(69, 40, 940)},
        {"the right of two side by side", QRect(1960, 0, 901, 42), QRect(1920, 0, 1920, 1080), 1,
         top(42, 1960, 2860)},
        {"the upper of two stacked", QRect(40, 0, 901, 42), QRect(0, 0, 1920, 1080), 1, top(42, 40, 940)},
        {"the lower of two stacked: the band would take the upper screen's top", QRect(40, 1080, 901, 42),
         QRect(0, 1080, 1920, 1080), 1, std::nullopt},
        {"a screen beside another, lower down", QRect(1960, 200, 901, 42), QRect(1920, 200, 1920, 1080), 1,
         std::nullopt},
        {"a second screen at twice the scale, at 2560 in pixels", QRect(2640, 0, 1802, 84),
         QRect(2560, 0, 1920, 1080), 2, top(84, 2640, 4441)},
        {"a scaled second screen, below a 54 pixel panel", QRect(2640, 54, 1802, 84), QRect(2560, 0, 1920, 1080),
         2, top(138, 2640, 4441)},
        {"a strip reaching past its screen's edge is cut there", QRect(5000, 0, 1802, 84),
         QRect(2560, 0, 1920, 1080), 2, top(84, 5000, 6399)},
        {"a strip off its screen reserves nothing", QRect(40, 0, 901, 42), QRect(2560, 0, 1920, 1080), 2,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(desktop::TopStrut(c.strip, c.screen, c.ratio), c.strut);
    }
}

}  // namespace
}  // namespace boxi::testing
