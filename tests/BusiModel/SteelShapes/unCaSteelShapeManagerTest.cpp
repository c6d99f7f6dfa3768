/*
 * Checks how the manager turns a component's texts and section outline into long bars, steel lines
 * and hoops. A test sets the component's fields and calls Update, which asks the component for its
 * notation, cover and outline, lays bars on the inward corners, joins them with lines and spreads
 * the side bars over those lines. Shapes refer to each other by number and not by pointer, so
 * numbering is checked along with places. Further tests cover editing by hand, storing, copying,
 * restoring and drawing, on a fixture that is made anew for each test.
 */
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Steel/unCaSteelComponentIntf.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A component that answers the manager from fixed texts and a section outline.
class TSectionComponent : public TCaPersistentBaseItem, public ICaSteelComponent {
    KVLD_CLASS(TSectionComponent, TCaPersistentBaseItem)

public:
    std::string LongBars = "4C20";
    // False means there is no notation at all and gives no long bars, whereas true with an empty
    // text still gives invalid placeholder bars at the corners.
    bool HasLongBars = true;
    std::string Hoops = "A10@100/200";
    TCaCustomParamPointList Outline;
    // Bar numbers of each hoop, separated by commas. With no entry the component answers false and
    // no hoops are laid out.
    std::vector<std::string> Limbs;
    std::string Cover = "30";
    int CoverQuestions = 0;

    // Corners run from the origin along the width first. This order fixes the numbers of the
    // corner bars: 1 near (0, 0), 2 near (W, 0), 3 near (W, H) and 4 near (0, H).
    void SetRectangle(double W, double H)
    {
        Outline.Clear();
        for (const GPointF& p : {GPointF{0, 0}, GPointF{W, 0}, GPointF{W, H}, GPointF{0, H}})
            Outline.AddXY(&TCaCustomParamPoint::StaticClassInfo(), p.X, p.Y);
    }
    std::string GetCoverText(std::string_view) override
    {
        ++CoverQuestions;
        return Cover;
    }
    TCaCustomParamPointList* GetCustomPointList() override { return &Outline; }
    bool GetAllLongBars(std::string& Text) override
    {
        Text = LongBars;
        return HasLongBars;
    }
    bool GetHoopText(std::string& Text) override
    {
        Text = Hoops;
        return true;
    }
    bool GetHoopLimbTexts(std::vector<std::string>& Texts) override
    {
        Texts = Limbs;
        return !Limbs.empty();
    }
    bool IsAllLongBarsEmpty() override { return LongBars.empty(); }
    void SetAllLongBars(std::string_view Text) override { LongBars = Text; }
};

// Component is declared before Manager and so is destroyed after it. The manager holds its address
// as owner, and the reverse order would leave it with a dead owner while it is torn down.
struct SteelShapeManager : ::testing::Test {
    TSectionComponent Component;
    TCaSteelShapeManager Manager;

    SteelShapeManager()
    {
        Component.SetRectangle(400, 600);
        Manager.SetOwner(&Component);
    }
    // Start and end bar number of each steel line, in the order the manager keeps them. Tests sort
    // the pairs or search them, so that they do not depend on that order.
    std::vector<std::pair<std::int32_t, std::int32_t>> Lines() const
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> lines;
        for (int i = 0; i < Manager.GetSteelLines().GetCount(); ++i) {
            TCaSteelLineShape* line = SteelLineGraphicOf(Manager.GetSteelLines().GetSteelShape(i));
            lines.emplace_back(line->GetSLSI(), line->GetELSI());
        }
        return lines;
    }
    GPointF Centre(int Index) const
    {
        GPointF p;
        dynamic_cast<TCaLongSteelShape*>(Manager.GetLongBars().GetSteelShape(Index)->GetShapeGraphic())
            ->TryGetCenter(p.X, p.Y);
        return p;
    }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TSectionComponent, TCaPersistentBaseItem, nullptr, {})

