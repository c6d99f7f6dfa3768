// The hanging-bar and additional-hoop sketches laid around a girder crossing,
// scaled by the sheet that holds the shape.
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using TPoints = std::vector<std::pair<double, double>>;

TPoints Points(TCaSteelDigitizerShape& Shape)
{
    TPoints points;
    TCaPointList& list = *Shape.GetPointList();
    for (int i = 0; i < list.GetCount(); ++i)
        points.emplace_back(std::round(list.GetPoint(i)->GetX() * 1000) / 1000,
                            std::round(list.GetPoint(i)->GetY() * 1000) / 1000);
    return points;
}

class SteelLayouts : public ::testing::Test {
protected:
    // A new shape on a sheet of the given scales, as the girder command makes it.
    TCaSteelDigitizerShape& OnSheet(double Scale)
    {
        FSheet->SetHorzScale(Scale);
        FSheet->SetVertScale(Scale);
        auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
        shape->SetOwner(FSheet->GetSteelShapeList());
        FSheet->GetSteelShapeList()->Add(shape.get());
        return *shape.release();
    }

    std::unique_ptr<TCaBluePrint> FSheet = kvld::MakeObject<TCaBluePrint>();
};

} // namespace

TEST_F(SteelLayouts, HangingBarsFollowTheGirderAndTheSheetScales)
{
    TCaSteelDigitizerShape& horizontal = OnSheet(1);
    horizontal.LayoutHangingBar(1000, 500, 0, 300); // m 5, h 147
    EXPECT_EQ(Points(horizontal),
              (TPoints{{843, 353}, {848, 353}, {995, 647}, {1005, 647}, {1152, 353}, {1157, 353}}));

    TCaSteelDigitizerShape& vertical = OnSheet(2);
    vertical.LayoutHangingBar(0, 0, 1.7e308, 250); // m 10, h 119
    EXPECT_EQ(Points(vertical),
              (TPoints{{-119, -139}, {-119, -129}, {119, -10}, {119, 10}, {-119, 129}, {-119, 139}}));
}

TEST_F(SteelLayouts, AdditionalHoopsSplitBetweenTheSidesOfTheCrossing)
{
    struct TCase {
        double Slope;
        int Count;
        TPoints Expected;
    };
    const TCase cases[] = {
        // p 2, q 1, step 2.5, e 150: the odd hoop on the first side.
        {0, 3, {{-157, 150}, {-157, -150}, {-154.5, 150}, {-154.5, -150}, {157, 150}, {157, -150}}},
        {0, 4,
         {{-157, 150}, {-157, -150}, {-154.5, 150}, {-154.5, -150}, {157, 150}, {157, -150}, {154.5, 150},
          {154.5, -150}}},
        {1.7e308, 3, {{150, -157}, {-150, -157}, {150, -154.5}, {-150, -154.5}, {150, 157}, {-150, 157}}},
        // Within 0.001 of level: laid as a horizontal girder.
        {0.0005, 3, {{-157, 150}, {-157, -150}, {-154.5, 150}, {-154.5, -150}, {157, 150}, {157, -150}}},
        {0, 0, {}},
        {0, -2, {}},
    };
    for (const TCase& c : cases) {
        TCaSteelDigitizerShape& shape = OnSheet(1);
        shape.LayoutAdditionalHoops(0, 0, c.Count, c.Slope, 300);
        EXPECT_EQ(Points(shape), c.Expected) << c.Slope << " " << c.Count;
    }
}

TEST_F(SteelLayouts, ASlightSlopeInclinesTheHangingBar)
{
    TCaSteelDigitizerShape& slight = OnSheet(1);
    slight.LayoutHangingBar(1000, 500, 0.0005, 300);
    ASSERT_EQ(slight.GetPointList()->GetCount(), 6);
    // Inclined: the bar's ends lie beside the axis points, not on the level
    // layout's (843, 353).
    EXPECT_NE(Points(slight).front(), (std::pair<double, double>{843, 353}));

    // A girder at 45 degrees: the axis points 147 off the crossing across it,
    // the ends 2m + h beyond along it.
    TCaSteelDigitizerShape& diagonal = OnSheet(1);
    diagonal.LayoutHangingBar(0, 0, 1, 300);
    const double r = std::sqrt(0.5);
    const std::pair<double, double> p1{-147 * r, 147 * r};
    const std::pair<double, double> first{p1.first - 157 * r, p1.second + 157 * r};
    EXPECT_NEAR(Points(diagonal)[0].first, first.first, 1e-3);
    EXPECT_NEAR(Points(diagonal)[0].second, first.second, 1e-3);
}
