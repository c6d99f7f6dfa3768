/*
 * Exercises a grid view over a list of statistics in which bills are the top rows and their quotas
 * the rows beneath. A test sets the owner, calls BuildItems to create the items and then DataBind
 * to lay out the visible rows, so row counts are read after a new DataBind. The view also takes a
 * filter and can end with a placeholder row for adding a bill.
 */
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"

#include "BusiModel/Foundation/unCaItemCreator.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "SummaryListScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TSummaryListScene;

TEST(FarCompQtyStatView, CollapsedBillRowsHideTheirQuotasAndEditsReachTheStatistics)
{
    TSummaryListScene scene;
    TCaFartherCompSummary* group = scene.Group("柱");
    TCaCompQtyStatList& stats = group->GetQtyStatList();
    auto* bill = TSummaryListScene::NewEntry<TCaCompQtyStat>(stats);
    bill->SetName("矩形柱");
    // Creating the entry in the bill rather than in the list makes it a quota of that bill. The
    // rows are then bill, quota, second bill, which puts the quota at index 1.
    auto* quota = TSummaryListScene::NewEntry<TCaCompQtyStat>(*bill);
    quota->SetName("现浇混凝土柱");
    TSummaryListScene::NewEntry<TCaCompQtyStat>(stats)->SetName("模板");

    TCaFarCompQtyStatView view;
    view.SetOwnerObject(&stats);
    view.BuildItems();
    ASSERT_EQ(view.DataBind(), 0);
    ASSERT_EQ(view.GetRowCount(), 3);
    EXPECT_EQ(view.IndexOfRowObject(quota), 1);
    EXPECT_EQ(view.IndexOfRowObject(nullptr), -1);
    // With no summary every expression reads "0".
    for (int row = 0; row < view.GetRowCount(); ++row)
        EXPECT_EQ(static_cast<TCaFarCompQtyStatViewItem*>(view.GetRowObject(row))->GetDisPlayMathExpr(), "0");

    view.TopItem(0)->Collapse(false);
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 2) << "the quota row goes with its bill row";
    EXPECT_EQ(view.IndexOfRowObject(quota), -1);

    // With the quota hidden, row 1 is now the second bill, which is entry 1 of the list.
    auto* row = static_cast<TCaFarCompQtyStatViewItem*>(view.GetRowObject(1));
    kvld::TVariant name("模板改");
    EXPECT_EQ(row->SetProp("DisplayName", name), 0);
    EXPECT_EQ(stats.EntryAt(1)->GetDisplayName(), "模板改") << "the grid's edit renames the statistic";

    // A filter that refuses quota statistics keeps only the bills.
    view.OnFilterItem = [&](TObject* Object, bool& Accept) { Accept = Object != quota; };
    view.BuildItems();
    // Opens the first bill, so that the missing quota row is due to the filter and not to a
    // collapsed parent.
    view.TopItem(0)->Expand(false);
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 2);
    // The group holds the statistics list but is not the list itself, and the view does not look
    // inside it.
    view.SetOwnerObject(group);
    view.BuildItems();
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 0) << "another owner lists nothing";
}

TEST(FarCompQtyStatView, TheNewBillPlaceholderEndsEvenAnEmptyListAndNamesTheListAsItsOwner)
{
    TSummaryListScene scene;
    TCaCompQtyStatList& stats = scene.Group("柱")->GetQtyStatList();
    TCaFarCompQtyStatView view;
    view.SetOwnerObject(&stats);
    for (bool newBill : {false, true}) {
        SCOPED_TRACE(newBill);
        view.NewBillRow = newBill;
        // Switched on in both passes: with an empty list it adds no row of its own, so the count
        // depends on NewBillRow alone.
        view.NewQuotaRows = true;
        view.BuildItems();
        ASSERT_EQ(view.DataBind(), 0);
        ASSERT_EQ(view.GetRowCount(), newBill ? 1 : 0);
        if (!newBill)
            continue;
        auto* placeholder = dynamic_cast<TCaItemCreator*>(view.GetRowObject(0));
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->GetOwner(), &stats);
        EXPECT_EQ(placeholder->GetItemClass(), &TCaCompQtyStat::StaticClassInfo());
        EXPECT_EQ(view.IndexOfRowObject(placeholder), 0);
        EXPECT_EQ(stats.GetCount(), 0) << "the placeholder is no member of the list";
    }
    // A statistic without a bill item gets no quota placeholder.
    TSummaryListScene::NewEntry<TCaCompQtyStat>(stats)->SetName("矩形柱");
    view.BuildItems();
    view.DataBind();
    // One row for the statistic and one for the bill placeholder, still switched on from the last
    // pass of the loop.
    EXPECT_EQ(view.GetRowCount(), 2);
}

} // namespace
