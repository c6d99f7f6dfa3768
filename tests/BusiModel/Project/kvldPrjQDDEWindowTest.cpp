/*
 * Runs the project tree window against a small project built in memory and checks which rows it
 * shows, how selecting, moving, deleting and expanding change them, and what the two detail pages
 * list. SetProject builds the rows and selects the first one; a later change of the project
 * options shows only after RebuildTree. Two ways of counting meet here: RowObject, SelectRow,
 * GetCurrentRow and CanEditCell count rows from 1, while the Provider calls and the detail pages
 * count from 0. Questions to the user go to the scene's recording notifier, which gives the answer
 * set in the test.
 */
#include "BusiModel/Project/kvldPrjQDDEWindow.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unPrjQDDEShowSummaryView.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "Library/Rules/unOption.h"
#include "support/ExchangeScene.h"
#include "support/TestComponent.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds the window to the exchange scene, which supplies the project, the notifier and the
// temporary folder. gtest makes a new fixture object for each test, so no selection or row is
// carried from one test to the next.
class PrjQDDEWindow : public kvld::test::TExchangeScene {
protected:
    // The code of every row, quota rows indented.
    std::vector<std::string> Rows()
    {
        // Layer 0 is a bill item and gets no indent, other layers get two blanks. One comparison
        // of the list therefore checks order, nesting and number of rows together.
        std::vector<std::string> rows;
        for (int row = 1; row <= FWindow.RowCount(); ++row) {
            auto* item = dynamic_cast<TCaStatItem*>(FWindow.RowObject(row));
            rows.push_back((kvld::TPrjQDDEWindow::RowLayer(item) == 0 ? "" : "  ") + item->GetCode());
        }
        return rows;
    }

    // Two bill items, the first expanded with three quotas, the second collapsed.
    void FillProject()
    {
        // The quantity decides whether an item gets a row: 10 and 5 are shown, the third item with
        // 0 is not. The tree thus has 1 + 3 + 1 = 5 rows, with the second item on row 5, and the
        // tests rely on these positions.
        TCaListing& first = AddListing("010101001", "挖土方", "10");
        for (const char* code : {"A1-1", "A1-2", "A1-3"})
            AddQuota(first, code, "定额", "1");
        first.Expand(false);
        TCaListing& second = AddListing("010102001", "挖基础", "5");
        AddQuota(second, "A1-9", "定额", "1");
        // Collapsed, so its quota A1-9 exists in the project but has no row.
        second.Collapse(false);
        AddListing("010103001", "无工程量", "0");
    }

    // As a member of the derived class the window is destroyed before the project and the notifier
    // of the base class.
    kvld::TPrjQDDEWindow FWindow;
};

TEST_F(PrjQDDEWindow, TheTreeShowsBillItemsWithAQuantityUnderTheBillPattern)
{
    FillProject();
    FWindow.SetProject(FProject.get());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"010101001", "  A1-1", "  A1-2", "  A1-3", "010102001"}));
    EXPECT_EQ(FWindow.GetCurrentRow(), 1);
    EXPECT_EQ(FWindow.GetSelected()->GetCode(), "010101001");
    std::string text;
    // Index 4 is the fifth row, the second bill item, whose shown number is 5.
    ASSERT_TRUE(FWindow.ProviderText(4, "Index", text));
    EXPECT_EQ(text, "5");
    EXPECT_FALSE(FWindow.ProviderText(4, "Qty", text)); // the item's own quantity without a filter

    // No item appears under this pattern, so the rebuild empties the tree although the project
    // still holds its items.
    FProject->Options().CostPattern = "定额";
    FWindow.RebuildTree();
    EXPECT_TRUE(Rows().empty());
    const kvld::TPrjQDDEActions actions = FWindow.UpdateActions();
    // Deleting is offered even with no rows; expanding, moving and exporting are not.
    EXPECT_TRUE(actions.FDelete);
    EXPECT_FALSE(actions.FExpandAll || actions.FMoveUp || actions.FExportSJQD || actions.FExportQXQD);
}

// Before a recalculation: the rows and the selection let go of, the current
// row kept for the rebuild that follows.
TEST_F(PrjQDDEWindow, ClearingTheRowsKeepsTheCurrentRowForTheNextRebuild)
{
    FillProject();
    FWindow.SetProject(FProject.get());
    FWindow.SelectRow(5);
    ASSERT_EQ(FWindow.GetSelected()->GetCode(), "010102001");
    FWindow.ClearRows();
    EXPECT_EQ(FWindow.RowCount(), 0);
    EXPECT_EQ(FWindow.GetSelected(), nullptr);
    EXPECT_EQ(FWindow.GetProject(), FProject.get());
    FWindow.RebuildTree();
    ASSERT_NE(FWindow.GetSelected(), nullptr);
    EXPECT_EQ(FWindow.GetSelected()->GetCode(), "010102001");
    // ClearAll also forgets the current row, so the rebuild starts again at row 1 and not at row
    // 5.
    FWindow.ClearAll();
    FWindow.RebuildTree();
    EXPECT_EQ(FWindow.GetCurrentRow(), 1);
}

