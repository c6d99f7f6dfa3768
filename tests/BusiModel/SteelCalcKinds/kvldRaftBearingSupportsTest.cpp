// What a raft negative bar reads of its supports: the overlap of its line
// with a support's outline, and the width of the first support its component
// meets.
#include "BusiModel/SteelCalcKinds/kvldRaftBearingSupports.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

TEST(RaftBearingSupports, OverlapOfTheBarLineWithASupportOutline)
{
    // A beam 500 wide across x 1000..1500.
    const TArrayGPointF outline{{1000, -3000}, {1500, -3000}, {1500, 3000}, {1000, 3000}};
    struct TCase {
        GPointF P1, P2;
        std::optional<double> Expected;
    };
    const TCase cases[] = {
        {{0, 0}, {3000, 0}, 460.0},              // across both edges: width less cover
        {{0, 0}, {1200.456, 0}, 200.46},          // one edge, the end inside
        {{1300, 0}, {3000, 0}, 200.0},            // one edge, the start inside
        {{1100, 0}, {1400.004, 0}, 300.0},        // wholly inside
        {{2000, 0}, {3000, 0}, std::nullopt},     // beside it
    };
    for (const TCase& c : cases) {
        const std::optional<double> overlap = kvld::OverlapOverOutline(outline, c.P1, c.P2, 460);
        ASSERT_EQ(overlap.has_value(), c.Expected.has_value()) << c.P1.X << " " << c.P2.X;
        if (overlap) {
            EXPECT_NEAR(*overlap, *c.Expected, 1e-9) << c.P1.X << " " << c.P2.X;
        }
    }
    EXPECT_EQ(kvld::OverlapOverOutline({}, {0, 0}, {1, 0}, 460), std::nullopt);
}

TEST(RaftBearingSupports, TheFirstSupportHoldingAComponentGivesTheWidth)
{
    auto owner = kvld::MakeObject<TCaBoardSteelComponent>();
    std::vector<TBoardRelaCompRecord> records(3);
    records[0].FWidth = 0;
    records[0].FComponentPath = "1";
    records[1].FWidth = 400; // a width without a component
    records[2].FWidth = 600;
    records[2].FComponentPath = "2";
    owner->SetRelaCompInfo(records);
    auto bar = kvld::MakeObject<TCaRaftBoardCompBearingSteel>();
    bar->SetOwner(owner.get());
    EXPECT_EQ(kvld::RaftSupportWidth(*bar), 600);
    // No steel line drawn: nothing lies over a support.
    EXPECT_EQ(kvld::RaftOverlapLength(*bar), 0);

    auto unowned = kvld::MakeObject<TCaRaftBoardCompBearingSteel>();
    EXPECT_EQ(kvld::RaftSupportWidth(*unowned), 0);
    EXPECT_EQ(kvld::RaftOverlapLength(*unowned), 0);
}
