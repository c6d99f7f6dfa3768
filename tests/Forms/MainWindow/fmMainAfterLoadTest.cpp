#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/Project/OldBrickWallProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Summaries/fmCalcExpr.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "support/FolderFiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>

#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TAfterLoad : kvld::test::TMainWindowScene {
    // A project saved under Name whose main file then claims Version.
    std::string SavedAs(const std::string& Name, const std::string& Version)
    {
        const std::string folder = (FDir.Path() / Name / "").string();
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder(folder);
        document.GetProject()->GetCompTypeList().GetHiberarchyList().Clear();
        int result = 1;
        document.Save(result);
        EXPECT_EQ(result, 0);
        kvld::AppContext()->CloseDocument();
        kvld::test::ClaimFileVersion(folder, Version);
        return folder;
    }
};

} // namespace

// A project saved by each version that can be read opens with the default
// grouping levels when it had none, and idle.
TEST_F(TAfterLoad, OlderVersionsOpenAdapted)
{
    for (const char* version : {"1.00.0010", "1.00.0011", "1.00.0012", "1.00.0013", "1.00.0014", "1.00.0015"}) {
        const std::string name = std::string("P") + version;
        FForm.OpenProjectFolder(SavedAs(name, version), name);
        TCaProject* project = FForm.GetProject();
        ASSERT_NE(project, nullptr) << version;
        EXPECT_EQ(project->GetCompTypeList().GetHiberarchyList().GetCommaText(), "楼层,专业,构件大类,构件小类")
            << version;
        // The upgrades of an older file run after the flag was cleared: it is
        // changed, and the user is asked to save it.
        EXPECT_EQ(project->Modified(), std::string(version) != "1.00.0015") << version;
        EXPECT_EQ(project->GetOperState(), posIdle) << version;
    }
}

// An opened project meets the navigator on "工程构件" with the sheets' pane
// shown and every group marking its chosen item, and neither quantity window
// keeps the filter chosen in the project before; the calculation sheet that
// showed is closed. Closing the project takes the marks away again.
TEST_F(TAfterLoad, TheNavigatorAndTheQuantityWindowsStartAfresh)
{
    TfrmNavigator& navigator = *FForm.GetNavigator();
    kvld::TGroupBar& bar = *navigator.RzGroupBar1;
    const auto marks = [&bar] {
        std::vector<bool> shown;
        for (int group = 0; group < bar.GroupCount(); ++group)
            shown.push_back(bar.ShowsItemSelection(group));
        return shown;
    };
    EXPECT_EQ(marks(), std::vector<bool>(6, false));
    // Both are saved before either opens: saving replaces the open document.
    const std::string first = SavedProject("A", {"一层平面"});
    const std::string second = SavedProject("B", {"二层平面"});

    FForm.OpenProjectFolder(first, "A");
    ASSERT_NE(FForm.GetProject(), nullptr);
    FForm.ActionManager1Update();
    QAction* calcExpr = FForm.FindAction("actCalcExpr");
    ASSERT_NE(calcExpr, nullptr);
    ASSERT_TRUE(calcExpr->isEnabled());
    calcExpr->trigger();
    TfrmCalcExpr& sheet = *FForm.GetCalcExprForm();
    ASSERT_TRUE(sheet.isVisible());
    TfrmCompSubtotal& subtotal = *FForm.GetCompSubtotalForm();
    const auto chosen = kvld::MakeObject<TFilterCondList>();
    sheet.Logic().ApplyFilter(chosen.get());
    subtotal.Logic().ApplyFilter(chosen.get());
    ASSERT_TRUE(sheet.Logic().FilterActive());
    ASSERT_TRUE(subtotal.Logic().FilterActive());

    FForm.OpenProjectFolder(second, "B");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(navigator.OpenedGroup(), kvld::TNavigatorGroup::Components);
    EXPECT_EQ(navigator.PageKind(), 4);
    EXPECT_FALSE(FForm.GetPane("PagesDock")->isHidden());
    EXPECT_EQ(marks(), std::vector<bool>(6, true));
    EXPECT_FALSE(sheet.Logic().FilterActive());
    EXPECT_FALSE(subtotal.Logic().FilterActive());
    EXPECT_FALSE(sheet.isVisible());

    FForm.ActionManager1Update();
    FForm.FindAction("actProjectClose")->trigger();
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_EQ(marks(), std::vector<bool>(6, false));
    EXPECT_EQ(navigator.OpenedGroup(), kvld::TNavigatorGroup::Pages);
}

// A project saved before "1.00.0012" with brick walls opens with the pillar
// the older version stood at a wall's free end gone and the program's own
// pillars on the wall, on the sheet the board shows.
TEST_F(TAfterLoad, AnOlderProjectOpensWithItsBrickWallsPillarsMadeAnew)
{
    kvld::test::LoadShippedSystemLibrary();
    const std::string folder = (FDir.Path() / "旧砖墙" / "").string();
    kvld::test::SaveOldBrickWallProject(folder);

    FForm.OpenProjectFolder(folder, "旧砖墙");

    ASSERT_NE(FForm.GetProject(), nullptr);
    TCaBluePrint* shown = FForm.GetBoardForm()->Board().GetMediator().GetBluePrint();
    ASSERT_NE(shown, nullptr);
    kvld::test::ExpectPillarsMadeAnew(*shown);
}

TEST_F(TAfterLoad, AnOlderProjectsSheetWithoutAScaleKeepsItsPillars)
{
    kvld::test::LoadShippedSystemLibrary();
    const std::string folder = (FDir.Path() / "旧砖墙" / "").string();
    kvld::test::SaveOldBrickWallProject(folder, "1.00.0011", false);

    FForm.OpenProjectFolder(folder, "旧砖墙");

    ASSERT_NE(FForm.GetProject(), nullptr);
    TCaBluePrint* shown = FForm.GetBoardForm()->Board().GetMediator().GetBluePrint();
    ASSERT_NE(shown, nullptr);
    kvld::test::ExpectOldPillarKept(*shown);
    // Told once which sheet kept them; asked nothing.
    std::vector<std::string> told;
    for (const kvld::TRecordingNotifier::TEntry& message : FNotifier.FMessages) {
        EXPECT_NE(message.FKind, kvld::TMessageKind::Confirmation) << message.FText;
        if (message.FText.find("构造柱") != std::string::npos)
            told.push_back(message.FText);
    }
    EXPECT_EQ(told, std::vector<std::string>{"以下图纸没有设置比例尺，未重新生成构造柱：\r\n一层平面"});
}
