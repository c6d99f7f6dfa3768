// Shape edits of the plan mediator: breaking a placed shape into two
// instances of its definition, with the ring beams on the moved part
// following it, joining two lines that meet, and resizing slab holes.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "PlanMediatorScene.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using TXY = std::pair<double, double>;

// Fixture for the shape edits. The scene base supplies the project and the sheet; the constructor
// points the mediator at that sheet and routes messages to a recorder, so a test can check both
// the vertices left behind and what the user was told.
class ImageMediatorEditing : public kvld::test::PlanMediatorScene {
protected:
    // The sheet maps a floor and has an axis net, so that new instances
    // can be started on it.
    ImageMediatorEditing()
    {
        // The floors have to exist before one can be mapped, since FloorAt(1) reads the list this
        // call fills.
        FProject.CreateDefaultFloors();
        FSheet->GetMapToFloor()->AddFloor(*FProject.GetFloorList()->FloorAt(1));
        kvld::test::LinkToAnAxisNet(FProject, *FSheet);
        FSheet->SetHorzScale(1.0);
        // The notifier is shared by the whole program and now refers to a member of this fixture,
        // so the destructor must reset it before the member dies.
        kvld::SetNotifier(&FMessages);
        FMediator.SetBluePrint(FSheet);
    }
    ~ImageMediatorEditing() override { kvld::SetNotifier(nullptr); }

