#include "BusiModel/SteelCalcKinds/unCaJCLNodeFomulateInterpret.h"

#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteelStatus.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

KVLD_DEFINE_CLASS(TCaJCLNodeFomulateInterpret, TCaBaseNodeFomulateInterpret,
                  &kvld::NewOnHeap<TCaJCLNodeFomulateInterpret>, {})

namespace {

constexpr std::array<std::string_view, 9> kNodeNames = {
    "基础主梁端部外伸构造单筋节点", "基础主梁端部无外伸构造单筋节点", "梁顶有高差构造单筋节点",
    "梁底有高差构造单筋节点",       "承台梁端节点单筋节点",           "基础次梁端部外伸构造单筋节点",
    "基础次梁端部无外伸构造单筋节点", "基础次梁顶有高差构造单筋节点", "基础次梁底有高差构造单筋节点",
};

constexpr std::string_view kMainOverhang = "基础主梁端部外伸构造";
constexpr std::string_view kSecondaryOverhang = "基础次梁端部外伸构造";
constexpr std::string_view kMainPlain = "基础主梁端部无外伸构造";
constexpr std::string_view kSecondaryPlain = "基础次梁端部无外伸构造";
constexpr std::string_view kTopStep = "梁顶有高差构造";
constexpr std::string_view kBottomStep = "梁底有高差构造";
constexpr std::string_view kSecondaryTopStep = "基础次梁顶有高差构造";
constexpr std::string_view kSecondaryBottomStep = "基础次梁底有高差构造";

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The bar groups the cases tell apart: top and side torsion bars; support
// and bottom bars; any other.
enum class TBarGroup { Top, Bottom, Other };

TBarGroup GroupOf(const TCaBaseCompSteel* Steel)
{
    if (dynamic_cast<const TCaJCLCompTopSteel*>(Steel) || dynamic_cast<const TCaJCLCompTorqueSteel*>(Steel))
        return TBarGroup::Top;
    if (dynamic_cast<const TCaJCLCompBearingSteel*>(Steel) || dynamic_cast<const TCaJCLCompBottomSteel*>(Steel))
        return TBarGroup::Bottom;
    return TBarGroup::Other;
}

// The case, "-直" or "-弯" by the anchorage.
std::string Anchored(std::string_view Case, std::string_view Form)
{
    return std::string(Case) + (Form == "直锚" ? "-直" : "-弯");
}

} // namespace

void TCaJCLNodeFomulateInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    TCaBaseNodeFomulateInterpret::Init(Steel, Args);
    FPartName = kvld::PartWordOf(Args);
}

void TCaJCLNodeFomulateInterpret::Interpret(TArguments, std::string& Formula) { InterpretNodeFormula(Formula); }

void TCaJCLNodeFomulateInterpret::InterpretNodeFormula(std::string& Formula)
{
    Formula = GetNodeText();
    TCaBaseCompSteel* steel = GetSteel();
    if (!steel)
        return;
    std::string answer;
    GetSteelNodeFormulaRuleList().GetFoundationBeamNodeFormula(*steel, Formula, answer);
    kvld::InterpretNamedSetting(*steel, answer, FNodeDispName, [&](const TCaNodeSettingParam& Setting) {
        kvld::ApplyCaseLine(*steel, &Setting, GetCaseKey(), true, Formula);
    });
}

std::string TCaJCLNodeFomulateInterpret::GetCaseKey() const
{
    const std::string node = GetNodeText();
    if (node == kMainOverhang || node == kSecondaryOverhang || (node == kMainPlain && FNodeDispName == "节点1"))
        return OverhangEndCase();
    if ((node == kMainPlain && FNodeDispName == "节点2") || node == kSecondaryPlain)
        return PlainEndCase();
    if (IsOneOf(node, {kTopStep, kBottomStep, kSecondaryTopStep, kSecondaryBottomStep}))
        return LevelStepCase();
    return {};
}

std::string TCaJCLNodeFomulateInterpret::OverhangEndCase() const
{
    const std::string node = GetNodeText();
    const TCaBaseCompSteel* steel = GetSteel();
    const bool firstRow = steel && kvld::IsFirstRowBar(*steel);
    switch (GroupOf(steel)) {
    case TBarGroup::Top:
        if (node == kSecondaryOverhang)
            return "面筋";
        return firstRow ? "面筋-第一排" : "面筋-非第一排";
    case TBarGroup::Bottom:
        if (!firstRow)
            return "底筋-非第一排";
        if ((node == kMainOverhang || node == kSecondaryOverhang) && IsOneOf(FNodeDispName, {"节点2", "节点4"}))
            return NeedsBend() ? "底筋-第一排-弯折" : "底筋-第一排-非弯折";
        return "底筋-第一排";
    case TBarGroup::Other: break;
    }
    return {};
}

std::string TCaJCLNodeFomulateInterpret::PlainEndCase() const
{
    const std::string node = GetNodeText();
    switch (GroupOf(GetSteel())) {
    case TBarGroup::Top:
        return node == kMainPlain && FNodeDispName == "节点2" ? Anchored("面筋", GetAnchorForm()) : "面筋";
    case TBarGroup::Bottom:
        return node == kSecondaryPlain && IsOneOf(FNodeDispName, {"节点2", "节点4"})
                   ? Anchored("底筋", GetAnchorForm())
                   : "底筋";
    case TBarGroup::Other: break;
    }
    return {};
}

std::string TCaJCLNodeFomulateInterpret::LevelStepCase() const
{
    const std::string node = GetNodeText();
    const std::string_view variant = FNodeDispName;
    if (GetSectionSize() != "截面大")
        return node == kBottomStep && variant == "节点3" ? Anchored("截面小", GetAnchorForm()) : "截面小";
    if ((node == kTopStep && variant == "节点3") || (node == kBottomStep && IsOneOf(variant, {"节点2", "节点3"}))
        || (node == kSecondaryBottomStep && variant == "节点2") || node == kSecondaryTopStep)
        return "截面大";
    const TCaBaseCompSteel* steel = GetSteel();
    if (!steel || kvld::IsFirstRowBar(*steel))
        return "截面大-第一排";
    if (node == kTopStep && variant == "节点2")
        return Anchored("截面大-非第一排", GetAnchorForm());
    return "截面大-非第一排";
}

std::string TCaJCLNodeFomulateInterpret::Status(std::string_view Question) const
{
    std::string answer;
    TCaJCLCompSteelStatus::GetJCLSteelStatus(GetSteel(), Question, answer, FPartName);
    return answer;
}

std::string TCaJCLNodeFomulateInterpret::GetAnchorForm() const { return Status("锚固形式"); }

bool TCaJCLNodeFomulateInterpret::NeedsBend() const { return Status("是否需要弯折") == "弯折"; }

std::string TCaJCLNodeFomulateInterpret::GetSectionSize() const
{
    const TCaBaseCompSteel* steel = GetSteel();
    return steel ? kvld::SectionSizeAt(*steel, kvld::IsStartPart(FPartName)) : "截面小";
}

void RegisterJCLNodeInterpretClasses() { kvld::RegisterNodeNames(TCaJCLNodeFomulateInterpret::StaticClassInfo(), kNodeNames); }

void UnregisterJCLNodeInterpretClasses() { kvld::UnregisterNodeNames(kNodeNames); }