TEST(HoopNotation, ParsesGradeDiameterAndSpacings)
{
    struct Case {
        const char* Text;
        const char* Grade;
        double Diameter;
        const char* Min;
        const char* Max;
    };
    // One spacing fills both limits, outer blanks are dropped, and an @ with nothing behind it
    // gives 0 for both. Without an @ the grade and diameter stay at the preset K and 7, but the
    // spacings are still set to 0.
    for (const Case& c : {Case{"A10@100", "A", 10, "100", "100"}, Case{" BF12@150/200 ", "BF", 12, "150", "200"},
                          Case{"C8@", "C", 8, "0", "0"}, Case{"no at", "K", 7, "0", "0"}}) {
        kvld::THoopNotation n;
        n.Grade = "K";
        n.Diameter = 7;
        kvld::ParseHoopNotation(c.Text, n);
        EXPECT_EQ(n.Grade, c.Grade) << c.Text;
        EXPECT_EQ(n.Diameter, c.Diameter) << c.Text;
        EXPECT_EQ(n.SpacingMin, c.Min) << c.Text;
        EXPECT_EQ(n.SpacingMax, c.Max) << c.Text;
    }
    kvld::THoopNotation bad;
    EXPECT_THROW(kvld::ParseHoopNotation("Cx@100", bad), kvld::EConvertError);
    EXPECT_EQ(kvld::SpacingValue("200(2)"), 200);
}

// 4C20 on 400 × 600: four numbered corner bars on the inward corner points
// (cover 30 + hoop 10 + half of 20 = 50), closed by four steel lines.
TEST_F(SteelShapeManager, GeneratesCornerBarsAndClosingLines)
{
    Manager.Update(false, false);
    ASSERT_EQ(Manager.GetLongBars().GetCount(), 4);
    const std::vector<GPointF> expected{{50, 50}, {350, 50}, {350, 550}, {50, 550}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Manager.GetLongBars().GetSteelShape(i)->GetSIX(), i + 1);
        EXPECT_NEAR(Centre(i).X, expected[i].X, 1e-9);
        EXPECT_NEAR(Centre(i).Y, expected[i].Y, 1e-9);
    }
    using L = std::pair<std::int32_t, std::int32_t>;
    // Sorted because the order of the lines is not part of the check. Their direction is: the
    // closing line runs from 4 to 1, not from 1 to 4.
    std::vector<L> lines = Lines();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<L>{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
    EXPECT_EQ(Manager.GetMaxLongDiameter(), 20);
    EXPECT_EQ(Manager.GetHoopDiameter(), 10);
    EXPECT_TRUE(Manager.GetAutoGenerated());
}

TEST_F(SteelShapeManager, SpreadsSideBarsByLength)
{
    Component.LongBars = "4C20+6C16";
    Manager.Update(false, false);
    ASSERT_EQ(Manager.GetLongBars().GetCount(), 10);
    // Lines of 300 and 500 (total 1600 for 6 bars): the long sides get one bar
    // each and one more by remainder, the short ones one each.
    int sides = 0;
    // The shares are 300 / 1600 × 6 = 1.125 for a short side and 500 / 1600 × 6 = 1.875 for a long
    // one. The whole parts place four bars; the two left over go to the largest fractions, 0.875,
    // which gives the long sides two each. Positions 0 to 3 are the corner bars.
    for (int i = 4; i < 10; ++i) {
        TCaCustomSteelDigitizerShape* bar = Manager.GetLongBars().GetSteelShape(i);
        EXPECT_TRUE(bar->GetShapeGraphic()->Is<TCaSideSteelShape>());
        EXPECT_EQ(bar->GetDiameter(), 16);
        ++sides;
    }
    EXPECT_EQ(sides, 6);
    // A long side (x = 350, from y 50 to 550) holds its two bars at 1/3 and 2/3.
    std::vector<double> onRight;
    for (int i = 4; i < 10; ++i)
        if (std::abs(Centre(i).X - 350) < 1e-6)
            onRight.push_back(Centre(i).Y);
    std::sort(onRight.begin(), onRight.end());
    ASSERT_EQ(onRight.size(), 2u);
    EXPECT_NEAR(onRight[0], 50 + 500.0 / 3, 1e-6);
    EXPECT_NEAR(onRight[1], 50 + 1000.0 / 3, 1e-6);
    EXPECT_FALSE(Manager.GetHasOverlap());
    // Built back from the bars, not from the component's text: neighbours of equal grade and
    // diameter are counted together, in list order.
    EXPECT_EQ(TCaSteelShapeManager::BuildNotationText(Manager.GetLongBars()), "4C20+6C16");
}

