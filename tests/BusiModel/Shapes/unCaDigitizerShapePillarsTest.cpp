// Construct pillars on walls and the vertex edits of a host.
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "ShapeRecalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kvld::test;

namespace {

constexpr double kPi = std::numbers::pi;

// A 240 x 240 square about the base point.
class TSquareSection : public TWidthSection {
public:
    GPointF Base;
    void PlaceSectionAt(double X, double Y) override { Base = {X, Y}; }
    int GetSectionPointCount() override { return 4; }
    bool GetSectionPoint(int Index, double& X, double& Y, bool& Arc) override
    {
        static constexpr GPointF kCorners[] = {{-120, -120}, {120, -120}, {120, 120}, {-120, 120}};
        X = Base.X + kCorners[Index].X;
        Y = Base.Y + kCorners[Index].Y;
        Arc = false;
        return true;
    }
};

class TPillarComponent : public TRecalcComponent {
    KVLD_CLASS(TPillarComponent, TRecalcComponent)

public:
    TSquareSection Section;
    ICaShapeParamSection* GetParamSection() override { return &Section; }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TPillarComponent, kvld::test::TRecalcComponent, nullptr, {})

namespace {

struct PillarTest : HostWallWorldTest {
    PillarTest() { kvld::RegisterParasiticPointClasses(); }
    ~PillarTest() override { kvld::UnregisterParasiticPointClasses(); }

    // A construct pillar placed on the wall at (X, 0) as the placing command
    // does: built from its section there, its kept point hung on the wall's
    // ends and taken in by the wall.
    TCaDigitizerShape* PlacePillar(double X)
    {
        TCaDigitizerShape* pillar = AddBare<TPillarComponent>(Sheet, "构造柱", kvld::GraphicClassOf<named::TCaShapeArea>());
        pillar->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), X, 0);
        TCaBaseParasiticPoint* kept = pillar->GetParasiticPoint();
        kept->SetXY(X, 0);
        kept->SetFirstPoint(Vertex(0));
        kept->SetSecondPoint(Vertex(1));
        Wall->AddParasiticPoint(kept);
        return pillar;
    }
    static GPointF Centre(TCaDigitizerShape* Shape) { return Shape->GetPointList()->GetCenter(); }
};

TEST(NormalizedDirectionAngleTest, FoldsTheLowerHalfBackAndRoundsIt)
{
    struct Case {
        double X1, Y1, X2, Y2, Angle;
    };
    for (const Case& c : {
             Case{0, 0, 1000, 1000, kPi / 4},     // below pi: unrounded
             Case{0, 0, 1000, -1000, -0.79},      // from 3 pi / 2 on: less 2 pi, rounded
             Case{0, 1000, 0, 0, -1.57},          // a vertical wall, upper end first
             Case{0, 0, -1000, -1000, 0.79},      // below 3 pi / 2: less pi
             Case{0, 0, 1000, 0.05, 0},           // within 0.1 of the axis
             Case{0, 0, 0.05, 1000, kPi / 2},
         }) {
        EXPECT_NEAR(NormalizedDirectionAngle(c.X1, c.Y1, c.X2, c.Y2), c.Angle, 1e-12)
            << c.X1 << "," << c.Y1 << " " << c.X2 << "," << c.Y2;
    }
}

