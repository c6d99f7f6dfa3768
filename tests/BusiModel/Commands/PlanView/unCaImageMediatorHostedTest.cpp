// Hosted components on the plan: a hosted point finds the wall its sheet
// component accepts and is anchored to it, a construction pillar away from a
// brick wall is placed free only when the user agrees, two-point beams close
// after their second point, and pasted slab bars must land on a slab.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "PlanMediatorScene.h"

#include "BusiModel/Commands/PlanView/kvldHostedPoints.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaClipProject.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Fixture for hosted shapes. It offers brick walls that can serve as hosts and empty shapes whose
// sheet component accepts only such walls, so a test controls exactly which vertex meets which
// wall. Messages go to a recorder that also answers the confirmation questions.
class ImageMediatorHosted : public kvld::test::PlanMediatorScene {
protected:
    ImageMediatorHosted()
    {
        kvld::SetNotifier(&FMessages);
        FMediator.SetBluePrint(FSheet);
    }
    // The program-wide notifier is released first, while the recorder it refers to is still alive.
    ~ImageMediatorHosted() override { kvld::SetNotifier(nullptr); }

    // Walls of placed vertices, which hosted points can anchor to.
    TCaDigitizerShape* AddBrickWall(double X1, double Y1, double X2, double Y2)
    {
        // The vertices are made anew with an explicit class, because a hosted point is anchored to
        // two wall vertices of that kind.
        TCaDigitizerShape* wall = AddLine(FWalls, X1, Y1, X2, Y2);
        TCaPointList* points = wall->GetPointList();
        points->Clear();
        points->AddXY(&TCaDigitizerPoint::StaticClassInfo(), X1, Y1);
        points->AddXY(&TCaDigitizerPoint::StaticClassInfo(), X2, Y2);
        return wall;
    }
    // A placed line of the definition without vertices, whose sheet
    // component takes brick walls for hosts.
    TCaDigitizerShape* AddEmptyHosted(TCaComponentSet* Definition)
    {
        // The line is drawn only to obtain a shape with a sheet component; clearing its vertices
        // lets the first hosted point get index 0.
        TCaDigitizerShape* shape = AddLine(Definition, 0, 0, 1, 1);
        shape->GetPointList()->Clear();
        TCaBluePrintComponent* component = TCaImageMediator::GetSheetComponent(shape);
        // Marks the component as one that needs a host. A pillar placed free has this flag cleared
        // again.
        component->SetIsParasitic(true);
        // The accepted host kind is spelled out level by level, from the broad group down to the
        // brick wall, so a wall of another kind in the same category does not match.
        for (const char* kind : {"土建", "墙", "砖墙"})
            component->GetHostSubClassList().emplace_back(kind);
        return shape;
    }

    kvld::TRecordingNotifier FMessages;
    TCaImageMediator FMediator;
    // Initialised before the constructor body runs, which works because the scene base is already
    // complete by then.
    TCaComponentSet* FWalls = AddDefinition("砖墙1", "墙", "砖墙", "线");
};

TEST(ImageMediatorHostedAngle, SegmentAnglesAreFoldedIntoMinusHalfPiToPi)
{
    // Y grows down the screen, so a negative dy counts as upward and gives a positive angle. The
    // diagonal (-10,-10) points up and to the left, at 3 pi / 4, which is inside the range and
    // stays unfolded.
    constexpr double pi = std::numbers::pi;
    const std::vector<std::tuple<double, double, double>> cases{
        {10, 0, 0},        // along X
        {0, -10, pi / 2},  // up the screen
        {0, 10, -pi / 2},  // down the screen: 3 pi / 2 folded by 2 pi
        {-10, 0, 0},       // against X: pi folded by pi
        {-10, -10, pi * 3 / 4},
        {0.05, 0.05, 0},   // within 0.1: a zero vector
    };
    for (const auto& [dx, dy, expected] : cases)
        EXPECT_NEAR(TCaImageMediator::GetFoldedSegmentAngle(0, 0, dx, dy), expected, 1e-12) << dx << "," << dy;
}

