// The foundation-beam node interpreter: the detailing case a bar takes at an
// end with or without overhang and where the beam's top or bottom steps, and
// the formula and picture number of that case's line.
#include "BusiModel/SteelCalcKinds/unCaJCLNodeFomulateInterpret.h"

#include "BusiModel/Steel/GirderScene.h"
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/NodeScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A support bar whose anchorage outgrows any support and overhang.
class TLongAnchoredBearing : public TCaJCLCompBearingSteel {
public:
    double GetAnchorLength(std::string_view, bool) override { return 100000; }
};

constexpr const char* kCases[] = {
    "面筋",          "面筋-第一排",     "面筋-非第一排",     "面筋-直",          "面筋-弯",
    "底筋",          "底筋-第一排",     "底筋-非第一排",     "底筋-第一排-弯折", "底筋-第一排-非弯折",
    "底筋-直",       "底筋-弯",         "截面小",            "截面小-直",        "截面小-弯",
    "截面大",        "截面大-第一排",   "截面大-非第一排",   "截面大-非第一排-直", "截面大-非第一排-弯",
};

class JCLNode : public kvld::test::GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        FGirder->SetCompCategory("基础工程");
        FGirder->SetCompSubClass("基础梁");
        FGirder->FSeismic = false;
        SetSpans({6000, 6000});
        FColumn = kvld::MakeObject<TCaComponent>();
        FGirder->FStartSupport = FGirder->FEndSupport = FGirder->FDrawnSupport = FColumn.get();
        FGirder->FDrawnWidth = 400;
        FNodes.emplace();
    }
    void TearDown() override
    {
        FNodes.reset();
        FGirder.reset();
        FColumn.reset();
        GirderScene::TearDown();
    }

    // The node's setting of the variant, with a line "case=<case>{n}" for
    // every case, the rule of main foundation beams leading to it.
    void Node(const char* NodeText, const char* DispName)
    {
        const std::string setting = std::string("设置-") + NodeText;
        std::string formula;
        int picture = 1;
        for (const char* caseName : kCases)
            formula += std::string(caseName) + "=<" + caseName + ">{" + std::to_string(picture++) + "}\n";
        FNodes->AddRule("基础梁筋", "梁", "基础主梁", NodeText, ("基础主梁端部外伸构造单筋节点!" + setting).c_str());
        if (TCaNodeSettingParam* old = FNodes->GetNodeSettingList()->FindByNode(setting))
            old->Set<TNodeField::DispName>(DispName);
        else
            FNodes->AddSetting(setting.c_str(), DispName, formula.c_str());
    }
    std::string Run(TCaBaseCompSteel& Bar, const char* NodeText, const char* Part = "左部长")
    {
        return kvld::test::TNodeScene::Run("基础主梁端部外伸构造单筋节点", Bar, NodeText, Part);
    }

    std::optional<kvld::test::TNodeScene> FNodes;
    std::unique_ptr<TCaComponent> FColumn;
};

} // namespace

TEST_F(JCLNode, OverhangEndsByBarGroupRowAndBend)
{
    auto& bearing = AddBar<TLongAnchoredBearing>("1", "1");
    auto& top = AddBar<TCaJCLCompTopSteel>("1", "1");
    auto& side = AddBar<TCaJCLCompStructSteel>("1", "1");
    top.SetRowNo(2);
    Node("基础主梁端部外伸构造", "节点2");
    Node("基础次梁端部外伸构造", "节点1");
    EXPECT_EQ(Run(bearing, "基础主梁端部外伸构造"), "<底筋-第一排-弯折>");
    EXPECT_EQ(Run(top, "基础主梁端部外伸构造"), "<面筋-非第一排>");
    EXPECT_EQ(Run(top, "基础次梁端部外伸构造"), "<面筋>");
    // No case for side construction bars: the whole text up to its first brace.
    EXPECT_EQ(Run(side, "基础主梁端部外伸构造"), "面筋=<面筋>");
    EXPECT_EQ(side.GetSteelPicNum(), "1");

    Node("基础主梁端部外伸构造", "节点1");
    EXPECT_EQ(Run(bearing, "基础主梁端部外伸构造"), "<底筋-第一排>");
    bearing.SetOrder(1);
    EXPECT_EQ(Run(bearing, "基础主梁端部外伸构造"), "<底筋-非第一排>");
    // The main beam's plain end with variant 节点1 is read as an overhang end.
    Node("基础主梁端部无外伸构造", "节点1");
    EXPECT_EQ(Run(top, "基础主梁端部无外伸构造"), "<面筋-非第一排>");
}

