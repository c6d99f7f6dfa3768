#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

using kvld::test::TShapeWorld;
using kvld::test::TTestMarkGraphic;

constexpr double kPi = std::numbers::pi;

struct GeometryFixture : ::testing::Test {
    GeometryFixture() { GetShapeGraphicFactory().RegisterClass(kvld::GraphicClassOf<TTestMarkGraphic>()); }
    ~GeometryFixture() override { GetShapeGraphicFactory().UnregisterClass(kvld::GraphicClassOf<TTestMarkGraphic>()); }

    TShapeWorld World;
    TCaDigitizerShape* Shape = World.AddShape();

    // A 10 x 4 rectangle from (0, 0), insertion point (3, 1), base point (1, 1),
    // one peg point at (5, 2).
    void Place()
    {
        for (const GPointF p : {GPointF{0, 0}, GPointF{10, 0}, GPointF{10, 4}, GPointF{0, 4}})
            Shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
        Shape->SetInsertPoint(3, 1);
        Shape->SetBasePoint(1, 1);
        auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape->GetShapeData());
        ASSERT_NE(data, nullptr);
        data->GetPegPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 5, 2);
    }
    GPointF Peg() const
    {
        auto* data = static_cast<TCaDigitizerShapeData*>(Shape->GetShapeData());
        return data->GetPegPointList()->GetPoint(0)->GetGPointF();
    }
};

TEST_F(GeometryFixture, TransformsCarryTheInsertionBasePointsPegPointsAndAngle)
{
    struct Case {
        const char* Name;
        std::function<void(TCaDigitizerShape&)> Apply;
        GPointF Insert, Base, Peg;
        double Angle;
    };
    const Case cases[] = {
        {"MoveBy", [](TCaDigitizerShape& S) { S.MoveBy(3, 4); }, {6, 5}, {4, 5}, {8, 6}, 0},
        {"RotateAndOffset", [](TCaDigitizerShape& S) { S.RotateAndOffset(0, 0, kPi / 2, 1, 0); }, {0, 3}, {0, 1},
         {-1, 5}, kPi / 2},
        {"RotateVerticesOnly", [](TCaDigitizerShape& S) { S.RotateVerticesOnly(0, 0, kPi / 2, 0, 0); }, {-1, 3},
         {-1, 1}, {5, 2}, 0},
        {"RotateAroundCenter", [](TCaDigitizerShape& S) { S.RotateAroundCenter(kPi); }, {7, 3}, {9, 3}, {5, 2}, kPi},
        {"FlipVertical", [](TCaDigitizerShape& S) { S.FlipVertical(); }, {3, 3}, {1, 3}, {5, 2}, 0},
        {"FlipHorizontal", [](TCaDigitizerShape& S) { S.FlipHorizontal(); }, {7, 1}, {9, 1}, {5, 2}, 0},
        {"MirrorAboutY", [](TCaDigitizerShape& S) { S.MirrorAboutY(5); }, {3, 9}, {1, 9}, {5, 8}, 0},
        {"MirrorAboutX", [](TCaDigitizerShape& S) { S.MirrorAboutX(5); }, {7, 1}, {9, 1}, {5, 2}, 0},
        {"MirrorByLine", [](TCaDigitizerShape& S) { S.MirrorByLine(0, 5); }, {3, 9}, {1, 9}, {5, 8}, 0},
    };
    for (const Case& c : cases) {
        World.Sheet->Remove(Shape);
        Shape = World.AddShape();
        Place();
        c.Apply(*Shape);
        EXPECT_NEAR(Shape->GetBPX(), c.Insert.X, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetBPY(), c.Insert.Y, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetBasePX(), c.Base.X, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetBasePY(), c.Base.Y, 1e-9) << c.Name;
        EXPECT_NEAR(Peg().X, c.Peg.X, 1e-9) << c.Name;
        EXPECT_NEAR(Peg().Y, c.Peg.Y, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetRotationAngle(), c.Angle, 1e-12) << c.Name;
    }
}

TEST_F(GeometryFixture, AFailingDeductionIsRetriedAndAChangeClearsTheCalculation)
{
    World.Component->DeductionCode = 7;
    EXPECT_EQ(Shape->Calculate(), 7);
    EXPECT_FALSE(Shape->GetIsCalculated());
    EXPECT_FALSE(Shape->GetIsCalculating());
    EXPECT_EQ(Shape->Calculate(), 7);
    EXPECT_EQ(World.Component->DeductionRuns, 2);

    World.Component->DeductionCode = 0;
    EXPECT_EQ(Shape->Calculate(), 0);
    EXPECT_TRUE(Shape->GetIsCalculated());
    EXPECT_EQ(Shape->Calculate(), 0); // calculated: nothing runs
    EXPECT_EQ(World.Component->DeductionRuns, 3);

    SendChangeNotify(Shape, cdDownward, 6);
    EXPECT_FALSE(Shape->GetIsCalculated());
}

TEST_F(GeometryFixture, SlopeArrowPointsDownhillInsideTheSlab)
{
    for (const GPointF p : {GPointF{0, 0}, GPointF{16000, 0}, GPointF{16000, 4000}, GPointF{0, 4000}})
        Shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
    TCaSlopeBoardData& slope = *Shape->GetSlopeBoardData();
    // Level: the vertical line through the centre, equal heights, flags kept.
    slope.C = 1;
    slope.D = -5;
    slope.DA = false;
    slope.CD = false;
    UpdateSlopeArrow(Shape);
    EXPECT_EQ(slope.H.Z, slope.T.Z);
    EXPECT_FALSE(slope.DA);
    EXPECT_FALSE(slope.CD);
    EXPECT_NEAR(slope.H.X, 8000, 1e-9);

    // z = 0.1 x rises towards +X.
    slope.A = -0.1;
    slope.D = 0;
    UpdateSlopeArrow(Shape);
    EXPECT_NEAR(slope.H.X, 1000, 1e-9);
    EXPECT_NEAR(slope.H.Y, 2000, 1e-9);
    EXPECT_NEAR(slope.T.X, 15000, 1e-9);
    EXPECT_NEAR(slope.T.Z, 1500, 1e-9);
    EXPECT_GT(slope.L.X, slope.H.X);
    EXPECT_GT(slope.R.X, slope.H.X);
    EXPECT_LT(slope.L.Y, 2000);
    EXPECT_GT(slope.R.Y, 2000);
    EXPECT_TRUE(slope.DA);
    EXPECT_TRUE(slope.CD);

    Shape->ApplySlopeHeights();
    EXPECT_NEAR(Shape->GetPointList()->GetPoint(1)->GetZ(), 1600, 1e-9);
}

} // namespace
