/*
 * Plays button presses, moves and releases into the splitter's logic and checks the action each
 * one returns, which tells the window whether to repaint, preview or save the batch. A split has
 * to be started before a drag counts as a piece: a single split ends with one drag, a batch goes
 * on until a right click. Area zoom borrows the next drag and then gives way to the split again.
 * The view has a fixed size, so the expected image points can be worked out by hand.
 */
#include "Forms/SheetSplitter/kvldSpliter.h"

#include "SplitterScene.h"

#include <stdexcept>

using namespace kvld;
using TAction = TSpliterAction;

namespace {

// The two-part drawing opened in a view of 700 × 300: zoom 2, so that the
// view point (x, y) shows the image point (x / 2, (y − 90) / 2).
struct Spliter : test::SplitterScene {
    TSpliterLogic Logic;

    void SetUp() override
    {
        test::SplitterScene::SetUp();
        // Set before opening, because the fit depends on it: min(700 / 350, 300 / 60) = 2. The
        // drawing is then 120 high, and half of the remaining 180 gives the 90 pixels above it.
        Logic.View().SetViewSize(700, 300);
        ASSERT_TRUE(Logic.Open(Drawing, [] { return TSpliterImage{350, 60, 12.8}; }));
    }
    TAction Drag(int X1, int Y1, int X2, int Y2)
    {
        Logic.MouseDown(TSpliterButton::Left, X1, Y1);
        Logic.MouseMove({.Left = true}, X2, Y2);
        // The query goes along with the release, since a batch asks for the name at that moment.
        return Logic.MouseUp(TSpliterButton::Left, X2, Y2, Query);
    }
    TAction RightClick(int X, int Y)
    {
        Logic.MouseDown(TSpliterButton::Right, X, Y);
        return Logic.MouseUp(TSpliterButton::Right, X, Y, Query);
    }
};

} // namespace

TEST_F(Spliter, OpeningShowsTheDrawingFittedAndClosingForgetsIt)
{
    EXPECT_EQ(Logic.GetCaption(), "拆分图纸(" + Drawing.string() + ")");
    EXPECT_TRUE(Logic.AreActionsEnabled());
    EXPECT_DOUBLE_EQ(Logic.View().GetZoom(), 2);
    EXPECT_EQ(Progress.FCalls.front().FText, "正在加载图纸，请稍候....");
    EXPECT_EQ(Progress.FCalls.front().FMaximum, 5);
    EXPECT_TRUE(ProgressHidden());

    // A batch is left running on purpose, to show that closing ends it as well.
    Logic.StartSplit(true);
    Logic.Close();
    EXPECT_EQ(Logic.GetCaption(), "拆分图纸");
    EXPECT_FALSE(Logic.AreActionsEnabled());
    EXPECT_FALSE(Logic.IsSplitMode());
    EXPECT_FALSE(Logic.View().HasImage());
}