    // A placed line of the definition through the points (placed vertices).
    TCaDigitizerShape* AddPolyline(TCaComponentSet* Definition, const std::vector<TXY>& Points)
    {
        // AddLine supplies the placed shape and, when a definition is given, its sheet component.
        // Its own two vertices are dropped and replaced, so the 0, 0, 0, 0 passed here never
        // reaches a test.
        TCaDigitizerShape* shape = AddLine(Definition, 0, 0, 0, 0);
        TCaPointList* points = shape->GetPointList();
        points->Clear();
        for (const auto& [x, y] : Points)
            points->AddXY(&TCaDigitizerPoint::StaticClassInfo(), x, y);
        return shape;
    }
    // Reads the vertices back in list order, so the expectations check direction as well as
    // position: a reversed line does not compare equal.
    static std::vector<TXY> Vertices(TCaDrawingShape* Shape)
    {
        std::vector<TXY> vertices;
        TCaPointList* points = Shape->GetPointList();
        for (int i = 0; i < points->GetCount(); ++i)
            vertices.emplace_back(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
        return vertices;
    }
    // The tests index this list by position: shapes come in the order they were placed, and the
    // parts made by a break follow the existing ones.
    std::vector<TCaDigitizerShape*> Placed() { return kvld::PlacedShapesOf(*FSheet); }

    kvld::TRecordingNotifier FMessages;
    TCaImageMediator FMediator;
};

TEST_F(ImageMediatorEditing, BreakingAFourVertexWallAtItsSecondVertexMakesASecondInstance)
{
    TCaComponentSet* walls = AddDefinition("Q1", "墙", "砖墙", "线");
    TCaDigitizerShape* wall = AddPolyline(walls, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    FMediator.SetCurrentShape(wall);

    // With 0 as the second argument the break falls on the existing vertex 1, here (100,0), and
    // the coordinates play no part. The broken vertex ends up in both pieces: vertices 0 to 1 stay
    // on the wall, 1 to 3 go to the new part, which makes 2 + 3 from 4.
    FMediator.BreakShapeAtSegment(1, 0, 0, 0);

    ASSERT_EQ(Placed().size(), 2u);
    TCaDigitizerShape* part = Placed()[1];
    EXPECT_EQ(Vertices(wall), (std::vector<TXY>{{0, 0}, {100, 0}}));
    EXPECT_EQ(Vertices(part), (std::vector<TXY>{{100, 0}, {100, 100}, {0, 100}}));
    TCaBluePrintComponent* own = TCaImageMediator::GetSheetComponent(wall);
    TCaBluePrintComponent* other = TCaImageMediator::GetSheetComponent(part);
    ASSERT_NE(other, nullptr);
    // The two parts share the definition but not the sheet component, so each is a separate
    // instance.
    EXPECT_NE(other, own) << "a sheet component of its own";
    EXPECT_EQ(other->GetComponentSetObj(), walls);
    // The original shape stays current after the break, not the new part.
    EXPECT_EQ(FMediator.GetCurrentShape(), wall);
}

TEST_F(ImageMediatorEditing, BreakingAtANewPointInsertsItAfterTheSegmentsFirstVertex)
{
    TCaDigitizerShape* wall = AddPolyline(AddDefinition("Q1", "墙", "砖墙", "线"), {{0, 0}, {100, 0}, {100, 100}});
    FMediator.SetCurrentShape(wall);

    double x = 0;
    double y = 0;
    int index = -1;
    // The click at (40,2) lies 2 off the first segment. The call hands back the foot of the point
    // on that segment and the index of the segment's first vertex, which is what
    // BreakShapeAtSegment takes.
    ASSERT_TRUE(FMediator.FindBreakPoint(x, y, index, 40, 2));
    EXPECT_EQ(index, 0);
    EXPECT_DOUBLE_EQ(x, 40);
    EXPECT_DOUBLE_EQ(y, 0) << "moved onto the segment";
    // The point (40,60) is 60 away from both segments. The break below reuses x, y and index, so
    // it also relies on this miss leaving the values of the earlier hit alone.
    EXPECT_FALSE(FMediator.FindBreakPoint(x, y, index, 40, 60)) << "off the shape";

    // With 1 as the second argument the point (x, y) becomes a new vertex behind vertex 0 and the
    // break falls there. The list passes through (0,0), (40,0), (100,0), (100,100) before it is
    // split at (40,0).
    FMediator.BreakShapeAtSegment(index, 1, x, y);
    ASSERT_EQ(Placed().size(), 2u);
    EXPECT_EQ(Vertices(wall), (std::vector<TXY>{{0, 0}, {40, 0}}));
    EXPECT_EQ(Vertices(Placed()[1]), (std::vector<TXY>{{40, 0}, {100, 0}, {100, 100}}));
}

TEST_F(ImageMediatorEditing, TheFirstVertexCannotBeBroken)
{
    TCaDigitizerShape* wall = AddPolyline(AddDefinition("Q1", "墙", "砖墙", "线"), {{0, 0}, {100, 0}, {100, 100}});
    FMediator.SetCurrentShape(wall);
    // A break leaves the vertices up to the broken one on the original shape. At vertex 0 that
    // would be the single point (0,0), which is no line, so the edit is refused.
    wall->GetPointList()->GetPoint(0)->SetSelected(true);

    FMediator.BreakShapeAt(0, 0);

    // A refusal changes nothing: there is no second shape and all three vertices remain, with one
    // error message as the only effect.
    EXPECT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Vertices(wall).size(), 3u);
    ASSERT_EQ(FMessages.FMessages.size(), 1u);
    EXPECT_EQ(FMessages.FMessages[0].FText, "起始端点处不允许断开!");
    EXPECT_EQ(FMessages.FMessages[0].FKind, kvld::TMessageKind::Error);
}

TEST_F(ImageMediatorEditing, ARingBeamAcrossTheBreakBecomesOneRingBeamOnEachPart)
{
    TCaDigitizerShape* wall = AddPolyline(AddDefinition("Q1", "墙", "砖墙", "线"), {{0, 0}, {100, 0}, {200, 0}});
    TCaDigitizerShape* beam = AddLine(AddDefinition("QL1", "梁", "圈梁", "线"), 0, 0, 0, 0);
    TCaPointList* beamPoints = beam->GetPointList();
    beamPoints->Clear();
    // One hosted point is put on each side of the coming break at (100,0), so the beam spans it
    // and has to be divided too.
    for (double x : {50.0, 150.0}) {
        // The class argument decides the kind of point created. The cast on the next line gives a
        // usable pointer only because this is a hosted kind.
        beamPoints->AddXY(&TCaLineAreaParasiticPoint::StaticClassInfo(), x, 0);
        auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(beamPoints->GetLast());
        // The link has to be made from both sides: the wall lists the point, and the point names
        // the two wall vertices it lies between.
        wall->AddParasiticPoint(hosted);
        // The point at 50 lies between wall vertices 0 and 1, the one at 150 between 1 and 2.
        const int first = x < 100 ? 0 : 1;
        hosted->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(first)));
        hosted->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(first + 1)));
    }
    FMediator.SetCurrentShape(wall);

    FMediator.BreakShapeAtSegment(1, 0, 0, 0);

    // The order is wall, beam, the wall's new part, the new beam; the indices 2 and 3 below depend
    // on it.
    const std::vector<TCaDigitizerShape*> shapes = Placed();
    ASSERT_EQ(shapes.size(), 4u) << "the wall's part and a second ring beam";
    TCaDigitizerShape* part = shapes[2];
    TCaDigitizerShape* newBeam = shapes[3];
    EXPECT_EQ(Vertices(wall), (std::vector<TXY>{{0, 0}, {100, 0}}));
    EXPECT_EQ(Vertices(part), (std::vector<TXY>{{100, 0}, {200, 0}}));
    // Both beams receive a vertex at the break, just as the wall does: 50 to 150 becomes 50 to 100
    // and 100 to 150.
    EXPECT_EQ(Vertices(beam), (std::vector<TXY>{{50, 0}, {100, 0}})) << "ends at the break";
    EXPECT_EQ(Vertices(newBeam), (std::vector<TXY>{{100, 0}, {150, 0}}));
    EXPECT_EQ(TCaImageMediator::GetSheetComponent(newBeam)->GetComponentSetObj(),
              TCaImageMediator::GetSheetComponent(beam)->GetComponentSetObj());
    // The new part carries the hosted points at 100 and 150, the two ends of the new beam.
    EXPECT_EQ(part->GetParasiticPoints().size(), 2u);
    // A point listed by one part but still naming the other as its host would break the two-way
    // link, so both lists are checked against their owner.
    for (TCaBaseParasiticPoint* hosted : part->GetParasiticPoints())
        EXPECT_EQ(hosted->GetHostShape(), part);
    for (TCaBaseParasiticPoint* hosted : wall->GetParasiticPoints())
        EXPECT_EQ(hosted->GetHostShape(), wall);
}

