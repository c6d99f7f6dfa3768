/*
 * Places bars in a test manager, ties hoops round them and compares the length formula, figure
 * code and geometry after a recalculation. Rectangle, line and arc hoops are covered, along with
 * bounds, hit tests and drawing. The hoops name their bars by number, so the bars are added first
 * and their order matters. Formulas are built from the bar centres, the bar diameter and the hoop
 * diameter, and change with hook angle and flex lengths.
 */
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"

#include "BusiModel/SteelShapes/unCaArcHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/ElementHolder.h"
#include "SteelShapeTestManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using kvld::test::TSteelShapeTestManager;

namespace {

// Point bars of diameter DLong at the given centres, numbered from 1.
void AddBars(TSteelShapeTestManager& Manager, const std::vector<std::pair<double, double>>& Centres, double DLong)
{
    // The order of the centres decides the numbers that the hoops use later.
    for (auto [x, y] : Centres)
        Manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", x, y, DLong));
}

TCaHoopSteelExtendShapeData& HoopDataOf(TCaCustomSteelDigitizerShape* Hoop)
{
    return *dynamic_cast<TCaHoopSteelShape&>(*Hoop->GetShapeGraphic()).HoopData();
}

// The formula and code after a recalculation with the given hook angle.
std::pair<std::string, std::string> Recalculated(TCaCustomSteelDigitizerShape* Hoop, const char* Angle,
                                                 double Left = 0, double Right = 0)
{
    // The reference points into the hoop's own data, so these settings reach the recalculation
    // directly. All inputs are set again on each call, which keeps flex lengths from an earlier
    // call out of the next result.
    TCaHoopSteelExtendShapeData& data = HoopDataOf(Hoop);
    data.SetBendHookAngle(Angle);
    data.SetLeftFlexLength(Left);
    data.SetRightFlexLength(Right);
    // A hoop that writes no code returns this marker, which is how the bent and arc cases show
    // that the code is left alone.
    data.SetSteelPicNum("keep");
    Hoop->Recalculate();
    return {data.GetHoopSteelExpr(), data.GetSteelPicNum()};
}

using TResult = std::pair<std::string, std::string>;

} // namespace

TEST(TCaRectangleHoopSteelShape, WritesItsFormulaAndFigureCode)
{
    TSteelShapeTestManager manager;
    AddBars(manager, {{0, 0}, {300, 500}, {0, 450}}, 20);
    auto* hoop = manager.Add(TCaSteelShapeBuilder::CreateRectangleHoop(1, 2, 10, "A", 100, 200));
    // Each side is the distance between centres plus one bar diameter and two hoop diameters: 300
    // + 20 + 20 = 340 and 500 + 20 + 20 = 540.
    EXPECT_EQ(Recalculated(hoop, "无弯钩"), TResult("2*(340+540)", "8001"));
    // Flex lengths are added as signed terms, and zero ones, as in the call above, leave no trace
    // in the text.
    EXPECT_EQ(Recalculated(hoop, "无弯钩", 50, -20), TResult("2*(340+540)+50-20", "8001"));
    const auto& geometry = dynamic_cast<TCaRectangleHoopSteelShape&>(*hoop->GetShapeGraphic()).GetGeometry();
    // Four straight sides with two end points each give 8, and the corners are kept apart as arcs.
    EXPECT_EQ(geometry.Body.size(), 8u);
    EXPECT_TRUE(geometry.StartHookArc.empty());
    EXPECT_EQ(geometry.CornerArcs.size(), 4u);

    // A thin seismic hoop at 135 degrees takes the fixed hook text.
    auto* thin = manager.Add(TCaSteelShapeBuilder::CreateRectangleHoop(1, 2, 6, "A", 100, 200));
    // With a hoop diameter of 6 the sides become 300 + 20 + 12 = 332 and 500 + 20 + 12 = 532.
    EXPECT_EQ(Recalculated(thin, "135°"), TResult("2*(332+532)+2*(75)", "8002"));
    auto& thinGraphic = dynamic_cast<TCaRectangleHoopSteelShape&>(*thin->GetShapeGraphic());
    EXPECT_EQ(thinGraphic.GetHookStraightLength(), 75);
    // The arc has a point for each degree from 0 to 135, both ends included, hence 136.
    EXPECT_EQ(thinGraphic.GetGeometry().StartHookArc.size(), 136u);
    EXPECT_EQ(thinGraphic.GetGeometry().StartHookTail.size(), 2u);
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    EXPECT_TRUE(thinGraphic.GetBounds(minX, minY, maxX, maxY));
    // The centre line of the hoop runs a bar radius of 10 plus half of 6 outside the bar centres,
    // which gives 13.
    EXPECT_LE(minX, -13);
    EXPECT_TRUE(thinGraphic.HitTest(150, -13));
    // The line through the bar centres is 13 away from the hoop and must not count as a hit.
    EXPECT_FALSE(thinGraphic.HitTest(150, 0));
    kvld::TBitmap32 bitmap(400, 600);
    const kvld::TViewTransform view{20, 20, 0, 0, 0.5, 1, 1};
    thinGraphic.Draw(bitmap, false, view);
    // The bottom side runs 13 below the bars: screen row (-13 + 20) * 0.5.
    EXPECT_EQ(bitmap.PixelS(85, 3) & 0x00FFFFFF, kvld::kSteelRed & 0x00FFFFFF);

    // The preview fits the hoop into the rectangle and leaves the rest alone.
    kvld::TBitmap32 canvas(60, 60);
    // The preview does not clear its background, so a known colour is needed to see that the
    // corner stays untouched.
    canvas.Clear(kvld::kSteelBlack);
    thinGraphic.DrawPreview(canvas, {0, 0, 60, 60});
    EXPECT_EQ(canvas.PixelS(0, 0), kvld::kSteelBlack);
    int red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            red += (canvas.PixelS(x, y) & 0x00FFFFFF) == (kvld::kSteelRed & 0x00FFFFFF);
    // A lower bound is enough here, since the exact number of red pixels depends on how the lines
    // are drawn.
    EXPECT_GT(red, 100);

    // Two bars on one vertical line make a tie.
    auto* tie = manager.Add(TCaSteelShapeBuilder::CreateRectangleHoop(1, 3, 8, "A", 100, 200));
    // Bars 1 and 3 now differ, 25 and 20. The tie takes the full 25: 450 + 25 + 2 * 8 = 491, where
    // the mean of both would give 488.5.
    manager.Bars().GetSteelShape(0)->SetDiameter(25);
    EXPECT_EQ(Recalculated(tie, "无弯钩"), TResult("491", "8101"));
    EXPECT_TRUE(tie->RefersToSteel(3));
    EXPECT_FALSE(tie->RefersToSteel(2));
    EXPECT_FALSE(dynamic_cast<TCaHoopSteelShape&>(*tie->GetShapeGraphic()).IsOuterHoop());
}