TEST_F(PillarTest, ARebuiltPillarHangsOnItsWallAgainByItsKeptPoint)
{
    TCaDigitizerShape* pillar = PlacePillar(1000);
    // Rebuilt elsewhere on the wall, with a fresh host list.
    Wall->GetParasiticPointList()->RemovePath(pillar->GetParasiticPoint()->GetIDPath());
    Wall->RemoveIntersectShape(pillar);
    ComponentOf(Wall)->Pending.reset();
    pillar->SetInsertPoint(2000, 0);
    EXPECT_TRUE(pillar->RebuildPointsFromSection(&TCaDigitizerPoint::StaticClassInfo(), false));

    ASSERT_EQ(pillar->GetPointCount(), 4);
    EXPECT_EQ(Centre(pillar), (GPointF{2000, 0}));
    EXPECT_EQ(pillar->GetParasiticPoint()->GetGPointF(), (GPointF{2000, 0}));
    EXPECT_EQ(pillar->GetHostShape(), Wall);
    EXPECT_TRUE(pillar->IsParasitic());

    ASSERT_EQ(Wall->GetParasiticPoints().size(), 1u);
    EXPECT_EQ(Wall->GetParasiticPoints()[0], pillar->GetParasiticPoint());
    EXPECT_EQ(pillar->GetParasiticPoint()->GetFirstPoint(), Vertex(0));
    EXPECT_EQ(pillar->GetParasiticPoint()->GetSecondPoint(), Vertex(1));
    EXPECT_GE(Wall->GetIntersectShapes()->IndexOfShape(pillar), 0);
    EXPECT_TRUE(ComponentOf(Wall)->HasPendingChangeKind(16));
    Wall->MoveBy(0, 500); // the pillar follows from its new place
    EXPECT_EQ(Centre(pillar), (GPointF{2000, 500}));
    // Found through the shape by its path, as the wall's list finds it.
    EXPECT_EQ(Project->FindByIDPath(pillar->GetParasiticPoint()->GetIDPath()), pillar->GetParasiticPoint());
}

TEST_F(PillarTest, PillarsFollowAndTurnWithTheirWall)
{
    TCaDigitizerShape* pillar = PlacePillar(1500);
    Wall->MoveBy(0, 500);
    EXPECT_EQ(Centre(pillar), (GPointF{1500, 500}));
    EXPECT_NEAR(pillar->GetRotationAngle(), 0, 1e-12);

    // The wall's end swung up to (6000, 6500): the pillar keeps its quarter of
    // the wall and turns with it by minus the wall's direction.
    Wall->MovePointBy(1, 0, 6000);
    const GPointF centre = Centre(pillar);
    EXPECT_NEAR(centre.X, 1500, 1e-6);
    EXPECT_NEAR(centre.Y, 2000, 1e-6);
    EXPECT_NEAR(pillar->GetRotationAngle(), -kPi / 4, 1e-12);
    const GPointF corner = pillar->GetPointList()->GetPoint(0)->GetGPointF();
    EXPECT_NEAR(std::hypot(corner.X - centre.X, corner.Y - centre.Y), 120 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(corner.Y, centre.Y, 1e-6); // the square stands on its corner
    ASSERT_EQ(Wall->GetParasiticPoints().size(), 1u);
}

TEST_F(PillarTest, VertexEditsOfAHostCarryItsHostedPoints)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    const int index = window->AddPoint(&TCaBaseParasiticPoint::StaticClassInfo(), 3000, 0);
    auto* point = dynamic_cast<TCaBaseParasiticPoint*>(window->GetPointList()->GetPoint(index));
    point->SetFirstPoint(Vertex(0));
    point->SetSecondPoint(Vertex(1));
    Wall->AddParasiticPointPath(point->GetIDPath());

    Wall->MovePointBy(1, 0, 4000); // the point stays at the middle of its edge
    EXPECT_NEAR(point->GetX(), 3000, 1e-9);
    EXPECT_NEAR(point->GetY(), 2000, 1e-9);

    EXPECT_EQ(Wall->InsertPoint(1, &TCaDigitizerPoint::StaticClassInfo(), 3000, 2000), 1);
    EXPECT_EQ(point->GetSecondPoint(), Vertex(1)); // the nearer half

    Wall->DeletePoint(0); // an end vertex: the hosted point and its shape go
    EXPECT_TRUE(Wall->GetParasiticPoints().empty());
    EXPECT_FALSE(Holds(Sheet, window));
    EXPECT_EQ(Wall->GetPointCount(), 2);
}

} // namespace