TEST_F(ImageMediatorHosted, AHostedPointIsProjectedOntoItsWallAndAnchoredToTheSegment)
{
    TCaDigitizerShape* wall = AddBrickWall(0, 0, 100, 0);
    TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition("QL1", "梁", "圈梁", "线"));

    // The result is the index of the new vertex, 0 for the first one, and -1 stands for a refusal.
    // The point at (40,2) is close enough to the wall to be taken and drops to its foot at (40,0).
    EXPECT_EQ(FMediator.AddHostedPoint(beam, &TCaParasiticPoint::StaticClassInfo(), {40, 2}), 0);

    ASSERT_EQ(beam->GetPointCount(), 1);
    auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(beam->GetPointList()->GetPoint(0));
    ASSERT_NE(hosted, nullptr);
    EXPECT_DOUBLE_EQ(hosted->GetX(), 40);
    EXPECT_DOUBLE_EQ(hosted->GetY(), 0) << "moved onto the wall";
    EXPECT_EQ(hosted->GetHostShape(), wall);
    // The anchors are the wall's own vertex objects, compared by pointer, and not points that
    // merely have the same coordinates.
    EXPECT_EQ(hosted->GetFirstPoint(), wall->GetPointList()->GetPoint(0));
    EXPECT_EQ(hosted->GetSecondPoint(), wall->GetPointList()->GetPoint(1));
    // The wall must list the point exactly once, as the other half of the link.
    EXPECT_EQ(wall->GetParasiticPoints(), std::vector<TCaBaseParasiticPoint*>{hosted});
    EXPECT_TRUE(FMediator.GetHostHeightFits());
}

TEST_F(ImageMediatorHosted, ARingBeamDrawnAcrossTwoWallsIsRefusedOnTheSecond)
{
    AddBrickWall(0, 0, 100, 0);
    TCaDigitizerShape* other = AddBrickWall(200, 0, 300, 0);
    TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition("QL1", "梁", "圈梁", "线"));
    const kvld::TClassInfo* hostedClass = &TCaParasiticPoint::StaticClassInfo();

    // The first accepted point settles the host; later points of the beam have to lie on the same
    // wall.
    ASSERT_EQ(FMediator.AddHostedPoint(beam, hostedClass, {40, 0}), 0);
    // The point (250,0) lies right on the second wall, which is of an accepted kind, so it is
    // refused only because the beam already hangs on the first.
    EXPECT_EQ(FMediator.AddHostedPoint(beam, hostedClass, {250, 0}), -1);
    EXPECT_EQ(FMediator.AddHostedPoint(beam, hostedClass, {500, 500}), -1) << "no host there at all";
    EXPECT_EQ(beam->GetPointCount(), 1);
    // A refused point must not stay registered with the wall it was tried on.
    EXPECT_FALSE(other->HasParasiticPoints());
    EXPECT_TRUE(FMessages.FMessages.empty()) << "the view reports these refusals";
}

TEST_F(ImageMediatorHosted, AWallOfAKindNotListedIsNoHost)
{
    // The point tried below lies exactly on this concrete wall, which leaves the kind as the only
    // ground for refusal.
    AddLine(AddDefinition("砼墙1", "墙", "砼墙", "线"), 0, 0, 100, 0);
    TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition("QL1", "梁", "圈梁", "线"));
    EXPECT_EQ(FMediator.AddHostedPoint(beam, &TCaParasiticPoint::StaticClassInfo(), {40, 0}), -1);
}

