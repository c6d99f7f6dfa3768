/*
 * Turns a node name into a formula and a picture number. Interpret gets a setting name from the
 * rule list, looks that setting up for the bar, and takes from its text either the whole formula
 * or the one line LineKey names. LineKey chooses by bar class for the top-floor hidden-beam end
 * and by anchorage for other nodes. Init has to run first, since it stores the side text that
 * decides which support is measured.
 */
#include "BusiModel/SteelCalc/unCaLAGiderNodeFormulaInterpret.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"

#include <array>

KVLD_DEFINE_CLASS(TCaLAGiderNodeFormulaInterpret, TCaBaseNodeFomulateInterpret,
                  &kvld::NewOnHeap<TCaLAGiderNodeFormulaInterpret>, {})

namespace {

constexpr std::array<std::string_view, 4> kNodeNames = {
    "楼层暗梁/边框梁端部锚固单筋节点",
    "顶层暗梁/边框梁端部锚固单筋节点",
    "拐角连梁内侧钢筋单筋节点",
    "端部洞口连梁锚固单筋节点",
};

constexpr std::string_view kTopHiddenEnd = "顶层暗梁/边框梁端部锚固节点";
constexpr std::string_view kStraight = "直锚";
constexpr std::string_view kBent = "弯锚";

bool IsCouplingBeamNode(std::string_view NodeType)
{
    return NodeType == "拐角连梁内侧钢筋节点" || NodeType == "端部洞口连梁锚固节点";
}

} // namespace

void TCaLAGiderNodeFormulaInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    TCaBaseNodeFomulateInterpret::Init(Steel, Args);
    FSideText = kvld::PartWordOf(Args);
}

void TCaLAGiderNodeFormulaInterpret::Interpret(TArguments, std::string& Formula)
{
    const std::string nodeType = GetNodeText();
    // Set before any lookup, so a missing bar still leaves the node name as the formula.
    Formula = nodeType;
    TCaBaseCompSteel* steel = GetSteel();
    if (!steel)
        return;
    std::string answer;
    GetSteelNodeFormulaRuleList().GetBeamNodeFormula(*steel, nodeType, answer);
    kvld::InterpretNamedSetting(*steel, answer, FNodeDispName, [&](const TCaNodeSettingParam& Setting) {
        const std::string text = kvld::NodeFormulaOf(&Setting);
        // A choice is needed just where the text holds both anchorage words; otherwise the key
        // stays empty and the text is used whole.
        const std::string key = text.find(kStraight) != std::string::npos && text.find(kBent) != std::string::npos
                                    ? LineKey(*steel, nodeType, FSideText)
                                    : std::string();
        std::string line = text;
        // A key that matches no line empties the text, so a formula with both cases is not split
        // as if it were one line.
        if (!key.empty() && !kvld::FindNamedLine(text, key, false, line))
            line.clear();
        std::string picture;
        kvld::SplitCaseValue(line, Formula, picture);
        steel->SetSteelPicNum(picture);
    });
}

std::string TCaLAGiderNodeFormulaInterpret::LineKey(TCaBaseCompSteel& Steel, std::string_view NodeType,
                                                    std::string_view Side)
{
    if (NodeType != kTopHiddenEnd)
        return AnchorageChoice(Steel, NodeType, Side);
    // Top bars have one line whatever the support width, while bottom bars add the anchorage, as
    // in "下部纵筋-直锚". Bars of other classes get the empty key.
    if (dynamic_cast<const TCaAGirderCompTopLongSteel*>(&Steel))
        return "上部纵筋";
    if (dynamic_cast<const TCaAGirderCompBottomLongSteel*>(&Steel))
        return "下部纵筋-" + AnchorageChoice(Steel, NodeType, Side);
    return {};
}

std::string TCaLAGiderNodeFormulaInterpret::AnchorageChoice(TCaBaseCompSteel& Steel, std::string_view NodeType,
                                                            std::string_view Side)
{
    // Any side text but "右侧", an empty one included, measures the left support.
    const std::string width = Side == "右侧" ? "[单筋!右支座宽]" : "[单筋!左支座宽]";
    const std::string anchorage = IsCouplingBeamNode(NodeType) ? "_MAX([单筋!laE],600)" : "[单筋!laE]";
    kvld::TVariant value;
    // With a support of 600, cover 20 and laE 500, a hidden beam has 600-20-500 = 80 left and
    // anchors straight; a coupling-beam node needs at least 600, has -20 left and bends. Exactly 0
    // still counts as straight.
    if (Steel.Evaluate(width + "-[构件!保护层]-" + anchorage, value) == 0 && value.AsDouble() >= 0)
        return std::string(kStraight);
    return std::string(kBent);
}

void RegisterLAGiderNodeInterpretClasses()
{
    kvld::RegisterNodeNames(TCaLAGiderNodeFormulaInterpret::StaticClassInfo(), kNodeNames);
}

void UnregisterLAGiderNodeInterpretClasses() { kvld::UnregisterNodeNames(kNodeNames); }
