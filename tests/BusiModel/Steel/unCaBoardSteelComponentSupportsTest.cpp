// Slab and raft steel drawn on the sheets among real slabs, beams, pile caps,
// foundation beams, walls and rafts: what a raft bar end runs into, the
// supports under a bar line, the pieces a spanning bar is cut into, the
// records of the supports its outline crosses and the slab under a point.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaBoardRelaCompBuilder.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::TParam;

class TNodeSettings : public ICaSteelRuleSettings {
public:
    TCaNodeSettingList* GetNodeSettingList() const override { return FNodes.get(); }
    TCaSteelProportionList* GetUnitWeightList() const override { return nullptr; }
    std::string GetConnectSetting(std::string_view, std::string_view, std::string_view) const override { return {}; }
    std::string GetHoopHookLength(std::string_view, bool) const override { return {}; }
    bool FindHoopFormula(std::string_view, std::string_view, std::string_view, std::string_view, std::string&,
                         std::string&) const override
    {
        return false;
    }
    std::string GetHoopLengthSetting(bool) const override { return {}; }
    bool FindPillarMaterial(ICaProject&, std::string_view, TPillarMaterialTexts&) const override { return false; }

    void SetFoundationNode(std::string_view Node)
    {
        FNodes = kvld::MakeObject<TCaNodeSettingList>();
        TCaNodeSettingList::TTexts texts;
        texts[static_cast<std::size_t>(TNodeField::Node)] = "筏形基础钢筋遇承台/独基/承台梁/基础联系梁/条基构造";
        texts[static_cast<std::size_t>(TNodeField::DispName)] = Node;
        FNodes->AddNode(texts);
    }

    std::unique_ptr<TCaNodeSettingList> FNodes;
};

class TParallelSetting : public ICaSteelCalcSettingQuery {
public:
    std::string GetValueByCodeAndCalcType(std::string_view, std::string_view) const override { return {}; }
    std::string GetTieSteelSetting(std::string_view, double) const override { return {}; }
    std::string GetValueByCode(std::string_view Code) const override
    {
        return Code == "筏基与基础梁平行重叠部位布置筏基底筋/板带受力钢筋" ? FValue : std::string();
    }
    double GetHangingBarBendAngle(std::string_view, double) const override { return 0; }

    std::string FValue;
};

// A raft bar of the given code whose laE is fixed.
class TAnchoredBar : public TCaRaftBoardCompBottomSteel {
public:
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (Name != "lae")
            return TCaRaftBoardCompBottomSteel::GetVariableValue(Name, Value, Unit);
        Value = FAnchorE;
        return true;
    }
    double FAnchorE = 0;
};

struct DrawnBoardSteel : ::testing::Test, kvld::test::TDrawnProject {
    void SetUp() override
    {
        kvld::RegisterBoardSteelComponentClasses();
        FOldRules = std::exchange(kvld::SteelRulesState().FSettings, &FRules);
        FOldCalc = std::exchange(kvld::SteelState().FCalcSettings, &FCalc);
    }
    void TearDown() override
    {
        kvld::SteelRulesState().FSettings = FOldRules;
        kvld::SteelState().FCalcSettings = FOldCalc;
        kvld::UnregisterBoardSteelComponentClasses();
    }

    // Raft steel over 0..6000 by -1000..1000 on the foundation sheet, with
    // the sheet's crossings known.
    TCaBoardSteelComponent* DrawSteel(std::string_view SubClass)
    {
        auto* steel = dynamic_cast<TCaBoardSteelComponent*>(Draw("基础工程", SubClass, "0", 0, -1000, 6000, 1000));
        EXPECT_NE(steel, nullptr);
        if (steel)
            SheetOf("0")->RecalcShapeIntersections(steel->GetDrawnShape());
        return steel;
    }
    void DrawCap(double X1, double X2, std::string_view Width = "1000")
    {
        Draw("基础工程", "桩承台", "0", X1, -500, X2, 500, {TParam{"长", "1000"}, TParam{"宽", Width}});
    }

