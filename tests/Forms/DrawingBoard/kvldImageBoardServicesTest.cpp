// The board's services: the checks before drawing, the manager's events,
// locating a component on its sheet, and the small conversions.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "Forms/ProjectComponents.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TImageBoard;
using kvld::TImagePoint;

class BoardServices : public kvld::test::PlanMediatorScene {
protected:
    BoardServices() { kvld::SetNotifier(&Messages); }
    ~BoardServices() override
    {
        Board->GetMediator().SetCurrentCommand(nullptr);
        kvld::SetNotifier(nullptr);
    }
    void ShowDrawing(TCaBluePrint* Sheet, const char* File, bool MappedFloor)
    {
        Sheet->SetImageFileName(kvld::test::WriteDrawing(Folder.Path(), File, 100, 50).string());
        if (MappedFloor) {
            TCaFloor* floor = FProject.GetCompTypeList().GetFloorList().AddNewFloor();
            floor->SetFloorNo("1");
            Sheet->GetMapToFloor()->AddFloor(*floor);
        }
        ASSERT_TRUE(Board->ShowBluePrint(Sheet));
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : Messages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    kvld::test::TTempFolder Folder;
    kvld::TRecordingNotifier Messages;
    kvld::test::TQuietBoardHost Host;
    std::shared_ptr<TImageBoard> Board = TImageBoard::Create(Host);
};

} // namespace

TEST(BoardServicePolygon, PointsOnTheEdgeCountAsInside)
{
    const std::vector<TImagePoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct TCase {
        TImagePoint Point;
        bool Inside;
    };
    const TCase cases[] = {
        {{5, 5}, true},  {{15, 5}, false}, {{-1, 5}, false}, {{5, 11}, false},
        {{10, 5}, true}, {{5, 0}, true},   {{0, 0}, true},   {{10, 10}, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TImageBoard::IsPointInPolygon(c.Point, square), c.Inside) << c.Point.X << "," << c.Point.Y;
    EXPECT_FALSE(TImageBoard::IsPointInPolygon({0, 0}, {}));
    // A concave outline: the notch is outside.
    const std::vector<TImagePoint> notched{{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 4}, {4, 4}, {4, 10}, {0, 10}};
    EXPECT_FALSE(TImageBoard::IsPointInPolygon({5, 8}, notched));
    EXPECT_TRUE(TImageBoard::IsPointInPolygon({2, 8}, notched));
}

TEST(BoardServicePaper, KnownNamesGiveTheirPixelsOthersLeaveTheSize)
{
    struct TCase {
        const char* Name;
        int Width, Height;
    };
    const TCase cases[] = {{"A0+", 9933, 7022}, {"A0", 4967, 7022}, {"A4", 1240, 1754},
                           {"B0", 5906, 8350},  {"C0", 5415, 7553}, {"A6", 1, 2},
                           {"a4", 1, 2}};
    for (const TCase& c : cases) {
        int width = 1;
        int height = 2;
        TImageBoard::GetPaperSize(c.Name, width, height);
        EXPECT_EQ(width, c.Width) << c.Name;
        EXPECT_EQ(height, c.Height) << c.Name;
    }
}

TEST_F(BoardServices, ASheetWithoutAxisNetRefusesAndEndsTheDrawMode)
{
    ShowDrawing(FSheet, "a.dxf", true);
    Board->GetMediator().SetDrawMode(13);
    EXPECT_FALSE(Board->CheckCadSheetFloorAxisNet());
    EXPECT_EQ(Texts(), std::vector<std::string>{"您好，本图纸还未布置轴网；请先布置图纸轴网！"});
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 0);

    Messages.FMessages.clear();
    EXPECT_FALSE(Board->CheckCanDrawComponent());
    EXPECT_EQ(Texts(), std::vector<std::string>{"您好，本图纸还未布置轴网；请先布置图纸轴网,才能绘制构件！"});
}

TEST_F(BoardServices, TheScaleCheckAsksTheMediatorWhoseAnswerRemembersTheDrawing)
{
    FSheet->SetImageFileName(kvld::test::WritePicture(Folder.Path(), "a.png", 80, 60).string());
    ASSERT_TRUE(Board->ShowBluePrint(FSheet));
    ASSERT_FALSE(FSheet->IsScaleSet());
    int asked = 0;
    Board->GetMediator().OnScaleNotSet = [&asked] {
        ++asked;
        return true;
    };
    EXPECT_FALSE(Board->CheckCanDrawComponent());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Board->GetMediator().GetScaleRequestPending());
    EXPECT_EQ(Board->GetMediator().GetPendingDrawMode(), 13);
    EXPECT_EQ(Board->GetMediator().GetPendingDigitizerKind(), 5);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(BoardServices, TheAutoSnapCheckNamesTheSwitch)
{
    TAutoSnap& snap = Board->GetMediator().GetDrawSetting().AutoSnap;
    const TAutoSnap saved = snap;
    snap = TAutoSnap{false, false, false, false, false, false, false, false, false, false};
    EXPECT_FALSE(Board->CheckAutoSnapOn());
    snap = saved;
    EXPECT_EQ(Texts(), std::vector<std::string>{"请先开启自动捕捉吸附点功能！"});
}

