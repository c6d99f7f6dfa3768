// "清单指引" through the real main window: the custom library's pop-up menu
// opens the guidance dialog on the current component's summary; a double click
// on a searched bill guides the ticked summaries that lack it, "未指引" drops a
// guided one, the quota row's "合计项" offers quota quantities only, and the
// library is saved afterwards.
#include "Forms/ComponentSet/fmSysStoreQDDEGuid.h"

#include "Forms/MainWindow/MainWindowScene.h"
#include "StoreSets.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Forms/ComponentSet/fmComponentStore.h"
#include "Forms/Summaries/fmSearchFrame.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The custom store and the library root are shared by the whole program, so the fixture notes both
// old values in its member initialisers, before the constructor body changes them, and puts them
// back at the end. FSets and FSummaries run in parallel: index 0 is "墙A", 1 is "墙B" and 2 is "墙C".
struct TGuidanceWindow : kvld::test::TMainWindowScene {
    std::filesystem::path FPreviousRoot = kvld::LibraryRootFolder();
    TCaComponentStore& FCustom = kvld::CustomComponentStore();
    std::string FFolder = FCustom.GetStoreFolder();
    std::vector<TCaSysComponentSet*> FSets;
    std::vector<TCaSysCompSummary*> FSummaries;

    TGuidanceWindow()
    {
        kvld::SetLibraryRootFolder(KVLD_TEST_QDDE_LIBRARIES);
        // The store is pointed at the scene's own folder, so the save after the dialog writes
        // there and not into the library folder set before.
        FCustom.SetStoreFolder(FDir.Path() / "custom");
        for (const char* name : {"墙A", "墙B", "墙C"}) {
            FSets.push_back(kvld::test::AddStoreSet(FCustom, name, "建筑工程", "墙", "砌体墙", false, ctCustomStore));
            FSummaries.push_back(AddSummary(name));
        }
    }
    // Takes out just the entries this fixture added, as the store lives on for later tests. It
    // runs before the base scene is torn down, so FDir still exists here.
    ~TGuidanceWindow() override
    {
        for (TCaSysCompSummary* summary : FSummaries)
            FCustom.GetSummaryList().Remove(summary);
        for (TCaSysComponentSet* set : FSets)
            FCustom.Remove(set);
        FCustom.SetStoreFolder(FFolder);
        kvld::SetLibraryRootFolder(FPreviousRoot);
    }
    TCaSysCompSummary* AddSummary(const char* Name)
    {
        auto* summary = kvld::NewObject<TCaSysCompSummary>();
        summary->SetName(Name);
        TCaCompSumCondList& conditions = summary->GetCompSumCondList();
        // Two bill quantities and one quota quantity, so the "合计项" box must offer two choices on a
        // bill row and one on a quota row.
        for (const auto& [cond, group] : {std::pair{"体积", "清单工程量"}, {"面积", "清单工程量"},
                                          {"定额体积", "定额工程量"}}) {
            auto* condition = kvld::NewObject<TCaCompSumCond>();
            condition->SetName(cond);
            condition->SetGroup(group);
            condition->SetOwner(&conditions);
            conditions.Add(condition);
        }
        summary->SetOwner(&FCustom.GetSummaryList());
        FCustom.GetSummaryList().Add(summary);
        return summary;
    }
    // Texts of one column from top to bottom. Each row needs an item in that column; in the
    // summary grid column 2 holds the name.
    static std::vector<std::string> Column(const QTableWidget& Grid, int Col)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Grid.rowCount(); ++row)
            texts.push_back(Grid.item(row, Col)->text().toStdString());
        return texts;
    }
};

using Texts = std::vector<std::string>;

