// Negative slab bars across a support drawn with two snapped clicks or taken
// from the nearest edge of a picked slab or span of a picked beam: the left
// leg reaches to the side of the direction click, a segment carrying a bar
// already asks before a second.
#include "BusiModel/Commands/SlabSteel/unCaChangeLeftRightLableCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByGirderCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByLineCommand.h"

#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"
#include "SlabSteelScene.h"

#include <gtest/gtest.h>

namespace kvld::test {
namespace {

constexpr const char* kRepeat = "此范围已布了负筋，是否重复布置负筋？";

class NegativeBars : public SlabSteelScene {
protected:
    // A "板负筋" definition with the labels, current.
    TCaComponentSet* Negative(const std::string& Left, const std::string& Right)
    {
        TCaComponentSet* set = BarDefinition("板负筋");
        kvld::SetSetSteelText(*set, "左标注", Left);
        kvld::SetSetSteelText(*set, "右标注", Right);
        return set;
    }
    TCaDisposeByLineCommand& StartLine() { return Run<TCaDisposeByLineCommand>(); }
    // The bar's range line, left end then right end.
    std::vector<GPointF> OnlyRange()
    {
        const std::vector<TCaDigitizerShape*> bars = Bars("板负筋");
        EXPECT_EQ(bars.size(), 1u);
        return bars.empty() ? std::vector<GPointF>{} : RangeOf(*bars.back());
    }
    static void ExpectPoint(const GPointF& Got, const GPointF& Want)
    {
        EXPECT_NEAR(Got.X, Want.X, 1e-6);
        EXPECT_NEAR(Got.Y, Want.Y, 1e-6);
    }
    static std::string Hint(TCaBaseCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
    std::size_t Asked(const std::string& Text) const
    {
        const std::vector<std::string> texts = MessageTexts();
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), Text));
    }
};

