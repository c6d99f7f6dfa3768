// The places of a run of side bars: from both ends towards the middle.
#include "BusiModel/Commands/SectionSteel/unCaDisposeSideSteelCommand.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DisposeSideSteel, RatiosFillTheEvenPlacesFromBothEndsTowardsTheMiddle)
{
    const std::vector<std::vector<double>> cases = {
        {0.5},
        {0.25, 0.75, 0.5},
        {0.2, 0.8, 0.4, 0.6},
    };
    for (const std::vector<double>& expected : cases) {
        const int count = static_cast<int>(expected.size());
        for (int i = 0; i < count; ++i)
            EXPECT_DOUBLE_EQ(TCaDisposeSideSteelCommand::RatioOf(i, count), expected[i]) << count << " bars, " << i;
    }
}
