// Everything the ribbon and the board's menus offer does something through
// the real main window: each action either acts or is named below with the
// feature it waits for, and an action whose command or form operation is not
// there yet says so in the status bar.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/BoardDialogs/fmRotateByPoint.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoardActions.h"
#include "Forms/MainWindow/kvldRibbonLayout.h"
#include "Platform/Ui/kvldActionList.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

// The actions that do nothing yet, with the feature each waits for (the
// board's own actions as "board.<name>"): the CAD recognition and CAD tools,
// the slab steel, and the windows and board tools not there yet.
const std::map<std::string_view, std::string_view> kWaitingActions = {
    {"board.actBatchModifyBoard", "批量修改板厚"},
    {"board.actDisposeBroadInGirder", "按梁中线生成板"},
    {"board.actDisposeBroadInWall", "按墙中线生成板"},
    {"board.actDisposeCushionByBase", "按基础生成"},
    {"board.actDisposeIndependInPole", "按柱布置"},
    {"board.actDisposeRingGirderByWall", "按墙生成圈梁"},
    {"board.actShadowAreaDispose", "设置布置规则"},
    {"board.actShadowManualDispose", "手动布置"},
    {"board.actShadowNumberDispose", "数量布置"},
    {"board.actShowLegend", "显示图例"},
    {"board.actTestShadow", "阴影布置"},
};

struct AssembledWindow : kvld::test::TMainWindowScene {
    AssembledWindow()
    {
        FForm.ShellOpen = [](const std::string&) { return true; };
        // Whatever opens modally or as a popup while an action runs is
        // answered by FOnModal (closed unless set) and its title kept.
        QObject::connect(&FCloser, &QTimer::timeout, [this] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                FModals.push_back(modal->windowTitle().toStdString());
                if (FOnModal)
                    FOnModal(modal);
                else
                    modal->close();
            }
        });
        FCloser.start(10);
    }
    ~AssembledWindow() override { FCloser.stop(); }

    std::string Status() const { return FForm.ToolStatus->text().toStdString(); }
    // Runs the action and answers whether it said that it does nothing yet.
    // The enabling rules are tested on their own: here every action runs.
    bool SaysNotAvailable(QAction& Action)
    {
        FForm.ToolStatus->clear();
        Action.setEnabled(true);
        Action.trigger();
        QApplication::processEvents();
        return Status().find("尚未提供") != std::string::npos;
    }
    static bool HasHandler(std::string_view Name)
    {
        const auto& handlers = TfrmMain::ActionHandlers();
        return std::any_of(handlers.begin(), handlers.end(), [&](const auto& Row) { return Row.first == Name; });
    }

    void OpenProjectWithSheet()
    {
        FForm.OpenProjectFolder(SavedProject("工程A", {"一层平面"}), "工程A");
        ASSERT_NE(FForm.GetCurrentBluePrint(), nullptr);
    }
    void Trigger(std::string_view Action)
    {
        QAction* action = FForm.FindAction(Action);
        ASSERT_NE(action, nullptr) << Action;
        action->trigger();
        QApplication::processEvents();
    }

    QTimer FCloser;
    std::vector<std::string> FModals;
    std::function<void(QWidget*)> FOnModal;
};

using kvld::test::TRecordingStore;

// Read inside a step taken back at once: after an undo the shape finds its
// sheet again and keeps what it found in its own fields.
std::vector<float> BoundsOf(TCaDrawingShape& Shape)
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    store.BeginTransaction("读", 1);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    Shape.GetRegion(minX, minY, maxX, maxY);
    store.RollbackTransaction(1);
    return {minX, minY, maxX, maxY};
}

TEST_F(AssembledWindow, AStartedCommandThatWaitsNamesItsFeatureInTheStatusBar)
{
    // The board's action of a waiting command names the feature it waits for.
    ASSERT_TRUE(FForm.GetImageForm()->Board().ExecuteAction("actChangeSpanBoardSteelLeftRightLable"));
    EXPECT_EQ(Status(), "板钢筋布置尚未提供");
    // The next ribbon action that runs takes the notice away.
    Trigger("actPicScale");
    EXPECT_EQ(Status(), "");
}

// Clearing the board's view state takes its notice away and leaves the
// window's own panel (the sheet's floor) as it was.
TEST_F(AssembledWindow, ClearingTheBoardsViewStateEmptiesOnlyItsNoticeInTheStatusBar)
{
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    ASSERT_TRUE(board.ExecuteAction("actChangeSpanBoardSteelLeftRightLable"));
    ASSERT_EQ(Status(), "板钢筋布置尚未提供");
    FForm.FileNameStatus->setText(QString::fromUtf8("楼层：一层"));
    board.ResetView(false, false, false);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(FForm.FileNameStatus->text().toStdString(), "楼层：一层");
}

