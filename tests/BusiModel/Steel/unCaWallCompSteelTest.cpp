// The wall bars: a horizontal bar's net length from its end cases on real
// sheets, the stored placement numbers, and the status variables.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/Steel/SteelSettingsScope.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The common front of each element read here. ReadInto adds the attributes under test behind it,
// and they must not repeat one of these names, since XML allows an attribute only once per
// element.
constexpr std::string_view kRequired = R"(CA="F" ID="7" NM="水平筋" CD="SP" SD="12" SL="C" SPN="1" SF="" )"
                                       R"(SFD="" SLE="0" SP="0" SW="0" SR="2" SJT="绑扎" SJ="" )"
                                       R"(CompCategory="墙" CompSubClass="砼墙" SteelType="水平分布钢筋")";

// Reads into the bar as it stands, so values from an earlier read are still there unless this one
// replaces them. The result tells whether the element was accepted.
bool ReadInto(TCaBaseCompSteel& Bar, std::string_view Attributes)
{
    kvld::test::TElementHolder holder(Bar, "CompSteel");
    return holder.Read("<CompSteel " + std::string(kRequired) + " " + std::string(Attributes) + "></CompSteel>");
}

// A new bar of the class in the wall's steel item list.
template <class TBar> TBar* AddBarTo(TCaComponent& Wall)
{
    auto& steel = dynamic_cast<TCaSteel&>(*Wall.GetCaSteel()->GetSteelItem());
    auto bar = kvld::MakeObject<TBar>();
    // The owner is set before the bar joins the list. After release() the list owns the bar, and
    // the pointer returned is good while the bar stays in it.
    bar->SetOwner(steel.GetCompSteelList());
    TBar* added = bar.get();
    steel.GetCompSteelList()->Add(bar.release());
    return added;
}

// A horizontal bar along a wall drawn from (0, 0) to (3000, 0).
struct HorizontalBar : ::testing::Test, kvld::test::TDrawnProject {
    // The bar starts in row 1; tests about rows and sides change it themselves.
    HorizontalBar()
    {
        FWall = Draw("墙", "砼墙", "1", 0, -100, 3000, 100);
        FBar = AddBarTo<TCaWallCompHorzSteel>(*FWall);
        FBar->SetPTP(1);
    }

    TCaBaseComponent* Meet(const char* Category, const char* SubClass, double X1, double Y1, double X2, double Y2)
    {
        Draw(Category, SubClass, "1", X1, Y1, X2, Y2);
        return LastComponent;
    }

    // Both points get the whole line of the wall, and the bar's own start and end points decide
    // which end they stand for. Components are added to those already held, so a second call in
    // one test builds on the first; Analyse then has to run again.
    void Ends(std::vector<TCaBaseComponent*> AtStart, std::vector<TCaBaseComponent*> AtEnd)
    {
        for (TCaWallCompHorzSteelPoint* point : {&FBar->GetStartPointInfo(), &FBar->GetEndPointInfo()}) {
            point->SetStartPoint(0, 0);
            point->SetEndPoint(3000, 0);
        }
        for (TCaBaseComponent* component : AtStart)
            FBar->GetStartPointInfo().AddRelatedComp(component);
        for (TCaBaseComponent* component : AtEnd)
            FBar->GetEndPointInfo().AddRelatedComp(component);
        FBar->GetStartPointInfo().Analyse();
        FBar->GetEndPointInfo().Analyse();
    }

    TCaComponent* FWall = nullptr;
    TCaWallCompHorzSteel* FBar = nullptr;
};

TEST_F(HorizontalBar, FreeEndsMeasureBetweenTheWallPointsAndPillarsBetweenTheirFaces)
{
    Ends({}, {});
    // With nothing met at either end, the length is that of the wall line, 3000 - 0.
    EXPECT_DOUBLE_EQ(FBar->GetWallNetLength(), 3000);

    Ends({Meet("柱", "端柱", -200, -200, 200, 200)}, {Meet("柱", "端柱", 2800, -200, 3200, 200)});
    EXPECT_EQ(FBar->GetStartPointInfo().GetEndKind(), "端部");
    // The columns' inner faces are at x = 200 and x = 2800, so 2800 - 200 = 2600 remains.
    EXPECT_DOUBLE_EQ(FBar->GetWallNetLength(), 2600);
    double value = 0;
    std::string unit;
    ASSERT_TRUE(FBar->GetVariableValue("净长", value, unit));
    EXPECT_DOUBLE_EQ(value, 2600);
    // The left support is the column at the start, measured over its full width from -200 to 200.
    EXPECT_DOUBLE_EQ(FBar->GetLeftSupportWidth(), 400);
}

