// The sheet panel's logic: rows by floor, the floor filter switching the
// current sheet, clicks on rows and their icons, refreshes that wait, and the
// enabling of the actions.
#include "Forms/Sheets/kvldSheetPanel.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include <gtest/gtest.h>

namespace {

using TTexts = std::vector<std::string>;

class SheetPanel : public kvld::test::SheetPanelScene {
protected:
    // Finds a floor entry by its text, so that a test need not know its position. A text that is
    // not listed gives the number of entries, one past the last valid index.
    int EntryOf(const std::string& Text) const
    {
        const auto& entries = FPanel.GetFloorEntries();
        return static_cast<int>(std::find(entries.begin(), entries.end(), Text) - entries.begin());
    }
};

TEST_F(SheetPanel, TheFloorBoxOffersTheFixedEntriesThenEveryFloorOnce)
{
    EXPECT_EQ(FPanel.GetFloorEntries(), (TTexts{"所有楼层", "其它楼层", "0层(基础层)", "1层(首层)", "2层(普通层)"}));
    EXPECT_EQ(FHost.FloorBox, "所有楼层");
}

TEST_F(SheetPanel, RowsFollowTheFloorFilterAndTheCurrentSheetFollowsTheFloor)
{
    // Entry 0 lifts the floor filter. It also selects the row of the sheet that is current
    // already, without switching sheets.
    FPanel.ApplyFloorFilter(0);
    EXPECT_EQ(RowTexts(), (TTexts{"1", "2", "X"}));
    EXPECT_EQ(FPanel.GetSelectedRow(), 0) << "the current sheet's row";

    FPanel.ApplyFloorFilter(EntryOf("2层(普通层)"));
    EXPECT_EQ(FPanel.GetFilterText(), "2");
    EXPECT_EQ(FProject.GetCurFloorIndex(), 2);
    EXPECT_EQ(RowTexts(), (TTexts{"2"}));
    // Sheet 1 was current but has no row under floor 2, so the panel switches to the first sheet
    // that has one and shows it on the board.
    EXPECT_EQ(Current(), FSheet2) << "the current sheet was not of that floor";
    EXPECT_EQ(FHost.Shown.back(), FSheet2);
    EXPECT_TRUE(FHost.Background);
    EXPECT_EQ(FHost.FloorBox, "2层(普通层)");

    EXPECT_EQ(FHost.FloorStatus, 2) << "the board's floor status line after each choice";

    // Entry 1 takes the sheets that belong to no floor, here X. There is no floor to make current,
    // so the project's index becomes -1.
    FPanel.ApplyFloorFilter(1);
    EXPECT_EQ(FProject.GetCurFloorIndex(), -1);
    EXPECT_EQ(RowTexts(), (TTexts{"X"}));
    EXPECT_EQ(Current(), FOther);
}

TEST_F(SheetPanel, AFloorWithoutSheetsClearsTheCurrentSheetAndTheBoard)
{
    // No sheet of the scene is on floor 0, so the panel has nothing to switch to: it drops the
    // current sheet and hides the background instead of keeping a sheet that has no row.
    FPanel.ApplyFloorFilter(EntryOf("0层(基础层)"));
    EXPECT_EQ(RowTexts(), TTexts{});
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(FHost.Background);

    // Without a current sheet, a floor with sheets shows its first one.
    FPanel.ApplyFloorFilter(EntryOf("1层(首层)"));
    EXPECT_EQ(Current(), FSheet);
    EXPECT_TRUE(FHost.Background);
}

TEST_F(SheetPanel, ClickingASheetRowMakesItCurrentAndShowsIt)
{
    FPanel.ApplyFloorFilter(0);
    FHost.Shown.clear();
    FHost.FormsEnabled.clear();
    // The row width has to be known before a click, because the icons on the right are found by
    // their distance from the right edge.
    FPanel.LayoutRow(200);
    // At a width of 200 the position 100 lies on the name, clear of the icons at either end, so
    // the click just selects the sheet.
    FPanel.ClickRow(1, 100);
    EXPECT_EQ(Current(), FSheet2);
    EXPECT_TRUE(FSheet2->GetSelected());
    EXPECT_FALSE(FSheet->GetSelected());
    EXPECT_EQ(FHost.Shown, (std::vector<TCaBluePrint*>{FSheet2}));
    EXPECT_TRUE(FHost.LoadingSeen);
    EXPECT_FALSE(FHost.Loading) << "the loading flag is set only while the board shows it";
    EXPECT_EQ(FHost.Told, (std::vector<TCaBluePrint*>{FSheet2})) << "the floor settings window follows";
    EXPECT_EQ(FHost.FormsEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(FPanel.GetSelectedRow(), 1);

    EXPECT_EQ(FHost.PillarResets, 0) << "no CAD drawing";
    // The reset depends on the sheet that is being shown: sheet 2 has no drawing and causes none,
    // while sheet 1 now has a .dwg and causes one.
    FSheet->SetImageFileName("plan.dwg");
    FPanel.ClickRow(0, 100);
    EXPECT_EQ(FHost.PillarResets, 1);
    FPanel.ClickRow(1, 100);

    // Clicking the current sheet again shows nothing new.
    FPanel.ClickRow(1, 100);
    // Rows 1, 0 and 1 each showed a sheet; the fourth click hit the sheet that was already current
    // and added nothing.
    EXPECT_EQ(FHost.Shown.size(), 3u);
}

TEST_F(SheetPanel, WhileASheetIsLoadingClicksAndShowingAreRefused)
{
    FPanel.ApplyFloorFilter(0);
    // The flag is raised by hand, as if another sheet were still being drawn. A click and a direct
    // call must then both be turned away and leave the current sheet as it is.
    FHost.Loading = true;
    FPanel.ClickRow(1, 100);
    EXPECT_EQ(Current(), FSheet);
    EXPECT_FALSE(FPanel.ShowBluePrint(FSheet2));
    const auto actions = FPanel.UpdateActions();
    EXPECT_FALSE(actions.PageAdd);
    EXPECT_FALSE(actions.SheetActions);
    EXPECT_TRUE(actions.Move) << "moving does not wait for the loading flag";
}

TEST_F(SheetPanel, ExpandingListsTheDefinitionsDrawnOnTheSheet)
{
    TCaComponentSet* wall = AddWallsAndSlab();
    FPanel.ApplyFloorFilter(0);
    FPanel.LayoutRow(200);

    // Position 5 lies on the expand icon at the left end of the row, which opens the sheet's
    // definitions.
    FPanel.ClickRow(0, 5);
    EXPECT_TRUE(FSheet->Expanded);
    EXPECT_EQ(RowTexts(), (TTexts{"1", "1", "2", "2", "X"})) << "the quantities of B1 and Q1 under sheet 1, in the order of the definitions";
    // Rows are made again by every full rebuild.
    const auto q1 = [this] { return dynamic_cast<TCaComponentSetPageViewItem*>(FPanel.GetRow(2)); };
    ASSERT_NE(q1(), nullptr);
    EXPECT_EQ(q1()->GetDigitizerName(), "Q1");

    // The visibility band reaches 16 pixels left of its right edge.
    FPanel.ClickRow(2, 184);
    EXPECT_FALSE(q1()->GetVisible());
    // A click on a definition row also makes its definition current in the project and its base
    // shape current on the sheet, even when the click lands on an icon.
    EXPECT_EQ(FProject.GetComponentSetList()->GetCurrentComponentSet(), wall);
    EXPECT_EQ(FSheet->GetCurrentShape(), q1()->GetBaseShape());
    FPanel.ClickRow(2, 200);
    EXPECT_TRUE(q1()->GetVisible());

    // The colour box (right edge 180) leaves out its leftmost pixel.
    int asked = 0;
    FPanel.OnChooseColor = [&](unsigned& Color) {
        ++asked;
        Color = 0x00FF00;
        return true;
    };
    // The first position that counts is 165, so a click at 164 must not open the colour choice. A
    // colour accepted there is written to the definition itself, not just to the row.
    FPanel.ClickRow(2, 164);
    EXPECT_EQ(asked, 0);
    FPanel.ClickRow(2, 165);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(wall->GetColor(), 0x00FF00u);

    // One sheet was opened by hand before, yet the first toggle still ends in the expanded state;
    // the second one folds the sheets again, sheet 1 included.
    FPanel.ToggleExpand();
    EXPECT_EQ(FPanel.GetToggleImageIndex(), 44);
    EXPECT_EQ(FPanel.GetToggleHint(), "当前状态为展开，点击切换为折叠状态");
    FPanel.ToggleExpand();
    EXPECT_EQ(FPanel.GetToggleHint(), "当前状态为折叠，点击切换为展开状态");
    EXPECT_EQ(RowTexts(), (TTexts{"1", "2", "X"}));
}

TEST_F(SheetPanel, TheShapeAndLabelIconsToggleTheSheetsSwitches)
{
    AddShape(nullptr, 0, 0, 10, 10);
    FPanel.ApplyFloorFilter(0);
    FPanel.LayoutRow(200);
    FProject.SetDirty(false);
    FPanel.ClickRow(0, 164);  // shape icon: 164..180
    EXPECT_FALSE(FSheet->ShowShape);
    EXPECT_TRUE(FSheet->ShowLabel);
    FPanel.ClickRow(0, 150);  // label icon: 146..162
    EXPECT_FALSE(FSheet->ShowLabel);
    // A click between the icons changes neither switch, so the shapes stay hidden.
    FPanel.ClickRow(0, 100);
    EXPECT_FALSE(FSheet->ShowShape);
}

TEST_F(SheetPanel, RefreshesWaitWhileHiddenAndAreDoneOnceAfterAClick)
{
    FPanel.ApplyFloorFilter(0);
    FPanel.SetShown(false);
    // Repaints are compared with a count taken just before, since the filter and the other setup
    // calls may have painted already.
    const int before = FPanel.GetRepaintCount();
    // While the panel is hidden a refresh is merely noted: the pending flag goes up and nothing is
    // painted.
    FPanel.RefreshView();
    EXPECT_TRUE(FPanel.GetRefreshPending());
    EXPECT_EQ(FPanel.GetRepaintCount(), before);

    FPanel.SetShown(true);
    const int axisNets = FHost.AxisNetRefreshes;
    FPanel.RefreshView();
    EXPECT_EQ(FHost.AxisNetRefreshes, axisNets + 1);
    // The host runs this while the board shows the clicked sheet, that is, in the middle of the
    // click. Both refreshes have to wait for its end and are then covered by a single repaint.
    FHost.WhileShowing = [this] {
        FPanel.RefreshView();
        FPanel.RefreshView();
    };
    const int clicked = FPanel.GetRepaintCount();
    FPanel.ClickRow(1, 100);
    EXPECT_EQ(FPanel.GetRepaintCount(), clicked + 1);
    EXPECT_FALSE(FPanel.GetRefreshPending()) << "the pending flag clears only on a refresh done";
}

TEST_F(SheetPanel, TheActionsFollowTheSelectedRowAndTheProject)
{
    FPanel.ApplyFloorFilter(0);
    auto actions = FPanel.UpdateActions();
    EXPECT_TRUE(actions.PageAdd);
    EXPECT_TRUE(actions.SheetActions);
    EXPECT_TRUE(actions.NewDigitizer);
    EXPECT_TRUE(actions.Expand);
    FPanel.SetSelectedRow(-1);
    actions = FPanel.UpdateActions();
    EXPECT_FALSE(actions.SheetActions);
    EXPECT_FALSE(actions.Move);
    // This action stays enabled without a selected row, so its state does not tell whether there
    // is something to delete. On a sheet row the operation itself refuses.
    EXPECT_TRUE(actions.DeleteSection);
}

TEST_F(SheetPanel, ClosingTheProjectLeavesTheFixedFloorEntries)
{
    FPanel.ApplyFloorFilter(EntryOf("1层(首层)"));
    // The floors of the closed project leave the box, so the filter must go back to the first
    // fixed entry; the entry chosen before no longer exists.
    FPanel.ClearView();
    EXPECT_EQ(FPanel.GetRowCount(), 0);
    EXPECT_EQ(FPanel.GetFloorEntries(), (TTexts{"所有楼层", "其它楼层"}));
    EXPECT_EQ(FPanel.GetFilterText(), "所有楼层");
}

TEST_F(SheetPanel, TheNameHintShowsOnlyNamesThatDoNotFit)
{
    FPanel.ApplyFloorFilter(0);
    // In a row 200 wide a name of width 100 still fits and one of 108 does not.
    EXPECT_FALSE(FPanel.UpdateNameHint(0, 100, 200));
    EXPECT_TRUE(FPanel.UpdateNameHint(0, 108, 200));
    EXPECT_EQ(FPanel.GetHintRow(), 0);
    // There are three rows, so row 7 does not exist. However wide the name, no hint is shown, and
    // the hint row left from the call before is reset to -1.
    EXPECT_FALSE(FPanel.UpdateNameHint(7, 500, 200));
    EXPECT_EQ(FPanel.GetHintRow(), -1);
}

class PrjSheetList : public kvld::test::SheetPanelScene {
protected:
    // The same scene is built around the other kind of panel, so the tests below differ from those
    // above by the panel's kind alone.
    PrjSheetList() : SheetPanelScene(kvld::TSheetPanel::TKind::PrjPages) {}
};

TEST_F(PrjSheetList, ListsSheetsOnlyAndSwitchesWithoutExpanding)
{
    TCaComponentSet* wall = AddDefinition("Q1", "墙", "砼墙");
    AddShape(wall, 0, 0, 10, 10);
    // The sheet is marked expanded and has a shape of a definition, yet this kind of panel gives
    // it no definition rows.
    FSheet->Expanded = true;
    FPanel.ApplyFloorFilter(0);
    EXPECT_EQ(RowTexts(), (TTexts{"1", "2", "X"}));
    // On the other kind of panel position 5 would hit the expand icon; here the whole left end
    // belongs to the row and switches the sheet.
    FPanel.ClickRow(1, 5);
    EXPECT_EQ(Current(), FSheet2);
    EXPECT_EQ(FHost.Finished, 1) << "the running command ends first";
    EXPECT_FALSE(FSheet2->Expanded);
}

} // namespace

namespace {

using TIcons = std::vector<std::pair<int, int>>;  // index, left

// Reduces a painted row to pairs of icon index and left edge, in painting order, so that one
// comparison covers which icons are shown, where, and in what sequence.
TIcons IconsOf(const kvld::TSheetPanel::TRowPaint& Paint)
{
    TIcons icons;
    for (const auto& icon : Paint.Icons)
        icons.emplace_back(icon.Index, icon.Left);
    return icons;
}

TEST_F(SheetPanel, RowsShowTheirIconsByState)
{
    // The shape and the note give sheet 1 its expand, label and shape icons; sheets 2 and X have
    // neither and go without these three.
    AddShape(nullptr, 0, 0, 10, 10);
    AddNote(0, 0, 5, 5);
    FSheet->SetImageFileName("plan.dxf");
    FSheet->SetHorzScale(2);
    FSheet2->SetImageFileName("plan.jpg");
    FSheet2->SetVertScale(2);
    FPanel.ApplyFloorFilter(0);

    auto paint = FPanel.DescribeRow(0, 0, 200);
    // From the left: 27 for a folded sheet, 40 for the CAD drawing, 33 for labels shown, 24 for
    // shapes shown and 30 for a horizontal scale alone. The icons at each end are 18 apart.
    EXPECT_EQ(IconsOf(paint), (TIcons{{27, 0}, {40, 18}, {33, 146}, {24, 164}, {30, 182}}));
    EXPECT_EQ(paint.Text, "1");
    EXPECT_EQ(paint.TextLeft, 36);
    // The name ends 6 pixels before the label icon: 146 - 6 = 140.
    EXPECT_EQ(paint.TextRight, 140);
    FSheet->Expanded = true;
    FSheet->ShowLabel = false;
    FSheet->ShowShape = false;
    FSheet->SetVertScale(3);
    // The row is described from the sheet's present state without a rebuild. Expanding turns 27
    // into 26, the hidden labels and shapes turn 33 into 34 and 24 into 25, and with both scales
    // set 30 becomes 32.
    EXPECT_EQ(IconsOf(FPanel.DescribeRow(0, 0, 200)), (TIcons{{26, 0}, {40, 18}, {34, 146}, {25, 164}, {32, 182}}));
    // A .jpg gives the same icon as a sheet without an image, and a vertical scale alone gives 31.
    EXPECT_EQ(IconsOf(FPanel.DescribeRow(1, 0, 200)), (TIcons{{18, 18}, {31, 182}}));
    EXPECT_EQ(IconsOf(FPanel.DescribeRow(2, 0, 200)), (TIcons{{18, 18}}));
}

TEST_F(SheetPanel, ADefinitionRowShowsItsQuantityColourAndVisibility)
{
    TCaComponentSet* wall = AddWallsAndSlab();
    wall->SetColor(0x123456);
    FSheet->Expanded = true;
    FPanel.ApplyFloorFilter(0);
    // Row 0 is sheet 1 and row 1 is B1, so Q1 is in row 2. Its quantity counts the two wall
    // shapes.
    auto paint = FPanel.DescribeRow(2, 0, 200);
    EXPECT_EQ(paint.Text, "Q1");
    EXPECT_EQ(paint.Quantity, "2");
    EXPECT_TRUE(paint.ColorBox);
    EXPECT_EQ(paint.Color, 0x123456u);
    // The colour box ends at 180, two pixels before the visibility icon at 182, in keeping with
    // the click positions tested above.
    EXPECT_EQ(paint.ColorRight, 180);
    EXPECT_EQ(IconsOf(paint), (TIcons{{28, 182}}));

    EXPECT_TRUE(FPanel.PopupFor(2).DeleteShapes);
    EXPECT_FALSE(FPanel.PopupFor(2).SheetEntries);
    EXPECT_TRUE(FPanel.PopupFor(0).SheetEntries);
    FHost.Loading = true;
    // The popup follows the loading flag as the actions do: a sheet cannot be deleted while one is
    // being loaded.
    EXPECT_FALSE(FPanel.PopupFor(0).DeleteEnabled);
    EXPECT_FALSE(FPanel.PopupFor(-1).NewDigitizer);
}

} // namespace