TEST_F(ImageMediatorEditing, JoiningTwoLinesKeepsTheSurvivorAndCopiesTheOtherWithoutTheSharedEnd)
{
    // One way for two lines to meet at the origin. The first two flags tell whether each line
    // starts there or ends there, FWhich is the choice handed to JoinLines, and FJoined is the
    // survivor's vertex list afterwards.
    struct TCase {
        bool FFirstStarts, FSecondStarts;
        int FWhich;
        bool FFirstSurvives;
        std::vector<TXY> FJoined;
    };
    // First line (0,0)-(10,0) or reversed, second (0,0)-(0,10) or reversed.
    const std::vector<TCase> cases{
        {true, true, 0, true, {{0, 10}, {0, 0}, {10, 0}}},
        {true, true, 1, false, {{10, 0}, {0, 0}, {0, 10}}},
        {true, false, 0, true, {{0, 10}, {0, 0}, {10, 0}}},
        {true, false, 1, false, {{0, 10}, {0, 0}, {10, 0}}},
        {false, false, 0, true, {{10, 0}, {0, 0}, {0, 10}}},
        {false, false, 1, false, {{0, 10}, {0, 0}, {10, 0}}},
    };
    // In these rows choice 0 keeps the first line and choice 1 the second. A survivor that starts
    // at the meeting point gets the other line's vertices in front, one that ends there gets them
    // behind. In the first row (0,10) goes before (0,0), (10,0), and the shared origin appears
    // once.
    for (const TCase& c : cases) {
        TCaDigitizerShape* first =
            AddPolyline(nullptr, c.FFirstStarts ? std::vector<TXY>{{0, 0}, {10, 0}} : std::vector<TXY>{{10, 0}, {0, 0}});
        TCaDigitizerShape* second =
            AddPolyline(nullptr, c.FSecondStarts ? std::vector<TXY>{{0, 0}, {0, 10}} : std::vector<TXY>{{0, 10}, {0, 0}});
        std::vector<TCaDigitizerShape*> starts;
        std::vector<TCaDigitizerShape*> ends;
        // The lines meeting at the origin are sorted into those that start there and those that
        // end there; JoinLines works from these two lists.
        ASSERT_TRUE(FMediator.FindLinesTouching(starts, ends, 1, 0, 0));

        FMediator.JoinLines(starts, ends, c.FWhich);

        TCaDigitizerShape* survivor = c.FFirstSurvives ? first : second;
        TCaDigitizerShape* gone = c.FFirstSurvives ? second : first;
        EXPECT_EQ(Vertices(survivor), c.FJoined) << c.FFirstStarts << c.FSecondStarts << c.FWhich;
        // The line that was not kept must be off the sheet, or its old copy would lie under the
        // joined one.
        EXPECT_EQ(FSheet->GetShapeList()->IndexOf(gone), -1);
        // The next row searches at the same origin, so the survivor has to go or it would be found
        // as a third line.
        FSheet->RemoveShape(survivor);
    }
}

