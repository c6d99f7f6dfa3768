#include "Forms/DrawingBoard/kvldHintList.h"

#include "Forms/DrawingBoard/unCaCustomHint.h"

#include <QCursor>
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

TEST(HintList, OneWindowAtTheCursorSizedToItsLines)
{
    QWidget board;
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
