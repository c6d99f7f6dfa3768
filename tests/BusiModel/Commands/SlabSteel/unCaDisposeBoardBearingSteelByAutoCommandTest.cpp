// Negative slab bars laid automatically at the middles of slab edges and
// beam spans: the length filter, the repeat option halving towards the
// segment's start until there is no room, and the run over every sheet that
// keeps no definition made for a sheet without bars.
#include "BusiModel/Commands/SlabSteel/unCaDisposeBoardBearingSteelByAutoCommand.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "SlabSteelScene.h"

#include <gtest/gtest.h>

namespace kvld::test {
namespace {

using TSettings = kvld::TAutoBoardBearingSteelSettings;

class AutoNegativeBars : public SlabSteelScene {
protected:
    AutoNegativeBars()
    {
        kvld::SetAutoBoardBearingSteelDialog([this](TSettings& Settings) {
            ++FShown;
            FCaption = Settings.Caption;
            const std::string caption = Settings.Caption;
            const std::string byBoard = Settings.ByBoardText;
            Settings = FAnswer;
            Settings.Caption = caption;
            Settings.ByBoardText = byBoard;
            return FOk;
        });
    }
    ~AutoNegativeBars() override { kvld::SetAutoBoardBearingSteelDialog({}); }

    // A "板负筋" definition with both labels 1000, current.
    TCaComponentSet* Negative()
    {
        TCaComponentSet* set = BarDefinition("板负筋");
        kvld::SetSetSteelText(*set, "左标注", "1000");
        kvld::SetSetSteelText(*set, "右标注", "1000");
        return set;
    }
    TCaDisposeBoardBearingSteelByAutoCommand& RunOnSheet()
    {
        FAnswer.CurBluePrint = true;
        return Run<TCaDisposeBoardBearingSteelByAutoCommand>();
    }
    // Each bar's support and the middle of its range line.
    std::vector<std::pair<GLineSeg, GPointF>> Laid()
    {
        std::vector<std::pair<GLineSeg, GPointF>> laid;
        for (TCaDigitizerShape* bar : Bars("板负筋")) {
            const auto corners = Corners(*bar);
            const std::vector<GPointF> range = RangeOf(*bar);
            if (corners.size() != 2 || range.size() != 2)
                continue;
            laid.push_back({{{corners[0].first, corners[0].second}, {corners[1].first, corners[1].second}},
                            {(range[0].X + range[1].X) / 2, (range[0].Y + range[1].Y) / 2}});
        }
        return laid;
    }

