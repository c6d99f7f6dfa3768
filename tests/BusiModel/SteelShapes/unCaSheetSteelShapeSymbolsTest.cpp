// The points of the hanging-bar and additional-hoop symbols across a beam of
// any direction.
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<double, double>> Points(TCaSteelDigitizerShape& Shape)
{
    std::vector<std::pair<double, double>> points;
    TCaPointList& list = *Shape.GetPointList();
    for (int i = 0; i < list.GetCount(); ++i)
        points.emplace_back(std::round(list.GetPoint(i)->GetX() * 1000) / 1000,
                            std::round(list.GetPoint(i)->GetY() * 1000) / 1000);
    return points;
}

using TPoints = std::vector<std::pair<double, double>>;

} // namespace

TEST(SteelSymbols, TheHangingBarCrossesTheBeamBentAtTheCrossing)
{
    struct Case {
        double Slope;
        TPoints Expected;
    };
    const Case cases[] = {
        {0, {{100, -200}, {100, -100}, {150, -50}, {150, 50}, {100, 100}, {100, 200}}},
        {1.7e308, {{300, 0}, {200, 0}, {150, 50}, {50, 50}, {0, 0}, {-100, 0}}},
        {1, {{241.421, -141.421}, {170.711, -70.711}, {170.711, 0}, {100, 70.711}, {29.289, 70.711},
             {-41.421, 141.421}}},
    };
    for (const Case& c : cases) {
        auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
        shape->BuildHangingSymbol(100, 0, c.Slope, 200);
        EXPECT_EQ(Points(*shape), c.Expected) << c.Slope;
    }
}

TEST(SteelSymbols, AdditionalHoopsPutTheOddStrokeAheadOfTheCrossing)
{
    auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
    shape->BuildAdditionalHoopSymbol(0, 0, 3, 0, 200);
    EXPECT_EQ(Points(*shape), (TPoints{{50, -100}, {50, 100}, {100, -100}, {100, 100}, {-50, -100}, {-50, 100}}));
    auto none = kvld::MakeObject<TCaSteelDigitizerShape>();
    none->BuildAdditionalHoopSymbol(0, 0, 0, 0, 200);
    EXPECT_TRUE(Points(*none).empty());
}