TEST_F(PrjQDDEWindow, MovingUpPastAnExpandedPredecessorMovesTheCurrentRowByItsQuotasAndOne)
{
    FillProject();
    FWindow.SetProject(FProject.get());
    FWindow.SelectRow(5);
    ASSERT_EQ(FWindow.GetSelected()->GetCode(), "010102001");
    EXPECT_TRUE(FWindow.UpdateActions().FMoveUp);

    // The item passes its predecessor together with the three open quotas, so the current row goes
    // from 5 to 5 - (3 + 1) = 1 and the selection stays on the moved item.
    ASSERT_TRUE(FWindow.MoveUp());
    EXPECT_EQ(FWindow.GetCurrentRow(), 1);
    EXPECT_EQ(FWindow.GetSelected()->GetCode(), "010102001");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"010102001", "010101001", "  A1-1", "  A1-2", "  A1-3"}));
    EXPECT_FALSE(FWindow.UpdateActions().FMoveUp);
    EXPECT_FALSE(FWindow.MoveUp());

    // Down again past the expanded item: four rows on.
    ASSERT_TRUE(FWindow.MoveDown());
    EXPECT_EQ(FWindow.GetCurrentRow(), 5);
    // The last bill item on the last row stays; the hidden item after it in
    // the list does not count as a row.
    EXPECT_FALSE(FWindow.MoveDown());
    EXPECT_EQ(FWindow.GetCurrentRow(), 5);

    // A quota moves by one among its bill item's quotas.
    FWindow.SelectRow(2);
    ASSERT_EQ(FWindow.GetSelected()->GetCode(), "A1-1");
    // The first quota cannot go up, even though a bill item stands above it: quotas stay within
    // their own bill item.
    EXPECT_FALSE(FWindow.UpdateActions().FMoveUp);
    EXPECT_TRUE(FWindow.UpdateActions().FMoveDown);
    ASSERT_TRUE(FWindow.MoveDown());
    EXPECT_EQ(FWindow.GetCurrentRow(), 3);
    EXPECT_EQ(Rows()[1], "  A1-2");
    EXPECT_EQ(Rows()[2], "  A1-1");
}

TEST_F(PrjQDDEWindow, DeletingAsksFirstAndRenumberingClearsTheUndoHistory)
{
    FillProject();
    FWindow.SetProject(FProject.get());
    FWindow.SelectRow(2);
    // The notifier answers no: the question is recorded, nothing is deleted and the five rows
    // stay.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FWindow.DeleteSelected());
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "是否要删除清单/定额项？");
    EXPECT_EQ(Rows().size(), 5u);
    FNotifier.FAnswer = true;
    EXPECT_TRUE(FWindow.DeleteSelected());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"010101001", "  A1-2", "  A1-3", "010102001"}));
    // With one quota gone the second bill item has moved up from row 5 to row 4. Deleting it
    // leaves two items in the list: the first one and the hidden one without a quantity.
    FWindow.SelectRow(4);
    EXPECT_TRUE(FWindow.DeleteSelected());
    EXPECT_EQ(FProject->GetQDDEItemList()->GetCount(), 2);

    // Collapsing leaves the one bill item that has a row; expanding brings back its two remaining
    // quotas, 1 + 2 = 3 rows.
    FWindow.ExpandAll(false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"010101001"}));
    FWindow.ExpandAll(true);
    EXPECT_EQ(Rows().size(), 3u);

    FWindow.SortAndReGenListingSubCode();
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanRedo(1));
}

TEST_F(PrjQDDEWindow, TheLayoutTextIsKeptInBase64AndAnUnreadableFileIsIgnored)
{
    const auto file = kvld::TPrjQDDEWindow::LayoutFile(FFolder->Path() / "layout", "frmPrjQDDE");
    EXPECT_EQ(file.filename().string(), "frmPrjQDDE.xml");
    // Nothing has been saved yet: a missing file gives an empty layout and no error.
    EXPECT_EQ(kvld::TPrjQDDEWindow::LoadLayout(file), "");
    ASSERT_TRUE(kvld::TPrjQDDEWindow::SaveLayout(file, "Index=30,DispCode=150"));
    EXPECT_EQ(kvld::TPrjQDDEWindow::LoadLayout(file), "Index=30,DispCode=150");
    // The content is no Base64 and two elements are left open. The temporary stream closes at the
    // end of the statement, so the text is on disk before LoadLayout reads it.
    std::ofstream(file, std::ios::trunc) << "<root><工程清单定额><thgPrjQDDE>!!</thgPrjQDDE>";
    EXPECT_EQ(kvld::TPrjQDDEWindow::LoadLayout(file), "");
}

} // namespace