    TSettings FAnswer;
    bool FOk = true;
    int FShown = 0;
    std::string FCaption;
};

TEST_F(AutoNegativeBars, EachSlabEdgeLongerThanTheLimitTakesOneBarAtItsMiddle)
{
    struct TCase {
        bool Filter;
        const char* Limit;
        std::size_t Bars;
    };
    const TCase cases[] = {{true, "150", 4}, {true, "4000", 2}, {true, "3999", 4}, {false, "6000", 4}};
    SlabAt(0, 0, 6000, 4000);
    for (const TCase& test : cases) {
        SCOPED_TRACE(std::string(test.Limit) + (test.Filter ? " filtered" : ""));
        for (TCaDigitizerShape* bar : Bars("板负筋"))
            FSheet->GetShapeList()->Remove(bar);
        Negative();
        FAnswer.LengthFilter = test.Filter;
        FAnswer.Length = test.Limit;
        auto& command = RunOnSheet();
        EXPECT_EQ(FCaption, "自动布置板负筋");
        EXPECT_EQ(command.GetState(), 3) << "a run over the sheet ends the command";
        const auto laid = Laid();
        ASSERT_EQ(laid.size(), test.Bars);
        for (const auto& [support, middle] : laid) {
            EXPECT_EQ(support, TCaDisposeBoardBearingSteelByAutoCommand::SortSegmentEnds(support));
            EXPECT_NEAR(middle.X, (support.P0.X + support.P1.X) / 2, 1e-6);
            EXPECT_NEAR(middle.Y, (support.P0.Y + support.P1.Y) / 2, 1e-6);
            if (test.Bars == 2) {
                EXPECT_NEAR(std::hypot(support.P1.X - support.P0.X, support.P1.Y - support.P0.Y), 6000, 1e-6);
            }
        }
    }
    // The ends of a vertical edge: the larger Y first.
    EXPECT_EQ(TCaDisposeBoardBearingSteelByAutoCommand::SortSegmentEnds({{0, 0}, {0.05, 4000}}),
              (GLineSeg{{0.05, 4000}, {0, 0}}));
}

TEST_F(AutoNegativeBars, RepeatedRunsHalveTowardsTheStartUntilThereIsNoRoom)
{
    SlabAt(0, 0, 150, 3000);
    Negative();
    // The 150 edges are not longer than the limit 150; without the repeat
    // option a second run adds nothing.
    RunOnSheet();
    RunOnSheet();
    EXPECT_EQ(Bars("板负筋").size(), 2u);

    FAnswer.LengthFilter = false;
    FAnswer.Repeat = true;
    const auto onBottom = [this] {
        std::vector<double> at;
        for (const auto& [support, middle] : Laid())
            if (support == GLineSeg{{0, 0}, {150, 0}})
                at.push_back(middle.X);
        return at;
    };
    RunOnSheet();
    EXPECT_EQ(onBottom(), (std::vector<double>{75}));
    RunOnSheet();
    EXPECT_EQ(onBottom(), (std::vector<double>{75, 37.5}));
    EXPECT_TRUE(MessageTexts().empty());
    // 18.75 from the start is too close: no bar, the message once a run.
    RunOnSheet();
    EXPECT_EQ(onBottom(), (std::vector<double>{75, 37.5}));
    const std::vector<std::string> told = MessageTexts();
    EXPECT_EQ(std::count(told.begin(), told.end(), "布置的负筋构件与已存在负筋重叠，不能布置！"), 1);
    // The long edges still had room: 1500, 750, 375, then 187.5 from their start.
    EXPECT_EQ(Bars("板负筋").size(), 2u * 4u + 2u * 2u);
}

TEST_F(AutoNegativeBars, BeamsAndSelectedShapesTakeBarsAndCancelEndsAtOnce)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    TCaDigitizerShape* slab = SlabAt(0, 10000, 6000, 14000);
    Negative();
    // Cancel: nothing.
    FOk = false;
    auto& cancelled = Run<TCaDisposeBoardBearingSteelByAutoCommand>();
    EXPECT_EQ(cancelled.GetState(), 3);
    EXPECT_TRUE(Bars("板负筋").empty());
    // The user picks the beam only; the right click lays its bar and waits.
    FOk = true;
    FAnswer.ByBoard = true;
    auto& command = Run<TCaDisposeBoardBearingSteelByAutoCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键点选或框选需要布置负筋的范围,右键确定或者ESC取消");
    Click(command, 3000, 0);
    EXPECT_TRUE(beam->GetSelected());
    EXPECT_FALSE(slab->GetSelected());
    Click(command, 3000, 0, TCaMouseButton::Right);
    const auto laid = Laid();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid.front().first, (GLineSeg{{0, 0}, {6000, 0}}));
    EXPECT_FALSE(beam->GetSelected());
    EXPECT_NE(command.GetState(), 3);
    // A right click without a selection ends it.
    Click(command, 3000, 0, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(AutoNegativeBars, AllFloorsKeepsNoDefinitionMadeForASheetWithoutBars)
{
    SlabAt(0, 0, 6000, 4000);
    // A sheet of the foundation storey without slabs.
    TCaBluePrint* empty = AddFloorSheet(*FProject, "0");
    empty->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(0));
    TCaComponentSet* set = Negative();
    const int definitions = FProject->GetComponentSetList()->GetCount();
    FAnswer.AllFloor = true;
    auto& command = Run<TCaDisposeBoardBearingSteelByAutoCommand>();
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(Bars("板负筋").size(), 4u);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), definitions);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCurrentComponentSet(), set);
}

TEST(AutoNegativeBarSettings, TheLengthIsAWholeNumberUpTo200000)
{
    for (const char* good : {"0", "150", "200000"}) {
        std::string message;
        EXPECT_TRUE(TSettings::CheckLength(good, message)) << good;
    }
    for (const char* bad : {"200001", "-1", "12.5", "", "abc"}) {
        std::string message;
        EXPECT_FALSE(TSettings::CheckLength(bad, message)) << bad;
        EXPECT_EQ(message, "布筋线长度范围必须是[0~200000]内的整数！");
    }
}

} // namespace
} // namespace kvld::test
