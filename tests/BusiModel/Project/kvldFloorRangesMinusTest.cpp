#include "BusiModel/Project/kvldFloorRangesMinus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TTexts = std::vector<std::string>;

TEST(FloorRangesMinus, RemovingFloorsLeavesThePiecesAboveThenBelow)
{
    struct TCase {
        TTexts A;
        TTexts B;
        TTexts Rest;
    } cases[] = {
        {{"1-5"}, {"3"}, {"4-5", "1-2"}},
        {{"1-5"}, {"1"}, {"2-5"}},
        {{"1-3"}, {"2"}, {"3", "1"}},
        {{"1-5"}, {"3-8"}, {"1-2"}},
        {{"3-8"}, {"1-5"}, {"6-8"}},
        {{"1-5"}, {"7"}, {"1-5"}},
        {{"B3-B1"}, {"B2"}, {"B1", "B3"}},
        {{"6"}, {"1", "2-5"}, {"6"}},
        {{"6"}, {"6"}, {}},
        {{"1,3,5"}, {"3"}, {"1", "5"}},
        {{"1,3,5"}, {"1"}, {"3,5"}},
        {{"1,3,5"}, {"4"}, {"1,3,5"}},
        {{"全部楼层"}, {"1"}, {}},
        {{"1-5", "7"}, {}, {"1-5", "7"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::FloorRangesMinus(c.A, c.B), c.Rest) << c.A.front();
}