TEST_F(SteelShapeManager, EmptyNotationLeavesPlaceholdersOnly)
{
    Component.LongBars.clear();
    Manager.Update(false, false);
    ASSERT_EQ(Manager.GetLongBars().GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Manager.GetLongBars().GetSteelShape(i)->GetValid());
    // The corners keep placeholder bars that are not valid, and with no valid bar to join there
    // are no steel lines.
    EXPECT_EQ(Manager.GetPlaceholderBars().size(), 4u);
    EXPECT_TRUE(Lines().empty());

    Component.HasLongBars = false;
    Manager.Update(false, false);
    EXPECT_EQ(Manager.GetLongBars().GetCount(), 0);
}

// Dropping a corner between two collinear lines leaves one line across it;
// the prune keeps the invalid corner but drops an unreferenced side bar.
TEST_F(SteelShapeManager, InvalidatingACornerReconnectsAndPrunes)
{
    Component.SetRectangle(800, 600);
    Component.Outline.Clear();
    for (const GPointF& p : {GPointF{0, 0}, GPointF{400, 0}, GPointF{800, 0}, GPointF{800, 600}, GPointF{0, 600}})
        Component.Outline.AddXY(&TCaCustomParamPoint::StaticClassInfo(), p.X, p.Y);
    Component.LongBars = "5C20";
    Manager.Update(false, false);
    ASSERT_EQ(Manager.GetLongBars().GetCount(), 5);
    Manager.SetAutoGenerated(false);
    // AddShape takes the shape over and hands back a plain pointer. No line refers to this bar, so
    // the prune in DeleteSelected removes it, and the pointer must not be used after that call.
    auto* loose = Manager.AddShape(TCaSteelShapeBuilder::CreatePointSteel("C", 200, 200, 20));
    loose->SetValid(false);

    TCaCustomSteelDigitizerShape* middle = Manager.GetLongBars().GetSteelShape(1);
    middle->SetSelected(true);
    Manager.DeleteSelected();
    EXPECT_FALSE(middle->GetValid());
    EXPECT_EQ(Manager.GetLongBars().GetCount(), 5) << "corner bars stay, the loose bar goes";
    using L = std::pair<std::int32_t, std::int32_t>;
    const std::vector<L> lines = Lines();
    // The lines from 1 to 2 and from 2 to 3 give way to one from 1 to 3, since a line still naming
    // bar 2 would end on an invalid bar.
    EXPECT_NE(std::find(lines.begin(), lines.end(), L{1, 3}), lines.end());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const L& l) { return l.first == 2 || l.second == 2; }), 0);
    EXPECT_FALSE(Manager.GetRecalcAll());
}

TEST_F(SteelShapeManager, ApplyHoopNotationAndNotationTexts)
{
    Manager.AddShape(TCaSteelShapeBuilder::CreateRectangleHoop(1, 3, 8, "B", 1, 2));
    Manager.ApplyHoopNotation();
    EXPECT_EQ(Manager.GetHoopNotation(), "A10@100");
    TCaCustomSteelDigitizerShape* hoop = Manager.GetHoops().GetSteelShape(0);
    EXPECT_EQ(hoop->GetDiameter(), 10);
    EXPECT_EQ(hoop->GetSteelLevel(), "A");

    Manager.SetAutoGenerated(false);
    // The plain text counts runs only, so the 22 in between keeps the two 20s apart. Grouping
    // gathers equal bars wherever they stand in the list.
    for (const double d : {20.0, 22.0, 20.0})
        Manager.AddShape(TCaSteelShapeBuilder::CreatePointSteel("C", d * 10, 0, d));
    EXPECT_EQ(TCaSteelShapeManager::BuildNotationText(Manager.GetLongBars()), "1C20+1C22+1C20");
    Manager.BuildGroupedBars();
    EXPECT_EQ(TCaSteelShapeManager::BuildNotationText(Manager.GetGroupedBars()), "2C20+1C22");
    TCaLongSteelList empty;
    EXPECT_EQ(TCaSteelShapeManager::BuildNotationText(empty), "");
}

