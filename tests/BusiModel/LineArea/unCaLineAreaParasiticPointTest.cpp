/*
 * Checks how vertices hosted on a wall's edge follow when the wall's ends move. The wall's edge
 * runs from (0, 0) to (6000, 0); a helper hangs a vertex of a chosen class on it, and a second one
 * moves an end and then notifies the wall. The class and the component's sub class together decide
 * whether the vertex keeps its distance from the end that stayed or its fraction of the edge.
 * Further tests cover the memento, the written attributes and the way sections find hosted and
 * host components through the same links.
 */
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"

#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/ShapeRecalcTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace kvld::test;

namespace {

// One hosted vertex at x 2000 on the wall's only edge.
struct LineAreaParasiticTest : HostWallWorldTest {
    // The point classes go into a shared factory, so the destructor takes them out again for the
    // tests that follow.
    LineAreaParasiticTest() { kvld::RegisterLineAreaPointClasses(); }
    ~LineAreaParasiticTest() override { kvld::UnregisterLineAreaPointClasses(); }

    // Makes a shape with one vertex at (X, 0) and links it both ways: the vertex gets the wall's
    // two ends and the wall gets the vertex's path. Without that path the wall could not reach the
    // vertex when an end moves.
    template <class TPoint> TPoint* Hang(const char* SubClass, double X)
    {
        TCaDigitizerShape* hosted = AddBare<TRecalcComponent>(Sheet, SubClass);
        const int index = hosted->AddPoint(&TPoint::StaticClassInfo(), X, 0);
        auto* point = dynamic_cast<TPoint*>(hosted->GetPointList()->GetPoint(index));
        point->SetFirstPoint(Vertex(0));
        point->SetSecondPoint(Vertex(1));
        Wall->AddParasiticPointPath(point->GetIDPath());
        return point;
    }
    // The move comes before the notice, so the hosted vertices are placed from the wall's new
    // ends.
    void MoveWallVertex(int Index, double DX, double DY)
    {
        Wall->MovePointBy(Index, DX, DY);
        Wall->OnHostVertexMoved(Vertex(Index));
    }
};

TEST_F(LineAreaParasiticTest, KeepsItsDistanceFromTheFixedEndWhilePlainPointsKeepTheirFraction)
{
    auto* opening = Hang<TCaLineAreaParasiticPoint>("门", 2000);
    auto* plain = Hang<TCaParasiticPoint>("窗", 2000);
    // The lintel and the coping use the same class as the door, yet they slide; the difference
    // comes from their sub class.
    auto* lintel = Hang<TCaLineAreaParasiticPoint>("过梁", 2000);
    auto* coping = Hang<TCaLineAreaParasiticPoint>("压顶", 2000);

    MoveWallVertex(1, 2000, 0);
    EXPECT_DOUBLE_EQ(opening->GetX(), 2000);
    // The edge is now 8000 long and the distance from the fixed first end is still 2000: 2000 /
    // 8000 = 0.25.
    EXPECT_DOUBLE_EQ(opening->GetPPO(), 0.25);
    for (TCaBaseParasiticPoint* sliding : std::initializer_list<TCaBaseParasiticPoint*>{plain, lintel, coping}) {
        // The fraction 2000 / 6000 = 1/3 is kept, and a third of 8000 is about 2666.7.
        EXPECT_NEAR(sliding->GetX(), 8000.0 / 3, 1e-9);
        EXPECT_NEAR(sliding->GetPPO(), 1.0 / 3, 1e-12);
    }

    // The first vertex moves: the distance from the second stays.
    MoveWallVertex(0, -1000, 0);
    // The edge now runs from -1000 to 8000. The 6000 to the second end stays, so X is still 2000,
    // which is 3000 from the new start.
    EXPECT_DOUBLE_EQ(opening->GetX(), 2000);
    EXPECT_DOUBLE_EQ(opening->GetPPO(), 3000.0 / 9000);
}

TEST_F(LineAreaParasiticTest, SitsOnTheMovedVertexWhenTheEdgeGrowsShorterThanItsDistance)
{
    auto* opening = Hang<TCaLineAreaParasiticPoint>("门", 2000);
    // The edge is left with a length of 1000, less than the 2000 to be kept, so the vertex stops
    // at the moved end.
    MoveWallVertex(1, -5000, 0);
    EXPECT_DOUBLE_EQ(opening->GetX(), 1000);
    EXPECT_DOUBLE_EQ(opening->GetY(), 0);
}

TEST_F(LineAreaParasiticTest, TurnsWithTheEdgeAboutItsFixedEnd)
{
    auto* opening = Hang<TCaLineAreaParasiticPoint>("门", 2000);
    MoveWallVertex(1, -6000, 6000); // the edge now runs down to (0, 6000)
    EXPECT_NEAR(opening->GetX(), 0, 1e-9);
    EXPECT_NEAR(opening->GetY(), 2000, 1e-9);
    EXPECT_NEAR(opening->GetPPO(), 1.0 / 3, 1e-12);

    MoveWallVertex(1, 3000, -3000); // halfway back: (3000, 3000)
    // 2000 along the diagonal gives 2000 / sqrt(2), about 1414.2, in both coordinates.
    EXPECT_NEAR(opening->GetX(), 2000 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(opening->GetY(), 2000 / std::sqrt(2.0), 1e-9);
}

TEST_F(LineAreaParasiticTest, AnotherVertexOrNoValidPlaceFallsBackOnTheFraction)
{
    auto* opening = Hang<TCaLineAreaParasiticPoint>("门", 3000);
    Vertex(1)->SetXY(8000, 0);
    // Null does not say which end moved, so there is no fixed end to measure from; the fraction
    // 3000 / 6000 = 0.5 puts the vertex at 4000.
    opening->HostVertexMoved(nullptr);
    EXPECT_DOUBLE_EQ(opening->GetX(), 4000);

    // A point without a second host vertex and no valid place goes onto its first.
    TCaDigitizerShape* hosted = AddBare<TRecalcComponent>(Sheet, "门");
    const int index = hosted->AddPoint(&TCaLineAreaParasiticPoint::StaticClassInfo(), 500, 500);
    auto* loose = dynamic_cast<TCaLineAreaParasiticPoint*>(hosted->GetPointList()->GetPoint(index));
    ASSERT_FALSE(loose->GetPOS());
    loose->SetFirstPoint(Vertex(0));
    loose->HostVertexMoved(Vertex(0));
    EXPECT_DOUBLE_EQ(loose->GetX(), 0);
    EXPECT_DOUBLE_EQ(loose->GetY(), 0);
    EXPECT_TRUE(loose->GetPOS());
    EXPECT_DOUBLE_EQ(loose->GetPPO(), 1.0);
}

TEST_F(LineAreaParasiticTest, TheMementoLeavesTheTrackPointAlone)
{
    auto* opening = Hang<TCaLineAreaParasiticPoint>("门", 2000);
    // The factory picks the memento class by the name of the point class, and the caller owns the
    // result.
    std::unique_ptr<TCaMemenTo> memento(GetPointFactory().CreateMemento("TCaLineAreaParasiticPoint"));
    ASSERT_NE(dynamic_cast<TCaLineAreaParasiticPointMemenTo*>(memento.get()), nullptr);
    memento->SaveState(opening);
    // Both the track point and the position change after saving, but only the position may go
    // back.
    opening->SetTrackPoint(5, 7);
    opening->SetXY(2500, 0);
    memento->RestoreState(opening);
    EXPECT_DOUBLE_EQ(opening->GetX(), 2000);
    EXPECT_DOUBLE_EQ(opening->GetTrackPoint()->GetX(), 5);
    EXPECT_DOUBLE_EQ(opening->GetTrackPoint()->GetY(), 7);
    EXPECT_EQ(GetPointFactory().FindMementoClass("TCaParasiticPoint"), &TCaParasiticPointMemenTo::StaticClassInfo());
}

TEST_F(LineAreaParasiticTest, TheTrackPointIsNotWritten)
{
    auto* opening = Hang<TCaLineAreaParasiticPoint>("门", 2000);
    opening->SetTrackPoint(123, 456);
    const std::string attributes = opening->GetXmlAttributes();
    EXPECT_EQ(attributes.find("123"), std::string::npos);
    EXPECT_NE(attributes.find("PPO=\""), std::string::npos);
}

TEST_F(LineAreaParasiticTest, TheHostsSectionAnswersTheComponentsStandingOnItOnce)
{
    auto* door = Hang<TCaLineAreaParasiticPoint>("门", 1000);
    auto* window = Hang<TCaParasiticPoint>("窗", 3000);
    auto* doorShape = dynamic_cast<TCaDigitizerShape*>(door->GetShape());
    // The door gets a second vertex on the same wall, so its component is reachable from the wall
    // by two paths and must still be answered once.
    const int second = doorShape->AddPoint(&TCaLineAreaParasiticPoint::StaticClassInfo(), 1900, 0);
    auto* doorEnd = dynamic_cast<TCaBaseParasiticPoint*>(doorShape->GetPointList()->GetPoint(second));
    doorEnd->SetFirstPoint(Vertex(0));
    doorEnd->SetSecondPoint(Vertex(1));
    Wall->AddParasiticPointPath(doorEnd->GetIDPath());
    TObject* doorComponent = doorShape->GetPrjComponent();
    TObject* windowComponent = dynamic_cast<TCaDigitizerShape*>(window->GetShape())->GetPrjComponent();
    ASSERT_NE(doorComponent, nullptr);

    auto* wallSection = Root->AddNew<TCaSectionShape>();
    wallSection->LinkRelative(Wall);
    std::vector<TObject*> standing;
    wallSection->CollectParasiticComponents(standing);
    EXPECT_EQ(standing, (std::vector<TObject*>{doorComponent, windowComponent}));
    // The wall itself stands on nothing, so its section has no host component.
    EXPECT_EQ(wallSection->GetHostPrjComp(), nullptr);
}

TEST_F(LineAreaParasiticTest, TheSectionOfAHostedShapeAnswersTheHostsComponent)
{
    auto* door = Hang<TCaLineAreaParasiticPoint>("门", 1000);
    TObject* wallComponent = Wall->GetPrjComponent();
    ASSERT_NE(wallComponent, nullptr);
    auto* doorSection = Root->AddNew<TCaSectionShape>();
    doorSection->LinkRelative(dynamic_cast<TCaDigitizerShape*>(door->GetShape()));
    EXPECT_EQ(doorSection->GetHostPrjComp(), wallComponent);
}

} // namespace
