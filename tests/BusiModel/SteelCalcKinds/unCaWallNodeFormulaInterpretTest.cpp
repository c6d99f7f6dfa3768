// The wall node interpreter: which case line of the project's node setting a
// wall bar takes by its anchorage, lap position, tied lap and face.
#include "BusiModel/SteelCalcKinds/unCaWallNodeFormulaInterpret.h"

#include "BusiModel/Steel/BarProjectScene.h"
#include "BusiModel/Steel/unCaNodeDataItem.h"
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/NodeScene.h"
#include "Library/Database/FbTestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the test formulas of a bar see: a cover of 25 and the anchorage start
// or support widths the test sets.
class TWallScope : public ICaScript {
public:
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        Unit.clear();
        const auto found = FValues.find(std::string(Name));
        Value = found != FValues.end() ? found->second : 0;
        return true;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return this; }
    TObject* GetSelfObject() override { return nullptr; }

    std::map<std::string, double> FValues{{"保护层", 25}};
};

template <class TBar> class TScopedBar : public TBar {
public:
    ICaScript* GetScopeIntf(std::string_view Name) override
    {
        return Name == "单筋" ? TBar::GetScopeIntf(Name) : &FScope;
    }
    // The bar's own names the test sets, then the bar's.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        return FScope.FValues.count(std::string(Name)) ? FScope.GetVarValue(Name, Value, Unit)
                                                       : TBar::GetVariableValue(Name, Value, Unit);
    }
    TWallScope FScope;
};

using TVertBar = TScopedBar<TCaWallCompVertSteel>;
using THorzBar = TScopedBar<TCaWallCompHorzSteel>;

constexpr const char* kCases = "垂直筋-直-低位-绑扎=100+[d]{0001}\n"
                               "垂直筋-余-低位-绑扎=200{0002}\n"
                               "垂直筋-弯-低位-绑扎=300{0003}\n"
                               "上层插筋-高位=400{0004}\n"
                               "水平筋-直=500{0005}\n"
                               "水平筋-弯=600{0006}\n"
                               "水平筋-外侧=700{0007}\n"
                               "水平筋-内侧=800{0008}";

class WallNode : public kvld::test::TBarProjectScene {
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

    void Node(const char* SteelType, const char* NodeName, const char* Key, const char* DispName,
              const char* Formula = kCases)
    {
        const std::string setting = std::string("设置-") + Key + DispName;
        FNodes->AddRule(SteelType, "墙", "砼墙", Key, (std::string(NodeName) + "!" + setting).c_str());
        FNodes->AddSetting(setting.c_str(), DispName, Formula);
    }
    static std::string Run(const char* NodeName, TCaBaseCompSteel& Bar, const char* Key, const char* Side = "")
    {
        TCaBaseNodeFomulateInterpret* interpreter = GetNodeInterpretFactory().CreateByNodeName(NodeName);
        if (!interpreter)
            return "(none)";
        const std::vector<kvld::TVariant> args = {kvld::TVariant(std::string(Key)), kvld::TVariant(std::string()),
                                                  kvld::TVariant(std::string(Side))};
        std::string formula = "unset";
        RunNodeInterpreter(*interpreter, &Bar, args, formula);
        return formula;
    }
    TVertBar& VertBar() { return BarOf<TVertBar>("墙", "砼墙", "25"); }
    THorzBar& HorzBar() { return BarOf<THorzBar>("墙", "砼墙", "25"); }

    std::optional<kvld::test::TNodeScene> FNodes;
};

constexpr const char* kTop = "左侧垂直筋顶层单筋节点";
constexpr const char* kTopKey = "左侧垂直筋顶层锚固节点";

} // namespace

TEST_F(WallNode, VerticalBarsByAnchorageFirstFifthAndLap)
{
    const struct {
        const char* FVariant;
        double FAnchorStart; // straight when it holds cover and anchorage
        bool FFirstFifth;
        const char* FFormula;
        const char* FPicture;
    } cases[] = {
        {"左侧垂直筋顶层节点4", 600, false, "100+[d]", "0001"},
        {"左侧垂直筋顶层节点4", 100, false, "300", "0003"},
        {"左侧垂直筋插筋节点6", 600, true, "100+[d]", "0001"},
        {"左侧垂直筋插筋节点6", 600, false, "200", "0002"},
        {"左侧垂直筋插筋节点6", 100, true, "300", "0003"},
    };
    for (const auto& c : cases) {
        Node("竖直筋", kTop, kTopKey, c.FVariant);
        TVertBar& bar = VertBar();
        bar.SetOwnCode(true);
        bar.SetLowPosition(true);
        bar.SetSteelJoinType("绑扎");
        bar.SetFirstFifth(c.FFirstFifth);
        bar.FScope.FValues["锚固计算起点"] = c.FAnchorStart;
        EXPECT_EQ(Run(kTop, bar, kTopKey), c.FFormula) << c.FVariant << " " << c.FAnchorStart;
        EXPECT_EQ(bar.GetSteelPicNum(), c.FPicture) << c.FVariant;
        FNodes.emplace();
    }
}

