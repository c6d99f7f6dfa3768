/*
 * Checks that a stored grid layout comes back just for the version it was saved under. A first
 * window widens a column and saves; later windows open the same project, load under one version
 * each and report the width. The layout travels between them through an XML file below the project
 * folder.
 */
#include "Forms/Summaries/fmCompSubtotal.h"

#include "BusiModel/Reports/SubTotalScene.h"
#include "Library/DataView/unHiberarchySubTotalShow.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct CompSubtotalWindow : kvld::test::TSubTotalScene {
    kvld::test::TTempFolder FDir;
    // Built from FDir, so it has to stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path FGroupingFile = FDir.Path() / "系统数据" / THiberarchySubTotalShow::kFileName;

    CompSubtotalWindow()
    {
        FProject->SetProjectDir(FDir.Path() / "工程");
        Component(Summary("KZ1"), "1层", 1);
    }
};

TEST_F(CompSubtotalWindow, GridLayoutsOfAnOlderVersionAreNotApplied)
{
    {
        TfrmCompSubtotal window(nullptr, FGroupingFile);
        window.OpenProject(FProject.get());
        window.thgSubTotalReport().Columns().GetColumn(1)->SetWidth(333);
        window.SaveGridLayouts("1.00.0005");
    }
    const auto widthAfterLoad = [&](const std::string& Version) {
        TfrmCompSubtotal window(nullptr, FGroupingFile);
        window.OpenProject(FProject.get());
        window.LoadGridLayouts(Version);
        return window.thgSubTotalReport().Columns().GetColumn(1)->Width();
    };
    EXPECT_NE(widthAfterLoad("1.00.0006"), 333);
    EXPECT_EQ(widthAfterLoad("1.00.0005"), 333);
    EXPECT_TRUE(std::filesystem::exists(FDir.Path() / "工程" / "窗体控件数据" / "frmCompSubtotal.xml"));
}

} // namespace