TEST_F(ImageMediatorHosted, AConstructionPillarAwayFromABrickWallIsPlacedFreeOnlyWhenTheUserAgrees)
{
    TCaDigitizerShape* pillar = AddEmptyHosted(AddDefinition("GZ1", "柱", "构造柱", "点"));
    TCaBluePrintComponent* component = TCaImageMediator::GetSheetComponent(pillar);
    const kvld::TClassInfo* hostedClass = &TCaParasiticPoint::StaticClassInfo();

    // The recorder gives this answer to the confirmation question.
    FMessages.FAnswer = false;
    // When the user declines, neither the vertex list nor the component's need for a host changes,
    // so the same pillar can be tried again below.
    EXPECT_EQ(FMediator.AddHostedPoint(pillar, hostedClass, {40, 40}), -1);
    EXPECT_EQ(pillar->GetPointCount(), 0);
    EXPECT_TRUE(component->GetIsParasitic());

    FMessages.FAnswer = true;
    EXPECT_EQ(FMediator.AddHostedPoint(pillar, hostedClass, {40, 40}), 0) << "the new vertex's index";
    EXPECT_EQ(pillar->GetPointCount(), 1);
    // Without a wall the pillar can no longer count as hosted, so agreeing clears the flag on its
    // component.
    EXPECT_FALSE(component->GetIsParasitic()) << "it now stands on its floor";
    // Each of the two attempts asks once.
    ASSERT_EQ(FMessages.FMessages.size(), 2u);
    EXPECT_EQ(FMessages.FMessages[0].FText, "构造柱布置的位置没有砖墙，是否强制布置构造柱？");
    EXPECT_EQ(FMessages.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
}

TEST_F(ImageMediatorHosted, APillarPointInABrickWallGoesToItsFootTurnedWithTheWall)
{
    TCaDigitizerShape* wall = AddBrickWall(0, 0, 0, 100);
    // A concrete wall parallel to the brick one, used to show that lying on a wall is not enough.
    TCaDigitizerShape* concrete = AddLine(AddDefinition("Q2", "墙", "砼墙", "线"), 200, 0, 200, 100);
    TCaDigitizerShape* pillar = AddEmptyHosted(AddDefinition("GZ1", "柱", "构造柱", "点"));
    GPointF foot;
    double thickness = -1;
    double angle = 0;

    // The point is 2 beside the wall and its foot is at (0,50). Mind the sign: a wall running down
    // the screen gives pi / 2 here, while GetFoldedSegmentAngle gives -pi / 2 for a downward
    // segment.
    ASSERT_TRUE(FMediator.FindBrickWallUnder(wall, {2, 50}, foot, thickness, angle));
    EXPECT_DOUBLE_EQ(foot.X, 0);
    EXPECT_DOUBLE_EQ(foot.Y, 50);
    EXPECT_DOUBLE_EQ(angle, std::numbers::pi / 2) << "the wall runs down the screen";
    EXPECT_FALSE(FMediator.FindBrickWallUnder(wall, {50, 50}, foot, thickness, angle)) << "not on the wall";
    EXPECT_FALSE(FMediator.FindBrickWallUnder(concrete, {200, 50}, foot, thickness, angle)) << "no brick wall";

    // FindBrickWallUnder tests one given wall, whereas this call searches the sheet for the
    // pillar's host. At (1,20) it returns the brick wall, and at (200,20), on the concrete wall,
    // it returns null.
    EXPECT_EQ(FMediator.FindHostWall(pillar, {1, 20}, foot, thickness, angle), wall);
    EXPECT_EQ(FMediator.FindHostWall(pillar, {200, 20}, foot, thickness, angle), nullptr);
}

TEST_F(ImageMediatorHosted, BeamsFoundationBeamsAndWaterStopBandsCloseAtTwoPoints)
{
    // Each row gives category, subclass, number of vertices and the expected answer. Both the kind
    // and the count matter: a frame beam qualifies with 2 vertices but not with 3, and a brick
    // wall does not qualify even with 2.
    const std::vector<std::tuple<const char*, const char*, int, bool>> cases{
        {"梁", "框架梁", 2, true},          {"梁", "框架梁", 3, false},
        {"基础工程", "基础梁", 2, true},    {"基础工程", "独立基础", 2, false},
        {"零星构件", "止水素砼带", 2, true}, {"墙", "砖墙", 2, false},
    };
    for (const auto& [category, subClass, points, expected] : cases) {
        TCaDigitizerShape* shape = AddLine(AddDefinition(subClass, category, subClass, "线"), 0, 0, 10, 0);
        // AddLine already gives two vertices, so only the row with three needs another.
        if (points == 3)
            shape->GetPointList()->AddXY(nullptr, 20, 0);
        EXPECT_EQ(FMediator.IsTwoPointBeamLike(shape), expected) << category << "/" << subClass << "/" << points;
    }
    // A null shape and a shape without a sheet component are both answered with false, so callers
    // may ask before anything is placed.
    EXPECT_FALSE(FMediator.IsTwoPointBeamLike(nullptr));
    EXPECT_FALSE(FMediator.IsTwoPointBeamLike(AddLine(nullptr, 0, 0, 10, 0))) << "no sheet component";
}

TEST_F(ImageMediatorHosted, APastedSlabBarNeedsACastInPlaceSlabUnderIt)
{
    TCaDigitizerShape* bar = AddLine(AddDefinition("SLJ1", "板", "板受力筋", "线"), 10, 10, 90, 10);
    // The slab check applies to shapes drawn as steel lines; the brick wall at the end of this
    // test lacks that class and passes.
    bar->SetGraphicClass(kvld::GraphicClassOf<TCaShapeSteelLine>());
    TCaClipBoard clipboard;

    // The result 0 rejects the shape, and the reason goes to the clipboard's message list together
    // with the component's name. A result of 1 lets the shape be pasted.
    EXPECT_EQ(FMediator.CheckPastedShape(bar, &clipboard, 0, 0, false), 0);
    EXPECT_NE(clipboard.GetMessagesText().find("下列构件在粘贴位置没有找到板构件, 粘贴失败"), std::string::npos);
    EXPECT_NE(clipboard.GetMessagesText().find("SLJ1"), std::string::npos);

    TCaDigitizerShape* negative = AddLine(AddDefinition("FJ1", "板", "板负筋", "线"), 10, 10, 90, 10);
    negative->SetGraphicClass(kvld::GraphicClassOf<TCaShapeSteelLine>());
    EXPECT_EQ(FMediator.CheckPastedShape(negative, &clipboard, 0, 0, false), 1) << "negative bars go anywhere";
    EXPECT_EQ(FMediator.CheckPastedShape(AddBrickWall(0, 0, 10, 0), &clipboard, 0, 0, false), 1)
        << "no steel line";
}

TEST_F(ImageMediatorHosted, AHostedShapePastedAloneLooksForAHostAtTheShiftedPosition)
{
    AddBrickWall(0, 100, 100, 100);
    TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition("QL1", "梁", "圈梁", "线"));
    // The vertex lies 100 above the wall, so whether it finds a host depends entirely on the shift
    // passed to the check.
    beam->GetPointList()->AddXY(&TCaParasiticPoint::StaticClassInfo(), 40, 0);
    TCaClipBoard clipboard;

    // Shifted by 500 the vertex would be at (40,500), far from the wall at y = 100.
    EXPECT_EQ(FMediator.CheckPastedShape(beam, &clipboard, 0, 500, true), 0) << "no wall at the shifted place";
    EXPECT_NE(clipboard.GetMessagesText().find("下列构件在粘贴位置没有找到宿主构件, 粘贴失败"), std::string::npos);
    // This only succeeds if the failed check left the vertex at (40,0): shifted by 100 it then
    // lands on the wall at (40,100).
    EXPECT_EQ(FMediator.CheckPastedShape(beam, &clipboard, 0, 100, true), 1);
    auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(beam->GetPointList()->GetPoint(0));
    ASSERT_NE(hosted, nullptr);
    EXPECT_DOUBLE_EQ(hosted->GetY(), 100);
    ASSERT_NE(hosted->GetHostShape(), nullptr);
}