TEST_F(NegativeBars, TheLegsReachFromTheFootToTheSidesTheDirectionClickTells)
{
    struct TCase {
        const char* Left;
        const char* Right;
        GPointF Direction;
        GPointF LeftEnd, RightEnd;
    };
    // The support runs from (0, 0) to (4000, 0).
    const TCase cases[] = {
        // The left leg on the side of the click, the right end at the foot.
        {"1000", "0", {2000, 500}, {2000, 1000}, {2000, 0}},
        {"1000", "0", {2000, -500}, {2000, -1000}, {2000, 0}},
        // Without a left leg the right leg lies on the other side.
        {"0", "800", {2000, 500}, {2000, 0}, {2000, -800}},
        {"0", "800", {2000, -500}, {2000, 0}, {2000, 800}},
        {"1000", "800", {1000, -300}, {1000, -1000}, {1000, 800}},
        // Beyond the support the range line runs through the nearer end.
        {"1000", "800", {5000, 500}, {4000, 1000}, {4000, -800}},
        {"1000", "800", {-700, 500}, {0, 1000}, {0, -800}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(std::string(test.Left) + "/" + test.Right);
        for (TCaDigitizerShape* bar : Bars("板负筋"))
            FSheet->GetShapeList()->Remove(bar);
        Negative(test.Left, test.Right);
        auto& command = StartLine();
        EXPECT_EQ(Hint(command), "请选择基点");
        Click(command, 0, 0);
        EXPECT_EQ(Hint(command), "鼠标左键确定左方向");
        Click(command, 4000, 0);
        FMediator.Snaps = false;
        Click(command, test.Direction.X, test.Direction.Y);
        FMediator.Snaps = true;
        const std::vector<GPointF> range = OnlyRange();
        ASSERT_EQ(range.size(), 2u);
        ExpectPoint(range[0], test.LeftEnd);
        ExpectPoint(range[1], test.RightEnd);
        TCaDigitizerShape& bar = *Bars("板负筋").back();
        EXPECT_EQ(Corners(bar), (std::vector<std::pair<double, double>>{{0, 0}, {4000, 0}}));
        // Ready for the next bar.
        EXPECT_EQ(command.GetPoints().GetCount(), 0);
        EXPECT_EQ(Hint(command), "请选择基点");
    }
}

TEST_F(NegativeBars, UnsnappedOrRepeatedPointsAndADrawnSegmentAreRefusedOrAskedFor)
{
    Negative("1000", "800");
    auto& command = StartLine();
    // A base point that is no snap point resets the command.
    FMediator.Snaps = false;
    Click(command, 0, 0);
    EXPECT_TRUE(Told("基点必须为可捕捉吸附的点！"));
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(command.GetState(), 0);
    FMediator.Snaps = true;
    Click(command, 0, 0);
    // The same point twice keeps the base point and waits for another end.
    Click(command, 0, 0);
    EXPECT_TRUE(Told("基点和终点不能在同一点"));
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    // An unsnapped end resets as well.
    FMediator.Snaps = false;
    Click(command, 3000, 0);
    EXPECT_EQ(Asked("基点必须为可捕捉吸附的点！"), 2u);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    FMediator.Snaps = true;
    Click(command, 0, 0);
    Click(command, 4000, 0);
    Click(command, 2000, 300);
    ASSERT_EQ(Bars("板负筋").size(), 1u);
    EXPECT_EQ(Asked(kRepeat), 0u);

    // The segment drawn again reversed asks; No keeps only the base point.
    FMessages.FAnswer = false;
    Click(command, 4000, 0);
    Click(command, 0, 0);
    EXPECT_EQ(Asked(kRepeat), 1u);
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    // Yes takes it, and the direction click lays a second bar.
    FMessages.FAnswer = true;
    Click(command, 0, 0);
    Click(command, 2000, 300);
    EXPECT_EQ(Asked(kRepeat), 2u);
    EXPECT_EQ(Bars("板负筋").size(), 2u);
    // A right click ends the command.
    Click(command, 0, 0, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(NegativeBars, TheNearestEdgeOfAPickedSlabIsTheSupportAsWritten)
{
    TCaDigitizerShape* slab = SlabAt(0, 0, 6000, 4000);
    struct TCase {
        GPointF Click;
        GLineSeg Edge;
    };
    const TCase cases[] = {
        // The closing edge P3–P0 runs from P0 to P3.
        {{100, 2000}, {{0, 0}, {0, 4000}}},
        {{3000, 100}, {{0, 0}, {6000, 0}}},
        {{5900, 2000}, {{6000, 0}, {6000, 4000}}},
        // Equally near two edges: the first of them.
        {{0, 0}, {{0, 0}, {0, 4000}}},
    };
    for (const TCase& test : cases) {
        const GLineSeg edge = TCaDisposeByBoardCommand::NearestEdge(*slab, test.Click);
        EXPECT_EQ(edge, test.Edge) << test.Click.X << "," << test.Click.Y;
    }
}

TEST_F(NegativeBars, ASlabEdgeTakesTheBarAndAskedAgainItsPickIsDropped)
{
    TCaDigitizerShape* slab = SlabAt(0, 0, 6000, 4000);
    Negative("1000", "800");
    auto& command = Run<TCaDisposeByBoardCommand>();
    EXPECT_EQ(Hint(command), "请选择板");
    Click(command, 100, 2000);
    EXPECT_EQ(command.GetSlab(), slab);
    EXPECT_TRUE(slab->GetSelected());
    EXPECT_EQ(Hint(command), "鼠标左键确定左方向");
    Click(command, 1000, 2500);
    const std::vector<GPointF> range = OnlyRange();
    ASSERT_EQ(range.size(), 2u);
    // Support P0 → P3 upwards: the left leg to the click's side (x > 0).
    ExpectPoint(range[0], {1000, 2500});
    ExpectPoint(range[1], {-800, 2500});
    EXPECT_FALSE(slab->GetSelected());
    EXPECT_EQ(command.GetSlab(), nullptr);

    // The same edge again: No drops the pick.
    FMessages.FAnswer = false;
    Click(command, 100, 1000);
    EXPECT_EQ(Asked(kRepeat), 1u);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_FALSE(slab->GetSelected());
    // A right click with a pick only discards the pick, the next ends.
    FMessages.FAnswer = true;
    Click(command, 3000, 100);
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    Click(command, 3000, 100, TCaMouseButton::Right);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_NE(command.GetState(), 3);
    Click(command, 3000, 100, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(Bars("板负筋").size(), 1u);
}

TEST_F(NegativeBars, TheSpanNearestTheClickIsTheSupportElseTheWholeBeam)
{
    // A girder along y = 0 broken by a pillar at 6000 into two spans; a
    // beam without spans runs from its first vertex to its last.
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    const std::vector<std::pair<double, double>> spans = SpanEnds(*girder);
    ASSERT_EQ(spans.size(), 2u);
    for (const auto& [at, span] : {std::pair{3000.0, spans.front()}, std::pair{9000.0, spans.back()}})
        EXPECT_EQ(TCaDisposeByGirderCommand::NearestSpan(*girder, {at, 50}),
                  (GLineSeg{{span.first, 0}, {span.second, 0}}))
            << at;
    TCaDigitizerShape* plain = Beam({{0, 8000}, {3000, 8000}, {5000, 9000}});
    EXPECT_EQ(TCaDisposeByGirderCommand::NearestSpan(*plain, {4000, 8500}), (GLineSeg{{0, 8000}, {5000, 9000}}));
}

TEST_F(NegativeBars, APickedBeamTakesTheBarAndAskedAgainItsPickIsDropped)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    TCaDigitizerShape* footing = Beam({{0, 8000}, {6000, 8000}}, "基础梁", "基础工程");
    SlabAt(20000, 0, 26000, 4000);
    Negative("1000", "800");
    auto& command = Run<TCaDisposeByGirderCommand>();
    EXPECT_EQ(Hint(command), "请选择梁");
    // A slab is no beam: nothing is picked and it stays unselected.
    Click(command, 21000, 2000);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    Click(command, 4000, 50);
    EXPECT_EQ(command.GetBeam(), beam);
    EXPECT_TRUE(beam->GetSelected());
    EXPECT_EQ(Hint(command), "鼠标左键确定左方向");
    Click(command, 4000, -600);
    std::vector<GPointF> range = OnlyRange();
    ASSERT_EQ(range.size(), 2u);
    ExpectPoint(range[0], {4000, -1000});
    ExpectPoint(range[1], {4000, 800});
    EXPECT_EQ(Corners(*Bars("板负筋").back()), (std::vector<std::pair<double, double>>{{0, 0}, {6000, 0}}));
    EXPECT_FALSE(beam->GetSelected());
    EXPECT_EQ(command.GetBeam(), nullptr);

    // The same beam again: No drops the pick and the beam.
    FMessages.FAnswer = false;
    Click(command, 1000, -50);
    EXPECT_EQ(Asked(kRepeat), 1u);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_FALSE(beam->GetSelected());
    FMessages.FAnswer = true;
    // A foundation beam is a beam too.
    Click(command, 1000, 8000);
    EXPECT_EQ(command.GetBeam(), footing);
    Click(command, 1000, 9000);
    ASSERT_EQ(Bars("板负筋").size(), 2u);
    EXPECT_EQ(Corners(*Bars("板负筋").back()), (std::vector<std::pair<double, double>>{{0, 8000}, {6000, 8000}}));
    Click(command, 0, 0, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
}

// Slabs are drawn over the beams that carry them, so the slab lies on top
// of an inner beam: a click on the beam inside the slab still picks the beam.
TEST_F(NegativeBars, ABeamUnderASlabDrawnOverItIsPicked)
{
    TCaDigitizerShape* beam = Beam({{6000, 0}, {6000, 4000}});
    TCaDigitizerShape* slab = SlabAt(6000, 0, 12000, 4000);
    Negative("1000", "0");
    auto& command = Run<TCaDisposeByGirderCommand>();
    Click(command, 6050, 2000);
    EXPECT_EQ(command.GetBeam(), beam);
    EXPECT_FALSE(slab->GetSelected());
    Click(command, 7000, 2000);
    ASSERT_EQ(Bars("板负筋").size(), 1u);
    EXPECT_EQ(Corners(*Bars("板负筋").back()), (std::vector<std::pair<double, double>>{{6000, 0}, {6000, 4000}}));
    // Only the slab under the click: nothing is picked.
    Click(command, 9000, 2000);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_FALSE(slab->GetSelected());
}

TEST_F(NegativeBars, SwappedLabelsTradeTheLegsAroundTheFootOfTheOldLeftEnd)
{
    struct TCase {
        const char* Name;
        GPointF OldLeft, OldRight;
        double Left, Right;
        GPointF NewLeft, NewRight;
    };
    // The support runs from (0, 0) to (4000, 0).
    const TCase cases[] = {
        // Both legs: the new left leg (800) on the old left side.
        {"1000/800 below", {2000, -1000}, {2000, 800}, 800, 1000, {2000, -800}, {2000, 1000}},
        {"1000/800 above", {2000, 1000}, {2000, -800}, 800, 1000, {2000, 800}, {2000, -1000}},
        // One leg: it moves to the other side of the support.
        {"1000/0 above", {2000, 1000}, {2000, 0}, 0, 1000, {2000, 0}, {2000, -1000}},
        {"1000/0 below", {2000, -1000}, {2000, 0}, 0, 1000, {2000, 0}, {2000, 1000}},
        {"0/800", {2000, 0}, {2000, -800}, 800, 0, {2000, 800}, {2000, 0}},
        // At the very end of the support as in its middle.
        {"1000/0 at the end", {4000, 1000}, {4000, 0}, 0, 1000, {4000, 0}, {4000, -1000}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        GPointF left, right;
        TCaChangeLeftRightLableCommand::SwappedNegativeEnds({{0, 0}, {4000, 0}}, test.OldLeft, test.OldRight,
                                                            test.Left, test.Right, left, right);
        ExpectPoint(left, test.NewLeft);
        ExpectPoint(right, test.NewRight);
    }
}

TEST_F(NegativeBars, AClickedBarSwapsItsLabelsAndTwiceRestoresThem)
{
    Negative("1000", "800");
    auto& line = StartLine();
    Click(line, 0, 0);
    Click(line, 4000, 0);
    FMediator.Snaps = false;
    Click(line, 2000, -500);
    TCaDigitizerShape& bar = *Bars("板负筋").back();
    const std::vector<GPointF> placed = RangeOf(bar);
    ASSERT_EQ(placed.size(), 2u);
    ExpectPoint(placed[0], {2000, -1000});
    const auto labels = [&bar] {
        auto* line = dynamic_cast<TCaShapeSteelLine*>(bar.GetShapeGraphic());
        return line ? line->GetSteelParamText("左标注") + "/" + line->GetSteelParamText("右标注") : std::string();
    };
    ASSERT_EQ(labels(), "1000/800");

    auto& swap = Run<TCaChangeLeftRightLableCommand>();
    EXPECT_EQ(Hint(swap), "请点击要交换标注的板负筋");
    Click(swap, 3000, 0);
    EXPECT_EQ(swap.GetBar(), &bar);
    EXPECT_EQ(labels(), "800/1000");
    std::vector<GPointF> range = RangeOf(bar);
    ASSERT_EQ(range.size(), 2u);
    ExpectPoint(range[0], {2000, -800});
    ExpectPoint(range[1], {2000, 1000});
    Click(swap, 1000, 0);
    EXPECT_EQ(labels(), "1000/800");
    range = RangeOf(bar);
    ExpectPoint(range[0], placed[0]);
    ExpectPoint(range[1], placed[1]);
    Click(swap, 0, 0, TCaMouseButton::Right);
    EXPECT_EQ(swap.GetState(), 3);

    // With a current definition of another kind the bar is never found.
    BarDefinition("板受力筋");
    auto& other = Run<TCaChangeLeftRightLableCommand>();
    Click(other, 3000, 0);
    EXPECT_EQ(other.GetBar(), nullptr);
    EXPECT_EQ(labels(), "1000/800");
}

} // namespace
} // namespace kvld::test