TEST_F(WallNode, DowelsAtASectionChangeAndVariantsWithoutKey)
{
    constexpr const char* kChange = "垂直筋楼层变截面单筋节点";
    constexpr const char* kChangeKey = "垂直筋楼层变截面锚固节点";
    Node("竖直筋", kChange, kChangeKey, "垂直筋楼层变截面节点2");
    TVertBar& dowel = VertBar();
    dowel.SetOwnCode(false);
    EXPECT_EQ(Run(kChange, dowel, kChangeKey), "400") << "上层插筋-高位";
    EXPECT_EQ(dowel.GetSteelPicNum(), "0004");

    // A key without a line gives an empty formula.
    TVertBar& main = VertBar();
    main.SetOwnCode(true);
    EXPECT_EQ(Run(kChange, main, kChangeKey), "") << "下层纵筋-高位 has no line";

    // A horizontal variant outside the keyed ones takes the whole text.
    constexpr const char* kFree = "水平钢筋丁字无柱单筋节点";
    constexpr const char* kFreeKey = "水平钢筋丁字无柱节点";
    Node("水平筋,侧面纵筋", kFree, "其他节点", "节点2", "900{0009}");
    EXPECT_EQ(Run(kFree, HorzBar(), "其他节点"), "900");
    Node("水平筋,侧面纵筋", kFree, kFreeKey, "节点2");
    THorzBar& bar = HorzBar();
    bar.FScope.FValues["左支座宽"] = 100;
    bar.FScope.FValues["右支座宽"] = 600;
    EXPECT_EQ(Run(kFree, bar, kFreeKey), "600") << "left support too narrow: bent";
    EXPECT_EQ(Run(kFree, bar, kFreeKey, "右侧"), "500") << "right support wide enough: straight";
}

TEST_F(WallNode, ObliqueWallsByFaceAndUnknownSettings)
{
    constexpr const char* kOblique = "水平钢筋斜交转角墙单筋节点";
    Node("水平筋,侧面纵筋", kOblique, "斜交", "水平钢筋斜交节点2");
    THorzBar& outer = HorzBar();
    outer.SetPTP(1);
    THorzBar& inner = HorzBar();
    inner.SetPTP(2);
    EXPECT_EQ(Run(kOblique, outer, "斜交"), "700");
    EXPECT_EQ(Run(kOblique, inner, "斜交"), "800");

    // No rule for the key: the text passed in stays.
    EXPECT_EQ(Run(kOblique, outer, "无规则"), "unset");
}

namespace {

// The constructions the shipped node settings database offers for a node.
std::vector<std::unique_ptr<TCaNodeDataItem>> ShippedConstructions(const char* Node)
{
    std::vector<std::unique_ptr<TCaNodeDataItem>> found;
    std::ifstream in(std::filesystem::path(KVLD_RESOURCES) / "nodesettings" / "NodeSettings.sql", std::ios::binary);
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    kvld::test::TFbTestFolder folder;
    kvld::test::CreateDatabase(folder.Path() / "NodeSettings.FDB", script);
    TCaNodeSettingsDBReader reader;
    if (!reader.OpenDatabase(folder.Path() / "NodeSettings.FDB"))
        return found;
    auto item = kvld::MakeObject<TCaNodeDataItem>();
    for (bool more = reader.FindFirst(Node, *item); more; more = reader.FindNext(*item)) {
        found.push_back(std::move(item));
        item = kvld::MakeObject<TCaNodeDataItem>();
    }
    std::sort(found.begin(), found.end(),
              [](const auto& A, const auto& B) { return A->GetNodeIndex() < B->GetNodeIndex(); });
    return found;
}

} // namespace

// A horizontal bar ending in an end pillar, or in the pillar of a T, takes
// the construction chosen from the shipped database: where the pillar is wide
// enough for a straight anchorage (600) and where it is not (0).
TEST_F(WallNode, TheShippedEndPillarConstructionsGovernTheHorizontalBar)
{
    const std::string bent = "[单筋!支座宽]-[单筋!保护层]+15*[单筋!d]";
    const struct {
        const char* FNode;
        const char* FNodeName;
        const char* FWide[2]; // construction 1, 2
        std::string FNarrow[2];
    } nodes[] = {
        {"水平钢筋端部端柱节点", "水平钢筋端部端柱单筋节点", {"延伸长度", bent.c_str()}, {bent, bent}},
        {"水平钢筋丁字端柱节点", "水平钢筋丁字端柱单筋节点", {"延伸长度", "[单筋!laE]"}, {bent, bent}},
        {"水平钢筋拐角端柱内侧节点", "水平钢筋拐角端柱内侧单筋节点", {"延伸长度", "[单筋!laE]"}, {bent, bent}},
    };
    for (const auto& node : nodes) {
        const auto constructions = ShippedConstructions(node.FNode);
        ASSERT_EQ(constructions.size(), 2u) << node.FNode;
        for (int i = 0; i < 2; ++i) {
            Node("水平筋,侧面纵筋", node.FNodeName, node.FNode, constructions[i]->GetNodeName().c_str(),
                 constructions[i]->GetNodeFormula().c_str());
            THorzBar& bar = HorzBar();
            bar.FScope.FValues["左支座宽"] = 600;
            EXPECT_EQ(Run(node.FNodeName, bar, node.FNode), node.FWide[i]) << constructions[i]->GetNodeName();
            bar.FScope.FValues["左支座宽"] = 0;
            EXPECT_EQ(Run(node.FNodeName, bar, node.FNode), node.FNarrow[i]) << constructions[i]->GetNodeName();
            FNodes.emplace();
        }
    }
}
