// Slab main bars over several slabs united into one outline, and over the
// region of a stressed steel picked instead of a slab.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByMultiBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardSteelCommand.h"

#include "SlabSteelScene.h"

#include <gtest/gtest.h>

namespace kvld::test {
namespace {

// Both fixtures feed mouse clicks to a bar-laying command and read back the bars it placed. In the
// multi-slab tests left clicks gather slabs and a right click joins them and lays the bar, so the
// slabs are drawn first and the bar definition last, since drawing a slab makes the slab's
// definition current. The region tests first lay a spanning bar with the single-slab command, then
// offer that bar to the picking command. The shared steel view counts the questions asked and
// supplies the answers.
class MultiBoardSteel : public SlabSteelScene {
protected:
    TCaDisposeSupportSteelByMultiBoardCommand& Start() { return Run<TCaDisposeSupportSteelByMultiBoardCommand>(); }
    static std::string Hint(TCaBaseCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
};

TEST_F(MultiBoardSteel, SlabsSideBySideTakeOneBarAcrossBoth)
{
    TCaDigitizerShape* left = SlabAt(0, 0, 6000, 4000);
    TCaDigitizerShape* right = SlabAt(6000, 0, 12000, 4000);
    BarDefinition();
    auto& command = Start();
    EXPECT_EQ(Hint(command), "按鼠标左键选择需要布筋的板，按右键或ESC退出");
    Click(command, 3000, 2000);
    // A second click inside a slab already picked neither adds it twice nor drops it.
    Click(command, 3000, 1000);
    EXPECT_EQ(command.GetSelectedSlabs(), (std::vector<TCaDigitizerShape*>{left}));
    Click(command, 9000, 2000);
    EXPECT_EQ(Hint(command), "按鼠标左键继续选择需要布筋的板，右键确定，或按ESC退出");
    EXPECT_TRUE(left->GetSelected() && right->GetSelected());
    // The right click lies outside both: the bar passes the outline's middle.
    Click(command, 20000, 9000, TCaMouseButton::Right);
    const std::vector<TCaDigitizerShape*> bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    const std::vector<GPointF> range = RangeOf(*bars[0]);
    ASSERT_EQ(range.size(), 2u);
    EXPECT_NEAR(range[0].X, 0, 1e-6);
    EXPECT_NEAR(range[1].X, 12000, 1e-6);
    // The united outline runs from Y 0 to 4000, so its middle is 2000.
    EXPECT_NEAR(range[0].Y, 2000, 1e-6);
    EXPECT_TRUE(command.GetSelectedSlabs().empty());
    EXPECT_FALSE(left->GetSelected() || right->GetSelected());
    // State 3 is what a finished command reports; here the command stays active for another
    // selection.
    EXPECT_NE(command.GetState(), 3);
}

TEST_F(MultiBoardSteel, SlabsThatDoNotFormOneOutlineAreRefusedAndStaySelected)
{
    SlabAt(0, 0, 6000, 4000);
    // The two slabs touch only at the corner (6000, 4000), which is not enough to unite them.
    SlabAt(6000, 4000, 12000, 8000);
    BarDefinition();
    auto& command = Start();
    Click(command, 3000, 2000);
    Click(command, 9000, 6000);
    Click(command, 3000, 2000, TCaMouseButton::Right);
    EXPECT_TRUE(Told("您选中的板不能合并，请重新拾取！"));
    // The outline is checked before the question, so a refused union never reaches the dialog.
    EXPECT_EQ(FSteelView->Asked, 0);
    EXPECT_EQ(command.GetSelectedSlabs().size(), 2u);
    EXPECT_TRUE(Bars().empty());
    // A refused question drops the selection.
    FSteelView->Answer = ICaBoardSteelDialogs::mrNo;
    Click(command, 3000, 2000);
    command.GetPoints().Clear();
    EXPECT_EQ(command.GetSelectedSlabs().size(), 2u);
}

class BoardSteelRegion : public SlabSteelScene {
protected:
    BoardSteelRegion()
    {
        FSlab = SlabAt(0, 0, 6000, 4000);
        // A spanning bar laid over the slab, the intersections known.
        BarDefinition("跨板受力筋");
        auto& single = Run<TCaDisposeSupportSteelBySingleBoardCommand>();
        // This bar answers one question, so the tests below start with Asked at 1, and its line
        // runs along Y = 1500.
        Click(single, 2000, 1500);
        FMediator.SetCurrentCommand(nullptr);
        FProject->Calculate();
    }
    TCaDigitizerShape* FSlab = nullptr;
};

TEST_F(BoardSteelRegion, APickedSpanningSteelOfThePartnerKindTakesTheBarOnItsHostSlab)
{
    ASSERT_EQ(Bars("跨板受力筋").size(), 1u);
    BarDefinition("板受力筋");
    auto& command = Run<TCaDisposeSupportSteelBySingleBoardSteelCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择受力筋，按右键中止或ESC取消");
    // Direction 1 is vertical while the picked bar is horizontal, so the new bar's direction must
    // come from the answer and not from the picked steel.
    FSteelView->Chosen = 1;
    // A click beside the steel's bar line picks nothing; one on it picks it.
    Click(command, 3000, 2000);
    EXPECT_EQ(FSteelView->Asked, 1);
    Click(command, 3000, 1500);
    EXPECT_EQ(FSteelView->Asked, 2);
    const std::vector<TCaDigitizerShape*> bars = Bars("板受力筋");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FALSE(TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(*bars[0]));
    EXPECT_EQ(command.GetSlab(), nullptr);
    EXPECT_EQ(command.GetPickedSteel(), nullptr);
}

TEST_F(BoardSteelRegion, ADefinitionThatIsNoStressedSteelPicksNothing)
{
    // The slab definition becomes the current one, so even a click exactly on the spanning bar's
    // line must be ignored.
    Define("板", "现浇板", DtArea);
    auto& command = Run<TCaDisposeSupportSteelBySingleBoardSteelCommand>();
    Click(command, 3000, 1500);
    EXPECT_EQ(FSteelView->Asked, 1) << "only the spanning bar's";
    EXPECT_EQ(Bars("板受力筋").size(), 0u);
}

} // namespace
} // namespace kvld::test
