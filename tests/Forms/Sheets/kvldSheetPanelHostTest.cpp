// The sheet panels' host over the drawing board: a board that is gone shows
// nothing, the main window's loading flag is kept.
#include "Forms/Sheets/kvldSheetPanelHost.h"

#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardSheetPanelHost, WithoutABoardNothingIsShownAndTheFlagsAreKept)
{
    kvld::TBoardSheetPanelHost host{std::weak_ptr<kvld::TImageBoard>()};
    EXPECT_FALSE(host.ShowBluePrint(nullptr));
    host.FinishDrawing();
    host.SetSheetLoading(true);
    EXPECT_TRUE(host.IsSheetLoading());
    host.ShowBackground(false);
    EXPECT_FALSE(host.BackgroundVisible);
    host.SetFloorFilter("2");
    EXPECT_EQ(host.FloorFilterText, "2");
    TCaBluePrint* told = nullptr;
    int calls = 0;
    host.OnSheetShown = [&](TCaBluePrint* Sheet) {
        told = Sheet;
        ++calls;
    };
    host.SheetShown(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(told, nullptr);
}

} // namespace
