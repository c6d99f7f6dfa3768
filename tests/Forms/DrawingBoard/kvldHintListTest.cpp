#include "Forms/DrawingBoard/kvldHintList.h"

#include "Forms/DrawingBoard/unCaCustomHint.h"

#include <QCursor>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The mouse cursor is the whole program's: a test that moves it puts it back.
struct TCursorKept {
    const QPoint FAt = QCursor::pos();
    ~TCursorKept() { QCursor::setPos(FAt); }
};

} // namespace

TEST(HintList, OneWindowAtTheCursorSizedToItsLines)
{
    QWidget board;
    // Where the hint has room beside the cursor, whatever an earlier test left.
    const TCursorKept cursor;
    QCursor::setPos(board.screen()->availableGeometry().topLeft() + QPoint(100, 100));
    const QStringList lines{"长度:3000", "截面:300*600"};
    ShowHintList(&board, lines, 10, 20);
    TCaHintWindow* first = HintListWindow();
    ASSERT_NE(first, nullptr);
    const QFontMetrics metrics(first->font());
    EXPECT_EQ(first->width(), std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1])) + 5);
    EXPECT_EQ(first->height(), 2 * metrics.height());
    EXPECT_EQ(first->pos(), QCursor::pos() + QPoint(10, 20));
    EXPECT_EQ(first->text().toStdString(), "长度:3000\n截面:300*600");

    ShowHintList(&board, {"x"}, 0, 0);
    EXPECT_NE(HintListWindow(), nullptr);
    EXPECT_EQ(board.findChildren<TCaHintWindow*>().size(), 1) << "the previous window is freed";
    HideHintList();
    EXPECT_EQ(HintListWindow(), nullptr);
    HideHintList();

    {
        auto control = std::make_unique<QWidget>();
        ShowHintList(control.get(), {"y"}, 0, 0);
    }
    EXPECT_EQ(HintListWindow(), nullptr) << "a control that goes takes its hint along";
    HideHintList();
}

// A hint that would cross the screen's right or bottom edge goes to the other
// side of the cursor, and a hint larger than the room left stays within it.
TEST(HintList, TheHintStaysOnTheScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize hint(200, 60);
    const struct {
        QPoint Cursor;
        QPoint Expected;
    } cases[] = {
        {{100, 100}, {110, 120}},  // room enough: beside the cursor
        {{900, 100}, {690, 120}},  // the right edge: to the left of it
        {{100, 780}, {110, 700}},  // the bottom edge: above it
        {{990, 790}, {780, 710}},  // the corner: both
        {{5, 5}, {15, 25}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::HintPlace(c.Cursor, hint, 10, 20, screen), c.Expected) << c.Cursor.x() << "," << c.Cursor.y();
    EXPECT_EQ(kvld::HintPlace({50, 50}, QSize(1200, 900), 10, 20, screen), QPoint(0, 0)) << "larger than the screen";
    EXPECT_EQ(kvld::HintPlace({990, 790}, hint, 10, 20, QRect()), QPoint(1000, 810)) << "no screen known";

    // Shown at the screen's corner, the window lies on the screen.
    QWidget board;
    const QRect free = board.screen()->availableGeometry();
    const TCursorKept cursor;
    QCursor::setPos(free.bottomRight());
    ShowHintList(&board, {"长度:3000", "截面:300*600"}, 10, 20);
    ASSERT_NE(HintListWindow(), nullptr);
    if (QCursor::pos() == free.bottomRight()) {
        EXPECT_TRUE(free.contains(HintListWindow()->geometry()));
    }
    HideHintList();
}
