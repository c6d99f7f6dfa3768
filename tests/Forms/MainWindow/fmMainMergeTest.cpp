// "合并工程" run from the main window: the merge guide shown over the window
// is worked through its buttons, and the engine draws the merged instances
// through the board's mediator onto the open project's sheet.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/MergeProjectScene.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaMergeProject.h"
#include "Forms/Merge/fmMergeProjectGuide.h"
#include "Forms/Settings/fmBluePrint_FloorSetting.h"
#include "Forms/Settings/fmPrjBluePrintSetting.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

using namespace kvld::test::merge;

namespace {

struct MainWindowMerge : kvld::test::TMainWindowScene {
    MainWindowMerge() { kvld::RegisterDigitizerParamClasses(); }
    ~MainWindowMerge() override { kvld::UnregisterDigitizerParamClasses(); }

    // A project of the pillars, saved into the folder Name; its main file.
    std::filesystem::path Saved(const std::string& Name, const std::vector<double>& PillarsAtX)
    {
        // A scratch project written to disk: built and freed outside the history.
        const TCaNonUndoableScope building;
        TCaDocument document;
        document.SetFolder((FDir.Path() / Name / "").string());
        Prepare(*document.GetProject());
        for (double x : PillarsAtX)
            Place(*document.GetProject(), kPillar, x - 500, -500, x + 500, 500);
        int result = 1;
        document.Save(result);
        EXPECT_EQ(result, 0);
        return document.GetMainFilePath();
    }

    // The project 甲 (one pillar) open in the window, and 乙 (three pillars)
    // the source the chooser picks.
    TCaProject* OpenTheTargetWithItsSource()
    {
        const std::filesystem::path source = Saved("乙", {0, 6000, 12000});
        const std::filesystem::path target = Saved("甲", {3000});
        FForm.OpenProjectFolder(target.parent_path().string() + "/", "甲");
        FForm.PickMergeSource = [source](TCaMergeProject& Engine, TCaDocument& Source, TCaDocument& Current,
                                         const std::string&) {
            int result = 1;
            Source.LoadFromFile(source, result);
            return result == 0 && Engine.SetDocuments(&Current, &Source) && Engine.CheckProjects();
        };
        return FForm.GetProject();
    }
};

// Once the guide is shown: every source sheet merged, related by name, and
// the guide finished through its floor and sheet pages.
void FinishTheGuideWhenShown(bool& Seen)
{
    QTimer::singleShot(0, [&Seen] {
        auto* guide = dynamic_cast<TfrmMergeProjectGuide*>(QApplication::activeModalWidget());
        if (!guide) {
            FinishTheGuideWhenShown(Seen);
            return;
        }
        Seen = true;
        guide->btnNext->click();
        guide->btnAll->click();
        guide->btnRight->click();
        guide->btnFinish->click();
    });
}

} // namespace

TEST_F(MainWindowMerge, TheMergeGuideFinishedOverTheWindowDrawsTheSourceOnTheOpenSheet)
{
    TCaProject* project = OpenTheTargetWithItsSource();
    ASSERT_NE(project, nullptr);
    bool seen = false;
    FinishTheGuideWhenShown(seen);
    FForm.actMergeProjectExecute();

    EXPECT_TRUE(seen);
    // The sheets have no drawing for the board to show; nothing else is said.
    for (const auto& message : FNotifier.FMessages)
        EXPECT_EQ(message.FText, "图纸文件已经不存在！不能打开！\r\n");
    EXPECT_EQ(project->GetBluePrintList()->GetCount(), 1);
    EXPECT_EQ(ShapeCount(*project), 4) << "the source's three pillars joined the sheet's one";
    EXPECT_NEAR(Volume(*project, kPillar), 4 * 2 * 3, 1e-9);
    EXPECT_TRUE(project->Modified());
    // "楼层设置" is set up again with the merged project but not shown.
    EXPECT_EQ(FForm.GetFloorSettingFrame()->Logic().GetProject(), project);
    EXPECT_TRUE(FForm.GetFloorSettingForm()->isHidden());
}

// The source is read, copied from and freed between the steps: with strict
// pages such a write faults where it happens. The merge is no step, and no
// later "撤消" is refused over it.
TEST_F(MainWindowMerge, TheMergeWritesNoUndoPageOutsideTheMergeAndLeavesNoStep)
{
    TCaProject* project = OpenTheTargetWithItsSource();
    ASSERT_NE(project, nullptr);
    const kvld::test::TStrictPagesScope strict;
    bool seen = false;
    FinishTheGuideWhenShown(seen);
    FForm.actMergeProjectExecute();

    EXPECT_TRUE(seen);
    EXPECT_EQ(ShapeCount(*project), 4);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
    FForm.actUndoExecute();
    for (const auto& message : FNotifier.FMessages)
        EXPECT_EQ(message.FText, "图纸文件已经不存在！不能打开！\r\n");
    EXPECT_EQ(ShapeCount(*project), 4);
}