// A generation asks the component for its cover once and keeps the answer
// only while it runs: after each kind of change the reused manager draws what
// a manager generated afresh draws, and outside a generation the cover is
// asked again.
TEST_F(SteelShapeManager, RegeneratesEachChangeAsAFreshManagerDraws)
{
    struct Case {
        const char* Change;
        void (*Apply)(TSectionComponent&);
        double FirstCornerX;
    };
    // The changes build on each other, since they all act on the same component. The first corner
    // lies at cover + hoop diameter + half the bar: 30 + 10 + 10 = 50, then 25 + 10 + 10 = 45, 25
    // + 10 + 14 = 49 and 25 + 8 + 14 = 47. The new size leaves 47 as it is, and without bars only
    // 25 + 8 = 33 remains. Reordering the cases changes the numbers.
    const Case cases[] = {
        {"unchanged", [](TSectionComponent&) {}, 50},
        {"cover", [](TSectionComponent& C) { C.Cover = "25"; }, 45},
        {"long bars", [](TSectionComponent& C) { C.LongBars = "4C28+2C16"; }, 49},
        {"hoops", [](TSectionComponent& C) { C.Hoops = "A8@150"; }, 47},
        {"size", [](TSectionComponent& C) { C.SetRectangle(500, 700); }, 47},
        {"empty long bars", [](TSectionComponent& C) { C.LongBars.clear(); }, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        c.Apply(Component);
        Component.CoverQuestions = 0;
        Manager.Update(false, false);
        EXPECT_EQ(Component.CoverQuestions, 1);
        EXPECT_NEAR(Centre(0).X, c.FirstCornerX, 1e-9);

        TSectionComponent fresh;
        fresh.LongBars = Component.LongBars;
        fresh.Hoops = Component.Hoops;
        fresh.Cover = Component.Cover;
        for (int i = 0; i < Component.Outline.GetCount(); ++i)
            fresh.Outline.AddXY(&TCaCustomParamPoint::StaticClassInfo(), Component.Outline.GetPoint(i)->GetX(),
                                Component.Outline.GetPoint(i)->GetY());
        TCaSteelShapeManager afresh;
        afresh.SetOwner(&fresh);
        afresh.Update(false, false);
        // Equals passes over the flags, so the written text is compared as well. It holds the
        // counter too, which means that a reused manager has to start its numbering again at each
        // generation.
        EXPECT_TRUE(Manager.Equals(&afresh));
        EXPECT_EQ(kvld::test::Written(Manager), kvld::test::Written(afresh));
    }
    Component.Cover = "40";
    EXPECT_EQ(Manager.GetCover(), 40);
    EXPECT_EQ(Component.CoverQuestions, 2);
}

TEST_F(SteelShapeManager, StoresReadsCopiesAndRestores)
{
    Manager.Update(false, false);
    Manager.SetHoopsChanged(true);
    const std::string xml = kvld::test::Written(Manager);
    // The value of ID is not fixed here, so the text is matched before and after it. MX is the
    // counter: four bars and four lines took eight numbers.
    EXPECT_EQ(xml.rfind("<SSM GSD=\"T\" ISHSC=\"T\" ID=\"", 0), 0u) << xml;
    EXPECT_NE(xml.find("MX=\"8\" GCSD=\"T\"><LSL"), std::string::npos) << xml;
    EXPECT_NE(xml.find("</LSL><SLL"), std::string::npos);
    EXPECT_NE(xml.find("</SLL><HSL"), std::string::npos);

    TSectionComponent otherOwner;
    TCaSteelShapeManager read;
    read.SetOwner(&otherOwner);
    kvld::test::TElementHolder holder(read, "SSM");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_TRUE(read.Equals(&Manager));
    EXPECT_TRUE(read.GetHoopsChanged());
    EXPECT_EQ(read.GetCounter(), 8u + 8u) << "one number per loaded shape above MX";
    EXPECT_FALSE(holder.Read("<SSM ISHSC=\"T\" ID=\"1\" MX=\"0\"></SSM>"));
    EXPECT_FALSE(holder.Read("<SSM GSD=\"T\" ID=\"1\" MX=\"x\"></SSM>"));

    // Flags alone do not make managers differ; a copy keeps its own counter.
    TCaSteelShapeManager copy;
    copy.SetAutoGenerated(false);
    copy.Assign(&Manager);
    EXPECT_TRUE(copy.Equals(&Manager));
    EXPECT_TRUE(copy.GetAutoGenerated());
    EXPECT_EQ(copy.GetCounter(), 0u);
    copy.SetHasOverlap(true);
    EXPECT_TRUE(copy.Equals(&Manager));

    TCaSteelShapeManagerMemenTo memento;
    memento.SaveState(&Manager);
    // The state is saved before the shapes are cleared. The memento brings back shapes, flag and
    // counter together, so that new numbers go on after those in use.
    Manager.ClearShapes();
    Manager.SetAutoGenerated(false);
    memento.RestoreState(&Manager);
    EXPECT_TRUE(Manager.GetAutoGenerated());
    EXPECT_EQ(Manager.GetLongBars().GetCount(), 4);
    EXPECT_EQ(Manager.GetSteelLines().GetCount(), 4);
    EXPECT_EQ(Manager.GetCounter(), 8u);
    EXPECT_TRUE(Manager.Equals(&copy));
}

// Four limb numbers make a rectangle hoop on the first and third, any other
// count a tie through them all; freezing switches the generation off.
TEST_F(SteelShapeManager, LaysOutHoopsFromLimbTexts)
{
    Component.LongBars = "4C20+2C16";
    Component.Limbs = {"1,2,3,4", "2,6", "1,2,3,4,5"};
    Manager.Update(false, false);
    EXPECT_TRUE(Manager.GetAutoGenerated()) << "no hoop parameters, not frozen";
    ASSERT_EQ(Manager.GetHoops().GetCount(), 3);
    ASSERT_EQ(Manager.GetLayoutHoops().size(), 3u);
    TCaCustomSteelDigitizerShape* rectangle = Manager.GetHoops().GetSteelShape(0);
    auto* box = dynamic_cast<TCaRectangleHoopSteelExtendShapeData*>(rectangle->GetSteelData()->GetExtendShapeData());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetStartBar(), 1);
    EXPECT_EQ(box->GetEndBar(), 3);
    EXPECT_EQ(rectangle->GetDiameter(), 10);
    EXPECT_EQ(rectangle->GetSteelLevel(), "A");
    for (const auto& [index, count] : {std::pair{1, 2u}, std::pair{2, 5u}}) {
        auto* tie = dynamic_cast<TCaLineHoopSteelExtendShapeData*>(
            Manager.GetHoops().GetSteelShape(index)->GetSteelData()->GetExtendShapeData());
        ASSERT_NE(tie, nullptr);
        EXPECT_EQ(tie->GetBarNumbers().size(), count);
    }

    // The second argument skips the hoops and also holds back the freeze asked for by the first,
    // so generation stays on. The next call lays out the hoops and freezes it.
    Manager.Update(true, true);
    EXPECT_EQ(Manager.GetHoops().GetCount(), 0) << "skipped";
    EXPECT_TRUE(Manager.GetAutoGenerated());
    Manager.Update(true, false);
    EXPECT_EQ(Manager.GetHoops().GetCount(), 3);
    EXPECT_FALSE(Manager.GetAutoGenerated());
    // Refreshing only: the shapes stay.
    Manager.Update(false, false);
    EXPECT_EQ(Manager.GetHoops().GetCount(), 3);
}

