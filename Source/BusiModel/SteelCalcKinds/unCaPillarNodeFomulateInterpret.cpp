#include "BusiModel/SteelCalcKinds/unCaPillarNodeFomulateInterpret.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompSteelStatus.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"
#include "Platform/Core/kvldVariant.h"

#include <algorithm>
#include <array>
#include <initializer_list>

KVLD_DEFINE_CLASS(TCaPillarNodeFomulateInterpret, TCaBaseNodeFomulateInterpret,
                  &kvld::NewOnHeap<TCaPillarNodeFomulateInterpret>, {})

namespace {

constexpr std::array<std::string_view, 11> kNodeNames = {
    "顶层中柱单筋节点",
    "顶层边角柱外侧纵筋单筋节点",
    "顶层边角柱内侧纵筋单筋节点",
    "柱顶无节点构造单筋节点",
    "基础插筋单筋节点",
    "剪力墙上柱锚固构造单筋节点",
    "梁上柱、板上柱底部构造单筋节点",
    "楼层变截面一侧有梁锚固单筋节点",
    "楼层变截面一侧无梁锚固单筋节点",
    "变截面处无节点构造单筋节点",
    "地下一层比首层多出纵筋锚固单筋节点",
};

constexpr std::string_view kBent = "弯锚";

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The pillar's section is rectangular, or not told.
bool IsRectangular(TCaBaseComponent* Pillar)
{
    TCaCompParamList* params = Pillar ? Pillar->GetParamList() : nullptr;
    TCaCompParam* form = params ? params->FindParamByCode("截面形式") : nullptr;
    return !form || form->GetParamExpr() == "矩形";
}

} // namespace

namespace kvld {

bool FindPillarNodeSetting(TCaBaseCompSteel& Steel, std::string_view Key, std::string& SettingName,
                           TCaNodeSettingParam*& Setting)
{
    std::string answer;
    GetSteelNodeFormulaRuleList().GetPillarNodeFormula(Steel, Key, answer);
    const bool named = NamedNodeSetting(answer, SettingName, Setting);
    // A project whose node settings were saved before the node shipped has
    // no row for it, and the bar would get no length without a word.
    if (named && !Setting)
        AddCalcWarning(Steel.GetComponent(), "节点设置中没有“" + SettingName + "”的节点构造，该钢筋未计算");
    return named;
}

std::string SectionChangeCase(TCaBaseCompSteel& Steel, std::string_view Part, bool ForWallPillar)
{
    std::string change;
    TCaPillarCompSteelStatus::GetPillarSteelStatus(&Steel, "截面差值", change, Part);
    if (change == "比下层大" || change == "比下层小")
        return change + "-" + LapWordOf(Steel);
    if (ForWallPillar && change == "比上层小")
        return "上大下小";
    if (ForWallPillar && change == "比上层大")
        return "上小下大";
    return change;
}

} // namespace kvld

void TCaPillarNodeFomulateInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    TCaBaseNodeFomulateInterpret::Init(Steel, Args);
    FPartName = kvld::PartWordOf(Args);
}

void TCaPillarNodeFomulateInterpret::Interpret(TArguments, std::string& Formula)
{
    const std::string key = GetNodeText();
    Formula = key;
    TCaBaseCompSteel* steel = GetSteel();
    if (!steel)
        return;
    std::string settingName;
    TCaNodeSettingParam* setting = nullptr;
    const bool named = kvld::FindPillarNodeSetting(*steel, key, settingName, setting);
    if (key == "顶层中柱") {
        Formula.clear();
        InterpretMiddleTop(*steel, setting, Formula);
        return;
    }
    if (!setting)
        return;
    FNodeDispName = kvld::DispNameOf(setting);
    const std::string text = kvld::NodeFormulaOf(setting);
    const std::string caseName = CaseOf(*steel, key);
    std::string value = caseName.empty() ? text : std::string();
    if (!caseName.empty())
        kvld::FindNamedLine(text, caseName, false, value);
    std::string picture;
    kvld::SplitCaseValue(value, Formula, picture);
    steel->SetSteelPicNum(picture);
    if (named)
        kvld::FallBackToNodePicture(*steel, settingName);
    if (key == "顶层边角柱内侧纵筋" && FNodeDispName == "节点5" && AnchorageKind(*steel) == kBent)
        kvld::AddAnchor(*steel);
}

