// The board's direct shape operations: deletion, order, hiding, selection
// and the sheet's axis-net link.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "Forms/ProjectComponents.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BoardShapeOps : public kvld::test::PlanMediatorScene {
protected:
    BoardShapeOps() { kvld::SetNotifier(&Messages); }
    ~BoardShapeOps() override { kvld::SetNotifier(nullptr); }
    static TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : Messages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    int ShapeCount() const { return FSheet->GetShapeList()->GetCount(); }
    void Select(TCaBaseShape* Shape, std::uint8_t HitKind = 3)
    {
        Shape->SetSelected(true);
        Board->GetMediator().SetCurrentShape(Shape);
        Board->GetMediator().SetHitKind(HitKind);
    }

    kvld::test::TTempFolder Folder;
    kvld::TRecordingNotifier Messages;
    kvld::test::TQuietBoardHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
};

} // namespace

TEST_F(BoardShapeOps, DeletingAWallWithItsHostedBeamRemovesBoth)
{
    TCaDigitizerShape* wall = AddLine(AddDefinition("Q1", "墙", "砖墙", "线"), 0, 0, 200, 0);
    TCaDigitizerShape* beam = AddLine(AddDefinition("QL1", "梁", "圈梁", "线"), 0, 0, 0, 0);
    TCaPointList* points = beam->GetPointList();
    points->Clear();
    for (double x : {50.0, 150.0}) {
        points->AddXY(&TCaLineAreaParasiticPoint::StaticClassInfo(), x, 0);
        auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(points->GetLast());
        wall->AddParasiticPoint(hosted);
        hosted->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(0)));
        hosted->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(1)));
    }
    // The host comes first in the selection.
    Select(beam);
    Select(wall);
    AddShape(nullptr, 300, 300, 310, 310);

    // Refused while a component is located, and on No.
    Board->DeletionGuard = true;
    Board->ExecuteAction("actDeleteObjects");
    EXPECT_TRUE(Texts().empty());
    Board->DeletionGuard = false;
    Messages.FAnswer = false;
    Board->ExecuteAction("actDeleteObjects");
    EXPECT_EQ(Texts(), std::vector<std::string>{"是否删除选中的构件？"});
    EXPECT_EQ(ShapeCount(), 3);

    Messages.FAnswer = true;
    Board->ExecuteAction("actDeleteObjects");
    EXPECT_EQ(ShapeCount(), 1) << "only the unselected shape stays";
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0) << "the step is closed";
}

TEST_F(BoardShapeOps, OrderHidingAndLockingActOnTheCurrentShape)
{
    TCaDigitizerShape* first = AddShape(nullptr, 0, 0, 10, 10);
    TCaDigitizerShape* second = AddShape(nullptr, 20, 0, 30, 10);
    TCaShapeList* list = FSheet->GetShapeList();

    Select(first);
    Board->ExecuteAction("actBringtoFront");
    EXPECT_EQ(list->IndexOf(first), 1);
    EXPECT_FALSE(first->GetSelected());
    Board->ExecuteAction("actSendtoBack");
    EXPECT_EQ(list->IndexOf(first), 0);

    // A label hit (kind 5) is not moved.
    Select(second, 5);
    Board->ExecuteAction("actSendtoBack");
    EXPECT_EQ(list->IndexOf(second), 1);

    Select(second, 3);
    Board->ExecuteAction("actLock");
    EXPECT_TRUE(second->GetLocked());
    Board->ExecuteAction("actLock");
    EXPECT_FALSE(second->GetLocked());
}

TEST_F(BoardShapeOps, SelectAllTakesOnlyVisibleShapesAndNotes)
{
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    TCaNote* shown = AddNote(0, 0, 5, 5);
    TCaNote* hidden = AddNote(10, 10, 15, 15);
    hidden->SetVisible(false);
    Board->ExecuteAction("actSelectAll");
    EXPECT_TRUE(shape->GetSelected());
    EXPECT_TRUE(shown->GetSelected());
    EXPECT_FALSE(hidden->GetSelected());
}

