// The sheet operations of the sheet panel: what each does to the sheet list,
// its refusals and confirmations, and the saving that follows.
#include "Forms/Sheets/kvldSheetOperations.h"

#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "Forms/Sheets/SheetPanelScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using TTexts = std::vector<std::string>;

class SheetOperations : public kvld::test::SheetPanelScene {
protected:
    SheetOperations()
    {
        // Deleting a sheet saves the project, and that needs a folder to save into. The messages
        // are cleared last, so that the tests see just those of their own operation.
        SaveIntoFolder();
        FPanel.ApplyFloorFilter(0);
        FNotifier.FMessages.clear();
    }
    // The names come from the project's list and not from the panel's rows, so the result shows
    // the stored order whatever floor filter or expansion is in force.
    std::vector<std::string> SheetNames() const
    {
        std::vector<std::string> names;
        const TCaBluePrintList& sheets = *FProject.GetBluePrintList();
        for (int i = 0; i < sheets.GetCount(); ++i)
            names.push_back(sheets.EntryAt(i)->GetName());
        return names;
    }
    // The row is looked up anew at each call, because deleting, moving and expanding shift the
    // rows and may leave another sheet, or none, selected.
    void SelectSheet(TCaBluePrint* Sheet) { FPanel.SetSelectedRow(FPanel.GetPageView().IndexOfSheet(Sheet)); }

    kvld::TSheetOperations FOperations{FPanel};
};

TEST_F(SheetOperations, ACopyTakesAUniqueNameTheFloorsAndNoPlanShapes)
{
    AddShape(nullptr, 0, 0, 10, 10);
    FSheet->SetHorzScale(2);
    auto* taken = kvld::test::AddFloorSheet(FProject, "3");
    // The first candidate for a copy of "1" is "1[1]". As that name is taken, the suffix is added
    // once more and the copy becomes "1[1][1]".
    taken->SetName("1[1]");
    // The extra sheet went straight into the project, so the panel has to rebuild its rows before
    // one is selected.
    FPanel.RebuildList(true);
    SelectSheet(FSheet);

    TCaBluePrint* copy = FOperations.CopyPaste();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "1[1][1]");
    EXPECT_NE(copy->GetID(), FSheet->GetID());
    EXPECT_EQ(copy->GetFloorName(), "1");
    EXPECT_EQ(copy->GetMappedFloorNames(), (TTexts{"1"}));
    EXPECT_EQ(copy->GetHorzScale(), 2);
    // The original has a shape from the first line of the test, so an empty copy proves that
    // shapes are left behind while scale and floors are taken over.
    EXPECT_FALSE(copy->HasShape());
    EXPECT_EQ(Current(), copy);
    EXPECT_TRUE(copy->GetSelected());
    EXPECT_FALSE(FSheet->GetSelected());
    EXPECT_EQ(FHost.Shown.back(), copy);
    // The copy goes to the end of the list, not next to its original.
    EXPECT_EQ(SheetNames(), (TTexts{"1", "2", "X", "1[1]", "1[1][1]"}));
}

TEST_F(SheetOperations, CopyingNeedsASheetRow)
{
    FPanel.SetSelectedRow(-1);
    EXPECT_EQ(FOperations.CopyPaste(), nullptr);
    EXPECT_EQ(Messages(), (TTexts{"请先选择要复制的图纸！"}));
    EXPECT_EQ(FProject.GetBluePrintList()->GetCount(), 3);
}

TEST_F(SheetOperations, DeletingTheLastSheetOfADrawingFileDeletesTheFile)
{
    TcaBluePrintFileList& files = *FProject.GetBluePrintFileList();
    const fs::path stored = GetBluePrintFileFolder(files) / "plan.dwg";
    fs::create_directories(stored.parent_path());
    std::ofstream(stored) << "drawing";
    const std::string entry = files.AddFile(stored);
    ASSERT_TRUE(fs::is_regular_file(stored));
    // Two of the three sheets share the stored drawing, so it has to outlive the first deletion
    // and go with the second.
    for (TCaBluePrint* sheet : {FSheet, FSheet2})
        sheet->SetFileIDPath(entry);

    SelectSheet(FSheet);
    // A declined confirmation must leave the list as it was. The single message recorded is the
    // question itself, with the sheet's name on its second line.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FOperations.DeletePage());
    EXPECT_EQ(FProject.GetBluePrintList()->GetCount(), 3);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(FNotifier.FMessages[0].FText,
              "是否确定删除当前图纸？\r\n1\r\n所有该图纸下面的图形元件都将一起被删除且不可恢复！");

    FNotifier.FAnswer = true;
    EXPECT_TRUE(FOperations.DeletePage());
    EXPECT_EQ(SheetNames(), (TTexts{"2", "X"}));
    // The deleted sheet was the current one, so the board has no sheet left to show and hides its
    // background.
    EXPECT_FALSE(FHost.Background);
    EXPECT_NE(files.FindByIDPath(entry), nullptr) << "sheet 2 still shows the drawing";
    EXPECT_TRUE(fs::is_regular_file(stored));
    // No row is selected after a deletion, so the next operation needs a fresh selection first.
    EXPECT_EQ(FPanel.GetSelectedRow(), -1);

    SelectSheet(FSheet2);
    EXPECT_TRUE(FOperations.DeletePage());
    // Sheet 2 was the last user of the entry, so now both the entry in the file list and the file
    // on disk are gone.
    EXPECT_EQ(files.FindByIDPath(entry), nullptr);
    EXPECT_FALSE(fs::exists(stored));
    const TTexts told = Messages();
    EXPECT_EQ(std::count(told.begin(), told.end(), "保存出错！"), 0) << "the project was saved each time";
}