// In an L section the inner sides, carried on, meet the outer sides: a bar
// is made there (from the notation again once all its bars are used), the
// outer line is split at it and joined to the inner corner.
TEST_F(SteelShapeManager, CrossBarsWhereInnerSidesMeetOuterOnes)
{
    Component.Outline.Clear();
    for (const GPointF& p : {GPointF{0, 0}, GPointF{600, 0}, GPointF{600, 300}, GPointF{300, 300}, GPointF{300, 600},
                             GPointF{0, 600}})
        Component.Outline.AddXY(&TCaCustomParamPoint::StaticClassInfo(), p.X, p.Y);
    // The six notation bars all go to the corners, moved in by 50, so the inner corner bar sits at
    // (250, 250). Its two sides carried on reach the left line at (50, 250) and the first line at
    // (250, 50), and both crossing bars have to be made from the notation again.
    Component.LongBars = "6C20";
    Manager.Update(false, false);
    ASSERT_EQ(Manager.GetLongBars().GetCount(), 8);
    std::vector<std::pair<double, double>> extra;
    for (int i = 6; i < 8; ++i) {
        EXPECT_TRUE(Manager.GetLongBars().GetSteelShape(i)->GetShapeGraphic()->Is<TCaExtendCornerSteelShape>());
        extra.emplace_back(std::round(Centre(i).X), std::round(Centre(i).Y));
    }
    std::sort(extra.begin(), extra.end());
    EXPECT_EQ(extra, (std::vector<std::pair<double, double>>{{50, 250}, {250, 50}}));
    // Six outline lines, one more for each of the two splits, and two that join the crossing bars
    // to the inner corner.
    EXPECT_EQ(Manager.GetSteelLines().GetCount(), 10);
    using L = std::pair<std::int32_t, std::int32_t>;
    const std::vector<L> lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L{6, 1}), 0) << "split";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L{1, 2}), 0) << "split";

    // Without leave to draw on the notation again no crossing bar is made, since the corners have
    // used up all six.
    Manager.SetCrossBarsFromNotation(false);
    Manager.Update(false, false);
    EXPECT_EQ(Manager.GetLongBars().GetCount(), 6) << "no bars left to cross with";
}

