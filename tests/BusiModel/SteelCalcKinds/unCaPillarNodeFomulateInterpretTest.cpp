// The node interpreters of pillars and of end and hidden pillars in walls:
// which line of the project's node setting a long bar takes at the top of a
// pillar, at its foot and at a section change.
#include "BusiModel/SteelCalcKinds/unCaPillarNodeFomulateInterpret.h"

#include "BusiModel/Steel/BarProjectScene.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/SteelCalc/NodeScene.h"
#include "BusiModel/SteelCalcKinds/unCaWallPillarNodeFomulateInterpret.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// What the formulas of the bar below see: a beam of the height, a cover of
// 25 and an anchorage of 500.
class TBeamScope : public ICaScript {
public:
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        Unit.clear();
        Value = Name == "梁高" ? FBeamHeight : Name == "保护层" ? 25 : 500;
        return true;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return this; }
    TObject* GetSelfObject() override { return nullptr; }

    double FBeamHeight = 0;
};

class TUnderBeamBar : public TCaPillarCompLongSteel {
public:
    ICaScript* GetScopeIntf(std::string_view) override { return &FScope; }

    TBeamScope FScope;
};

class PillarNode : public kvld::test::TBarProjectScene {
protected:
    void SetUp() override
    {
        TBarProjectScene::SetUp();
        FNodes.emplace();
    }
    void TearDown() override
    {
        FNodes.reset();
        TBarProjectScene::TearDown();
    }

    // The rule of concrete pillars sends the key to a setting of the variant
    // and formula text.
    void Node(const char* NodeName, const char* Key, const char* DispName, const char* Formula,
              const char* IsAnchor = "否")
    {
        const std::string setting = std::string("设置-") + Key;
        FNodes->AddRule("纵筋", "柱", "砼柱", Key, (std::string(NodeName) + "!" + setting).c_str());
        FNodes->AddSetting(setting.c_str(), DispName, Formula, IsAnchor, "否", "3000");
    }
    template <class TBar = TCaPillarCompLongSteel> TBar& Bar() { return BarOf<TBar>("柱", "砼柱", "25"); }
    static std::string Run(const char* NodeName, TCaBaseCompSteel& Bar, const char* Key, const char* Part = "主筋")
    {
        return kvld::test::TNodeScene::Run(NodeName, Bar, Key, Part);
    }

    std::optional<kvld::test::TNodeScene> FNodes;
};

constexpr const char* kTopMiddle = "顶层中柱单筋节点";
constexpr const char* kTopOuter = "顶层边角柱外侧纵筋单筋节点";
constexpr const char* kTopInner = "顶层边角柱内侧纵筋单筋节点";
constexpr const char* kDowel = "基础插筋单筋节点";

} // namespace

TEST_F(PillarNode, TopMiddlePillarTakesTheBarLineWithoutFallback)
{
    auto& bar = Bar();
    Node(kTopMiddle, "顶层中柱", "顶层中柱节点5", "纵筋=hc-c+12*d\n");
    EXPECT_EQ(Run(kTopMiddle, bar, "顶层中柱"), "");
    EXPECT_EQ(bar.GetSteelPicNum(), "") << "no picture fallback at the top of a middle pillar";
    EXPECT_EQ(bar.GetSteelAnchorCount(), 1);
    FNodes->GetNodeSettingList()->FindByNode("设置-顶层中柱")->Set<TNodeField::NodeFormula>("纵筋=hc-c+12*d{1017}");
    EXPECT_EQ(Run(kTopMiddle, bar, "顶层中柱"), "hc-c+12*d");
    EXPECT_EQ(bar.GetSteelPicNum(), "1017");
}

TEST_F(PillarNode, TopOuterBarsByTheirShare)
{
    Node(kTopOuter, "顶层边角柱外侧纵筋", "顶层边柱C-1",
         "纵筋-65%-50%=A{1}\n纵筋-65%-余50%=B{2}\n纵筋-35%=C{3}\n纵筋-50%=D{4}\n纵筋-余50%=E{5}");
    auto& bar = Bar();
    const struct {
        bool F65, F65Half;
        const char* FFormula;
    } cases[] = {{true, true, "A"}, {true, false, "B"}, {false, true, "C"}};
    for (const auto& c : cases) {
        bar.SetOuterGroup65(c.F65);
        bar.SetOuterGroup65Half(c.F65Half);
        EXPECT_EQ(Run(kTopOuter, bar, "顶层边角柱外侧纵筋"), c.FFormula);
    }
    FNodes->GetNodeSettingList()->FindByNode("设置-顶层边角柱外侧纵筋")->Set<TNodeField::DispName>("顶层边柱C");
    bar.SetOuterGroup50(true);
    EXPECT_EQ(Run(kTopOuter, bar, "顶层边角柱外侧纵筋"), "D");
    EXPECT_EQ(bar.GetSteelPicNum(), "4");
}

TEST_F(PillarNode, TopInnerBarsUnderAShallowBeamAreBentWithOneMoreAnchor)
{
    Node(kTopInner, "顶层边角柱内侧纵筋", "节点5", "直锚=hb-c{11}\n弯锚=hb-c+12*d{12}");
    auto& bar = Bar<TUnderBeamBar>();
    bar.FScope.FBeamHeight = 500;
    EXPECT_EQ(Run(kTopInner, bar, "顶层边角柱内侧纵筋"), "hb-c+12*d");
    EXPECT_EQ(bar.GetSteelAnchorCount(), 1);
    bar.FScope.FBeamHeight = 600;
    EXPECT_EQ(Run(kTopInner, bar, "顶层边角柱内侧纵筋"), "hb-c");
    EXPECT_EQ(bar.GetSteelAnchorCount(), 1);
    // Only main bars and dowels are measured against the beam.
    EXPECT_EQ(Run(kTopInner, bar, "顶层边角柱内侧纵筋", "箍筋"), "hb-c+12*d");
}

