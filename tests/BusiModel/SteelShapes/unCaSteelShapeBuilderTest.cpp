/*
 * Checks what the shape builder hands out and how the shares of side bars are sorted. A built bar
 * carries its kind, diameter and grade, but has no owner and the number 0 until a manager takes it
 * in. The share list can be ordered by fraction or put back into line order.
 */
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"

#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaSideSteelGen.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TCaSteelShapeBuilder, MakesAnUnownedBarOfTheKind)
{
    auto bar = TCaSteelShapeBuilder::CreateFormalCornerSteel("C", 25);
    EXPECT_TRUE(dynamic_cast<TCaFormalCornerSteelShape*>(bar->GetShapeGraphic()));
    EXPECT_EQ(bar->GetDiameter(), 25);
    EXPECT_EQ(bar->GetSteelLevel(), "C");
    EXPECT_EQ(bar->GetSIX(), 0);
    EXPECT_EQ(bar->GetOwner(), nullptr);
    EXPECT_TRUE(bar->GetValid());
    EXPECT_TRUE(bar->GetNeedReCalc());
}

TEST(TCaSideSteelGenList, SortsByFractionThenByLine)
{
    TCaSideSteelGenList list;
    for (auto [six, share] : {std::pair{3, 2.3}, {1, 1.7}, {2, 0.9}}) {
        TCaSideSteelGen& gen = list.Add();
        gen.LineSIX = six;
        gen.Share = share;
    }
    const auto shares = [&] {
        std::vector<double> values;
        for (int i = 0; i < list.GetCount(); ++i)
            values.push_back(list.GetItem(i).Share);
        return values;
    };
    // The whole part does not count and the largest fraction comes first: 0.9, then 0.7 of 1.7,
    // then 0.3 of 2.3.
    EXPECT_TRUE(list.SortByFraction());
    EXPECT_EQ(shares(), (std::vector<double>{0.9, 1.7, 2.3}));
    EXPECT_TRUE(list.SortByLineSIX());
    EXPECT_EQ(shares(), (std::vector<double>{1.7, 0.9, 2.3}));
}
