// Slab main bars laid over one picked slab after "询问": the bar's outline is
// the slab's as left on its floor, its range line crosses the slab through the picked point; a
// refusal and the limit of bars of one direction place nothing.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaNotifyMsgManager.h"
#include "SlabSteelScene.h"
#include "support/ProgramDataScope.h"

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
    // A pick in a direction and the range line the bar it lays should get.
    struct TPick {
        std::uint8_t Mode;
        GPointF At;
        GPointF From, To;
    };
    // Picks in the direction; the one bar laid, after its range line is
    // checked, or nullptr when no bar was laid.
    TCaDigitizerShape* LayBar(TCaDisposeSupportSteelBySingleBoardCommand& Command, const TPick& Pick)
    {
        const std::size_t before = Bars().size();
        FSteelView->Chosen = Pick.Mode;
        Click(Command, Pick.At.X, Pick.At.Y);
        const std::vector<TCaDigitizerShape*> bars = Bars();
        EXPECT_EQ(bars.size(), before + 1);
        if (bars.size() != before + 1)
            return nullptr;
        const std::vector<GPointF> range = RangeOf(*bars.back());
        EXPECT_EQ(range.size(), 2u);
        if (range.size() == 2) {
            EXPECT_NEAR(range[0].X, Pick.From.X, 1e-6);
            EXPECT_NEAR(range[0].Y, Pick.From.Y, 1e-6);
            EXPECT_NEAR(range[1].X, Pick.To.X, 1e-6);
            EXPECT_NEAR(range[1].Y, Pick.To.Y, 1e-6);
        }
        return bars.back();
    }
    TCaDigitizerShape* FSlab = nullptr;
};

TEST_F(SingleBoardSteel, EachDirectionLaysOneBarOverTheSlabThroughThePickedPoint)
{
    const TPick cases[] = {
        {0, {2000, 1500}, {0, 1500}, {6000, 1500}},
        {1, {2000, 1500}, {2000, 4000}, {2000, 0}},
    };
    auto& command = Start();
    EXPECT_EQ(Hint(command), "按鼠标左键选择需要布筋的板，按右键或ESC退出");
    for (const TPick& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Mode));
        TCaDigitizerShape* laid = LayBar(command, test);
        ASSERT_NE(laid, nullptr);
        EXPECT_EQ(command.GetMode(), test.Mode);
        TCaDigitizerShape& bar = *laid;
        EXPECT_EQ(Corners(bar), Corners(*FSlab));
        EXPECT_EQ(TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(bar), test.Mode == 0);
        // Back to picking a slab, the slab no longer selected.
        EXPECT_EQ(command.GetSlab(), nullptr);
        EXPECT_EQ(command.GetPoints().GetCount(), 0);
        EXPECT_FALSE(FSlab->GetSelected());
    }
    EXPECT_EQ(FSteelView->Asked, 2);
}

TEST_F(SingleBoardSteel, TheBarsLieOverTheSlabLeftAroundAPillarAtItsCorner)
{
    // A 400 x 400 pillar on the slab's corner (0, 0): the slab's polygon on
    // its floor, as the deduction leaves it, lacks the pillar's quarter.
    DrawArea("柱", "矩形柱", {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}});
    BarDefinition(); // drawing the pillar made the pillar's definition current
    const std::vector<std::pair<double, double>> left = {{200, 0},    {6000, 0}, {6000, 4000},
                                                         {0, 4000}, {0, 200},  {200, 200}};
    TCaFloorMultiPolygonList* floors = FSlab->GetFloorMultiPolygonList();
    floors->SetItemCount(1);
    TCaFloorMultiPolygonItem* item = floors->GetFloorItem(0);
    item->SetFloor(FSheet->GetFloor()->GetFloorNo());
    item->GetMPList()->Clear();
    TCaMultiPolygon& polygon = item->GetMPList()->AddNew();
    for (const auto& [x, y] : left)
        polygon.GetOuterLoop().AddPoint(x, y);
    const TPick cases[] = {
        {0, {3000, 100}, {200, 100}, {6000, 100}},
        {1, {100, 2000}, {100, 4000}, {100, 200}},
    };
    auto& command = Start();
    for (const TPick& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Mode));
        TCaDigitizerShape* bar = LayBar(command, test);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Corners(*bar), left);
    }
    EXPECT_EQ(Bars().size(), 2u);
}