TEST_F(ImageMediatorEditing, TheHighestSelectedVertexOfTheOnlySelectedShapeIsDeleted)
{
    TCaDigitizerShape* wall = AddPolyline(AddDefinition("Q1", "墙", "砖墙", "线"), {{0, 0}, {100, 0}, {100, 100}});
    TCaDigitizerShape* other = AddPolyline(nullptr, {{0, 50}, {50, 50}});
    wall->SetSelected(true);
    // Two vertices are selected, but one call removes just the one with the higher index, (100,0).
    wall->GetPointList()->GetPoint(0)->SetSelected(true);
    wall->GetPointList()->GetPoint(1)->SetSelected(true);
    // Another shape is made current to show that the selection, not the current shape, decides
    // what is edited.
    FMediator.SetCurrentShape(other);

    FMediator.DeleteSelectedPoint();
    EXPECT_EQ(Vertices(wall), (std::vector<TXY>{{0, 0}, {100, 100}}));
    EXPECT_EQ(Vertices(other).size(), 2u);

    // A second selected shape makes the target ambiguous, and the wall keeps the two vertices it
    // had left.
    other->SetSelected(true);
    FMediator.DeleteSelectedPoint();
    EXPECT_EQ(Vertices(wall).size(), 2u) << "two shapes selected: nothing";
}

TEST_F(ImageMediatorEditing, TheCurrentShapeIsDeletedOnlyWhenAClickHitIt)
{
    TCaDigitizerShape* wall = AddPolyline(AddDefinition("Q1", "墙", "砖墙", "线"), {{0, 0}, {100, 0}});
    ASSERT_NE(TCaImageMediator::GetSheetComponent(wall), nullptr);
    // Counted beforehand, so the check is on the difference and does not depend on what the scene
    // already holds.
    const int components = FProject.GetBluePrintComponentList()->GetCount();
    FMediator.SetCurrentShape(wall);
    // Hit kind 0 stands for a click that met nothing, and deletion is then ignored even though a
    // current shape is set.
    FMediator.SetHitKind(0);
    FMediator.DeleteCurrentShape();
    ASSERT_EQ(Placed().size(), 1u);

    FMediator.SetHitKind(3);
    FMediator.DeleteCurrentShape();
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(FProject.GetBluePrintComponentList()->GetCount(), components - 1)
        << "its sheet component goes with its only shape, so nothing counts it";
    // The mediator must drop its pointer as well, or it would go on referring to a shape that is
    // no longer on the sheet.
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);
}