namespace {

TEST_F(PrjQDDEWindow, EditingTakesThePlainNameOnlyTheBillCodeOpensAndUnitsComeFromTheOption)
{
    FillProject();
    FWindow.SetProject(FProject.get());
    auto* first = dynamic_cast<TCaListing*>(FWindow.RowObject(1));
    ASSERT_NE(first, nullptr);
    // A character text changes what GetName returns, so the shown name and the plain name now
    // differ and the edit text can be told from the shown one.
    first->SetCharactorName("1.砼强度等级:C30");
    ASSERT_NE(first->GetName(), "挖土方");
    std::string text;
    ASSERT_TRUE(FWindow.ProviderEditText(0, "Name", text));
    EXPECT_EQ(text, "挖土方");
    EXPECT_FALSE(FWindow.ProviderEditText(0, "Units", text));
    EXPECT_TRUE(FWindow.CanEditCell(1, "DispCode"));
    EXPECT_FALSE(FWindow.CanEditCell(2, "DispCode")); // a quota row
    EXPECT_FALSE(FWindow.CanEditCell(1, "Name"));
    EXPECT_FALSE(FWindow.CanEditCell(99, "DispCode"));

    // Cleared first, so that the flag checked below can come only from AfterEdit.
    FProject->SetDirty(false);
    FWindow.AfterEdit();
    EXPECT_TRUE(FProject->Modified());

    // The option list is global, so the entry is deleted before use and again at the end;
    // otherwise the units would stay for later tests. The choices take the first text of an item,
    // "m3", and not its description.
    TOptionList& options = *GetGlobalOptionList();
    options.DeleteOption("单位列表");
    EXPECT_TRUE(kvld::TPrjQDDEWindow::UnitChoices().empty());
    TOption* units = options.AddOption("单位列表");
    units->AddItem("m3", "立方米");
    units->AddItem("t", "吨");
    EXPECT_EQ(kvld::TPrjQDDEWindow::UnitChoices(), (std::vector<std::string>{"m3", "t"}));
    options.DeleteOption("单位列表");
}

} // namespace

namespace {

TEST_F(PrjQDDEWindow, TheDetailPagesShowTheSummariesOfTheSelectedItemAndTheirLocateTargets)
{
    TCaListing& bill = AddListing("010101001", "挖土方", "10");
    auto* far = kvld::NewObject<TCaFartherCompSummary>();
    far->SetOwner(FProject->GetFarCompSummaryList());
    FProject->GetFarCompSummaryList()->Add(far);
    auto* summary = kvld::NewObject<TCaCompSummary>();
    summary->SetOwner(FProject->GetCompSummaryList());
    FProject->GetCompSummaryList()->Add(summary);
    // The project adopts the list and hands it back under a more general type, hence the cast.
    auto* components =
        static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    auto* component = components->AddNew<kvld::test::TTestComponent>();
    component->SetName("KZ1");
    summary->AddRelatedComp(component);
    far->AddCompSummary(summary);
    // This ties the bill item to the secondary summary and, through it, to the component summary
    // that the pages show.
    ASSERT_NE(far->GetQtyStatList().AddListing(&bill), nullptr);

    // Set only after all links are made, because selecting the first row already fills both pages.
    FWindow.SetProject(FProject.get());
    ASSERT_EQ(FWindow.GetSelected(), &bill);
    ASSERT_EQ(FWindow.SummaryView().GetRowCount(), 1);
    // The first argument picks the page: false the summaries, true the subtotals. A floor heading
    // and a row past the end both have no target.
    EXPECT_EQ(FWindow.LocateTarget(false, 0), summary);
    EXPECT_FALSE(FWindow.TotalQtyInError(0));
    // The component has no floor: "其它楼层", then the summary below it.
    ASSERT_EQ(FWindow.SubtotalView().GetRowCount(), 2);
    EXPECT_EQ(FWindow.LocateTarget(true, 0), nullptr);
    EXPECT_EQ(FWindow.LocateTarget(true, 1), summary);
    EXPECT_EQ(FWindow.LocateTarget(true, 5), nullptr);
    EXPECT_EQ(FWindow.SubtotalView().GetItemDispCode(), bill.GetDispCode());

    FWindow.ClearAll();
    EXPECT_EQ(FWindow.SummaryView().GetRowCount(), 0);
    EXPECT_EQ(FWindow.SubtotalView().GetRowCount(), 0);
}

} // namespace