    TNodeSettings FRules;
    TParallelSetting FCalc;
    const ICaSteelRuleSettings* FOldRules = nullptr;
    const ICaSteelCalcSettingQuery* FOldCalc = nullptr;
};

TEST_F(DrawnBoardSteel, ASpanningBarOverTwoPileCapsKeepsThePiecesBesideAndBetweenThem)
{
    DrawCap(1000, 2000);
    DrawCap(4000, 5000);
    TCaBoardSteelComponent* steel = DrawSteel("跨筏板主筋");
    ASSERT_NE(steel, nullptr);

    TArrayGPointF points;
    ASSERT_TRUE(steel->GetBarPieces({0, 0}, {6000, 0}, points));
    const TArrayGPointF pieces{{0, 0}, {1000, 0}, {2000, 0}, {4000, 0}, {5000, 0}, {6000, 0}};
    EXPECT_EQ(points, pieces);

    // Ending in the caps: both ends supported across the caps' 1000 chords.
    EXPECT_TRUE(steel->PrepareSupports({1500, 0}, {4500, 0}));
    EXPECT_TRUE(steel->GetSupportsFound());
    EXPECT_TRUE(steel->GetStartSupported());
    EXPECT_TRUE(steel->GetEndSupported());
    EXPECT_NEAR(steel->GetStartSupportWidth(), 1000, 1e-6);
    EXPECT_NEAR(steel->GetEndSupportWidth(), 1000, 1e-6);
    EXPECT_TRUE(steel->GetCrossSupport());
    EXPECT_FALSE(steel->GetOnOutline());

    // Ending between them: nothing supports it.
    steel->PrepareSupports({2500, 0}, {3500, 0});
    EXPECT_FALSE(steel->GetSupportsFound());
    EXPECT_FALSE(steel->GetStartSupported() || steel->GetEndSupported());
    EXPECT_EQ(steel->GetStartSupportWidth(), 0);
}

TEST_F(DrawnBoardSteel, ABarEndInAPileCapFollowsTheNodeAndTheAnchorage)
{
    DrawCap(1000, 2200, "1200");
    TCaBoardSteelComponent* steel = DrawSteel("筏板主筋");
    ASSERT_NE(steel, nullptr);
    struct TCase {
        const char* FNode;
        double FAnchorE;
        const char* FKind;
        bool FHit;
    } cases[] = {
        {"节点2", 500, "桩承台、独立基础", false}, // 1200 > 2 * 500
        {"节点2", 700, "无", true},
        {"节点1", 700, "桩承台、独立基础", false},
    };
    for (const TCase& c : cases) {
        FRules.SetFoundationNode(c.FNode);
        auto bar = kvld::MakeObject<TAnchoredBar>();
        bar->SetCode("底筋");
        bar->FAnchorE = c.FAnchorE;
        std::string kind;
        bool hit = false;
        double width = 0;
        steel->AnalyseRaftBarEnd(bar.get(), {1600, 0}, kind, hit, width, false, "底筋");
        EXPECT_EQ(kind, c.FKind) << c.FNode << " " << c.FAnchorE;
        EXPECT_EQ(hit, c.FHit) << c.FNode << " " << c.FAnchorE;
        EXPECT_EQ(width, 1200) << c.FNode << " " << c.FAnchorE;
    }
}