TEST_F(ImageMediatorEditing, ARectangularHoleTakesItsNewSizesAboutItsCentre)
{
    TCaDigitizerShape* hole = AddShape(nullptr, 0, 0, 100, 50);
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(hole->GetShapeData());
    ASSERT_NE(data, nullptr);

    // The centre of the 100 by 50 hole is (50,25). Half of the new sizes, 10 and 5, on either side
    // of it gives x from 40 to 60 and y from 20 to 30.
    EXPECT_TRUE(FMediator.ResizeRectHole({}, hole, 20, 10));

    EXPECT_EQ(Vertices(hole), (std::vector<TXY>{{40, 20}, {40, 30}, {60, 30}, {60, 20}}));
    // The stored rectangle has to agree with the vertices, so both are checked after the resize.
    auto* rect = dynamic_cast<TCaAreaRectangData*>(data->GetExtendShapeData());
    EXPECT_DOUBLE_EQ(rect->WD, 20);
    EXPECT_DOUBLE_EQ(rect->HD, 10);
    EXPECT_DOUBLE_EQ(rect->CX, 50);
    EXPECT_DOUBLE_EQ(rect->CY, 25);
    EXPECT_TRUE(FMessages.FMessages.empty());
}

TEST_F(ImageMediatorEditing, ARoundHoleIsRebuiltAsACircleOfTheNewRadius)
{
    TCaDigitizerShape* hole = AddShape(nullptr, -10, -10, 10, 10);
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(hole->GetShapeData());
    // The shape starts as a square about the origin; this data is what marks it as round for the
    // resize.
    data->SetExtendShapeData(kvld::MakeObject<TCaAreaRoundData>());

    EXPECT_TRUE(FMediator.ResizeRoundHole({}, hole, 30));

    const std::vector<TXY> vertices = Vertices(hole);
    // The lower bound proves that the four corners were replaced by a many-sided outline; every
    // vertex then has to lie within 0.5 of the new radius.
    ASSERT_GE(vertices.size(), 145u);
    for (const auto& [x, y] : vertices)
        EXPECT_NEAR(std::hypot(x, y), 30, 0.5) << x << "," << y;
    auto* round = dynamic_cast<TCaAreaRoundData*>(data->GetExtendShapeData());
    EXPECT_DOUBLE_EQ(round->GetRD(), 30);
}

TEST_F(ImageMediatorEditing, ARoundHoleThatWouldCrossItsSlabKeepsItsOldCircle)
{
    TCaDigitizerShape* slab = AddShape(AddDefinition("B1", "板", "现浇板"), 0, 0, 100, 100);
    TCaDigitizerShape* hole = kvld::test::AddRectShape(*FSheet, "hole", 40, 40, 60, 60);
    TCaBluePrintComponent* component = TCaImageMediator::GetSheetComponent(slab);
    // The hole is tied to the slab through a section shape in the slab component's list, marked as
    // not added and linked to the hole's outline. This link is what gives the hole a slab to be
    // checked against.
    auto* deduction = kvld::NewObject<TCaSectionShape>();
    deduction->SetOwner(component->GetSectionShapeList());
    component->GetSectionShapeList()->Add(deduction);
    deduction->SetIsAdded(false);
    deduction->LinkRelative(hole);
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(hole->GetShapeData());
    data->SetExtendShapeData(kvld::MakeObject<TCaAreaRoundData>());
    // The first resize fits and turns the square into a circle of radius 10, so the refused one
    // has an old circle to keep.
    ASSERT_TRUE(FMediator.ResizeRoundHole({}, hole, 10));

    // A radius of 70 about (50,50) would reach from -20 to 120, beyond the slab's 0 to 100.
    EXPECT_FALSE(FMediator.ResizeRoundHole({}, hole, 70));

    const std::vector<TXY> vertices = Vertices(hole);
    ASSERT_GE(vertices.size(), 145u);
    for (const auto& [x, y] : vertices)
        EXPECT_NEAR(std::hypot(x - 50, y - 50), 10, 0.75) << x << "," << y;
    // The stored radius must be kept along with the vertices; otherwise data and outline would
    // disagree after a refusal.
    EXPECT_DOUBLE_EQ(dynamic_cast<TCaAreaRoundData*>(data->GetExtendShapeData())->GetRD(), 10);
    ASSERT_EQ(FMessages.FMessages.size(), 1u);
    EXPECT_EQ(FMessages.FMessages[0].FText, "请添加不越过本板的板洞！");
}

} // namespace