TEST_F(TGuidanceWindow, TheLibrarysMenuOpensTheGuidanceOnTheComponentAndABillGuidesTheTickedSummaries)
{
    // The checks sit inside hooks, and a hook that never ran would let the test pass without
    // testing anything; this flag is asserted at the end to rule that out.
    bool shown = false;
    // Two hooks are nested: this one receives the library window, and inside it RunQDDEGuid
    // receives the guidance dialog. Both capture locals by reference, which is fine because they
    // run while the triggers below are still on the stack.
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        TThunderGrid& grid = Window.thgComponentStore();
        const Texts rows = GridRows(grid, {"Name"});
        const auto at = std::find(rows.begin(), rows.end(), "墙B");
        ASSERT_NE(at, rows.end());
        // The position in rows counts data rows, while SetRow wants a grid row, hence the
        // conversion. The assertion before it keeps a missing name from becoming an index past the
        // end.
        grid.SetRow(grid.DataRowToGridRow(static_cast<int>(at - rows.begin())));
        ASSERT_TRUE(Window.popMenu->actions().contains(Window.actQDDEGuid));
        EXPECT_TRUE(Window.actQDDEGuid->isEnabled());
        Window.RunQDDEGuid = [&](TfrmSysStoreQDDEGuid& Dialog) {
            shown = true;
            EXPECT_EQ(Dialog.windowTitle(), "清单指引");
            EXPECT_EQ(Dialog.cmbSpec->currentText(), "国标2008") << "no project: every library, the first chosen";
            EXPECT_EQ(Column(*Dialog.thgSysCompSummary, 2), (Texts{"墙A", "墙B", "墙C"}));
            ASSERT_EQ(Dialog.CurSummary(), FSummaries[1]) << "the component's summary is current";

            // Tick A and B, search a bill and double-click it: both guided.
            Dialog.thgSysCompSummary->item(0, 1)->setCheckState(Qt::Checked);
            Dialog.thgSysCompSummary->item(1, 1)->setCheckState(Qt::Checked);
            TframSearch& search = *Dialog.framSearch;
            search.pgcQuota->setCurrentIndex(2);
            search.cmbField->setCurrentIndex(2);
            search.edtFilter->setText("矩形梁");
            search.btnSearch->click();
            // Exactly one hit is required, since the double clicks below address row 0 without
            // looking at what it holds.
            ASSERT_EQ(search.dbgResults->rowCount(), 1);
            // The signal is emitted directly, which runs the connected slots at once without any
            // mouse events.
            emit search.dbgResults->cellDoubleClicked(0, 0);
            EXPECT_TRUE(FSummaries[0]->GetHaveGuidItem());
            EXPECT_TRUE(FSummaries[1]->GetHaveGuidItem());
            // C was not ticked, so the bill passes it by.
            EXPECT_FALSE(FSummaries[2]->GetHaveGuidItem());
            EXPECT_EQ(Column(*Dialog.thgSysCompSummary, 3).size(), 3u);
            EXPECT_EQ(Dialog.thgSysCompSummary->item(1, 3)->checkState(), Qt::Checked) << "已指引";

            // The guidance of B: the bill with its quota slot "定额".
            ASSERT_EQ(Dialog.thgGuidItem->topLevelItemCount(), 1);
            // The tree shows the guidance of B, the current summary, although A was guided by the
            // same double click. The bill starts with a bill quantity and its quota slot with a
            // quota quantity.
            QTreeWidgetItem* bill = Dialog.thgGuidItem->topLevelItem(0);
            EXPECT_EQ(bill->text(2), "010503002");
            EXPECT_EQ(bill->text(3), "矩形梁");
            EXPECT_EQ(bill->text(4), "体积");
            ASSERT_EQ(bill->childCount(), 1);
            QTreeWidgetItem* quota = bill->child(0);
            EXPECT_EQ(quota->text(3), "定额");
            EXPECT_EQ(quota->text(4), "定额体积");

            // "合计项" of the quota row offers quota quantities only; a bill row's choice is stored.
            Dialog.thgGuidItem->setCurrentItem(quota, 4);
            Dialog.thgGuidItem->editItem(quota, 4);
            auto* box = Dialog.thgGuidItem->findChild<QComboBox*>("cmbSumCode");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->count(), 1);
            // Moving to another cell closes the editor, but Qt deletes it later through the event
            // loop. The deferred deletes are therefore run here; otherwise the next findChild
            // could return the old box with one entry instead of the new one with two.
            const auto leave = [&](QTreeWidgetItem* Item) {
                Dialog.thgGuidItem->setCurrentItem(Item, 2);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };
            leave(bill);
            Dialog.thgGuidItem->setCurrentItem(bill, 4);
            Dialog.thgGuidItem->editItem(bill, 4);
            box = Dialog.thgGuidItem->findChild<QComboBox*>("cmbSumCode");
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->count(), 2);
            // Index 1 of "体积" and "面积" is "面积". The choice is read from the summary only after
            // leave has closed the editor.
            box->setCurrentIndex(1);
            leave(quota);
            EXPECT_EQ(FSummaries[1]->GetGuidItemList().GetGuidItem(0)->GetSumCode(), "面积");

            // The same bill again: A and B have it, so nothing is left to guide.
            Dialog.thgSysCompSummary->item(2, 1)->setCheckState(Qt::Checked);
            // All three are ticked now, but only C gets the bill, and A still has one item instead
            // of two. After that none lacks it, so the next double click only brings the message.
            emit search.dbgResults->cellDoubleClicked(0, 0);
            EXPECT_TRUE(FSummaries[2]->GetHaveGuidItem()) << "only C lacked it";
            EXPECT_EQ(FSummaries[0]->GetGuidItemList().GetCount(), 1);
            emit search.dbgResults->cellDoubleClicked(0, 0);
            ASSERT_FALSE(FNotifier.FMessages.empty());
            EXPECT_EQ(FNotifier.FMessages.back().FText, "汇总构件中已存在该清单指引，无法添加！");

            // "未指引" lists no guided summary; the name filter narrows.
            Dialog.Unselect();
            // The dialog's selection was dropped first, so C's items are not cleared while still
            // selected. A and B remain guided, which leaves C alone under "未指引".
            FSummaries[2]->ClearGuidItems();
            Dialog.rbUnguided->setChecked(true);
            EXPECT_EQ(Column(*Dialog.thgSysCompSummary, 2), Texts{"墙C"});
            // B is guided and would stay hidden under "未指引", so all summaries are listed again
            // before filtering. The text " b " finds "墙B", so surrounding blanks and letter case
            // do not count.
            Dialog.rbAll->setChecked(true);
            Dialog.edtSearch->setText(" b ");
            // QLineEdit sends textEdited only for input by the user and not for setText, so the
            // signal is emitted by hand.
            emit Dialog.edtSearch->textEdited(Dialog.edtSearch->text());
            EXPECT_EQ(Column(*Dialog.thgSysCompSummary, 2), Texts{"墙B"});
        };
        // Runs the inner hook, which therefore had to be set before this line.
        Window.actQDDEGuid->trigger();
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(std::filesystem::exists(FDir.Path() / "custom")) << "the library saved after the dialog";
}

} // namespace