TEST_F(DrawnBoardSteel, ATopBarEndFindsTheBeamTheWallOrTheRaftLeftBetweenThem)
{
    Draw("基础工程", "筏板", "0", -500, -1500, 6500, 1500);
    Draw("基础工程", "基础梁", "0", 1000, -1500, 1500, 1500, {TParam{"宽", "500"}});
    Draw("墙", "砼墙", "0", 3000, -1500, 3300, 1500, {TParam{"墙体厚度", "300"}});
    TCaBoardSteelComponent* steel = DrawSteel("筏板主筋");
    ASSERT_NE(steel, nullptr);
    FRules.SetFoundationNode("节点2");
    struct TCase {
        double FX;
        const char* FKind;
        double FWidth;
    } cases[] = {{1200, "基础梁", 500}, {3100, "墙", 300}, {5000, "筏板", 0}, {7000, "无", 0}};
    for (const TCase& c : cases) {
        std::string kind;
        bool hit = true;
        double width = -1;
        steel->AnalyseRaftBarEnd(nullptr, {c.FX, 0}, kind, hit, width, true, "面筋");
        EXPECT_EQ(kind, c.FKind) << c.FX;
        EXPECT_EQ(width, c.FWidth) << c.FX;
        EXPECT_FALSE(hit) << c.FX;
    }
}

TEST_F(DrawnBoardSteel, TheOutlineOfARaftFieldIsCutWhereAFoundationBeamCrossesIt)
{
    TCaComponent* beam = Draw("基础工程", "基础梁", "0", 2000, -1500, 2500, 1500, {TParam{"宽", "500"}});
    TCaBoardSteelComponent* steel = DrawSteel("筏板主筋");
    ASSERT_NE(steel, nullptr);
    ASSERT_TRUE(BuildRelaCompInfo(*steel));

    // Each long edge is cut into the 500 over the beam and the two parts
    // beside it; the parts cut off the first edge only touch the beam at an
    // end when the second long edge is cut and stay without support.
    const struct {
        GLineSeg FLine;
        bool FOnBeam;
    } expected[] = {
        {{{2500, -1000}, {2000, -1000}}, true}, {{{0, -1000}, {2000, -1000}}, false},
        {{{2500, -1000}, {6000, -1000}}, false}, {{{6000, -1000}, {6000, 1000}}, false},
        {{{2500, 1000}, {2000, 1000}}, true},   {{{6000, 1000}, {2500, 1000}}, false},
        {{{2000, 1000}, {0, 1000}}, false},     {{{0, 1000}, {0, -1000}}, false},
    };
    const TBoardRelaCompRecords& records = steel->GetRelaCompInfoList();
    ASSERT_EQ(records.size(), std::size(expected));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].FLine, expected[i].FLine) << i;
        EXPECT_EQ(records[i].FWidth, expected[i].FOnBeam ? 500 : 0) << i;
        EXPECT_EQ(std::string(records[i].FComponentPath), expected[i].FOnBeam ? beam->GetIDPath() : "") << i;
    }
}