TEST_F(Spliter, DrawingThatCannotLoadIsReported)
{
    TSpliterLogic other;
    const auto bad = Folder.Write("bad.dwg", "");
    // Open catches what the loader throws and returns false. The lambda has no return statement,
    // so its type must be written out.
    EXPECT_FALSE(other.Open(bad, []() -> TSpliterImage { throw std::runtime_error("read"); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"无法加载" + bad.string() +
                                                   "\r\n请重启软件再次尝试此操作\r\n"
                                                   "如问题依旧存在，说明电脑配置不够或文件已损坏"});
    EXPECT_EQ(other.GetCaption(), "拆分图纸(" + bad.string() + ")");
    EXPECT_FALSE(other.AreActionsEnabled());
    EXPECT_FALSE(other.View().HasImage());
    EXPECT_TRUE(ProgressHidden());
}

TEST_F(Spliter, SingleRectangleBecomesThePieceToPreview)
{
    Logic.StartSplit(false);
    EXPECT_EQ(Logic.GetPromptText(), "请框选要拆分的图纸范围");
    // Dragged from bottom right to top left: (300, 230) is image point (150, 70) and (100, 80) is
    // (50, −5). The piece keeps the corners in the order of the drag, and only GetPreviewRect
    // sorts them. The −5 above the drawing is not clipped.
    EXPECT_EQ(Drag(300, 230, 100, 80), TAction::Preview);
    ASSERT_EQ(Logic.GetPieces().size(), 1u);
    const TCaSplitPiece& piece = Logic.GetPieces()[0];
    EXPECT_EQ(piece.Name, "");
    EXPECT_DOUBLE_EQ(piece.X1, 150);
    EXPECT_DOUBLE_EQ(piece.Y1, 70);
    EXPECT_DOUBLE_EQ(piece.X2, 50);
    EXPECT_DOUBLE_EQ(piece.Y2, -5);
    const TRect rect = Logic.GetPreviewRect();
    EXPECT_EQ(std::vector<int>({rect.Left, rect.Top, rect.Right, rect.Bottom}), std::vector<int>({50, -5, 150, 70}));
    const TRect shown = Logic.GetPieceViewRect(piece);  // painted where it was dragged
    EXPECT_EQ(std::vector<int>({shown.Left, shown.Top, shown.Right, shown.Bottom}),
              std::vector<int>({300, 230, 100, 80}));
    EXPECT_FALSE(Logic.IsSplitMode());
    EXPECT_EQ(Logic.GetPromptText(), "");

    // The piece stays until the caller reports that it is done, as the preview still needs its
    // rectangle.
    Logic.PiecesDone();
    EXPECT_TRUE(Logic.GetPieces().empty());
}

TEST_F(Spliter, ClickWithoutDraggingMakesNoPiece)
{
    Logic.StartSplit(false);
    EXPECT_EQ(Drag(100, 80, 100, 80), TAction::Repaint);  // single: the mode ends, no preview
    EXPECT_TRUE(Logic.GetPieces().empty());
    EXPECT_FALSE(Logic.IsSplitMode());

    Logic.StartSplit(true);
    // A rectangle 200 wide but without height is no piece either, and no name is asked for. Unlike
    // the single split, the batch stays on.
    EXPECT_EQ(Drag(100, 80, 300, 80), TAction::Repaint);  // no height
    EXPECT_TRUE(Logic.GetPieces().empty());
    EXPECT_TRUE(Offered.empty());
    EXPECT_TRUE(Logic.IsSplitMode());
}

TEST_F(Spliter, BatchNamesEachPieceUntilARightClick)
{
    Logic.StartSplit(true);
    EXPECT_EQ(Logic.GetPromptText(), "请框选要拆分的图纸范围,右键结束");
    Answers = {" 一层 "};
    EXPECT_EQ(Drag(0, 80, 300, 230), TAction::Repaint);
    EXPECT_EQ(Logic.GetPromptText(), "请继续框选要拆分的图纸范围,右键结束");
    // The second: the same name, an empty one and a bad one are refused; the
    // prompt starts from the last name given.
    Answers = {"一层", "", "a?b", "二层"};
    Drag(400, 80, 800, 230);
    // The third is cancelled and discarded.
    Answers = {std::nullopt};
    Drag(10, 90, 20, 100);

    // The first prompt offers the drawing's name, as no piece was named before. The next four
    // belong to the second piece, each starting from the answer just refused, and the last to the
    // cancelled third, starting from 二层.
    EXPECT_EQ(Offered, (std::vector<std::string>{"plan", "一层", "一层", "", "a?b", "二层"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"已存在相同的图纸名称,请重新输入!", "图纸名为空，请重新输入!",
                                                    "图纸名中包含非法字符,请重新输入!"}));
    ASSERT_EQ(Logic.GetPieces().size(), 2u);
    EXPECT_EQ(Logic.GetPieces()[0].Name, "一层");
    EXPECT_EQ(Logic.GetPieces()[1].Name, "二层");
    EXPECT_EQ(LastSplitPieceName(), "二层");

    EXPECT_EQ(RightClick(5, 5), TAction::BatchSave);
    EXPECT_FALSE(Logic.IsSplitMode());
    EXPECT_EQ(Logic.GetPieces().size(), 2u);  // until the batch saving is done
}

TEST_F(Spliter, RightButtonPanDoesNotEndTheBatch)
{
    Logic.StartSplit(true);
    Answers = {"一层"};
    Drag(0, 80, 300, 230);
    const double offsetX = Logic.View().GetOffsetX();

    Logic.MouseDown(TSpliterButton::Right, 300, 150);
    EXPECT_EQ(Logic.MouseMove({.Right = true}, 301, 151), TAction::None);  // one pixel is no pan
    // The distance is measured from the press at 300, so the offset grows by the full 40, not by
    // the 39 since the last move.
    EXPECT_EQ(Logic.MouseMove({.Right = true}, 340, 150), TAction::Repaint);
    EXPECT_DOUBLE_EQ(Logic.View().GetOffsetX(), offsetX + 40);  // the drawing follows the hand
    // A right press that has turned into a pan no longer counts as the click that ends the batch.
    EXPECT_EQ(Logic.MouseUp(TSpliterButton::Right, 340, 150, Query), TAction::None);
    EXPECT_TRUE(Logic.IsSplitMode());

    // The middle button pans as well, without touching the right click.
    Logic.MouseDown(TSpliterButton::Middle, 340, 150);
    EXPECT_EQ(Logic.MouseMove({.Middle = true}, 300, 150), TAction::Repaint);
    EXPECT_EQ(RightClick(300, 150), TAction::BatchSave);
}

TEST_F(Spliter, AreaZoomTakesTheNextDragAndKeepsTheSplitChoice)
{
    Logic.StartSplit(false);
    Logic.StartZoom();
    EXPECT_EQ(Logic.GetPromptText(), "请框选要放大的区域");
    // The rectangle is 70 × 30 in a view of 700 × 300, hence the factor 10; 2 × 10 = 20 is cut to
    // 12.8.
    EXPECT_EQ(Drag(100, 100, 170, 130), TAction::Repaint);
    EXPECT_DOUBLE_EQ(Logic.View().GetZoom(), 12.8);  // 2 × 10, up to the largest zoom
    EXPECT_FALSE(Logic.IsZoomMode());
    EXPECT_TRUE(Logic.GetPieces().empty());
    // The split choice holds again: the next drag is the piece.
    EXPECT_EQ(Logic.GetPromptText(), "请框选要拆分的图纸范围");
    // StartSplit is not called again: the choice made before StartZoom is still in force.
    EXPECT_EQ(Drag(100, 100, 200, 200), TAction::Preview);
}