TEST_F(SingleBoardSteel, EachPlacedBarIsAnnouncedAsAChangedOutline)
{
    auto& command = Start();
    const TShapeMessages messages;
    for (const std::uint8_t mode : {0, 1}) {
        FSteelView->Chosen = mode;
        Click(command, 2000, 1500);
    }
    const std::vector<TCaDigitizerShape*> bars = Bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(TShapeMessages::About(bars), (std::vector{ChangedOutlineOf(bars[0]), ChangedOutlineOf(bars[1])}));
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

namespace kvld::test {
namespace {

class SingleBoardSteelXY : public SlabSteelScene {
protected:
    SingleBoardSteelXY() { FDefinition = BarDefinition(); }
    // The shipped section shapes, which the definitions made here take.
    TProgramDataScope FShapes{KVLD_RESOURCES};
    // Started with the bar definition current (drawing a slab made the slab's current).
    TCaDisposeSupportSteelBySingleBoardCommand& Start()
    {
        FProject->GetComponentSetList()->SetCurrentComponentSet(FDefinition);
        return Run<TCaDisposeSupportSteelBySingleBoardCommand>();
    }
    // The range line's position across the bar: Y of a horizontal bar, X of a vertical one.
    static double Across(TCaDigitizerShape& Bar)
    {
        const std::vector<GPointF> range = RangeOf(Bar);
        return TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(Bar) ? range.front().Y : range.front().X;
    }
    TCaComponentSet* FDefinition = nullptr;
};

TEST_F(SingleBoardSteelXY, AllEightEntriesLayEightBarsOnTheirOwnLinesInDefinitionsFoundOrMade)
{
    SlabAt(0, 0, 6000, 4000);
    FSteelView->Chosen = 2;
    for (int i = 0; i < kBoardSteelXYEntries; ++i)
        FSteelView->XY.Entries[i].Notation = i / 2 == 1 ? "A10@150" : "A8@200";
    // The reference net has no axes: the lines run along X and Y.
    FSteelView->XY.AxisNet = FProject->GetAxisNetList()->EntryAt(0);
    auto& command = Start();
    Click(command, 2000, 1500);
    const std::vector<TCaDigitizerShape*> bars = Bars();
    ASSERT_EQ(bars.size(), 8u);
    const double expected[] = {1500, 2000, 1900, 2400, 1100, 1600, 700, 2800};
    const char* layers[] = {"面筋", "底筋", "中间层筋", "温度筋"};
    // The X group first, then the Y group, each top, bottom, middle, temperature.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const int entry = i < 4 ? 2 * i : 2 * (i - 4) + 1;
        TCaDigitizerShape& bar = *bars[i];
        EXPECT_EQ(TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(bar), i < 4);
        EXPECT_NEAR(Across(bar), expected[entry], 1e-6);
        auto* line = dynamic_cast<TCaShapeSteelLine*>(bar.GetShapeGraphic());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetSteelParamText("类别"), layers[entry / 2]);
    }
    // One definition per layer, the Y bars in the X bars' one, named after the kind.
    std::vector<std::string> made;
    TCaComponentSetList* sets = FProject->GetComponentSetList();
    for (int i = 0; i < sets->GetCount(); ++i)
        if (TCaComponentSet* set = sets->GetComponentSet(i); set != FDefinition && set->GetCompSubClass() == "板受力筋")
            made.push_back(set->GetName() + " " + kvld::SetSteelText(*set, "类别") + " "
                           + kvld::SetSteelText(*set, "钢筋信息"));
    EXPECT_EQ(made, (std::vector<std::string>{"板受力筋 面筋 A8@200", "板受力筋1 底筋 A10@150", "板受力筋2 中间层筋 A8@200",
                                              "板受力筋3 温度筋 A8@200"}));
    EXPECT_EQ(sets->GetCurrentComponentSet()->GetName(), "板受力筋3") << "the set of the last kind placed";
}

TEST_F(SingleBoardSteelXY, WithoutAReferenceNetThePickedAxisWaitsEmptyEntriesAndDeletedSetsAreSkipped)
{
    SlabAt(0, 0, 6000, 4000);
    FSteelView->Chosen = 2;
    FSteelView->XY.Entries[xyTopX] = {FDefinition, "板受力筋0(A10@100)"};
    // A definition no longer in the project reads as not chosen (its address
    // is only compared, never followed).
    FSteelView->XY.Entries[xyBottomY] = {reinterpret_cast<TCaComponentSet*>(&FSteelView->XY), "A8@200"};
    EXPECT_EQ(FSteelView->XY.GetSet(xyBottomY, FProject), nullptr);
    EXPECT_EQ(FSteelView->XY.GetSet(xyTopX, FProject), FDefinition);
    auto& command = Start();
    Click(command, 2000, 1500);
    EXPECT_TRUE(Bars().empty());
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择轴线;按右键或者ESC键退出当前操作");
    Click(command, 9000, 9000);
    EXPECT_TRUE(Told("请拾取轴线！"));
    EXPECT_TRUE(Bars().empty());
}

TEST_F(SingleBoardSteelXY, WithoutAnAxisNetLinkAHorizontalBarIsNotPlaced)
{
    SlabAt(0, 0, 6000, 4000);
    dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink())->SetHasAxisNet(false);
    auto& command = Start();
    Click(command, 2000, 1500);
    EXPECT_EQ(FSteelView->Asked, 1);
    EXPECT_TRUE(Bars().empty());
}

