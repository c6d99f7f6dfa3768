// Slab main bars laid over one picked slab after "询问": the bar's outline is
// the slab's, its range line crosses the slab through the picked point; a
// refusal and the limit of bars of one direction place nothing.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"

#include "SlabSteelScene.h"

#include <gtest/gtest.h>

namespace kvld::test {
namespace {

class SingleBoardSteel : public SlabSteelScene {
protected:
    SingleBoardSteel()
    {
        FSlab = SlabAt(0, 0, 6000, 4000);
        BarDefinition();
    }
    TCaDisposeSupportSteelBySingleBoardCommand& Start() { return Run<TCaDisposeSupportSteelBySingleBoardCommand>(); }
    static std::string Hint(TCaBaseCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
    TCaDigitizerShape* FSlab = nullptr;
};

TEST_F(SingleBoardSteel, EachDirectionLaysOneBarOverTheSlabThroughThePickedPoint)
{
    struct TCase {
        std::uint8_t Mode;
        GPointF Pick;
        GPointF From, To;
    };
    const TCase cases[] = {
        {0, {2000, 1500}, {0, 1500}, {6000, 1500}},
        {1, {2000, 1500}, {2000, 4000}, {2000, 0}},
    };
    auto& command = Start();
    EXPECT_EQ(Hint(command), "按鼠标左键选择需要布筋的板，按右键或ESC退出");
    for (const TCase& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Mode));
        const std::size_t before = Bars().size();
        FSteelView->Chosen = test.Mode;
        Click(command, test.Pick.X, test.Pick.Y);
        EXPECT_EQ(command.GetMode(), test.Mode);
        const std::vector<TCaDigitizerShape*> bars = Bars();
        ASSERT_EQ(bars.size(), before + 1);
        TCaDigitizerShape& bar = *bars.back();
        EXPECT_EQ(Corners(bar), Corners(*FSlab));
        const std::vector<GPointF> range = RangeOf(bar);
        ASSERT_EQ(range.size(), 2u);
        EXPECT_NEAR(range[0].X, test.From.X, 1e-6);
        EXPECT_NEAR(range[0].Y, test.From.Y, 1e-6);
        EXPECT_NEAR(range[1].X, test.To.X, 1e-6);
        EXPECT_NEAR(range[1].Y, test.To.Y, 1e-6);
        EXPECT_EQ(TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(bar), test.Mode == 0);
        // Back to picking a slab, the slab no longer selected.
        EXPECT_EQ(command.GetSlab(), nullptr);
        EXPECT_EQ(command.GetPoints().GetCount(), 0);
        EXPECT_FALSE(FSlab->GetSelected());
    }
    EXPECT_EQ(FSteelView->Asked, 2);
}

TEST_F(SingleBoardSteel, AnyAnswerButYesOrAClickBesideTheSlabsPlacesNothing)
{
    auto& command = Start();
    Click(command, 9000, 9000);
    EXPECT_EQ(FSteelView->Asked, 0);
    FSteelView->Answer = ICaBoardSteelDialogs::mrNo;
    Click(command, 2000, 1500);
    EXPECT_EQ(FSteelView->Asked, 1);
    EXPECT_TRUE(Bars().empty());
    EXPECT_EQ(command.GetSlab(), nullptr);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_FALSE(FSlab->GetSelected());
    // A right click ends the command.
    Click(command, 2000, 1500, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(SingleBoardSteel, AThirdBarOfOneDirectionIsTheLastTheSlabTakes)
{
    auto& command = Start();
    for (int i = 0; i < 4; ++i) {
        Click(command, 2000, 1000 + 500 * i);
        FProject->Calculate();
    }
    EXPECT_EQ(Bars().size(), 3u);
    EXPECT_TRUE(Told("布置范围内同方向同类型的受力筋数量超过上限，不能再布置，请重新选取板！"));
    EXPECT_EQ(command.GetHorizontalCount(), 3);
    // The other direction still takes its bars.
    FSteelView->Chosen = 1;
    Click(command, 2000, 1000);
    EXPECT_EQ(Bars().size(), 4u);
}

} // namespace
} // namespace kvld::test
