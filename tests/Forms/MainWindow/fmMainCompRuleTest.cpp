// The board's component rule dialogs through the real main window: a wall
// drawn on the sheet and selected, "构件清单计算规则维护" run from the board,
// an option edited and applied, and the dialog's undo step kept only when
// something was applied. The same rules as a page of the wall's "构件属性",
// kept by the dialog's own OK.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Properties/fmCompProperties.h"
#include "Forms/Properties/fmCompRule.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/kvldCompProperties.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Platform/Ui/kvldActionList.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TCompRuleInMainWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    TCaBluePrintComponent* FWall = nullptr;

    // Q1, a brick wall drawn on the sheet of the first storey, under the
    // shipped 2013 bill rules and the quota rules.
    void OpenDrawnWall()
    {
        const std::string folder = SavedProject("规则", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "规则");
        TCaProject& project = *FForm.GetProject();
        TCaNonUndoableScope building;
        const std::filesystem::path rules = std::filesystem::path(KVLD_RESOURCES) / "系统数据";
        project.GetCalcRuleList(false)->LoadFromFile(rules / "清单规则" / "13清单" / "清单规则.rul");
        project.GetCalcRuleList(true)->LoadFromFile(rules / "定额规则" / "默认计算规则.rul");
        const kvld::test::TDrawnKind wall{"Q1", "墙", "砖墙", nullptr, "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*3"}}};
        FWall = kvld::test::AddDrawnKind(project, wall);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        // The board opens properties only over a loaded backdrop.
        sheet.SetImageFileName(kvld::test::WritePicture(FDir.Path(), "plan.png", 400, 300).string());
        ASSERT_TRUE(FForm.GetImageForm()->Board().ShowBluePrint(&sheet));
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        ASSERT_NE(storey, nullptr);
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        FWall->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        kvld::test::DrawOnSheet(sheet, *FWall, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{0, 0}, {6000, 0}, {6000, 240}, {0, 240}});
        kvld::TImageBoard& board = FForm.GetImageForm()->Board();
        sheet.UnselectAllShapes();
        ASSERT_NE(board.SelectShapesOfBluePrintComponent(FWall), nullptr);
        FNotifier.FMessages.clear(); // the sheet's missing backdrop
    }
    void RunBoardAction(const char* Name)
    {
        QAction* action = FForm.GetImageForm()->Actions().Find(Name);
        ASSERT_NE(action, nullptr) << Name;
        action->setEnabled(true);
        action->trigger();
        QApplication::processEvents();
    }
    static int RowOf(TThunderGrid& Grid, const std::string& Name)
    {
        const Texts names = GridRows(Grid, {"COL"});
        for (std::size_t r = 0; r < names.size(); ++r)
            if (names[r] == Name)
                return static_cast<int>(r);
        return -1;
    }
    // The wall's own rules, counted inside a step taken back at once: the list
    // is made on first use.
    int OwnRules(bool Quota) const
    {
        TCaUndoRedoManager& store = FRecording.Store();
        store.BeginTransaction("读", 1);
        const int count = Quota ? FWall->GetCaCompDERule()->Count() : FWall->GetCaCompQDRule()->Count();
        store.RollbackTransaction(1);
        return count;
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

TEST_F(TCompRuleInMainWindow, TheSelectedWallsBillRulesAreEditedAppliedAndTakenBackAsOneStep)
{
    OpenDrawnWall();
    std::string title;
    FForm.RunCompRuleDialog = [&](TfrmCompRule& Dialog) {
        title = Dialog.windowTitle().toStdString();
        TThunderGrid& grid = Dialog.tgRule();
        // The wall-thickness rule and its leaf, with the leaf offering its two choices.
        const int rule = RowOf(grid, "墙厚规则");
        ASSERT_GE(rule, 0);
        EXPECT_EQ(GridRows(grid, {"COL", "Value"})[rule + 1], "墙厚规则 墙厚");
        ASSERT_EQ(grid.DataProvider()->SetEditText(rule + 1, "Value", "折算厚度"), 0);
        Dialog.btnApply->click();
        Dialog.btnOK->click();
    };
    RunBoardAction("actCompQDRule");
    EXPECT_EQ(title, "构件清单计算规则维护");
    EXPECT_EQ(Messages(), (Texts{"当前构件清单计算规则保存成功！"}));
    EXPECT_EQ(FWall->GetCaCompQDRule()->GetWallThickRule(), "折算厚度");
    EXPECT_EQ(dynamic_cast<TCaResvLenQDRuleList*>(FForm.GetProject()->GetCalcRuleList(false))->GetWallThickRule(),
              "墙厚")
        << "the project's rules stay";
    const Texts captions = FRecording.Captions();
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.front(), "构件清单计算规则维护");

    EXPECT_EQ(FRecording.Store().Undo(1), 0);
    EXPECT_EQ(OwnRules(false), 0) << "the copy made when the dialog loaded goes too";
}

