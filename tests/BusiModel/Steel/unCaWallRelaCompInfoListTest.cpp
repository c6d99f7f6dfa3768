// The wall relation infos keep each stretch's ends and the components it
// names, found again through the project while they exist.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Steel/unCaWallRelaCompInfoList.h"

#include <gtest/gtest.h>

namespace {

// The drawn project supplies real components, which the infos look up again when asked.
struct WallRelaInfos : ::testing::Test, kvld::test::TDrawnProject {};

TEST_F(WallRelaInfos, FillFromKeepsTheRecordsInOrderWithTheirComponents)
{
    TCaComponent* wall = Draw("墙", "砼墙", "1", 0, -100, 3000, 100);
    TCaComponent* above = Draw("墙", "砼墙", "2", 0, -100, 1000, 100);
    TCaComponent* slab = Draw("板", "现浇板", "1", -500, -500, 3500, 500);

    TCaWallRelaCompInfoList list;
    const std::vector<TWallRelaRecord> records{
        {{0, 0}, {1000, 0}, above, nullptr, slab},
        {{1000, 0}, {3000, 0}, nullptr, nullptr, slab},
    };
    ASSERT_TRUE(list.FillFrom(records));
    ASSERT_EQ(list.GetCount(), 2);
    // The length comes from the ends of the stretch: 1000 - 0, then 3000 - 1000.
    EXPECT_DOUBLE_EQ(list.GetItem(0)->GetLength(), 1000);
    EXPECT_DOUBLE_EQ(list.GetItem(1)->GetLength(), 2000);
    // The kinds 0, 1 and 2 follow the order in the record. The wall is passed along to give access
    // to the project.
    EXPECT_EQ(list.GetItem(0)->GetRelatedComp(0, *wall), above);
    EXPECT_EQ(list.GetItem(0)->GetRelatedComp(1, *wall), nullptr);
    EXPECT_EQ(list.GetItem(1)->GetRelatedComp(2, *wall), slab);
    // An index past the last info answers null.
    EXPECT_EQ(list.GetItem(2), nullptr);

    // Filling replaces the earlier content, and an empty set of records counts as success.
    ASSERT_TRUE(list.FillFrom({}));
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace
