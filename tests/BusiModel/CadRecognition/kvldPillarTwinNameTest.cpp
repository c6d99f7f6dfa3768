#include "BusiModel/CadRecognition/kvldPillarTwinName.h"

#include <gtest/gtest.h>

TEST(PillarTwinName, AStarIsAddedOrEveryStarRemoved)
{
    EXPECT_EQ(kvld::TwinPillarName("KZ1"), "KZ1*");
    EXPECT_EQ(kvld::TwinPillarName("KZ1*"), "KZ1");
    EXPECT_EQ(kvld::TwinPillarName("K*Z1*"), "KZ1");
    EXPECT_EQ(kvld::TwinPillarName(""), "*");
    EXPECT_EQ(kvld::TwinPillarName("柱一"), "柱一*");
}