TEST_F(JCLNode, PlainEndsByAnchorage)
{
    auto& top = AddBar<TCaJCLCompTopSteel>("1", "1");
    auto& bottom = AddBar<TCaJCLCompBottomSteel>("1", "1");
    Node("基础主梁端部无外伸构造", "节点2");
    Node("基础次梁端部无外伸构造", "节点4");
    // Support 400: 200 + 5 d fits into 400 - 20.
    EXPECT_EQ(Run(top, "基础主梁端部无外伸构造"), "<面筋-直>");
    EXPECT_EQ(Run(bottom, "基础主梁端部无外伸构造"), "<底筋>");
    EXPECT_EQ(Run(bottom, "基础次梁端部无外伸构造"), "<底筋-直>");
    FGirder->FDrawnWidth = 100;
    EXPECT_EQ(Run(bottom, "基础次梁端部无外伸构造"), "<底筋-弯>");
    EXPECT_EQ(Run(top, "基础次梁端部无外伸构造"), "<面筋>");
}

TEST_F(JCLNode, LevelStepsBySectionSizeRowAndAnchorage)
{
    auto& bearing = AddBar<TCaJCLCompBearingSteel>("1", "1");
    bearing.SetOrder(1);
    Node("梁顶有高差构造", "节点2");
    Node("梁底有高差构造", "节点3");
    Node("基础次梁顶有高差构造", "节点1");
    const struct {
        std::uint8_t FTypes;
        const char* FNode;
        const char* FPart;
        const char* FCase;
    } cases[] = {
        {0b0001, "梁顶有高差构造", "左部长", "<截面大-非第一排-直>"},
        {0b0001, "梁顶有高差构造", "右部长", "<截面小>"},
        {0b0011, "梁顶有高差构造", "左部长", "<截面小>"},
        {0b0100, "梁顶有高差构造", "右部长", "<截面大-非第一排-直>"},
        {0b0000, "梁底有高差构造", "左部长", "<截面小-直>"},
        {0b0001, "梁底有高差构造", "左部长", "<截面大>"},
        {0b0001, "基础次梁顶有高差构造", "左部长", "<截面大>"},
    };
    for (const auto& c : cases) {
        bearing.SetSectionChanges(c.FTypes);
        EXPECT_EQ(Run(bearing, c.FNode, c.FPart), c.FCase) << c.FNode << int(c.FTypes) << c.FPart;
    }
    bearing.SetOrder(0);
    bearing.SetSectionChanges(0b0001);
    EXPECT_EQ(Run(bearing, "梁顶有高差构造"), "<截面大-第一排>");
    // Girder-based bars read their own end types.
    auto& top = AddBar<TCaJCLCompTopSteel>("1", "1");
    top.SetEndSectionChanges(0b0001);
    EXPECT_EQ(Run(top, "梁顶有高差构造"), "<截面大-第一排>");
}

TEST_F(JCLNode, LinesNamesIgnoreCaseAndMissingSettingsKeepTheNodeText)
{
    auto& top = AddBar<TCaJCLCompTopSteel>("1", "1");
    FNodes->AddRule("基础梁筋", "梁", "基础主梁", "基础次梁端部外伸构造", "基础次梁端部外伸构造单筋节点!小写");
    FNodes->AddSetting("小写", "节点1", "MJ=x\n面筋=[单筋!laE]{1021}", "否", "是", "2000");
    EXPECT_EQ(Run(top, "基础次梁端部外伸构造"), "[单筋!laE]");
    EXPECT_EQ(top.GetSteelPicNum(), "1021");

    // A line without braces: no formula, the node's picture.
    FNodes->GetNodeSettingList()->FindByNode("小写")->Set<TNodeField::NodeFormula>("面筋=[单筋!laE]");
    EXPECT_EQ(Run(top, "基础次梁端部外伸构造"), "");
    EXPECT_EQ(top.GetSteelPicNum(), "True!2000");

    FNodes->AddRule("基础梁筋", "梁", "基础主梁", "承台梁端节点", "承台梁端节点单筋节点!不存在");
    EXPECT_EQ(Run(top, "承台梁端节点"), "承台梁端节点");
    FNodes->AddRule("基础梁筋", "梁", "基础主梁", "梁底有高差构造", "没有节点的公式");
    EXPECT_EQ(Run(top, "梁底有高差构造"), "梁底有高差构造");
}