// A hosted shape whose first vertex misses the wall but whose second meets it
// is placed, and the failure listed for another shape of the paste stays; a
// shape meeting no wall with either vertex is listed once.
TEST_F(ImageMediatorHosted, AHostedShapeIsListedOnceAndOnlyWhenNoVertexFindsAHost)
{
    TCaDigitizerShape* wall = AddBrickWall(0, 100, 1000, 100);
    // Builds a beam whose first vertex is 400 away from the wall; SecondY decides whether the
    // second one meets it, 100 being on the wall and 500 off it.
    const auto hosted = [this](const char* Name, double SecondY) {
        TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition(Name, "梁", "圈梁", "线"));
        beam->GetPointList()->AddXY(&TCaParasiticPoint::StaticClassInfo(), 400, 500);
        beam->GetPointList()->AddXY(&TCaParasiticPoint::StaticClassInfo(), 600, SecondY);
        return beam;
    };
    TCaClipBoard clipboard;
    // Both vertices miss, yet the beam may be listed only once.
    EXPECT_EQ(FMediator.CheckPastedShape(hosted("QL1", 500), &clipboard, 0, 0, true), 0);
    TCaDigitizerShape* half = hosted("QL2", 100);
    // One vertex with a host is enough. The same clipboard is used on purpose, since this success
    // must not wipe the entry for QL1.
    EXPECT_EQ(FMediator.CheckPastedShape(half, &clipboard, 0, 0, true), 1);
    auto* second = dynamic_cast<TCaBaseParasiticPoint*>(half->GetPointList()->GetPoint(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetHostShape(), wall);
    ASSERT_GT(clipboard.GetMessages().GetCount(), 0);
    // The exact comparison covers three things: QL1 is there, it is not repeated for its second
    // vertex, and QL2 is absent.
    EXPECT_EQ(clipboard.GetMessages().GetItem(0).GetLines(), std::vector<std::string>{"QL1"});
}