TEST_F(BoardServices, TheManagerEndsTheDrawingFirstAndTellsTheDrawStartAfterLibraryDrawing)
{
    TCaImageMediator& mediator = Board->GetMediator();
    TCaDisposeCommandManager& manager = Board->GetDisposeCommandManager();
    ASSERT_TRUE(manager.OnBeforeDisposeStart);
    mediator.SetDrawMode(0);
    EXPECT_FALSE(manager.OnBeforeDisposeStart()) << "nothing was being drawn";
    mediator.SetDrawMode(1);
    EXPECT_TRUE(manager.OnBeforeDisposeStart());
    EXPECT_EQ(mediator.GetDrawMode(), 13);

    std::vector<bool> started;
    Board->OnDrawStarted = [&started](bool Flag) { started.push_back(Flag); };
    manager.OnDisposeStateChanged(nullptr);
    mediator.SetDrawMode(0);
    manager.OnDisposeStateChanged(nullptr);
    EXPECT_EQ(started, std::vector<bool>{true});
}

TEST_F(BoardServices, LocatingAComponentOnAnotherFloorSwitchesSheetAndFloor)
{
    TCaBluePrint* other = kvld::test::AddFloorSheet(FProject, "2");
    ShowDrawing(FSheet, "a.dxf", false);
    TCaComponentSet* definition = AddDefinition("KZ1", "柱", "矩形柱");
    // The shape lies on the other sheet.
    TCaBluePrint* first = FSheet;
    FSheet = other;
    TCaDigitizerShape* shape = AddShape(definition, 10, 10, 20, 20);
    FSheet = first;
    other->SetImageFileName(kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 100, 50).string());
    auto* component = Board->GetMediator().GetComponentOfShape(shape);
    ASSERT_NE(component, nullptr);

    int floorChanges = 0;
    std::vector<std::string> floorEntries;
    Board->OnSheetFloorChanged = [&floorChanges] { ++floorChanges; };
    Board->OnSelectFloorEntry = [&floorEntries](const std::string& Floor) {
        floorEntries.push_back(Floor);
        return true;
    };
    EXPECT_TRUE(Board->LocateComponentByObject(component));
    EXPECT_EQ(TImageBoard::CurrentSheet(), other);
    EXPECT_EQ(Board->GetMediator().GetCurrentShape(), shape);
    EXPECT_TRUE(shape->GetSelected());
    EXPECT_EQ(floorChanges, 1);
    EXPECT_EQ(floorEntries.size(), 1u);
    EXPECT_FALSE(Board->DeletionGuard) << "the guard goes with the location";

    EXPECT_FALSE(Board->LocateComponentByObject(nullptr));
    EXPECT_FALSE(Board->LocateComponentByObject(other)) << "a sheet is no component";
}

TEST_F(BoardServices, TheCadGraphicIsThatOfACadBackdropOnly)
{
    EXPECT_EQ(Board->GetCadGraphic(), nullptr);
    const TImagePoint same = Board->CadToImagePoint(3, 4);
    EXPECT_EQ(same.X, 3);
    EXPECT_EQ(same.Y, 4);
    ShowDrawing(FSheet, "a.dxf", false);
    EXPECT_NE(Board->GetCadGraphic(), nullptr);
}

TEST_F(BoardServices, ACopiedShapeGoesUnselectedAndWithoutItsLabel)
{
    TCaClipBoard& clipboard = Board->GetClipboard();
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    shape->SetSelected(true);
    shape->SetLabelIdPath("label");
    ASSERT_TRUE(clipboard.OnAfterCopyItemAssign);
    clipboard.OnAfterCopyItemAssign(&clipboard, nullptr, shape);
    EXPECT_FALSE(shape->GetSelected());
    EXPECT_EQ(shape->GetLabelIdPath(), "");
}

TEST_F(BoardServices, AGirderWithoutShapeHasNoSpanToSelect)
{
    TCaComponent* girder = kvld::test::AddProjectComponent(FProject, "KL1", "线式面");
    EXPECT_FALSE(Board->SelectGirderSpan(girder, 0));
    EXPECT_FALSE(Board->SelectGirderSpan(nullptr, 0));
}

TEST_F(BoardServices, TheDrawStartReLaysTheRelatedFormsInOrder)
{
    struct TRecordingForm : IDrawRelativeForm {
        std::vector<std::string> Calls;
        bool Applies = true;
        void ShowWindow() override { Calls.push_back("show"); }
        void HideWindow() override { Calls.push_back("hide"); }
        void HideWhenIdle() override {}
        void ResetClosedByUser() override { Calls.push_back("reset"); }
        bool UpdateForComponentSet(TCaComponentSet*) override
        {
            Calls.push_back("update");
            return Applies;
        }
        bool IsClosedByUser() override { return false; }
        bool IsApplicable() override { return Applies; }
        void SetWindowPosition(int, int) override { Calls.push_back("place"); }
        int IsRightAligned() override { return 0; }
        int WindowWidth() override { return 100; }
    } form;
    Board->GetRelatedForms().Add(&form);
    Board->GetRelatedForms().Add(&form);
    ASSERT_EQ(Board->GetRelatedForms().GetCount(), 1);
    Board->OnDrawStarted(false);
    EXPECT_TRUE(form.Calls.empty());
    Board->OnDrawStarted(true);
    EXPECT_EQ(form.Calls, (std::vector<std::string>{"reset", "update", "place", "show"}));
    form.Calls.clear();
    form.Applies = false;
    Board->OnDrawStarted(true);
    EXPECT_EQ(form.Calls, (std::vector<std::string>{"reset", "update"}));
    Board->GetRelatedForms().Remove(&form);
}
