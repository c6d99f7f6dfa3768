// The vertical wall bar notation: its checks, the positions laid along the
// stretches of the wall, their sharing among the wall relations and dowels.
#include "BusiModel/SteelCalcKinds/unCaWallCompVertSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalcKinds/kvldWallSteelAnalysisClasses.h"
#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompHorzSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompStretchSteelAnalysis.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "SteelCalcScene.h"
#include "WallNotationCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Answers the cover variable from a field and passes every other name on to the base class. With
// the default of 15, a stretch that begins at a free end starts its bars at 30.
class TCoveredWall : public TCaComponent {
public:
    double FCover = 15;
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (Name != "保护层厚度")
            return TCaComponent::GetVariableValue(Name, Value, Unit);
        Value = FCover;
        // The caller's string may still hold the unit of an earlier variable, so it is emptied
        // along with setting the value.
        Unit.clear();
        return true;
    }
};

// A point along the wall and the key of the pillar it belongs to. Two neighbouring points with the
// same non-empty key enclose a pillar, where no bars are laid; an empty key marks an end without a
// pillar.
struct TCrossing {
    double FX;
    const char* FKey;
};

// The crossing points and the dowel answer come from the test.
class TTestVertAnalysis : public TCaWallCompVertSteelAnalysis {
public:
    // The test object owns the points and lends the analysis a raw pointer, so they live as long
    // as the analysis does.
    std::unique_ptr<TCaIntersectPointInfoList> FPoints = kvld::MakeObject<TCaIntersectPointInfoList>();
    // This text means that the rules give no dowel, so by default a notation yields its bars
    // alone.
    std::string FDowel = "undefine";

    // Points are added to those already present, never replaced. The last crossing test depends on
    // this when it completes a single point to a stretch.
    void SetCrossings(std::initializer_list<TCrossing> Points)
    {
        for (const TCrossing& c : Points) {
            // AddXY returns the index of the new point, which is then fetched to set its key. The
            // cast relies on the class info passed here.
            const int index = FPoints->AddXY(&TCaIntersectPointInfo::StaticClassInfo(), c.FX, 0);
            static_cast<TCaIntersectPointInfo*>(FPoints->GetPoint(index))->SetKey(c.FKey);
        }
    }

protected:
    TCaIntersectPointInfoList* GetIntersectPoints(TCaComponent&) override { return FPoints.get(); }
    std::string GetDowelFormula(TCaWallCompVertSteel&) override { return FDowel; }
};

class WallVertSteelAnalysis : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterWallSteelClasses();
        RegisterWallSteelCalcClasses();
        FWeights->AddProportion("25", "3.85", "3.85", "普通钢筋");
        FWeights->AddProportion("30", "5.55", "5.55", "普通钢筋");
        // With rounding up, a started step counts as a whole one: 1000 / 400 = 2.5 gives 3 bars.
        Set("垂直钢筋根数计算方式", "向上取整");
        Set("起始竖直分布钢筋距暗柱边的距离", "S/2");
    }

    // Places the relations end to end from x = 0, so {1500, 1500} covers 0 to 1500 and 1500 to
    // 3000. Their sum should match the stretch set by the crossings.
    void SetRelations(std::initializer_list<double> Lengths)
    {
        std::vector<TCaComponent::TWallRelaCompInfo> records;
        double x = 0;
        for (double length : Lengths) {
            records.push_back({x, 0, x + length, 0, {0, 0, 0}});
            x += length;
        }
        FWall->GenWallInfoList(records);
    }

    // Returns everything in the list, not just the bars of this call, because the list is not
    // cleared here. A test that lays a second notation has to clear the list first or it counts
    // the old bars too.
    std::vector<TCaWallCompVertSteel*> Lay(std::string_view Notation)
    {
        FAnalysis.CreateCompSteels(FWall.get(), "垂直分布钢筋", TCaWallCompVertSteel::StaticClassInfo(), FList.get(),
                                   Notation);
        std::vector<TCaWallCompVertSteel*> bars;
        for (int i = 0; i < FList->GetCount(); ++i)
            bars.push_back(dynamic_cast<TCaWallCompVertSteel*>(FList->Items(i)));
        return bars;
    }

    std::unique_ptr<TCoveredWall> FWall = kvld::MakeObject<TCoveredWall>();
    std::unique_ptr<TCaCompSingleSteelList> FList = kvld::MakeObject<TCaCompSingleSteelList>();
    TTestVertAnalysis FAnalysis;
};

} // namespace