// Copied after its wall, a ring beam's copy hangs on the wall's copy, so a
// paste finds the pair through the copy map.
TEST_F(ImageMediatorHosted, AHostedShapeCopiedAfterItsHostHangsOnTheHostsCopy)
{
    TCaDigitizerShape* wall = AddBrickWall(0, 100, 1000, 100);
    TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition("QL1", "梁", "圈梁", "线"));
    beam->GetPointList()->AddXY(&TCaParasiticPoint::StaticClassInfo(), 400, 100);
    // The paste check with no shift serves here to hang the beam on its wall. No clipboard is
    // passed, as no failure has to be listed.
    ASSERT_EQ(FMediator.CheckPastedShape(beam, nullptr, 0, 0, true), 1);
    ASSERT_EQ(beam->GetHostShape(), wall);
    TCaClipBoard clipboard;
    // Runs for each copied item and ties the copy of a hosted shape to the copy of its host, which
    // must already be in the clip project by then.
    clipboard.OnAfterCopyItem = [](TCaClipBoard* Sender, TObject* Source, TObject* Copy) {
        kvld::AttachToHostCopy(*Sender->GetClipProject(), *dynamic_cast<TCaDigitizerShape*>(Source),
                               *dynamic_cast<TCaDigitizerShape*>(Copy), 1);
    };
    // The wall has to come before the beam; in the reverse order there would be no wall copy yet
    // when the beam's copy looks for one.
    std::vector<TObject*> shapes{wall, beam};
    {
        // Undo recording is suspended just for the copying and resumes at the end of this block.
        const kvld::TUndoSuspendScope suspended;
        clipboard.Copy(&shapes);
    }
    ASSERT_EQ(clipboard.GetCopies().size(), 2u);
    // The copies are in the order of the source list, wall first.
    auto* wallCopy = dynamic_cast<TCaDigitizerShape*>(clipboard.GetCopies()[0]);
    auto* beamCopy = dynamic_cast<TCaDigitizerShape*>(clipboard.GetCopies()[1]);
    ASSERT_TRUE(wallCopy && beamCopy);
    // The host has to be the wall's copy; a link to the original wall would tie the clipboard to
    // the sheet it was copied from.
    EXPECT_EQ(beamCopy->GetHostShape(), wallCopy);
    TCaBaseParasiticPoint* hosted = kvld::FirstHostedPoint(*beamCopy);
    ASSERT_NE(hosted, nullptr);
    EXPECT_DOUBLE_EQ(hosted->GetX(), 400);
    EXPECT_DOUBLE_EQ(hosted->GetY(), 100);
}

TEST_F(ImageMediatorHosted, DigitizingARingBeamHostsEachPointAndClosesAtTheSecond)
{
    TCaDigitizerShape* wall = AddBrickWall(0, 0, 100, 0);
    TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition("QL1", "梁", "圈梁", "线"));
    std::vector<std::tuple<bool, bool, bool>> added;
    // Records the three flags of every notification in order, to be compared as a whole at the
    // end.
    FMediator.OnPointAdded = [&](TCaBaseShape*, bool Kept, bool Closed, bool Added) {
        added.emplace_back(Kept, Closed, Added);
    };
    FMediator.SetCurrentShape(beam);
    FProject.GetComponentSetList()->SetCurrentComponentSet(nullptr);

    // The first point is hosted and the beam stays open, which is reported as kept, not closed,
    // added.
    EXPECT_TRUE(FMediator.AddPointToShape(8, 1, 10, 0, beam, 0));
    // A miss still sends a notification, with the last flag false, and the beam remains open for
    // another try.
    EXPECT_FALSE(FMediator.AddPointToShape(8, 1, 50, 400, beam, 0)) << "off the wall";
    // This is the second vertex the beam actually gets, so it closes; the miss in between does not
    // count.
    EXPECT_TRUE(FMediator.AddPointToShape(8, 1, 60, 0, beam, 0));

    ASSERT_EQ(beam->GetPointCount(), 2);
    EXPECT_EQ(wall->GetParasiticPoints().size(), 2u);
    EXPECT_EQ(added, (std::vector<std::tuple<bool, bool, bool>>{
                         {true, false, true}, {true, false, false}, {true, true, true}}));
}

