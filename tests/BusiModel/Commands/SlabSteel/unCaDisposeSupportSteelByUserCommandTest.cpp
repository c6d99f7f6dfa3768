// Slab main bars in a region drawn from snapped points: the region clipped to
// the slabs under it and merged into one polygon, closed by a right click or
// by the first point again; the bar's range line crosses the region only.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByUserCommand.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "SlabSteelScene.h"

#include <gtest/gtest.h>

namespace kvld::test {
namespace {

constexpr const char* kNoMerge = "您选的区域内的板无法合并成一个封闭区域，请重新定义区域 !";

// FDefinition has to be set before Start runs, because Start makes it the current component set
// and only then launches the command.
class UserRegionSteel : public SlabSteelScene {
protected:
    TCaDisposeSupportSteelByUserCommand& Start()
    {
        FProject->GetComponentSetList()->SetCurrentComponentSet(FDefinition);
        return Run<TCaDisposeSupportSteelByUserCommand>();
    }
    // Clicks the points in the given order and does not close the region. The caller closes it,
    // either with a right click or by repeating the first point at the end of the list.
    void Draw(TCaDisposeSupportSteelByUserCommand& Command, const std::vector<GPointF>& Points)
    {
        for (const GPointF& p : Points)
            Click(Command, p.X, p.Y);
    }
    // Starts from an empty string on each call, so the text of an earlier hint cannot satisfy a
    // later check.
    static std::string Hint(TCaBaseCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
    TCaComponentSet* FDefinition = nullptr;
};

TEST_F(UserRegionSteel, ARegionAcrossTwoAdjacentSlabsIsOneBarAcrossBoth)
{
    SlabAt(0, 0, 3000, 4000);
    SlabAt(3000, 0, 6000, 4000);
    FDefinition = BarDefinition();
    auto& command = Start();
    EXPECT_EQ(Hint(command), "请左键加点，按右键或者ESC键退出当前操作");
    // Three corners are placed and the fourth is held back, so the hint is read while the region
    // is still open.
    Draw(command, {{0, 0}, {6000, 0}, {6000, 4000}});
    EXPECT_EQ(Hint(command), "请左键继续加点，或右键确定区域，或按ESC键退出当前操作");
    Click(command, 0, 4000);
    // The right click closes the region instead of ending the command.
    Click(command, 100, 100, TCaMouseButton::Right);
    EXPECT_NE(command.GetState(), 3);
    ASSERT_EQ(command.GetRegion().GetCount(), 1);
    // The merged area is 6000 x 4000 = 24,000,000. If only one of the two slabs had been kept, it
    // would be 12,000,000.
    EXPECT_NEAR(command.GetRegion().GetPolygon(0)->GetArea(), 6000.0 * 4000, 1);
    EXPECT_EQ(Hint(command), "请左键确定生成板受力筋的位置，按右键或者ESC键退出当前操作");

    Click(command, 1000, 1500);
    const std::vector<TCaDigitizerShape*> bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    const std::vector<GPointF> range = RangeOf(*bars[0]);
    ASSERT_EQ(range.size(), 2u);
    // The click at X 1000 lies in the left slab, which by itself is crossed at X 0 and 3000 on the
    // line Y 1500. An end at 6000 can only come from the merged region.
    EXPECT_NEAR(range[0].X, 0, 1e-6);
    EXPECT_NEAR(range[1].X, 6000, 1e-6) << "the region's crossings, not the slab's";
    EXPECT_NEAR(range[0].Y, 1500, 1e-6);
    EXPECT_EQ(command.GetRegion().GetCount(), 0) << "drawing starts again";
}

TEST_F(UserRegionSteel, ABarPlacedInTheRegionIsAnnouncedAsAChangedOutline)
{
    SlabAt(0, 0, 6000, 4000);
    FDefinition = BarDefinition();
    auto& command = Start();
    // Created before the first click, so that it exists while the bar is being placed.
    const TShapeMessages messages;
    Draw(command, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    Click(command, 100, 100, TCaMouseButton::Right);
    Click(command, 1000, 1500);
    const std::vector<TCaDigitizerShape*> bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(TShapeMessages::About(bars), std::vector{ChangedOutlineOf(bars[0])});
}

TEST_F(UserRegionSteel, ClickingTheFirstPointAgainClosesTheRegion)
{
    SlabAt(0, 0, 3000, 4000);
    FDefinition = BarDefinition();
    auto& command = Start();
    // The fifth click repeats the first corner and no right click follows, so this click alone has
    // to close the region and empty the point list.
    Draw(command, {{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}, {0, 0}});
    ASSERT_EQ(command.GetRegion().GetCount(), 1);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_NEAR(command.GetRegion().GetPolygon(0)->GetArea(), 3000.0 * 4000, 1);
}

TEST_F(UserRegionSteel, SlabsThatDoNotTouchCannotBeOneRegion)
{
    // The slabs leave a gap from X 2000 to 4000. The drawn region covers both, but its clipped
    // pieces share no edge and stay two polygons.
    SlabAt(0, 0, 2000, 4000);
    SlabAt(4000, 0, 6000, 4000);
    FDefinition = BarDefinition();
    auto& command = Start();
    Draw(command, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    Click(command, 100, 100, TCaMouseButton::Right);
    EXPECT_TRUE(Told(kNoMerge));
    // The failed merge drops the points as well as the region. The next right click therefore
    // finds no points and ends the command.
    EXPECT_EQ(command.GetRegion().GetCount(), 0);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    // A right click without points ends the command.
    Click(command, 100, 100, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(UserRegionSteel, OnlySnappedPointsOnASlabAreAdded)
{
    SlabAt(0, 0, 3000, 4000);
    FDefinition = BarDefinition();
    auto& command = Start();
    // Snapped, but beside the slabs.
    Click(command, 9000, 9000);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    // The point (0, 0) is a corner of the slab, so the border counts as lying on it.
    Click(command, 0, 0);
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
}

TEST_F(UserRegionSteel, AClickThatSnapsToNothingAddsNoPointAndSaysSo)
{
    SlabAt(0, 0, 3000, 4000);
    FDefinition = BarDefinition();
    auto& command = Start();
    // The same click at (0, 0) is accepted by the test before this one, so the refusal here comes
    // from the missing snap alone.
    FMediator.Snaps = false;
    Click(command, 0, 0);
    EXPECT_TRUE(Told("只能添加吸附点！"));
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
}

} // namespace
} // namespace kvld::test