TEST_F(WallVertSteelAnalysis, ChecksAndNormalisesTheNotation)
{
    // A missing row count becomes 2, the grade is put in upper case and a leading star is kept.
    // The spacing may be left out before a slash, as in C25/C30@200, but not in an item with a
    // single group. A range in square brackets is a format error for vertical bars.
    kvld::test::ExpectNotationChecks(FAnalysis, {
        {"(2)c25@100", "", "(2)C25@100"},
        {"*C25@100+(1)C30@100", "", "*(2)C25@100+(1)C30@100"},
        {"(2)C25/C30@200", "", "(2)C25/(2)C30@200"},
        {"(2)C27@100", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！", ""},
        {"(2)C25@40", "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！", ""},
        {"(60)C25@100", "钢筋排数输入有误，正确的钢筋排数范围为[1,50]！", ""},
        {"(2)C25@100[2000]", "钢筋信息格式输入有误，正确格式如(2)C25@100或*(1)C25@100+(1)C30@100", ""},
        {"(2)C25", "钢筋信息格式输入有误，正确格式如(2)C25@100或*(1)C25@100+(1)C30@100", ""},
        // the last failing item gives the message
        {"(2)C27@100+(2)C25@40", "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！", ""},
    });
}

TEST_F(WallVertSteelAnalysis, LaysPositionsBetweenHiddenPillarsAndSharesThemByRelation)
{
    // Pieces inside one pillar are skipped; the stretch of 3000 ends at two.
    FAnalysis.SetCrossings({{-500, "A"}, {0, "A"}, {3000, "B"}, {3400, "B"}});
    SetRelations({1500, 1500});
    const std::vector<TCaWallCompVertSteel*> bars = Lay("(2)C25@100");
    ASSERT_EQ(bars.size(), 58u) << "offset 100, 2900 / 100 = 29 positions, two rows";
    // A bar of another class would be a null pointer here, so this has to hold before the bars are
    // dereferenced below.
    ASSERT_TRUE(std::all_of(bars.begin(), bars.end(), [](auto* Bar) { return Bar != nullptr; }));

    // The positions lie at 100, 200 and so on, and the fifteenth lies at 1500, exactly on the
    // border. It still counts to the first relation, hence 15 positions with two rows each.
    const std::int64_t inFirst = std::count_if(bars.begin(), bars.end(), [](auto* Bar) { return Bar->GetWSI() == 0; });
    EXPECT_EQ(inFirst, 30) << "15 positions in the first relation";
    const TCaWallCompVertSteel& first = *bars[0];
    EXPECT_EQ(first.GetCode(), "垂直分布钢筋");
    EXPECT_EQ(first.GetSteelIndex(), 1);
    EXPECT_EQ(first.GetSteelRadical(), "1");
    EXPECT_EQ(first.GetSteelLevel(), "C");
    EXPECT_EQ(first.GetSteelDiameter(), "25");
    EXPECT_EQ(first.GetSteelJoinType(), "9000");
    EXPECT_TRUE(first.GetOwnCode());
    EXPECT_TRUE(first.GetCSPD());
    EXPECT_EQ(first.GetRowCount(), 2);
    EXPECT_DOUBLE_EQ(first.GetOffset(), 100);
    EXPECT_EQ(bars[0]->GetPTP(), 1);
    EXPECT_EQ(bars[1]->GetPTP(), 2);
    EXPECT_DOUBLE_EQ(bars[1]->GetOffset(), 100);
    // The index counts bars, not positions: it starts at 1 and runs on through both rows and both
    // relations.
    EXPECT_EQ(bars[57]->GetSteelIndex(), 58);

    // Position by position (two rows each): low every second bar of a
    // relation, the first fifth rounded up, the next relation starting where
    // the last one ended.
    const struct {
        // The offset 1500 occurs twice, as the last of the first relation and the first of the
        // second, so position 28 lies at 2800. Low bars and the first fifth are counted anew in
        // each relation: the second has 14 positions, 14 / 5 = 2.8 gives 3, so 15 to 17 are marked
        // and 18 is not.
        std::size_t FPosition;
        int FRelation;
        double FOffset;
        bool FLow;
        bool FFirstFifth;
    } positions[] = {
        {0, 0, 100, false, true},   {1, 0, 200, true, true},    {2, 0, 300, false, true},
        {3, 0, 400, true, false},   {14, 0, 1500, false, false}, {15, 1, 1500, false, true},
        {17, 1, 1700, false, true}, {18, 1, 1800, true, false}, {28, 1, 2800, true, false},
    };
    for (const auto& p : positions) {
        // The two rows of a position follow each other in the list, so the first row of position
        // 14 is bar 28.
        const TCaWallCompVertSteel& bar = *bars[2 * p.FPosition];
        EXPECT_EQ(bar.GetWSI(), p.FRelation) << p.FPosition;
        EXPECT_DOUBLE_EQ(bar.GetOffset(), p.FOffset) << p.FPosition;
        EXPECT_EQ(bar.GetLowPosition(), p.FLow) << p.FPosition;
        EXPECT_EQ(bar.GetFirstFifth(), p.FFirstFifth) << p.FPosition;
    }
}

TEST_F(WallVertSteelAnalysis, FreeStretchStartsAtTwiceTheCoverAndStarredBarsClearCSPD)
{
    // Empty keys make both ends free. The first bar lies at 2 * 15 = 30, which leaves 730 - 30 =
    // 700 for seven steps of 100.
    FAnalysis.SetCrossings({{0, ""}, {730, ""}});
    SetRelations({730});
    const std::vector<TCaWallCompVertSteel*> bars = Lay("*(1)C25@100");
    ASSERT_EQ(bars.size(), 7u) << "offset 30, 700 / 100";
    // One fifth of seven bars is 1.4, rounded up to two.
    const bool firstFifth[] = {true, true, false, false, false, false, false};
    for (std::size_t k = 0; k < bars.size(); ++k) {
        EXPECT_DOUBLE_EQ(bars[k]->GetOffset(), 30 + 100.0 * static_cast<double>(k)) << k;
        // The star in front of the notation clears this flag; the bars of the unstarred notation
        // in the test above have it set.
        EXPECT_FALSE(bars[k]->GetCSPD()) << k;
        EXPECT_EQ(bars[k]->GetPTP(), 1) << k;
        EXPECT_EQ(bars[k]->GetFirstFifth(), firstFifth[k]) << k;
        EXPECT_EQ(bars[k]->GetLowPosition(), k % 2 == 1) << k;
    }
}

TEST_F(WallVertSteelAnalysis, ItemsTakeTheirOwnFacesAndAlternatingGroupsShareTheStretch)
{
    // The 1030 leaves exactly 1000 after the start offset of 30, so each item gets ten bars at a
    // spacing of 100.
    FAnalysis.SetCrossings({{0, ""}, {1030, ""}});
    SetRelations({1030});
    // Second item: faces 2 (i + 1 + row).
    std::vector<TCaWallCompVertSteel*> bars = Lay("(1)C25@100+(1)C30@100");
    ASSERT_EQ(bars.size(), 20u);
    EXPECT_EQ(bars[0]->GetPTP(), 1);
    EXPECT_EQ(bars[10]->GetPTP(), 2);
    EXPECT_EQ(bars[10]->GetSteelDiameter(), "30");
    EXPECT_EQ(bars[10]->GetSteelIndex(), 11) << "the index runs on over the items";

    // "C25/C30@200": the first group without spacing steps by the item's
    // spacing from the start, the second restarts and keeps clear of it.
    FList->Clear();
    bars = Lay("(1)C25/(1)C30@200");
    // The groups have different diameters, so the diameter tells which group a bar came from.
    const std::int64_t c25 =
        std::count_if(bars.begin(), bars.end(), [](auto* Bar) { return Bar->GetSteelDiameter() == "25"; });
    EXPECT_EQ(c25, 5) << "1000 / 200";
    EXPECT_EQ(bars.size() - static_cast<std::size_t>(c25), 4u) << "(1000 - 200) / 200";

    // Spacing meaning "between different kinds": steps of twice the spacing.
    Set("剪力墙钢筋同间距隔一布一布置时，间距表示", "不同种钢筋之间的间距");
    FList->Clear();
    bars = Lay("(1)C25/(1)C30@200");
    // The first group gets 1000 / 400 = 2.5 and the second 970 / 400 = 2.425, so each rounds up to
    // three bars.
    ASSERT_EQ(bars.size(), 6u) << "1000 / 400 and (1030 - 60) / 400, rounded up";
    // The second bar of the first group lies one doubled step after the start: 30 + 2 * 200.
    EXPECT_DOUBLE_EQ(bars[1]->GetOffset(), 430);
}

TEST_F(WallVertSteelAnalysis, DowelsFollowTheirBarsWhereTheRulesGiveOne)
{
    FAnalysis.SetCrossings({{0, ""}, {230, ""}});
    SetRelations({230});
    // The blanks around the word are ignored, so this still means no dowel and only the two bars
    // of the 200 long stretch remain.
    FAnalysis.FDowel = " undefine ";
    EXPECT_EQ(Lay("(1)C25@100").size(), 2u);

    FList->Clear();
    FAnalysis.FDowel = " 垂直筋插筋单筋节点!1 ";
    const std::vector<TCaWallCompVertSteel*> bars = Lay("(1)C25@100");
    // Each dowel is inserted directly after its bar, so the list reads bar, dowel, bar, dowel.
    ASSERT_EQ(bars.size(), 4u);
    const TCaWallCompVertSteel& bar = *bars[0];
    const TCaWallCompVertSteel& dowel = *bars[1];
    EXPECT_TRUE(bar.GetOwnCode());
    EXPECT_TRUE(bar.GetSteelFormula().empty());
    // A dowel is told from its bar by this flag and by its formula, which is stored without the
    // surrounding blanks.
    EXPECT_FALSE(dowel.GetOwnCode());
    EXPECT_EQ(dowel.GetSteelFormula(), "垂直筋插筋单筋节点!1");
    // Dowels take numbers from the same running index, so the next bar gets 3.
    EXPECT_EQ(dowel.GetSteelIndex(), 2);
    EXPECT_EQ(dowel.GetPTP(), bar.GetPTP());
    EXPECT_DOUBLE_EQ(dowel.GetOffset(), bar.GetOffset());
    EXPECT_EQ(dowel.GetFirstFifth(), bar.GetFirstFifth());
}

TEST_F(WallVertSteelAnalysis, NoBarsWithoutStretchRelationsOrTheRightKind)
{
    FAnalysis.SetCrossings({{0, ""}});
    SetRelations({1000});
    EXPECT_FALSE(FAnalysis.CreateCompSteels(FWall.get(), "垂直分布钢筋", TCaWallCompVertSteel::StaticClassInfo(),
                                            FList.get(), "(2)C25@100"));
    EXPECT_EQ(FList->GetCount(), 0) << "one crossing point";

    // Adds the second point to the one at 0, which completes a stretch of 1000. From here on an
    // empty list can no longer be blamed on the crossings.
    FAnalysis.SetCrossings({{1000, ""}});
    FWall->GenWallInfoList(std::vector<TCaComponent::TWallRelaCompInfo>{});
    EXPECT_TRUE(Lay("(2)C25@100").empty()) << "no relations";

    SetRelations({1000});
    FAnalysis.CreateCompSteels(FWall.get(), "水平分布钢筋", TCaWallCompVertSteel::StaticClassInfo(), FList.get(),
                               "(2)C25@100");
    FAnalysis.CreateCompSteels(nullptr, "垂直分布钢筋", TCaWallCompVertSteel::StaticClassInfo(), FList.get(),
                               "(2)C25@100");
    EXPECT_EQ(FList->GetCount(), 0);
    // The same wall and notation do give bars with the right kind and component, which shows that
    // the refusals above came from those two arguments.
    EXPECT_FALSE(Lay("(2)C25@100").empty());
}

TEST_F(WallVertSteelAnalysis, TheWallAnalysersStayInTheListAfterARefill)
{
    // The classes are registered before the refill, so the test sees whether their analysers are
    // still there once the list has been built again.
    RegisterWallSteelAnalysisClasses();
    kvld::RefillSteelAnalysisList();
    const TCaSteelAnalysisList& list = kvld::SteelAnalysisList();
    // The argument only carries the type to look for, so a null pointer will do; it is never
    // dereferenced.
    const auto has = [&list](auto* Probe) {
        using T = std::remove_pointer_t<decltype(Probe)>;
        return std::any_of(list.begin(), list.end(),
                           [](const auto& Analysis) { return dynamic_cast<const T*>(Analysis.get()) != nullptr; });
    };
    EXPECT_TRUE(has(static_cast<TCaWallCompVertSteelAnalysis*>(nullptr)));
    EXPECT_TRUE(has(static_cast<TCaWallCompStretchSteelAnalysis*>(nullptr)));
    EXPECT_TRUE(has(static_cast<TCaWallCompHorzSteelAnalysis*>(nullptr)));
}