TEST_F(SheetOperations, ASaveThatFailsIsToldAndTheChangeStays)
{
    // Without a folder the save that follows the deletion has to fail. DeletePage still returns
    // true and the sheet stays deleted, since a failed save is told but does not undo the change.
    kvld::AppContext()->GetDocument()->SetFolder("");
    SelectSheet(FOther);
    EXPECT_TRUE(FOperations.DeletePage());
    EXPECT_EQ(Messages().back(), "保存出错！");
    EXPECT_EQ(SheetNames(), (TTexts{"1", "2"}));
}

TEST_F(SheetOperations, RenamingCarriesTheNewNameIntoTheAssociations)
{
    // Sheet 1 lists sheet 2 and a name no sheet bears; sheet 2 lists sheet 1 in second place; X
    // does not list sheet 1. Renaming 1 to N must thus rewrite one entry on sheet 2, pass over
    // "ghost" and leave X alone.
    FSheet->AddAssociatedName("2");
    FSheet->AddAssociatedName("ghost");
    FSheet2->AddAssociatedName("X");
    FSheet2->AddAssociatedName("1");
    FOther->AddAssociatedName("2");
    SelectSheet(FSheet);
    // Confirming the editor is not enough to count as a change: with the name left as it was, the
    // operation returns false.
    EXPECT_FALSE(FOperations.EditPageProperty([](TCaBluePrint&, std::string&) { return true; })) << "the same name";
    // The editor gets the current name by reference and hands the new one back through it; the
    // sheet itself is renamed afterwards by the operation.
    EXPECT_TRUE(FOperations.EditPageProperty([this](TCaBluePrint& Sheet, std::string& Name) {
        EXPECT_EQ(&Sheet, FSheet);
        EXPECT_EQ(Name, "1");
        Name = "N";
        return true;
    }));
    EXPECT_EQ(FSheet->GetName(), "N");
    ASSERT_EQ(FSheet2->GetAssociatedNameCount(), 2);
    EXPECT_EQ(FSheet2->GetAssociatedName(0), "X");
    // The entry is replaced in its place, so the order of the associated names stays the same.
    EXPECT_EQ(FSheet2->GetAssociatedName(1), "N");
    EXPECT_EQ(FOther->GetAssociatedNameCount(), 1) << "X is not listed by the renamed sheet";
    EXPECT_EQ(FPanel.GetRowText(0), "N");
}

TEST_F(SheetOperations, MovingGoesToTheNextSheetRowAndStopsAtTheEnds)
{
    // The filter set in the fixture has selected the current sheet's row, the first one, so moving
    // up is refused at once.
    EXPECT_FALSE(FOperations.MoveUp());
    EXPECT_EQ(Messages(), (TTexts{"已经是最顶层，无法再上移！"}));
    EXPECT_TRUE(FOperations.MoveDown());
    EXPECT_EQ(SheetNames(), (TTexts{"2", "1", "X"}));
    // The sheet is selected again after the move, so the second step is sure to act on sheet 1 in
    // its new place.
    SelectSheet(FSheet);
    EXPECT_TRUE(FOperations.MoveDown());
    EXPECT_EQ(SheetNames(), (TTexts{"2", "X", "1"}));
    SelectSheet(FSheet);
    FNotifier.FMessages.clear();
    EXPECT_FALSE(FOperations.MoveDown());
    EXPECT_EQ(Messages(), (TTexts{"已经是最底层，无法再下移！"}));
    EXPECT_EQ(SheetNames(), (TTexts{"2", "X", "1"}));
}

TEST_F(SheetOperations, DeletingADefinitionsShapesKeepsTheOthers)
{
    AddWallsAndSlab();
    FSheet->Expanded = true;
    FPanel.RebuildList(true);
    // With sheet 1 expanded the rows are sheet 1, B1, Q1, sheet 2, X, so row 2 is Q1. Deleting its
    // two shapes leaves the single slab shape, and Q1 loses its row.
    FPanel.SetSelectedRow(2);
    EXPECT_TRUE(FOperations.DeleteSection());
    EXPECT_EQ(Messages(), (TTexts{"是否确定删除当前图纸上该构件类别的所有图形？"}));
    EXPECT_EQ(FSheet->GetShapeList()->GetCount(), 1);
    EXPECT_EQ(RowTexts(), (TTexts{"1", "1", "2", "X"})) << "only B1 is left under sheet 1";

    FPanel.SetSelectedRow(0);
    EXPECT_FALSE(FOperations.DeleteSection()) << "only on a definition row";
}

TEST_F(SheetOperations, AddedSheetsShowTheFirstNewOneUnderAllFloors)
{
    // The box lists two fixed entries and then floors 0, 1 and 2, so floor 2 has index 4.
    FPanel.ApplyFloorFilter(4);  // floor 2
    ASSERT_EQ(FPanel.GetFilterText(), "2");
    std::string given;
    // The callback stands for the add dialog: it is given the filter text, "2" and not the longer
    // box entry, and puts the new sheets into the project itself.
    FOperations.AddPages([&](const std::string& Filter) {
        given = Filter;
        kvld::test::AddFloorSheet(FProject, "2")->SetName("new1");
        kvld::test::AddFloorSheet(FProject, "2")->SetName("new2");
        return kvld::TSheetOperations::TAddResult{true, false};
    });
    EXPECT_EQ(given, "2");
    // The filter is opened to all floors, so the three old sheets and the two new ones give five
    // rows. The first added sheet becomes current, not the last.
    EXPECT_EQ(FPanel.GetFilterText(), "所有楼层");
    EXPECT_EQ(Current()->GetName(), "new1");
    EXPECT_EQ(FHost.Shown.back(), Current());
    EXPECT_EQ(FPanel.GetRowCount(), 5);
    EXPECT_EQ(FHost.FormsEnabled.back(), true);
}

} // namespace