TEST_F(AssembledWindow, TheShapeToolsTurnAndMirrorTheSelectionAsOneUndoStepEach)
{
    TRecordingStore recording;
    OpenProjectWithSheet();
    TCaDigitizerShape* shape = nullptr;
    {
        TCaNonUndoableScope paged;
        shape = kvld::test::AddRectShape(*FForm.GetCurrentBluePrint(), "柱", 100, 100, 300, 200);
    }
    struct TStep {
        const char* Action;
        const char* Caption;
        std::vector<float> Bounds;
    };
    const TStep steps[] = {
        {"actShapeRotateRight", "右旋转", {150, 50, 250, 250}},
        // About the selection's own centre: the turned rectangle covers the same place.
        {"actShapeFlipVert", "垂直镜像", {150, 50, 250, 250}},
        {"actShapeFlipHorz", "水平镜像", {150, 50, 250, 250}},
        {"actShapeRotateLeft", "左旋转", {100, 100, 300, 200}},
    };
    for (const TStep& step : steps) {
        // The recalculation after a step leaves nothing selected; each step selects again.
        TRecordingStore::Store().BeginTransaction("选择", 1);
        shape->SetSelected(true);
        TRecordingStore::Store().CommitTransaction(1);
        Trigger(step.Action);
        EXPECT_EQ(BoundsOf(*shape), step.Bounds) << step.Action;
        const std::vector<std::string> captions = recording.Captions();
        ASSERT_FALSE(captions.empty()) << step.Action;
        EXPECT_EQ(captions.front(), step.Caption) << "one undo step each";
    }
    // The store takes the left turn and its selection back.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(TRecordingStore::Store().Undo(1), 0);
    EXPECT_EQ(BoundsOf(*shape), (std::vector<float>{150, 50, 250, 250}));
}

TEST_F(AssembledWindow, RotateByPointAsksTheAngleTheBoardKeeps)
{
    OpenProjectWithSheet();
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    FOnModal = [](QWidget* Modal) {
        auto* dialog = qobject_cast<TfrmRotateByPoint*>(Modal);
        if (!dialog) {
            Modal->close();
            return;
        }
        dialog->edtVerifyAngle->setText("90");
        dialog->btnOk->click();
    };
    Trigger("actRotateShapeByPoint");
    EXPECT_EQ(FModals, (std::vector<std::string>{"设置旋转角度"}));
    EXPECT_NEAR(board.RotateByPointAngle, std::numbers::pi / 2, 1e-9);

    // Cancelled, the angle stays.
    FOnModal = nullptr;
    Trigger("actRotateShapeByPoint");
    EXPECT_NEAR(board.RotateByPointAngle, std::numbers::pi / 2, 1e-9);

}

TEST_F(AssembledWindow, TheScaleDialogAndTheComponentUpgradeOpenFromTheRibbon)
{
    // Without a project neither opens.
    Trigger("actUpgradeComp");
    Trigger("actPicScale");
    EXPECT_TRUE(FModals.empty());
    OpenProjectWithSheet();
    Trigger("actPicScale");
    Trigger("actUpgradeComp");
    EXPECT_EQ(FModals, (std::vector<std::string>{"比例尺", "升级工程构件"}));
}

TEST_F(AssembledWindow, ASheetWithoutScaleOffersTheScaleDialog)
{
    OpenProjectWithSheet();
    TCaImageMediator& mediator = FForm.GetImageForm()->Board().GetMediator();
    ASSERT_TRUE(mediator.OnScaleNotSet);
    FNotifier.FAnswer = false;
    EXPECT_FALSE(mediator.OnScaleNotSet());
    EXPECT_TRUE(FModals.empty());
    FNotifier.FAnswer = true;
    EXPECT_FALSE(mediator.OnScaleNotSet()) << "the dialog was closed";
    EXPECT_EQ(FModals, (std::vector<std::string>{"比例尺"}));
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "当前图纸还没有设置比例尺, \r\n是否现在设置比例尺？");
}

TEST_F(AssembledWindow, EveryRibbonAndBoardMenuActionActsOrWaitsForANamedFeature)
{
    const std::string folder = SavedProject("工程A", {"一层平面"});
    FForm.OpenProjectFolder(folder, "工程A");
    ASSERT_NE(FForm.GetCurrentBluePrint(), nullptr);

    std::set<std::string> walked;
    std::set<std::string> idle;
    for (const kvld::TRibbonGroupDef& group : kvld::RibbonGroups())
        for (std::string_view name : group.Actions) {
            if (!walked.insert(std::string(name)).second)
                continue;
            QAction* action = FForm.FindAction(name);
            ASSERT_NE(action, nullptr) << name;
            if (!HasHandler(name) || SaysNotAvailable(*action))
                idle.insert(std::string(name));
        }
    TfrmImage& board = *FForm.GetImageForm();
    for (const kvld::TActionDef& def : kvld::BoardActionDefs()) {
        if (!walked.insert("board." + std::string(def.Name)).second)
            continue;
        QAction* action = board.Actions().Find(def.Name);
        ASSERT_NE(action, nullptr) << def.Name;
        if (SaysNotAvailable(*action))
            idle.insert("board." + std::string(def.Name));
    }
    for (const std::string& name : idle)
        EXPECT_TRUE(kWaitingActions.count(name)) << name << " does nothing and waits for nothing named";
    for (const auto& [name, feature] : kWaitingActions)
        EXPECT_TRUE(idle.count(std::string(name))) << name << " acts now: take it off the table";
}

} // namespace
