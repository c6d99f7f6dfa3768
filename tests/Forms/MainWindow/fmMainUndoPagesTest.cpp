// The main window over a project kept in the undo pages from its opening on,
// with strict pages in debug builds: choosing a definition in "工程构件",
// drawing it, "撤消" and "重做" and closing write no page between the
// transactions, and the history stays whole for the next step.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

struct TRecordedWindow : kvld::test::TMainWindowScene {
    TRecordedWindow()
    {
        Undo().ClearAll();
        Undo().SetSuspended(false);
    }
    ~TRecordedWindow() override
    {
        // Closed as the window closes it: without a transaction.
        kvld::AppContext()->CloseDocument();
        Undo().ClearAll();
        Undo().SetSuspended(true);
    }
    static TCaUndoRedoManager& Undo() { return TCaUndoRedoManager::GetInstance(); }

    TCaProject& Open()
    {
        FForm.OpenProjectFolder(SavedProject("工程", {"一层平面"}), "工程");
        FForm.show();
        FForm.FindAction("actFrmComponentSet")->trigger();
        return *FForm.GetProject();
    }

    // One undo step that makes a pillar definition of the current sheet.
    TCaComponentSet* Define(TCaProject& Project, std::string_view Name)
    {
        const kvld::TTransactionScope step(std::string("新建") + std::string(Name));
        TCaComponentSetList* sets = Project.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(Name);
        definition->SetCompSpec("土建");
        definition->SetCompCategory("柱");
        definition->SetCompSubClass("矩形柱");
        TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
        made->SetDigitizerType(kvld::DigitizerTypeFromText("面"));
        kvld::test::AddParam(*made, "数字化类型", "面");
        definition->AddTemplate(made);
        definition->SetFloorIDPath(Project.GetCurBluePrint()->GetMapToFloor()->GetIDPath());
        sets->Add(definition);
        return definition;
    }

    std::vector<std::string> UndoCaptions()
    {
        const std::vector<std::string>* captions = Undo().GetUndoCaptions(1);
        return captions ? *captions : std::vector<std::string>{};
    }
};

TEST_F(TRecordedWindow, ChoosingAndDrawingADefinitionThenUndoAndRedoKeepTheHistoryWhole)
{
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    TCaProject& project = Open();
    TCaComponentSetList& sets = *project.GetComponentSetList();
    TCaComponentSet* first = Define(project, "KZ1");
    Define(project, "KZ2");
    ASSERT_EQ(UndoCaptions(), (std::vector<std::string>{"新建KZ2", "新建KZ1"}));
    project.NotifyObservers(nullptr);

    // A click on KZ1 in "工程构件" makes it current and starts drawing it;
    // so does the quick-add window's message.
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    ASSERT_EQ(panel.Logic().GetRowCount(), 3);
    const int rowHeight = panel.Logic().Metrics.RowHeight;
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
    ASSERT_EQ(sets.GetCurrentComponentSet(), first);
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    board.StopDrawing();
    QApplication::postEvent(&panel, new QEvent(TfrmComponentSet::kQuickAddDrawEvent));
    QCoreApplication::sendPostedEvents(&panel);
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    EXPECT_EQ(board.GetMediator().GetCurrentComponentSet(), first);

    // "撤消" twice, then "重做" twice: each takes one step, and forgetting
    // the current definition between them leaves the next step possible.
    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(sets.GetCount(), 1);
    EXPECT_EQ(sets.GetCurrentComponentSet(), nullptr);
    EXPECT_EQ(project.GetBluePrintComponentList()->GetCurrentComponent(), nullptr);
    FForm.actUndoExecute();
    EXPECT_EQ(sets.GetCount(), 0);
    EXPECT_TRUE(UndoCaptions().empty());
    FForm.actRedoExecute();
    FForm.actRedoExecute();
    ASSERT_EQ(sets.GetCount(), 2);
    EXPECT_EQ(sets.GetComponentSet(0)->GetName(), "KZ1");
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"新建KZ2", "新建KZ1"}));
    EXPECT_EQ(FNotifier.FMessages.size(), told) << "the store refused a step: " << FNotifier.FMessages.back().FText;

    // The definition chosen again after the redo is drawn again.
    panel.Logic().Refresh();
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
    EXPECT_EQ(sets.GetCurrentComponentSet(), sets.GetComponentSet(0));
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
}

TEST_F(TRecordedWindow, ARecordedProjectClosesWithoutATransactionAndLeavesNoHistory)
{
    TCaProject& project = Open();
    Define(project, "KZ1");
    ASSERT_FALSE(UndoCaptions().empty());
    kvld::AppContext()->CloseDocument();
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_TRUE(UndoCaptions().empty());
    EXPECT_FALSE(Undo().NonUndoable());
}

} // namespace