TEST(TCaLineHoopSteelShape, TiesRectanglesAndBentHoops)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<double, double>> Bars;
        double D;
        const char* Angle;
        TResult Result;
    };
    // Two bars give 400 + 20 + 16 = 436, and a middle bar on the same line changes nothing. A tie
    // of diameter 8 shows its hooks in the code and not in the length. Bent hoops list one term
    // per side, then the flex sum, and keep their code; the 75 at each end is the thin hoop's
    // hook.
    const Case cases[] = {
        {"two bars", {{0, 0}, {400, 0}}, 8, "135", {"436", "8103"}},
        {"collinear", {{0, 0}, {200, 0}, {400, 0}}, 8, "无弯钩", {"436", "8101"}},
        {"closed", {{0, 0}, {300, 0}, {300, 500}, {0, 500}, {0, 0}}, 10, "无弯钩", {"2*(340+540)", "8001"}},
        {"bent", {{0, 0}, {300, 0}, {300, 200}}, 10, "无弯钩", {"340+240+0", "keep"}},
        {"bent with hooks", {{0, 0}, {300, 0}, {300, 200}}, 6, "135",
         {"75+332+232+0+75", "keep"}},
    };
    for (const Case& c : cases) {
        TSteelShapeTestManager manager;
        AddBars(manager, c.Bars, 20);
        std::vector<std::string> numbers;
        for (std::size_t i = 1; i <= c.Bars.size(); ++i)
            numbers.push_back(std::to_string(i));
        // The list closes by naming bar 1 again instead of the fifth bar at the same place, and
        // the result is then the rectangle's formula.
        if (std::string(c.Name) == "closed")
            numbers.back() = "1";
        auto* hoop = manager.Add(TCaSteelShapeBuilder::CreateLineHoop(numbers, "A", c.D, 100, 200));
        EXPECT_EQ(Recalculated(hoop, c.Angle), c.Result) << c.Name;
    }

    TSteelShapeTestManager manager;
    AddBars(manager, {{0, 0}, {300, 0}, {300, 200}}, 20);
    auto* bent = manager.Add(TCaSteelShapeBuilder::CreateLineHoop({"1", "2", "3"}, "A", 10, 100, 200));
    // Both flex lengths are summed into one term, -30 + 10 = -20, which takes the place of the +0
    // seen above.
    EXPECT_EQ(Recalculated(bent, "无弯钩", -30, 10), TResult("340+240-20", "keep"));
    const auto& geometry = dynamic_cast<TCaLineHoopSteelShape&>(*bent->GetShapeGraphic()).GetGeometry();
    EXPECT_EQ(geometry.Body.size(), 4u);
    EXPECT_EQ(geometry.CornerArcs.size(), 1u);
}