TEST_F(DrawnBoardSteel, ANegativeBarOverABeamReadsTheSlabUnderEachPoint)
{
    Draw("板", "现浇板", "1", 0, 0, 3000, 3000, {TParam{"板厚度", "120"}, TParam{"保护层厚度", "15"}});
    Draw("板", "现浇板", "1", 3000, 0, 6000, 3000, {TParam{"板厚度", "150"}, TParam{"保护层厚度", "20"}});
    Draw("梁", "框架梁", "1", 2850, 0, 3150, 3000);
    // The bar's plan shape runs from its left end (2500, 1400) to its right end.
    auto* bar = dynamic_cast<TCaBoardSteelComponent*>(Draw("板", "板负筋", "1", 2500, 1400, 3500, 1600));
    ASSERT_NE(bar, nullptr);
    SheetOf("1")->RecalcShapeIntersections(bar->GetDrawnShape());

    // On the beam, which is also where the two slabs meet.
    EXPECT_TRUE(bar->IsPointInBeam({3000, 1500}));
    EXPECT_TRUE(bar->IsPointOnBoardEdge({3000, 1500}));
    struct TCase {
        GPointF FPoint;
        double FThick;
        double FCover;
    } cases[] = {{{2500, 1500}, 120, 15}, {{3500, 1500}, 150, 20}};
    for (const TCase& c : cases) {
        EXPECT_FALSE(bar->IsPointInBeam(c.FPoint)) << c.FPoint.X;
        EXPECT_TRUE(bar->IsPointInBoard(c.FPoint)) << c.FPoint.X;
        EXPECT_FALSE(bar->IsPointOnBoardEdge(c.FPoint)) << c.FPoint.X;
        double value = 0;
        std::string units;
        ASSERT_TRUE(bar->GetBoardThickAtPoint(c.FPoint, {c.FPoint, {3000, 1500}}, units, value)) << c.FPoint.X;
        EXPECT_EQ(value, c.FThick) << c.FPoint.X;
        ASSERT_TRUE(bar->GetBoardCoverAtPoint(c.FPoint, value, units)) << c.FPoint.X;
        EXPECT_EQ(value, c.FCover) << c.FPoint.X;
    }
    EXPECT_FALSE(bar->IsPointInBoard({7000, 1500}));

    // The bends at each end: that end's slab less its cover (twice).
    EXPECT_EQ(bar->GetInheritedParamExpr("左弯折", "板厚-保护层"), "105");
    EXPECT_EQ(bar->GetInheritedParamExpr("右弯折", "板厚-保护层"), "130");
    EXPECT_EQ(bar->GetInheritedParamExpr("右弯折", "板厚-2*保护层"), "110");

    // Of each slab it crosses, that slab's component on its floor; a kind
    // nothing crosses finds nothing.
    std::vector<TCaComponent*> found;
    ICaBoardSteelComponent& asked = *bar;
    asked.FindCrossingCompByKind(found, "板", "现浇板");
    ASSERT_EQ(found.size(), 2U);
    EXPECT_NE(found[0], found[1]);
    for (TCaComponent* slab : found)
        EXPECT_EQ(slab->GetSubClass(), "现浇板");
    asked.FindCrossingCompByKind(found, "梁", "框架梁");
    EXPECT_EQ(found.size(), 3U);
    asked.FindCrossingCompByKind(found, "梁", "圈梁");
    EXPECT_EQ(found.size(), 3U);
    EXPECT_TRUE(asked.IsPointOnCrossingBeam({3000, 1500}));
    EXPECT_TRUE(asked.IsPointOnSlabEdge({3000, 1500}));
    EXPECT_TRUE(asked.IsPointInSlab({2500, 1500}));
}

} // namespace

// A negative bar finds the spanning bar that crosses it on its sheet, not one
// that runs along it nor a bottom main bar; other bar kinds look for none.
// (Which shapes meet is the sheet's business; here they are told.)
TEST_F(DrawnBoardSteel, ANegativeBarCollectsTheTopSteelCrossingIt)
{
    DrawLines = true;
    const auto draw = [&](std::string_view SubClass, double X1, double Y1, double X2, double Y2) {
        auto* steel = dynamic_cast<TCaBoardSteelComponent*>(Draw("板", SubClass, "1", X1, Y1, X2, Y2));
        EXPECT_NE(steel, nullptr) << SubClass;
        return std::pair{steel, LastShape};
    };
    const auto [negative, negativeShape] = draw("板负筋", 0, 1000, 2000, 1000);
    const auto [along, alongShape] = draw("跨板受力筋", 500, 1000, 1500, 1000);
    const auto [bottom, bottomShape] = draw("板受力筋", 500, 0, 500, 2000);
    const auto [crossing, crossingShape] = draw("跨板受力筋", 1000, 0, 1000, 2000);
    ASSERT_TRUE(negative && along && bottom && crossing);
    for (TCaDigitizerShape* other : {alongShape, bottomShape, crossingShape})
        negativeShape->AddIntersectShape(other);
    bottomShape->AddIntersectShape(crossingShape);

    std::vector<TCaComponent*> found;
    negative->CollectCrossingTopSteels(found);
    EXPECT_EQ(found, std::vector<TCaComponent*>{crossing});
    found.clear();
    bottom->CollectCrossingTopSteels(found);
    EXPECT_TRUE(found.empty());
}