// A sheet on the first storey of the project, whose components carry
// their elevations on their floor components.
class ImageMediatorHostedOnFloor : public ImageMediatorHosted {
protected:
    // The base constructor has already given the sheet to the mediator; the floor is mapped
    // afterwards on the same sheet. The floors must be created before FloorAt(1) is read.
    ImageMediatorHostedOnFloor()
    {
        FProject.CreateDefaultFloors();
        TCaBaseFloor* floor = FProject.GetFloorList()->FloorAt(1);
        FSheet->GetMapToFloor()->AddFloor(*floor);
        FSheet->SetFloorIDPath(floor->GetIDPath());
        // The precision settings come from the resource folder named by KVLD_RESOURCES, so these
        // tests need that folder on disk.
        FProject.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" /
                                                   "Precision.prs");
    }
    // The parameter of the shape's floor component on the sheet's floor.
    void SetFloorParam(TCaDigitizerShape* Shape, std::string_view Code, double Value)
    {
        TCaBluePrintComponent* component = TCaImageMediator::GetSheetComponent(Shape);
        // Floor components are created only when there are none, so a second call for the same
        // shape, such as the one that follows the wall's bottom level with its top level, keeps
        // the value set before.
        if (component->GetFloorComponentCount() == 0)
            FMediator.CreateFloorComponents(&FProject, FSheet, component);
        TCaComponent* onFloor = component->FindFloorComponent(FSheet->GetFloor());
        // A failed assertion here ends only this helper; the calling test carries on.
        ASSERT_NE(onFloor, nullptr);
        TCaCompParamList* params = onFloor->GetParamList();
        {
            kvld::TUndoSuspendScope suspended;
            // A code that is already there is not added again, so a repeated call just replaces
            // the value, as when the beam goes from 3500 to 2800.
            if (!params->FindParamByCode(Code))
                params->AddParam(Code, Code, etEditBox, pitCommon, ptNumber, "", false, "");
            // The value is stored as expression text, which is why the list has to be calculated
            // afterwards.
            params->SetParamExprByCode(Code, kvld::FloatToStr(Value));
        }
        params->CalculateParamList();
    }
};

TEST_F(ImageMediatorHostedOnFloor, AComponentStandingHigherThanItsWallFindsNoHost)
{
    // Checked first, because the heights compared below are kept per floor.
    ASSERT_NE(dynamic_cast<TCaFloor*>(FSheet->GetFloor()), nullptr) << "the sheet lies on a storey";
    TCaDigitizerShape* wall = AddBrickWall(0, 0, 100, 0);
    // The wall reaches from 0 to 3000, the span the beam's height is measured against.
    SetFloorParam(wall, "底标高", 0);
    SetFloorParam(wall, "顶标高", 3000);
    TCaDigitizerShape* beam = AddEmptyHosted(AddDefinition("QL1", "梁", "圈梁", "线"));
    FMediator.SetCurrentShape(beam);
    const kvld::TClassInfo* hostedClass = &TCaParasiticPoint::StaticClassInfo();

    // At 3500 the beam would stand above the wall's top at 3000, so the wall is no host although
    // the point lies right on it.
    SetFloorParam(beam, "离地高度", 3500);
    EXPECT_DOUBLE_EQ(FMediator.GetHostParamOnFloor(beam, "离地高度"), 3500);
    EXPECT_EQ(FMediator.AddHostedPoint(beam, hostedClass, {40, 0}), -1);
    // The flag tells this refusal apart from a plain miss, as both return -1.
    EXPECT_FALSE(FMediator.GetHostHeightFits());

    SetFloorParam(beam, "离地高度", 2800);
    // The same point is accepted at 2800, below the top of the wall, and the flag left false by
    // the refusal turns true again.
    EXPECT_EQ(FMediator.AddHostedPoint(beam, hostedClass, {40, 0}), 0);
    EXPECT_TRUE(FMediator.GetHostHeightFits());
}

} // namespace
