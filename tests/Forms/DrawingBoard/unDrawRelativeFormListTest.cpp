// The board's tool windows as a group: the left group lines up from the
// board's left edge in list order, the right group from its right edge from
// the last window, both 4 below the top of the board's parents; a window the
// user closed stays away until its flag is cleared.
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TToolWindow : IDrawRelativeForm {
    int Width = 100;
    int Right = 0;
    bool Applies = true;
    bool Closed = false;
    bool Shown = false;
    int Left = -1;
    int Top = -1;

    TToolWindow(int AWidth, int ARight = 0) : Width(AWidth), Right(ARight) {}
    void ShowWindow() override { Shown = true; }
    void HideWindow() override { Shown = false; }
    void HideWhenIdle() override { Shown = false; }
    void ResetClosedByUser() override { Closed = false; }
    bool UpdateForComponentSet(TCaComponentSet*) override { return Applies; }
    bool IsClosedByUser() override { return Closed; }
    bool IsApplicable() override { return Applies; }
    void SetWindowPosition(int ALeft, int ATop) override
    {
        Left = ALeft;
        Top = ATop;
    }
    int IsRightAligned() override { return Right; }
    int WindowWidth() override { return Width; }
};

TEST(DrawRelativeFormList, TheGroupsLineUpFromTheBoardsEdges)
{
    // X0 = 30 + 5, Y0 = 50 + 7: the board's parents; its own place is not added.
    QWidget window;
    window.move(30, 50);
    QWidget dock(&window);
    dock.move(5, 7);
    QWidget board(&dock);
    board.setGeometry(11, 13, 800, 600);

    TToolWindow first(200), second(150), skipped(90), third(100), right(120, 1), rightFirst(60, 1);
    skipped.Applies = false;
    TDrawRelativeFormList list;
    for (TToolWindow* w : {&rightFirst, &first, &second, &skipped, &third, &right})
        list.Add(w);
    list.Add(&first);
    EXPECT_EQ(list.GetCount(), 6);
    list.SetDrawingBoard(&board);
    list.Arrange();

    struct TCase {
        const TToolWindow* Window;
        int Left;
    };
    const TCase cases[] = {
        {&first, 35 + 4}, {&second, 35 + 204}, {&third, 35 + 354},
        {&right, 35 + 662}, {&rightFirst, 35 + 662 - 60}, {&skipped, -1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Window->Left, c.Left) << c.Window->Width;
        EXPECT_EQ(c.Window->Top, c.Left < 0 ? -1 : 57 + 4) << c.Window->Width;
    }

    // Without a board the origin is 0 and the right group starts at -18.
    TDrawRelativeFormList bare;
    bare.Add(&first);
    bare.Add(&right);
    bare.Arrange();
    EXPECT_EQ(first.Left, 4);
    EXPECT_EQ(right.Left, -18 - 120);
}

TEST(DrawRelativeFormList, AWindowClosedByTheUserStaysHiddenUntilItsFlagIsCleared)
{
    TToolWindow open(100), closed(100), inapplicable(100);
    closed.Closed = true;
    inapplicable.Applies = false;
    TDrawRelativeFormList list;
    for (TToolWindow* w : {&open, &closed, &inapplicable})
        list.Add(w);
    list.ShowApplicable();
    EXPECT_TRUE(open.Shown);
    EXPECT_FALSE(closed.Shown);
    EXPECT_FALSE(inapplicable.Shown);
    list.HideAll();
    list.ShowApplicable();
    EXPECT_FALSE(closed.Shown);
    list.ResetClosedFlags();
    list.ShowApplicable();
    EXPECT_TRUE(closed.Shown);
    EXPECT_FALSE(inapplicable.Shown);
    list.HideIdle();
    EXPECT_FALSE(open.Shown);
    EXPECT_FALSE(closed.Shown);
    list.Remove(&open);
    EXPECT_EQ(list.GetCount(), 2);
}

} // namespace
