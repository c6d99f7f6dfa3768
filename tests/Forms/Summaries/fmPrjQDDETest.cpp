#include "Forms/Summaries/fmPrjQDDE.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include "support/TempFolder.h"

#include <QAction>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TCaListing& AddListing(TCaProject& Project, const char* Code, int Quotas)
{
    TCaQDDEItemList& list = *Project.GetQDDEItemList();
    auto listing = kvld::MakeObject<TCaListing>();
    listing->SetOwner(&list);
    listing->SetCode(Code);
    listing->SetCalcExpr("2");
    list.Add(listing.get());
    for (int i = 0; i < Quotas; ++i) {
        auto* quota = kvld::NewObject<TCaQuota>();
        quota->SetOwner(listing.get());
        quota->SetCode("A" + std::to_string(i));
        listing->Add(quota);
    }
    return *listing.release();
}

TEST(PrjQDDEForm, TheCommandsFollowTheProjectAndMoveTheGridRowWithTheItem)
{
    kvld::test::TTempFolder folder;
    TfrmPrjQDDE form;
    form.SetLayoutFolder(folder.Path()); // its layout is written when it goes
    EXPECT_EQ(form.windowTitle().toStdString(), "工程清单/定额");
    EXPECT_FALSE(form.Action("actExportSJQD_06")->isVisible());
    EXPECT_EQ(form.Action("actSortAndReGenListingSubCode")->text().toStdString(), "重新生成清单序号");
    // Without a project only delete is on.
    EXPECT_TRUE(form.Action("actQDDEItemDelete")->isEnabled());
    for (const char* name : {"actExpandAll", "actMoveUp", "actMoveDown", "actExportSJQD", "actExportQXQD"})
        EXPECT_FALSE(form.Action(name)->isEnabled()) << name;

    auto project = kvld::MakeObject<TCaProject>();
    AddListing(*project, "010101001", 3);
    AddListing(*project, "010102001", 0);
    form.SetProject(project.get());
    EXPECT_TRUE(form.Action("actExportSJQD")->isEnabled());
    EXPECT_FALSE(form.Action("actMoveUp")->isEnabled());
    form.Logic().SelectRow(5);
    form.UpdateActions();
    ASSERT_TRUE(form.Action("actMoveUp")->isEnabled());
    form.Action("actMoveUp")->trigger();
    EXPECT_EQ(form.Logic().GetCurrentRow(), 1);
    EXPECT_EQ(form.thgPrjQDDE().Row(), 1);
    EXPECT_EQ(form.Logic().GetSelected()->GetCode(), "010102001");
    form.SetProject(nullptr);
}

TEST(PrjQDDEForm, TheSpecialtyListRefreshesAndTheGridLayoutOutlivesTheWindow)
{
    kvld::test::TTempFolder folder;
    auto project = kvld::MakeObject<TCaProject>();
    AddListing(*project, "010101001", 1);
    {
        TfrmPrjQDDE form;
        form.SetLayoutFolder(folder.Path());
        form.SetProject(project.get());
        form.RefreshAll();
        ASSERT_GE(form.cbb1().count(), 1);
        EXPECT_EQ(form.cbb1().itemText(0).toStdString(), "工程数据");
        EXPECT_EQ(form.cbb1().currentIndex(), 0);
        EXPECT_EQ(form.Logic().GetSpecFilter(), "");
        form.thgPrjQDDE().Columns().GetColumn(3)->SetWidth(321);
        form.SetProject(nullptr);
    }
    TfrmPrjQDDE again;
    again.SetLayoutFolder(folder.Path());
    ASSERT_NE(again.thgPrjQDDE().Columns().GetColumn(3)->Width(), 321);
    again.LoadLayout();
    EXPECT_EQ(again.thgPrjQDDE().Columns().GetColumn(3)->Width(), 321);
}

} // namespace