TEST_F(HorizontalBar, ACutEndShorterThanItsAnchorDistanceGivesNothing)
{
    // The start is free; code 2 running forward cuts at the end, 200 from
    // its wall point to the pillar's face.
    Ends({}, {Meet("柱", "端柱", 2800, -200, 3200, 200)});
    // With this code the bar's length runs up to the cut, and the distance to the column's face is
    // taken off.
    FBar->SetCutEnd(2);
    FBar->SetBarLength(150);
    // 150 is less than the 200 to be taken off; the result is held at 0 and does not become -50.
    EXPECT_DOUBLE_EQ(FBar->GetWallNetLength(), 0);
    FBar->SetBarLength(1200);
    // 1200 - 200 = 1000.
    EXPECT_DOUBLE_EQ(FBar->GetWallNetLength(), 1000);
    // With code 3 nothing is taken off at the column, and the bar length of 1200 is the result.
    FBar->SetCutEnd(3);
    EXPECT_DOUBLE_EQ(FBar->GetWallNetLength(), 1200);
}

TEST_F(HorizontalBar, StatusAnswersTheEndAskedFor)
{
    // Only the end meets something, so the same question about the intersecting component has two
    // answers: no column at the start, the hidden column at the end.
    Ends({}, {Meet("柱", "暗柱", 2800, -200, 3200, 200)});
    const struct {
        const char* Name;
        bool Start;
        const char* Value;
    } cases[] = {
        {"墙筋", true, "墙筋"},         {"墙筋类型", false, "水平筋"}, {"长度类型", true, "端点长度"},
        {"端点类型", true, "端部"},     {"相交构件", true, "无柱"},   {"相交构件", false, "暗柱"},
        {"内外侧钢筋", false, "内侧"}, {"别的", true, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so the empty answer for an unknown name proves that the text was
        // cleared.
        std::string value = "x";
        TCaHorWallCompSteelStatus::GetHorWallSteelStatus(FBar, c.Name, value, c.Start);
        EXPECT_EQ(value, c.Value) << c.Name << c.Start;
    }
    std::string value = "x";
    // A null bar gives an empty text, even for a name that is known.
    TCaHorWallCompSteelStatus::GetHorWallSteelStatus(nullptr, "墙筋", value, true);
    EXPECT_EQ(value, "");
}

TEST_F(HorizontalBar, RowsOfTheWallAreTheLargestRowOfItsHorizontalBars)
{
    // The second bar shares the wall's steel list, which is where the rows are counted from.
    AddBarTo<TCaWallCompHorzSteel>(*FWall)->SetPTP(3);
    FBar->SetPTP(2);
    // The larger of rows 2 and 3. Row 2 lies between the first row and the last one, 3, and so is
    // a middle row; row 1 is not.
    EXPECT_EQ(FBar->GetRowsOfWall(), 3);
    EXPECT_TRUE(FBar->IsMiddleRow());
    FBar->SetPTP(1);
    EXPECT_FALSE(FBar->IsMiddleRow());
}

} // namespace

TEST(WallCompSteel, PlacementNumbersAreWrittenAndReadBack)
{
    // Has to come first, since the factory creates bars from the kind words of registered classes.
    RegisterWallSteelClasses();
    auto bar = TCaWallCompSteelFactory::GetInstance().CreateSteel("水平分布钢筋");
    // Only a view of the bar for the calls of its class; the object stays with the smart pointer
    // above.
    auto* horizontal = dynamic_cast<TCaWallCompHorzSteel*>(bar.get());
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->GetSteelTypeChs(), "水平筋,侧面纵筋");
    ASSERT_TRUE(ReadInto(*horizontal, R"(OFS="12.5" BRKT="2" BL="3600" PTP="2" IU="T")"));
    const std::string written = kvld::test::Written(*horizontal);
    // The text runs from the attribute before the placement numbers to the closing '>', so it
    // fixes their order and also that nothing is written after them.
    EXPECT_NE(written.find(R"( SUMID="" OFS="12.5" BRKT="2" BL="3600" PTP="2" IU="T">)"),
              std::string::npos)
        << written;

    // Bad numbers keep their defaults; a bad row keeps the row.
    ASSERT_TRUE(ReadInto(*horizontal, R"(OFS="x" BRKT="y" BL="z" PTP="w" IU="?")"));
    // The same bar is read twice, so the earlier 12.5, 2 and 3600 must be replaced by 0 and the
    // flag by false. The row is the exception and remains 2 from the first read.
    EXPECT_DOUBLE_EQ(horizontal->GetOffset(), 0);
    EXPECT_EQ(horizontal->GetBreakKind(), 0);
    EXPECT_DOUBLE_EQ(horizontal->GetBarLength(), 0);
    EXPECT_EQ(horizontal->GetPTP(), 2);
    EXPECT_FALSE(horizontal->GetIU());

    auto vertical = TCaWallCompSteelFactory::GetInstance().CreateSteel("垂直分布钢筋");
    ASSERT_NE(dynamic_cast<TCaWallCompVertSteel*>(vertical.get()), nullptr);
    EXPECT_EQ(vertical->GetSteelTypeChs(), "竖直筋");
    // Checked before the read below, which sets the code to "SP"; this is the code a new vertical
    // bar is given.
    EXPECT_EQ(vertical->GetCode(), "垂直插筋");
    ASSERT_TRUE(ReadInto(*vertical, R"(CSPD="T" PTP="1" WSI="3")"));
    EXPECT_NE(kvld::test::Written(*vertical).find(R"(CSPD="T" PTP="1" WSI="3")"), std::string::npos);
    // A vertical bar refuses the element when its row is no number, where a horizontal bar accepts
    // it and keeps its old row.
    EXPECT_FALSE(ReadInto(*vertical, R"(PTP="左")"));

    // The bar is a temporary that lives until the end of this statement, long enough for the cast
    // to be checked.
    EXPECT_NE(dynamic_cast<TCaWallCompStretchSteel*>(
                  TCaWallCompSteelFactory::GetInstance().CreateSteel("墙身拉筋").get()),
              nullptr);
}

