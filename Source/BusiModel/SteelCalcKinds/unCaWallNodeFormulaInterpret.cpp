#include "BusiModel/SteelCalcKinds/unCaWallNodeFormulaInterpret.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"

#include <algorithm>
#include <array>

KVLD_DEFINE_CLASS(TCaWallNodeFormulaInterpret, TCaBaseNodeFomulateInterpret,
                  &kvld::NewOnHeap<TCaWallNodeFormulaInterpret>, {})

namespace {

constexpr std::string_view kTopNode = "墙身竖向钢筋顶部";

constexpr std::array<std::string_view, 22> kNodeNames = {
    "左侧垂直筋基础插筋单筋节点", "右侧垂直筋基础插筋单筋节点", "左侧垂直筋顶层单筋节点",
    "右侧垂直筋顶层单筋节点", "垂直筋楼层变截面单筋节点", "连梁上墙插筋单筋节点",
    "梁/板上墙插筋单筋节点", "水平钢筋丁字暗柱单筋节点", "水平钢筋丁字端柱单筋节点",
    "水平钢筋丁字无柱单筋节点", "水平钢筋拐角暗柱外侧单筋节点", "水平钢筋拐角暗柱内侧单筋节点",
    "水平钢筋拐角端柱外侧单筋节点", "水平钢筋拐角端柱内侧单筋节点", "水平钢筋拐角无柱外侧单筋节点",
    "水平钢筋拐角无柱内侧单筋节点", "水平钢筋端部暗柱单筋节点", "水平钢筋端部端柱单筋节点",
    "水平钢筋斜交丁字墙单筋节点", "水平钢筋斜交转角墙单筋节点", "水平钢筋遇洞口或端部无节点构造单筋节点",
    "墙身竖向钢筋顶部单筋节点",
};

template <std::size_t N> bool OneOf(std::string_view Text, const std::array<std::string_view, N>& Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

} // namespace

void TCaWallNodeFormulaInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    TCaBaseNodeFomulateInterpret::Init(Steel, Args);
    FSideWord = Args.size() > 2 ? Args[2].AsString() : std::string();
}

void TCaWallNodeFormulaInterpret::Interpret(TArguments, std::string& Formula)
{
    InterpretNodeText(GetNodeText(), Formula);
}

void TCaWallNodeFormulaInterpret::InterpretNodeText(std::string_view NodeText, std::string& Formula)
{
    TCaBaseCompSteel* steel = GetSteel();
    if (!steel)
        return;
    std::string answer;
    GetSteelNodeFormulaRuleList().GetWallNodeFormula(*steel, NodeText, answer);
    kvld::InterpretNamedSetting(*steel, answer, FNodeVariant, [&](const TCaNodeSettingParam& Setting) {
        std::string picture;
        kvld::SplitCaseValue(PickNodeCase(Setting), Formula, picture);
        steel->SetSteelPicNum(picture);
    });
}

std::string TCaWallNodeFormulaInterpret::PickNodeCase(const TCaNodeSettingParam& Setting)
{
    static constexpr std::array<std::string_view, 6> kHorzAnchorVariants = {
        "水平钢筋丁字端柱节点1", "水平钢筋丁字端柱节点2", "水平钢筋拐角端柱内侧节点1",
        "水平钢筋拐角端柱内侧节点2", "端部端柱节点1", "水平钢筋丁字暗柱节点2"};
    static constexpr std::array<std::string_view, 3> kObliqueVariants = {"水平钢筋斜交节点1", "水平钢筋斜交节点2",
                                                                         "水平钢筋斜交节点3"};
    const std::string text = kvld::NodeFormulaOf(&Setting);
    std::string key;
    if (GetNodeText() == kTopNode)
        key = !kvld::IsAnchorOf(&Setting)           ? "竖向筋"
              : GetVertAnchorKind() == "直锚" ? "竖向筋-直"
                                                : "竖向筋-弯";
    else if (IsVertNode())
        key = GetVertCaseKey();
    else if (OneOf(FNodeVariant, kHorzAnchorVariants) ||
             (FNodeVariant == "节点2" && GetNodeText() == "水平钢筋丁字无柱节点"))
        key = GetHorzAnchorKind() == "直锚" ? "水平筋-直" : "水平筋-弯";
    else if (OneOf(FNodeVariant, kObliqueVariants)) {
        if (const auto* horz = dynamic_cast<const TCaWallCompHorzSteel*>(GetSteel()))
            key = horz->GetPTP() == 1 ? "水平筋-外侧" : "水平筋-内侧";
        else if (const auto* girder = dynamic_cast<const TCaBaseLGirderCompSteel*>(GetSteel())) {
            ICaGirderSteelEndPoint* point = girder->GetPointIntf(FSideWord != "右侧");
            key = point && point->GetSideText() == "内侧" ? "水平筋-内侧" : "水平筋-外侧";
        }
    }
    if (key.empty())
        return text;
    std::string value;
    kvld::FindNamedLine(text, key, false, value);
    return value;
}

