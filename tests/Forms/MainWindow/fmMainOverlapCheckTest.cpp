// The overlap check list through the real main window: "重叠检查" runs the
// project's overlap check and shows its findings, a finding whose first
// component is gone says so when located, "刷新" checks again, and the window
// closes with the project.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaOverlapCheckView.h"
#include "BusiModel/Shapes/unCaOverlapItem.h"
#include "Forms/Summaries/fmOverlapCheck.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

struct TOverlapCheckWindow : kvld::test::TMainWindowScene {
    TCaProject& OpenProject()
    {
        const std::string folder = SavedProject("重叠工程", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "重叠工程");
        FNotifier.FMessages.clear();
        return *FForm.GetProject();
    }
    // A finding as the overlap check records one; its first component's path
    // leads nowhere, as after that component was deleted.
    static void AddFinding(TCaProject& Project)
    {
        auto* finding = kvld::NewObject<TCaOverlapItem>();
        finding->SetProbDesc("KZ1与KZ2重叠");
        finding->SetConvLocate("9999.1");
        finding->SetAIDPath("9999.1");
        finding->SetBIDPath("9999.2");
        finding->SetBluePrintName("一层");
        finding->SetFloorName("1层");
        finding->SetOwner(Project.GetOverlapList());
        Project.GetOverlapList()->Add(finding);
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

TEST_F(TOverlapCheckWindow, TheRibbonShowsTheFindingsAndAGoneComponentIsNamedWhenLocated)
{
    TCaProject& project = OpenProject();
    TFrmOverlapCheck& window = *FForm.GetOverlapCheckForm();
    EXPECT_EQ(window.windowTitle().toStdString(), "重叠检查");
    // Without an overlap list: no rows and nothing to export.
    EXPECT_EQ(window.Logic().View().DataBind(), -1);
    window.UpdateActions();
    EXPECT_FALSE(window.Action("actExportExcel")->isEnabled());

    FForm.FindAction("actOverlapCheck")->trigger();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.thgOverlap().DataProvider()->GetRowCount(), 0) << "nothing overlaps";
    EXPECT_FALSE(window.Action("actExportExcel")->isEnabled());

    AddFinding(project);
    window.ShowOverlaps(project.GetOverlapList());
    EXPECT_EQ(GridRows(window.thgOverlap(), {"Index", "ProbDesc", "BluePrintName", "FloorName", "ConvLocate"}),
              Texts{"1 KZ1与KZ2重叠 一层 1层 "});
    EXPECT_TRUE(window.Action("actExportExcel")->isEnabled());
    // The finding's "反查" cell shows the locate mark in place of its path.
    TThunderGrid& grid = window.thgOverlap();
    const int locate = grid.Columns().Count() - 1;
    ASSERT_EQ(grid.Columns().GetColumn(locate)->FieldName(), "ConvLocate");
    EXPECT_FALSE(grid.GetCellImage(locate, grid.TitleRows()).isNull());
    EXPECT_TRUE(grid.GetCellImage(locate - 1, grid.TitleRows()).isNull());
    EXPECT_TRUE(grid.GetCellImage(locate, grid.TitleRows() + 1).isNull()) << "no finding there";
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(locate, grid.TitleRows()).center());
    EXPECT_EQ(Messages(), Texts{"该构件找不到对应的图形！"});

    // A new check finds the components apart.
    window.Action("actRefresh")->trigger();
    EXPECT_EQ(window.thgOverlap().DataProvider()->GetRowCount(), 0);
    EXPECT_FALSE(window.Action("actExportExcel")->isEnabled());

    AddFinding(project);
    window.ShowOverlaps(project.GetOverlapList());
    FForm.FindAction("actProjectClose")->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.thgOverlap().DataProvider()->GetRowCount(), 0);
}

} // namespace
