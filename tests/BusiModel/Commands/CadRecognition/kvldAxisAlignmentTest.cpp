// Fitting a recognised band to the orthogonal axis net: straightened to the
// nearest axis, ends snapped onto crossing axes near by, shifted to a whole
// distance from the axis.
#include "BusiModel/Commands/CadRecognition/kvldAxisAlignment.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(AxisAlignment, TheShiftGoesAlongTheNormalToTheNearestWholeDistance)
{
    struct TCase {
        double Distance;
        GPointF From;
        GPointF To;
        GPointF Shift;
    };
    const TCase cases[] = {
        // Along +X the normal (s, -c) points down.
        {119.6, {0, 0}, {1000, 0}, {0, -0.4}},
        {119.5, {0, 0}, {1000, 0}, {0, -0.5}},
        {120.5, {0, 0}, {1000, 0}, {0, 0.5}},
        // Along +Y it points right; along -X up.
        {119.6, {0, 0}, {0, 1000}, {0.4, 0}},
        {119.6, {1000, 0}, {0, 0}, {0, 0.4}},
        // Not below the width, or no distance: no move.
        {250, {0, 0}, {1000, 0}, {0, 0}},
        {240, {0, 0}, {1000, 0}, {0, 0}},
        {0, {0, 0}, {1000, 0}, {0, 0}},
    };
    for (const TCase& c : cases) {
        const GPointF shift = kvld::align::WholeDistanceShift(c.Distance, 240, c.From, c.To);
        EXPECT_NEAR(shift.X, c.Shift.X, 1e-9) << c.Distance;
        EXPECT_NEAR(shift.Y, c.Shift.Y, 1e-9) << c.Distance;
    }
    // An oblique wall moves along its own normal.
    const GPointF oblique = kvld::align::WholeDistanceShift(119.6, 240, {0, 0}, {1, 1});
    EXPECT_NEAR(oblique.X, 0.4 * std::numbers::sqrt2 / 2, 1e-9);
    EXPECT_NEAR(oblique.Y, -0.4 * std::numbers::sqrt2 / 2, 1e-9);
}

class AxisAlignmentOnNet : public kvld::test::PlanMediatorScene {
protected:
    // Vertical axes at x 0 and 6000, horizontal ones at y 0 and -3000.
    AxisAlignmentOnNet() : FNet(kvld::test::AddOrthoAxisNet(FProject, {"6000"}, {"3000"})) {}
    TCaShapeLineArea& Band(double X1, double Y1, double X2, double Y2)
    {
        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        shape->SetOwner(FSheet->GetShapeList());
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
        shape->GetPointList()->AddXY(nullptr, X1, Y1);
        shape->GetPointList()->AddXY(nullptr, X2, Y2);
        FSheet->GetShapeList()->Add(shape);
        return *dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic());
    }
    static GPointF At(TCaShapeLineArea& Band, int Index) { return Band.GetPointList()->GetPoint(Index)->GetGPointF(); }

    TCaOrthoAxisNet* FNet;
};

TEST_F(AxisAlignmentOnNet, AWallIsStraightenedAndItsNearEndsReachTheCrossingAxes)
{
    TCaShapeLineArea& band = Band(150, -1010, 5750, -1000);
    const int kind = FNet->MatchesAxisAngle(0);
    ASSERT_NE(kind, 0);
    ASSERT_TRUE(kvld::align::StraightenToAxis(band, *FNet, kind, 240));
    EXPECT_NEAR(At(band, 0).Y, -1000, 1e-9) << "the first point takes the last one's Y";
    EXPECT_NEAR(At(band, 0).X, 150, 1e-9);
    kvld::align::SnapEndsToCrossAxes(band, *FNet, kind, 200);
    EXPECT_NEAR(At(band, 0).X, 0, 1e-9) << "150 from the axis: onto it";
    EXPECT_NEAR(At(band, 1).X, 5750, 1e-9) << "250 from the axis: stays";
    EXPECT_NEAR(At(band, 1).Y, -1000, 1e-9);
}

TEST_F(AxisAlignmentOnNet, AVerticalWallTakesTheLastPointsX)
{
    TCaShapeLineArea& band = Band(5990, -2900, 6000, -100);
    const int kind = FNet->MatchesAxisAngle(90);
    ASSERT_NE(kind, 0);
    ASSERT_TRUE(kvld::align::StraightenToAxis(band, *FNet, kind, 240));
    EXPECT_NEAR(At(band, 0).X, 6000, 1e-9);
    EXPECT_NEAR(At(band, 0).Y, -2900, 1e-9);
    kvld::align::SnapEndsToCrossAxes(band, *FNet, kind, 200);
    EXPECT_NEAR(At(band, 0).Y, -3000, 1e-9);
    EXPECT_NEAR(At(band, 1).Y, 0, 1e-9);
}

} // namespace