TEST(WallCompSteel, VerticalStatusWithoutNeighboursTakesTheStatedDefaults)
{
    // The bar is in no list and has no wall, so nothing above or below can be found and each
    // answer falls back to its default.
    TCaWallCompVertSteel bar;
    bar.SetPTP(1);
    bar.SetSteelJoinType("绑扎");
    const struct {
        const char* Group;
        const char* Name;
        const char* Value;
    } cases[] = {
        {"主筋", "墙位置", ""},          {"主筋", "钢筋是否含*", "是"},   {"主筋", "是否找到墙构件", "否"},
        {"主筋", "是否找到钢筋", "是"},  {"主筋", "墙筋位置", "左侧"},    {"主筋", "搭接形式", "绑扎"},
        {"主筋", "上层搭接形式", "非绑扎"}, {"插筋", "和墙相交构件", ""}, {"插筋", "截面差值", "不大于下层"},
        {"插筋", "总排数相等", "是"},    {"插筋", "排数一致", "是"},      {"插筋", "高低位", "高位"},
        {"别的", "墙位置", "x"},
    };
    for (const auto& c : cases) {
        // The group picks the set of questions. In a known group an answer that cannot be found is
        // cleared to an empty text, while an unknown group leaves the "x" in place, as the last
        // case shows.
        std::string value = "x";
        TCaVerWallCompSteelStatus::GetVerWallSteelStatus(&bar, c.Name, value, c.Group);
        EXPECT_EQ(value, c.Value) << c.Group << c.Name;
    }
}

namespace {

// A vertical bar of a wall drawn on floor 1 from (0, 0) to (3000, 0), whose
// two stretches meet what the wall relation records name.
using kvld::test::TParam;

struct VerticalBarNeighbours : kvld::test::TSteelSettingsScope, kvld::test::TDrawnProject {
    void SetUp() override
    {
        // The settings are prepared first, before anything is drawn or a bar is added.
        TSteelSettingsScope::SetUp();
        FWall = Draw("墙", "砼墙", "1", 0, -100, 3000, 100, {TParam{"墙体厚度", "200"}});
        FBar = AddBarTo<TCaWallCompVertSteel>(*FWall);
        FBar->SetPTP(1);
    }

    // Asks in the main bar group; the starter bar group is asked directly where it is needed.
    std::string MainStatus(const char* Name)
    {
        std::string value = "x";
        TCaVerWallCompSteelStatus::GetVerWallSteelStatus(FBar, Name, value, "主筋");
        return value;
    }

    TCaComponent* FWall = nullptr;
    TCaWallCompVertSteel* FBar = nullptr;
};

TEST_F(VerticalBarNeighbours, EachStretchReadsTheComponentsItsRecordNames)
{
    // 250 thick against the 200 of the wall below it, which is what makes the section change.
    TCaComponent* upper = Draw("墙", "砼墙", "2", 0, -100, 1000, 100, {TParam{"墙体厚度", "250"}});
    TCaComponent* below = Draw("梁", "连梁", "0", 0, -100, 3000, 100);
    TCaComponent* beam = Draw("梁", "框架梁", "1", 0, -100, 3000, 100, {TParam{"梁高", "600", "mm"}});
    TCaComponent* slab = Draw("板", "现浇板", "1", -500, -500, 3500, 500, {TParam{"板厚度", "120"}});
    // Each record holds the two ends of a stretch, then the component above, the one below and the
    // one to anchor at, numbered 0, 1 and 2 when asked for. The first stretch covers x from 0 to
    // 1000, the second from 1000 to 3000.
    FWall->GenWallInfoList(std::vector<TWallRelaRecord>{{{0, 0}, {1000, 0}, upper, below, beam},
                                                         {{1000, 0}, {3000, 0}, nullptr, below, slab}});
    // Index 2 and index -1 are outside the two records and kind 3 is outside the three components.
    // The pair 1/0 is valid, but that record has no wall above; all four answer null.
    for (const auto& [index, kind] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{1, 0}})
        EXPECT_EQ(FWall->GetWallRelatedComponent(index, kind), nullptr) << index << "/" << kind;