// A hoop is found by its number and drawn fitted into the rectangle, on top
// of what the canvas holds and nowhere outside it; a number of no hoop (a
// long bar's, or none at all) draws nothing.
TEST_F(SteelShapeManager, DrawsOneHoopByItsNumberIntoARectangle)
{
    Manager.Update(false, false);
    TCaCustomSteelDigitizerShape* hoop = Manager.AddShape(TCaSteelShapeBuilder::CreateRectangleHoop(1, 3, 10, "A", 100, 200));
    ASSERT_NE(hoop, nullptr);
    dynamic_cast<TCaHoopSteelShape&>(*hoop->GetShapeGraphic()).HoopData()->SetBendHookAngle("无弯钩");
    hoop->Recalculate();
    const kvld::TRect rect{10, 5, 70, 55};
    struct Case {
        std::int32_t Number;
        bool Drawn;
    };
    for (const Case c : {Case{hoop->GetSIX(), true}, Case{1, false}, Case{hoop->GetSIX() + 50, false}}) {
        kvld::TBitmap32 canvas(80, 60);
        canvas.Clear(kvld::kSteelWhite);
        EXPECT_EQ(Manager.DrawHoopTo(c.Number, canvas, rect), c.Drawn) << c.Number;
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                // The outermost pixels of the rectangle count as outside: x from 11 to 68 and y
                // from 6 to 53 are in. A hoop that touches the edge therefore fails the check.
                const bool in = x > rect.Left && x < rect.Right - 1 && y > rect.Top && y < rect.Bottom - 1;
                (in ? inside : outside) += canvas.PixelS(x, y) != kvld::kSteelWhite;
            }
        EXPECT_EQ(inside > 50, c.Drawn) << c.Number << ": " << inside;
        EXPECT_EQ(outside, 0) << c.Number;
    }
}
