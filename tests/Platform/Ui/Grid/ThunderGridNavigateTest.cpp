#include "DataGridFixture.h"

#include <QTest>

namespace {

std::vector<bool> Selected(TGridTestProvider& Provider)
{
    std::vector<bool> result;
    for (int i = 0; i < Provider.GetRowCount(); ++i)
        result.push_back(Provider.GetRowSelected(i));
    return result;
}

} // namespace

TEST_F(DataGrid, ShiftClickSelectsARangeOrDeselectsAFullOne)
{
    FGrid.show();
    // From the current first row to the third.
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, Qt::ShiftModifier, FGrid.CellRect(1, 3).center());
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{true, true, true}));
    // Over a range that is all selected: deselected, except the clicked row.
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, Qt::ShiftModifier, FGrid.CellRect(1, 2).center());
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{false, true, false}));
    // Rows outside the range are deselected.
    FProvider.SetRowSelected(2, true);
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, Qt::ShiftModifier, FGrid.CellRect(1, 1).center());
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(FGrid.Row(), 1);
}

TEST_F(DataGrid, CtrlClickInvertsARowButNotOnTheTitle)
{
    FGrid.show();
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, Qt::ControlModifier, FGrid.CellRect(1, 2).center());
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{false, true, false}));
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, Qt::ControlModifier, FGrid.CellRect(1, 2).center());
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(FGrid.Row(), 1);
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, Qt::ControlModifier, FGrid.CellRect(1, 0).center());
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{false, false, false}));
}

TEST_F(DataGrid, CtrlKeysSelectAllNoneOrInvertTheCurrentRow)
{
    FGrid.show();
    FGrid.SetRow(2);
    QTest::keyClick(&FGrid, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{false, true, false}));
    QTest::keyClick(&FGrid, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{false, false, false}));
    QTest::keyClick(&FGrid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{true, true, true}));
    QTest::keyClick(&FGrid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Selected(FProvider), (std::vector<bool>{false, false, false}));
}

TEST_F(DataGrid, EnterCommitsAndMovesToTheNextEditableCell)
{
    FGrid.show();
    FGrid.SetOptions(FGrid.Options() + TGridOptions{goEditing});
    std::vector<std::string> moves;
    FGrid.OnAfterSelectCell = [&](TThunderGrid*, int OldCol, int OldRow, int NewCol, int NewRow) {
        moves.push_back(std::to_string(OldCol) + std::to_string(OldRow) + ">" + std::to_string(NewCol) +
                        std::to_string(NewRow));
    };
    // The next editable cell after the last one of the last row is the cell itself.
    EXPECT_EQ(FGrid.FindNextCell(2, 3), (TGridCoord{2, 3}));
    EXPECT_EQ(FGrid.FindNextCell(2, 1), (TGridCoord{1, 2}));

    FGrid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FGrid));
    FGrid.setFocus();
    FGrid.ShowEditor();
    QTest::keyClick(FGrid.GetInplaceEditor(), Qt::Key_End);
    QTest::keyClicks(FGrid.GetInplaceEditor(), "2");
    QTest::keyClick(FGrid.GetInplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(FProvider.FRows[0]["Name"], "梁2");
    EXPECT_EQ(FGrid.Col(), 2);
    EXPECT_EQ(FGrid.Row(), 1);
    EXPECT_FALSE(FGrid.EditorMode());
    EXPECT_EQ(moves, std::vector<std::string>{"11>21"});

    // On the last editable cell Enter commits and stays.
    FGrid.MoveCurrentCell(2, 3, true, true);
    FGrid.ShowEditor();
    QTest::keyClick(FGrid.GetInplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(FGrid.Col(), 2);
    EXPECT_EQ(FGrid.Row(), 3);
    EXPECT_FALSE(FGrid.EditorMode());
}

TEST_F(DataGrid, ExpandBoxClickTogglesTheRowAndTheRowsBelowMoveDown)
{
    FGrid.SetGridViewState(gvTreeGrid);
    FGrid.SetDrawExpandCellCol(1);
    FGrid.OnGetGridRowExpanded = [](TThunderGrid*, int ARow, int& AExpanded) { AExpanded = ARow == 2 ? -1 : 0; };
    std::vector<std::string> toggles;
    FProvider.FOnExpand = [&](int ARow, int AExpanded) {
        toggles.push_back(std::to_string(ARow) + ":" + std::to_string(AExpanded));
        FProvider.FRows.insert(FProvider.FRows.begin() + ARow + 1, std::map<std::string, std::string>{{"Name", "子"}});
    };
    FGrid.SetRow(3);
    FGrid.show();
    QRect box;
    ASSERT_TRUE(FGrid.GetExpandBoxRect(1, 2, FGrid.CellRect(1, 2), box));
    // Left of the box, within its height: nothing at all.
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, {}, QPoint(box.left() - 1, box.center().y()));
    EXPECT_TRUE(toggles.empty());
    EXPECT_EQ(FGrid.Row(), 3);
    // The box's edge counts as inside.
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, {}, box.topLeft());
    EXPECT_EQ(toggles, std::vector<std::string>{"1:0"});
    EXPECT_EQ(FGrid.RowCount(), 5);
    EXPECT_EQ(FGrid.Row(), 3);
    EXPECT_EQ(FGrid.GetCellText(1, 3), "子");
}