TEST_F(PillarNode, DowelsByBaseExtensionOrLap)
{
    TCaSteelCalcSettingParam& extension = AddSetting("柱纵筋伸入基础锚固形式", "角筋伸入基底弯折", {});
    Node(kDowel, "基础插筋", "基础插筋节点1",
         "角筋伸入-绑扎=A{1}\n角筋伸入-非绑扎=B{2}\n全部伸入-绑扎=C{3}\n全部伸入-非绑扎=D{4}\n绑扎=E{5}\n非绑扎=F{6}");
    auto& bar = Bar();
    EXPECT_EQ(Run(kDowel, bar, "基础插筋", "插筋"), "B");
    bar.SetSteelJoinType("绑扎");
    EXPECT_EQ(Run(kDowel, bar, "基础插筋", "插筋"), "A");
    // Corner bars go down in full whatever the setting.
    auto& corner = Bar<TCaPillarCompCornerLongSteel>();
    EXPECT_EQ(Run(kDowel, corner, "基础插筋", "插筋"), "D");
    extension.SetValue("全部伸入基底弯折");
    EXPECT_EQ(Run(kDowel, bar, "基础插筋", "插筋"), "C");
    FNodes->GetNodeSettingList()->FindByNode("设置-基础插筋")->Set<TNodeField::DispName>("基础插筋节点5");
    EXPECT_EQ(Run(kDowel, bar, "基础插筋", "插筋"), "E");
}

TEST_F(PillarNode, SectionChangesMissingLinesAndMissingSettings)
{
    const char* node = "楼层变截面一侧有梁锚固单筋节点";
    Node(node, "楼层变截面一侧有梁锚固", "节点1", "比下层大-非绑扎=A{1}\n△/hb≤1/6=B{2}");
    auto& bar = Bar();
    EXPECT_EQ(Run(node, bar, "楼层变截面一侧有梁锚固", "插筋"), "A");
    EXPECT_EQ(Run(node, bar, "楼层变截面一侧有梁锚固"), "B");
    // No line for the case: no formula, the node's picture.
    bar.SetSteelJoinType("绑扎");
    EXPECT_EQ(Run(node, bar, "楼层变截面一侧有梁锚固", "插筋"), "");
    EXPECT_EQ(bar.GetSteelPicNum(), "False!3000");
    // Rules that name no setting of the project leave the key.
    FNodes->AddRule("纵筋", "柱", "砼柱", "变截面处无节点构造", "变截面处无节点构造单筋节点!不存在");
    EXPECT_EQ(Run(node, bar, "变截面处无节点构造"), "变截面处无节点构造");
    EXPECT_EQ(Run(node, bar, "地下一层比首层多出纵筋锚固"), "地下一层比首层多出纵筋锚固");
}

TEST_F(PillarNode, WallPillarBarsByLapSectionChangeOrTheWholeText)
{
    const char* dowel = "墙柱纵筋插筋单筋节点";
    FNodes->AddRule("纵筋", "柱", "暗柱", "墙柱纵筋插筋节点", "墙柱纵筋插筋单筋节点!墙柱插筋");
    FNodes->AddSetting("墙柱插筋", "节点1", "非绑扎=N{1}\n绑扎=L{2}");
    auto& bar = BarOf<TCaPillarCompLongSteel>("墙", "暗柱", "20");
    EXPECT_EQ(Run(dowel, bar, "墙柱纵筋插筋节点", "插筋"), "N");
    // "非绑扎" holds "绑扎" too: the first line wins for a lap-tied bar.
    bar.SetSteelJoinType("绑扎");
    EXPECT_EQ(Run(dowel, bar, "墙柱纵筋插筋节点", "插筋"), "N");

    FNodes->AddRule("纵筋", "柱", "暗柱", "墙柱纵筋楼层变截面锚固节点", "墙柱纵筋楼层变截面锚固单筋节点!墙柱变截面");
    FNodes->AddSetting("墙柱变截面", "节点1", "比下层大-绑扎=G{7}");
    EXPECT_EQ(Run(dowel, bar, "墙柱纵筋楼层变截面锚固节点", "插筋"), "G");
    EXPECT_EQ(bar.GetSteelPicNum(), "7");
    // A case without a line keeps the key, with the node's picture.
    EXPECT_EQ(Run(dowel, bar, "墙柱纵筋楼层变截面锚固节点", "主筋"), "墙柱纵筋楼层变截面锚固节点");
    EXPECT_EQ(bar.GetSteelPicNum(), "False!1021");

    FNodes->AddRule("纵筋", "柱", "暗柱", "墙柱纵筋顶层锚固节点", "墙柱纵筋顶层锚固单筋节点!墙柱顶");
    FNodes->AddSetting("墙柱顶", "节点1", "hc-c+12*d{1050}");
    EXPECT_EQ(Run(dowel, bar, "墙柱纵筋顶层锚固节点"), "hc-c+12*d");
    EXPECT_EQ(bar.GetSteelPicNum(), "1050");
}