TEST_F(SingleBoardSteelXY, ABarNearerTheDepthDirectionIsHorizontalOnARotatedNetToo)
{
    const struct {
        double Angle, Reference;
        bool Horizontal;
    } cases[] = {{0, 0, true}, {90, 0, false}, {89, 0, false}, {44, 0, true}, {30, 30, true},
                 {120, 30, false}, {179, 0, true}, {200, 30, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalAngle(c.Angle, c.Reference), c.Horizontal)
            << c.Angle << " " << c.Reference;
}

TEST_F(SingleBoardSteelXY, AConcaveSlabGetsOneBarFromTheFirstToTheLastCrossing)
{
    DrawArea("板", "现浇板",
             {{0, 0}, {6000, 0}, {6000, 4000}, {4000, 4000}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}});
    auto& command = Start();
    Click(command, 1000, 3000);
    const std::vector<TCaDigitizerShape*> bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    const std::vector<GPointF> range = RangeOf(*bars[0]);
    ASSERT_EQ(range.size(), 2u);
    EXPECT_NEAR(range[0].X, 0, 1e-6);
    EXPECT_NEAR(range[1].X, 6000, 1e-6);
    EXPECT_NEAR(range[0].Y, 3000, 1e-6);
}

TEST_F(SingleBoardSteelXY, ALeftLabelLengthensTheRangeLineBeyondTheFirstCrossingOnly)
{
    SlabAt(0, 0, 6000, 4000);
    // The labels are the span kind's.
    FDefinition = BarDefinition("跨板受力筋");
    kvld::SetSetSteelText(*FDefinition, "左标注", "150");
    kvld::SetSetSteelText(*FDefinition, "右标注", "0");
    ASSERT_EQ(kvld::SetSteelText(*FDefinition, "左标注"), "150");
    FDefinition->GetParameterizeShape()->Calculate();
    auto& command = Start();
    Click(command, 2000, 1500);
    const std::vector<TCaDigitizerShape*> bars = Bars("跨板受力筋");
    ASSERT_EQ(bars.size(), 1u);
    const std::vector<GPointF> range = RangeOf(*bars[0]);
    ASSERT_EQ(range.size(), 2u);
    EXPECT_NEAR(std::min(range[0].X, range[1].X), -150, 1e-6);
    EXPECT_NEAR(std::max(range[0].X, range[1].X), 6000, 1e-6);
}

} // namespace
} // namespace kvld::test