void TCaPillarNodeFomulateInterpret::InterpretMiddleTop(TCaBaseCompSteel& Steel, TCaNodeSettingParam* Setting,
                                                        std::string& Formula)
{
    if (!Setting)
        return;
    const std::string text = kvld::NodeFormulaOf(Setting);
    const std::string line = kvld::FirstLineContaining(
        text, !kvld::IsAnchorOf(Setting) ? "纵筋" : AnchorageKind(Steel) == kBent ? "纵筋-弯" : "纵筋-直");
    std::string picture;
    if (kvld::SplitNodeLine(line, Formula, picture))
        Steel.SetSteelPicNum(picture);
    if (kvld::DispNameOf(Setting) == "顶层中柱节点5")
        kvld::AddAnchor(Steel);
}

std::string TCaPillarNodeFomulateInterpret::CaseOf(TCaBaseCompSteel& Steel, std::string_view Key) const
{
    const std::string_view variant = FNodeDispName;
    if (IsOneOf(Key, {"楼层变截面一侧有梁锚固", "楼层变截面一侧无梁锚固", "变截面处无节点构造"}))
        return kvld::SectionChangeCase(Steel, FPartName, false);
    if (Key == "顶层边角柱内侧纵筋" && IsOneOf(variant, {"节点1", "节点2", "节点4", "节点5"}))
        return AnchorageKind(Steel);
    if (Key == "顶层边角柱外侧纵筋" && IsOneOf(variant, {"顶层边柱A", "顶层边柱C", "顶层边柱C-1", "顶层边柱C-2"}))
        return OuterShare(Steel);
    const bool lapCase = (Key == "基础插筋" && variant == "基础插筋节点5")
                         || (Key == "梁上柱、板上柱底部构造" && variant == "节点3") || Key == "剪力墙上柱锚固构造";
    if (!lapCase && (Key == "基础插筋" || Key == "梁上柱、板上柱底部构造"))
        return BaseExtension(Steel);
    if (lapCase)
        return kvld::LapWordOf(Steel);
    return {};
}

std::string TCaPillarNodeFomulateInterpret::AnchorageKind(TCaBaseCompSteel& Steel) const
{
    ICaSteel* pillar = kvld::SteelIntfOf(Steel.GetComponent());
    if (!pillar || (FPartName != "主筋" && FPartName != "插筋"))
        return std::string(kBent);
    const std::string scope = FPartName == "主筋" ? "[本层钢筋!梁高]" : "[下层钢筋!梁高]";
    const std::string anchorage = pillar->IsSeismic() ? "[单筋!laE]" : "[单筋!la]";
    kvld::TVariant value;
    if (Steel.Evaluate(scope + "-[构件!保护层]-" + anchorage, value) == 0 && value.AsDouble() >= 0)
        return "直锚";
    return std::string(kBent);
}

std::string TCaPillarNodeFomulateInterpret::OuterShare(TCaBaseCompSteel& Steel) const
{
    const auto* bar = dynamic_cast<const TCaPillarCompLongSteel*>(&Steel);
    const bool outer65 = bar && bar->GetOuterGroup65();
    if (FNodeDispName == "顶层边柱C-1")
        return !outer65 ? "纵筋-35%" : bar->GetOuterGroup65Half() ? "纵筋-65%-50%" : "纵筋-65%-余50%";
    if (FNodeDispName == "顶层边柱C")
        return bar && bar->GetOuterGroup50() ? "纵筋-50%" : "纵筋-余50%";
    return outer65 ? "纵筋-65%" : "纵筋-35%";
}

std::string TCaPillarNodeFomulateInterpret::BaseExtension(TCaBaseCompSteel& Steel) const
{
    const bool cornersOnly = IsRectangular(Steel.GetComponent())
                             && Steel.GetCalcSetting("柱纵筋伸入基础锚固形式") == "角筋伸入基底弯折"
                             && Steel.GetCompSteelType() != "角筋";
    return (cornersOnly ? "角筋伸入-" : "全部伸入-") + kvld::LapWordOf(Steel);
}

void RegisterPillarNodeInterpretClasses() { kvld::RegisterNodeNames(TCaPillarNodeFomulateInterpret::StaticClassInfo(), kNodeNames); }

void UnregisterPillarNodeInterpretClasses() { kvld::UnregisterNodeNames(kNodeNames); }