TEST(TCaLineHoopSteelShape, ReadsItsBarListAndRefersToEachBar)
{
    // The extend data is made from the class name in the ExtendType attribute, so the classes must
    // be registered before the read.
    kvld::RegisterSteelShapeClasses();
    auto data = kvld::MakeObject<TCaCustomSteelDigitizerShapeData>();
    kvld::test::TElementHolder holder(*data, "ShapeData");
    ASSERT_TRUE(holder.Read(R"(<ShapeData Locked="F"><ExShapeData ExtendType="TCaLineHoopSteelExtendShapeData" )"
                            R"(RSlist="3,7,12,x"/></ShapeData>)"));
    auto* line = dynamic_cast<TCaLineHoopSteelExtendShapeData*>(data->GetExtendShapeData());
    ASSERT_NE(line, nullptr);
    // The entries are kept as text, so "x" survives although it names no bar.
    EXPECT_EQ(line->GetBarNumbers(), (std::vector<std::string>{"3", "7", "12", "x"}));
    for (std::int32_t n : {3, 7, 12})
        EXPECT_TRUE(line->RefersToSteel(n)) << n;
    EXPECT_FALSE(line->RefersToSteel(5));
    // A hoop read without spacings takes 100 and 200; the others their defaults.
    EXPECT_EQ(line->GetSpacingMin(), 100);
    EXPECT_EQ(line->GetSpacingMax(), 200);
    EXPECT_EQ(line->GetBendHookAngle(), "默认值");
    EXPECT_EQ(line->GetSteelPicNum(), "0000");
    EXPECT_EQ(line->GetBendHookLength(), 50);
}

TEST(TCaArcHoopSteelShape, BendsThroughThreeBars)
{
    TSteelShapeTestManager manager;
    manager.SetHoopDiameter(10);
    AddBars(manager, {{-300, 0}, {0, 300}, {300, 0}, {600, 0}}, 20);
    auto* arc = manager.Add(TCaSteelShapeBuilder::CreateArcHoop(1, 3, 2, 10, "A", 100, 200));
    EXPECT_EQ(Recalculated(arc, "无弯钩"), TResult("1030", "keep"));
    const auto& geometry = dynamic_cast<TCaArcHoopSteelShape&>(*arc->GetShapeGraphic()).GetGeometry();
    // 51 points make 50 equal steps, so index 25 is the middle of the arc.
    ASSERT_EQ(geometry.Body.size(), 51u);
    // The three bars lie on a circle of radius 300 round the origin. The hoop runs outside them at
    // 300 + 10 + 5 = 315.
    EXPECT_NEAR(geometry.Body[25].Y, 315, 1e-9);
    EXPECT_NEAR(geometry.Body.back().X, 315, 1e-9);
    EXPECT_FALSE(dynamic_cast<TCaHoopSteelShape&>(*arc->GetShapeGraphic()).IsOuterHoop());

    // Three bars on one line leave the formula and draw nothing.
    auto* flat = manager.Add(TCaSteelShapeBuilder::CreateArcHoop(1, 4, 3, 10, "A", 100, 200));
    // Bars 1, 4 and 3 all have Y 0, so no circle passes through them. The planted text shows that
    // the recalculation leaves the old formula standing.
    HoopDataOf(flat).SetHoopSteelExpr("before");
    flat->Recalculate();
    EXPECT_EQ(HoopDataOf(flat).GetHoopSteelExpr(), "before");
    EXPECT_TRUE(dynamic_cast<TCaArcHoopSteelShape&>(*flat->GetShapeGraphic()).GetGeometry().Body.empty());

    // A thin hoop's tails are 75 long whatever its own hook length says.
    auto* thin = manager.Add(TCaSteelShapeBuilder::CreateArcHoop(1, 3, 2, 6, "A", 100, 200));
    HoopDataOf(thin).SetBendHookLength(500);
    Recalculated(thin, "135");
    const auto& tail = dynamic_cast<TCaArcHoopSteelShape&>(*thin->GetShapeGraphic()).GetGeometry().StartHookTail;
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_NEAR(std::hypot(tail[1].X - tail[0].X, tail[1].Y - tail[0].Y), 75, 1e-9);
    // The hoops here are 10 and 6 thick and the larger counts; a manager without hoops answers 0.
    EXPECT_EQ(manager.Hoops().GetMaxDiameter(), 10);
    EXPECT_EQ(TSteelShapeTestManager().Hoops().GetMaxDiameter(), 0);
}