bool TCaWallNodeFormulaInterpret::IsVertNode() const
{
    static constexpr std::array<std::string_view, 7> kVertNodes = {
        "左侧垂直筋基础插筋节点", "右侧垂直筋基础插筋节点", "左侧垂直筋顶层锚固节点", "右侧垂直筋顶层锚固节点",
        "垂直筋楼层变截面锚固节点", "梁/板上墙插筋节点",      "连梁上墙插筋节点"};
    return OneOf(std::string_view(GetNodeText()), kVertNodes);
}

bool TCaWallNodeFormulaInterpret::IsHighPosition() const
{
    const auto* vert = dynamic_cast<const TCaWallCompVertSteel*>(GetSteel());
    return !vert || !vert->GetLowPosition();
}

bool TCaWallNodeFormulaInterpret::IsTiedLap() const
{
    return GetSteel() && GetSteel()->GetSteelJoinType() == "绑扎";
}

std::string TCaWallNodeFormulaInterpret::GetVertCaseKey()
{
    static constexpr std::array<std::string_view, 7> kAnchorVariants = {
        "左侧垂直筋插筋节点2", "左侧垂直筋插筋节点4", "右侧垂直筋插筋节点2", "右侧垂直筋插筋节点4",
        "右侧垂直筋顶层节点3", "左侧垂直筋顶层节点4", "梁/板上墙插筋节点3"};
    static constexpr std::array<std::string_view, 2> kFifthVariants = {"左侧垂直筋插筋节点6", "右侧垂直筋插筋节点6"};
    static constexpr std::array<std::string_view, 3> kSectionVariants = {
        "垂直筋楼层变截面节点1", "垂直筋楼层变截面节点2", "垂直筋楼层变截面节点3"};
    const std::string tail = std::string(IsHighPosition() ? "高位" : "低位") + (IsTiedLap() ? "-绑扎" : "");
    const auto* vert = dynamic_cast<const TCaWallCompVertSteel*>(GetSteel());
    if (OneOf(FNodeVariant, kAnchorVariants) || (FNodeVariant == "节点3" && GetNodeText() == "连梁上墙插筋节点"))
        return (GetVertAnchorKind() == "直锚" ? "垂直筋-直-" : "垂直筋-弯-") + tail;
    if (OneOf(FNodeVariant, kFifthVariants)) {
        if (GetVertAnchorKind() != "直锚")
            return "垂直筋-弯-" + tail;
        return (vert && vert->GetFirstFifth() ? "垂直筋-直-" : "垂直筋-余-") + tail;
    }
    if (OneOf(FNodeVariant, kSectionVariants))
        return (vert && !vert->GetOwnCode() ? "上层插筋-" : "下层纵筋-") + tail;
    return "垂直筋-" + tail;
}

std::string TCaWallNodeFormulaInterpret::AnchorKindOf(std::string_view TestFormula)
{
    kvld::TVariant value;
    TCaBaseCompSteel* steel = GetSteel();
    return !TestFormula.empty() && steel && steel->Evaluate(TestFormula, value) == 0 && value.AsDouble() >= 0
               ? "直锚"
               : "弯锚";
}

std::string TCaWallNodeFormulaInterpret::GetVertAnchorKind()
{
    const std::string& node = GetNodeText();
    std::string_view test;
    if (node == "左侧垂直筋基础插筋节点" || node == "右侧垂直筋基础插筋节点")
        test = "[基础构件!基础厚度]-[基础构件!保护层]-[单筋!laE]";
    else if (node == "左侧垂直筋顶层锚固节点" || node == "右侧垂直筋顶层锚固节点" || node == kTopNode)
        test = "[单筋!锚固计算起点]-[构件!保护层]-[单筋!laE]";
    else if (node == "连梁上墙插筋节点")
        test = "[下层构件!梁高]*1000-[构件!保护层]-[单筋!laE]";
    else if (node == "梁/板上墙插筋节点") {
        const auto* vert = dynamic_cast<const TCaWallCompVertSteel*>(GetSteel());
        TCaComponent* below = vert ? vert->GetRelatedComponent(1) : nullptr;
        test = below && below->GetCompCategory() == "板" ? "[下层构件!板厚度]-[构件!保护层]-[单筋!laE]"
                                                          : "[下层构件!梁高]*1000-[构件!保护层]-[单筋!laE]";
    }
    return AnchorKindOf(test);
}

std::string TCaWallNodeFormulaInterpret::GetHorzAnchorKind()
{
    return AnchorKindOf(FSideWord == "右侧" ? "[单筋!右支座宽]-[构件!保护层]-[单筋!laE]"
                                            : "[单筋!左支座宽]-[构件!保护层]-[单筋!laE]");
}

void RegisterWallNodeInterpretClasses()
{
    kvld::RegisterNodeNames(TCaWallNodeFormulaInterpret::StaticClassInfo(), kNodeNames);
}

void UnregisterWallNodeInterpretClasses() { kvld::UnregisterNodeNames(kNodeNames); }