// After "撤消" of the dialog's step the wall has no rules of its own again;
// reading them between the steps writes nothing the history holds, so
// "恢复" gives the edit back and "撤消" takes it again.
TEST_F(TCompRuleInMainWindow, ReadingTheRulesAfterTheDialogsStepIsUndoneKeepsTheHistoryWhole)
{
    OpenDrawnWall();
    const kvld::test::TStrictPagesScope strict;
    FForm.RunCompRuleDialog = [](TfrmCompRule& Dialog) {
        TThunderGrid& grid = Dialog.tgRule();
        const int rule = RowOf(grid, "墙厚规则");
        ASSERT_GE(rule, 0);
        ASSERT_EQ(grid.DataProvider()->SetEditText(rule + 1, "Value", "折算厚度"), 0);
        Dialog.btnOK->click();
    };
    RunBoardAction("actCompQDRule");
    ASSERT_EQ(FRecording.Captions().front(), "构件清单计算规则维护");
    FNotifier.FMessages.clear();
    for (int pass = 0; pass < 2; ++pass) {
        FForm.actUndoExecute();
        EXPECT_EQ(FWall->GetCaCompQDRule()->Count(), 0) << pass;
        EXPECT_EQ(FWall->GetCaCompDERule()->Count(), 0) << pass;
        FForm.actRedoExecute();
        EXPECT_EQ(FWall->GetCaCompQDRule()->GetWallThickRule(), "折算厚度") << pass;
    }
    EXPECT_EQ(Messages(), Texts{}) << "the store refused a step";
}

TEST_F(TCompRuleInMainWindow, ADialogClosedWithoutApplyingLeavesNoStepAndNothingChanged)
{
    OpenDrawnWall();
    const Texts before = FRecording.Captions();
    FForm.RunCompRuleDialog = [](TfrmCompRule& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "构件定额计算规则维护");
        EXPECT_GE(RowOf(Dialog.tgRule(), "墙厚规则"), 0);
        Dialog.btnApply->click();
        Dialog.btnCancel->click();
    };
    RunBoardAction("actCompDERule");
    EXPECT_TRUE(Messages().empty()) << "nothing to apply";
    EXPECT_EQ(FRecording.Captions(), before);
    EXPECT_EQ(OwnRules(true), 0) << "the copy of the project's rules is rolled back";
}

TEST_F(TCompRuleInMainWindow, TheWallsPropertiesShowItsBillRulesAsAPageThatTheDialogsOKKeeps)
{
    OpenDrawnWall();
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        TfrmCompProperties& frame = dialog->frmCompProperties();
        QTabWidget& pages = frame.pgcProperties();
        ASSERT_TRUE(pages.isTabVisible(kvld::cpQDRule));
        EXPECT_EQ(pages.tabText(kvld::cpQDRule).toStdString(), "清单规则");
        EXPECT_EQ(pages.tabText(kvld::cpDERule).toStdString(), "定额规则");
        pages.setCurrentIndex(kvld::cpQDRule);
        TfrmCompRule& rules = frame.QDRuleForm();
        // A page: no frame of its own and only "恢复默认" left of its buttons.
        EXPECT_FALSE(rules.isWindow());
        EXPECT_TRUE(rules.isVisible());
        EXPECT_TRUE(rules.btnApply->isHidden());
        EXPECT_TRUE(rules.btnOK->isHidden());
        EXPECT_TRUE(rules.btnCancel->isHidden());
        EXPECT_TRUE(rules.btnDefault->isVisible());
        TThunderGrid& grid = rules.tgRule();
        const int rule = RowOf(grid, "墙厚规则");
        ASSERT_GE(rule, 0);
        ASSERT_EQ(grid.DataProvider()->SetEditText(rule + 1, "Value", "折算厚度"), 0);
        dialog->btnOk->click();
    });
    // The board's floor box names the wall's storey.
    QComboBox& floors = *FForm.GetImageForm()->rzcbbCompfloorlist;
    const QString storey = QString::fromStdString(FForm.GetProject()->GetFloorList()->FloorAt(1)->GetName());
    if (floors.findText(storey) < 0)
        floors.addItem(storey);
    floors.setCurrentIndex(floors.findText(storey));
    RunBoardAction("actProperty");
    ASSERT_TRUE(shown) << (Messages().empty() ? "" : Messages().front());
    EXPECT_TRUE(Messages().empty()) << "the page applies without a word";
    EXPECT_EQ(FWall->GetFloorComponent(0)->GetCaCompQDRule()->GetWallThickRule(), "折算厚度");
}

} // namespace