TEST_F(BoardShapeOps, TheAxisNetOfASheetWithComponentShapesIsKept)
{
    kvld::test::LinkToAnAxisNet(FProject, *FSheet);
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->GetHasAxisNet());
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);

    Board->ExecuteAction("actDeleteAxisNetList");
    EXPECT_EQ(Texts(), std::vector<std::string>{"该图纸上存在构件图形，请删除构件后再删除轴网。"});
    EXPECT_TRUE(link->GetHasAxisNet());

    FSheet->RemoveShape(shape);
    Messages.FMessages.clear();
    Messages.FAnswer = false;
    Board->ExecuteAction("actDeleteAxisNetList");
    EXPECT_EQ(Texts(), std::vector<std::string>{"确定要删除轴网吗？"});
    EXPECT_TRUE(link->GetHasAxisNet());

    Messages.FAnswer = true;
    Board->ExecuteAction("actDeleteAxisNetList");
    EXPECT_FALSE(link->GetHasAxisNet());
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0);
}

TEST_F(BoardShapeOps, TheAxisNetDisplayFlagIsInverted)
{
    kvld::test::LinkToAnAxisNet(FProject, *FSheet);
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    const bool before = link->GetVisible();
    EXPECT_EQ(Board->ToggleAxisNetDisplay(), !before);
    EXPECT_EQ(link->GetVisible(), !before);
}

TEST_F(BoardShapeOps, ContinuingWithAComponentNotYetOnTheSheetMakesItsSheetComponent)
{
    TCaComponent* chosen = kvld::test::AddProjectComponent(FProject, "KZ1", "点");
    const int before = FProject.GetBluePrintComponentList()->GetCount();
    int dialogs = 0;
    Board->OnChooseContinueComponent = [&dialogs, chosen]() -> TCaBaseComponent* {
        ++dialogs;
        return chosen;
    };
    Board->ExecuteAction("actContinueWith");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(FProject.GetBluePrintComponentList()->GetCount(), before + 1);
    TCaImageMediator& mediator = Board->GetMediator();
    ASSERT_NE(mediator.GetCurrentBluePrintComponent(), nullptr);
    EXPECT_NE(mediator.GetCurrentShape(), nullptr) << "a new empty shape";
    EXPECT_EQ(mediator.GetDrawMode(), 1);

    // Nothing chosen: nothing changes.
    mediator.SetDrawMode(0);
    Board->OnChooseContinueComponent = [] { return static_cast<TCaBaseComponent*>(nullptr); };
    Board->ExecuteAction("actContinueWith");
    EXPECT_EQ(mediator.GetDrawMode(), 0);
}

TEST_F(BoardShapeOps, AnEntireOutStepOfNoNumberChangesNoShape)
{
    FSheet->SetImageFileName(kvld::test::WritePicture(Folder.Path(), "a.png", 80, 60).string());
    ASSERT_TRUE(Board->ShowBluePrint(FSheet));
    TCaDigitizerShape* cushion = AddShape(AddDefinition("DC1", "垫层", "垫层"), 0, 0, 100, 50);
    ASSERT_TRUE(Board->GetMediator().IsPlainAreaShape(cushion));
    Select(cushion);
    const auto corners = [cushion] {
        std::vector<double> values;
        TCaPointList* points = cushion->GetPointList();
        for (int i = 0; i < points->GetCount(); ++i) {
            values.push_back(points->GetPoint(i)->GetX());
            values.push_back(points->GetPoint(i)->GetY());
        }
        return values;
    };
    const std::vector<double> before = corners();
    std::vector<std::string> offered;
    std::string answer = "abc";
    Board->OnAskOutStepDistance = [&offered, &answer](std::string& Text) {
        offered.push_back(Text);
        Text = answer;
        return true;
    };
    Board->ExecuteAction("actCushionEntireOutStep");
    EXPECT_EQ(corners(), before);

    answer = "10";
    Board->ExecuteAction("actCushionEntireOutStep");
    EXPECT_NE(corners(), before);
    EXPECT_FALSE(cushion->GetSelected());
    EXPECT_EQ(offered, (std::vector<std::string>{"", "abc"})) << "the last entry is offered again";
}

TEST_F(BoardShapeOps, StartingTheCurrentDefinitionEntersLibraryDrawing)
{
    std::vector<bool> started;
    Board->OnDrawStarted = [&started](bool Flag) { started.push_back(Flag); };
    EXPECT_FALSE(Board->StartDrawingCurrentSet(true)) << "no current definition";
    EXPECT_TRUE(started.empty());

    TCaComponentSet* definition = AddDefinition("KZ1", "柱", "矩形柱");
    FProject.GetComponentSetList()->SetCurrentComponentSet(definition);
    Board->GetMediator().SetDrawMode(12);
    EXPECT_TRUE(Board->StartDrawingCurrentSet(true));
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 13);
    EXPECT_EQ(Board->GetMediator().GetCurrentComponentSet(), definition);
    EXPECT_EQ(started, std::vector<bool>{true});
}