    // The number selects the record the bar reads, counted from 0.
    FBar->SetWSI(0);
    EXPECT_EQ(FBar->GetRelatedComponent(0), upper);
    EXPECT_EQ(FBar->GetRelatedComponent(1), below);
    EXPECT_EQ(MainStatus("墙位置"), "非顶层");
    EXPECT_EQ(MainStatus("是否找到墙构件"), "是");
    EXPECT_EQ(MainStatus("是否变截面"), "是");
    Set("顶层墙身垂直筋锚固计算起点", "从梁底开始计算");
    double value = 0;
    std::string unit;
    ASSERT_TRUE(FBar->GetVariableValue("锚固计算起点", value, unit));
    // Counted from the bottom of the beam, the start is the beam's height of 600.
    EXPECT_DOUBLE_EQ(value, 600);
    EXPECT_FALSE(FBar->GetAnchoredAtSlab());

    // The second stretch has no wall above and anchors at the slab.
    FBar->SetWSI(1);
    // For this stretch the missing wall above is what makes it the top floor.
    EXPECT_EQ(MainStatus("墙位置"), "顶层");
    EXPECT_EQ(MainStatus("是否找到墙构件"), "否");
    ASSERT_TRUE(FBar->GetVariableValue("锚固计算起点", value, unit));
    // The setting still says beam bottom, but this record names a slab, so the slab's thickness of
    // 120 is used.
    EXPECT_DOUBLE_EQ(value, 120);
    EXPECT_TRUE(FBar->GetAnchoredAtSlab());
    // With the setting changed to the slab, the same stretch gives the same 120.
    Set("顶层墙身垂直筋锚固计算起点", "从板底开始计算");
    ASSERT_TRUE(FBar->GetVariableValue("锚固计算起点", value, unit));
    EXPECT_DOUBLE_EQ(value, 120);
    std::string text = "x";
    // For the starter bars the intersecting component is the one below, here the coupling beam.
    TCaVerWallCompSteelStatus::GetVerWallSteelStatus(FBar, "和墙相交构件", text, "插筋");
    EXPECT_EQ(text, "连梁");

    // Records without components name nothing.
    FWall->GenWallInfoList(std::vector<TCaComponent::TWallRelaCompInfo>(2));
    // The records now exist with empty places, so the index is valid and the answer is still null.
    EXPECT_EQ(FBar->GetRelatedComponent(1), nullptr);
}

TEST_F(VerticalBarNeighbours, SlabThicknessIsTheThickestSlabTheWallTouches)
{
    // Starts at -1 to show that 0 is written: a wall without slabs is answered with success, not
    // failure.
    double value = -1;
    std::string unit;
    ASSERT_TRUE(FBar->GetVariableValue("板厚", value, unit));
    EXPECT_DOUBLE_EQ(value, 0);

    // Two slabs share the wall, 120 thick up to x = 1500 and 150 beyond. The 300 slab lies far
    // away and the 200 one on floor 2, so neither may count although both are thicker.
    Draw("板", "现浇板", "1", -500, -500, 1500, 500, {TParam{"板厚度", "120"}});
    Draw("板", "现浇板", "1", 1500, -500, 3500, 500, {TParam{"板厚度", "150"}});
    Draw("板", "现浇板", "1", 9000, 9000, 9900, 9900, {TParam{"板厚度", "300"}});
    Draw("板", "现浇板", "2", -500, -500, 3500, 500, {TParam{"板厚度", "200"}});
    // Done after all slabs are drawn, because the slabs touching the wall are found through the
    // shapes' intersections, which must include the last one drawn.
    for (const char* floorNo : {"1", "2"})
        for (int i = 0; i < SheetOf(floorNo)->GetShapeList()->GetCount(); ++i)
            SheetOf(floorNo)->RecalcShapeIntersections(
                dynamic_cast<TCaDigitizerShape*>(SheetOf(floorNo)->GetShapeList()->GetItem(i)));
    ASSERT_TRUE(FBar->GetVariableValue("板厚", value, unit));
    EXPECT_DOUBLE_EQ(value, 150);
    // The text form follows the same rule and shows no decimals for a whole number.
    EXPECT_EQ(FBar->GetVariableText("板厚", 3), "150");
}

} // namespace
