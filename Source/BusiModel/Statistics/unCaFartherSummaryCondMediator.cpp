/*
 * Turns a component into the conditions and the name that decide which secondary summary it
 * belongs to. The loaded parameter items select the component parameters that count, and an
 * operator turns each one's input into a condition value. The rules then branch on some of these
 * conditions and yield either a name text or a list of parameter names, whose values are looked up
 * in the same conditions. The caller supplies the condition list and it passes through several
 * calls: GetRuleName refills it, while GetRuleParams reads it as it stands, so the order of these
 * calls matters.
 */
#include "BusiModel/Statistics/unCaFartherSummaryCondMediator.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"
#include "Library/Rules/unCondSet.h"
#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>
#include <string>

namespace {

constexpr std::string_view kSubClassCode = "构件小类";
constexpr std::string_view kDefault = "默认";
constexpr std::string_view kSingleComponent = "单构件";

// The owner's type alone decides this. A component without an owner counts as an ordinary one,
// because dynamic_cast of a null pointer gives null.
bool IsManualInput(TCaBaseComponent& Component)
{
    return dynamic_cast<TCaManualInputCompList*>(Component.GetOwner()) != nullptr;
}

// The parameter items of the component's entry: none for a note; the pair
// ("单构件", "单构件") for a manual-input component, else (category,
// sub-class); ("默认", "默认") when that finds nothing.
TCaRuleParamList* ParamItemsOf(TCaBaseComponent& Component)
{
    if (Component.GetIsNoteComp())
        return nullptr;
    TCaComponentFartherSummaryParamList& params = kvld::FarSummaryParamList();
    TCaRuleParamList* found = IsManualInput(Component)
                                  ? params.FindParams(kSingleComponent, kSingleComponent)
                                  : params.FindParams(Component.GetCompCategory(), Component.GetCompSubClass());
    // The fallback can come back empty as well, so callers must still test for nullptr;
    // BuildParamConds then leaves its list empty.
    return found ? found : params.FindParams(kDefault, kDefault);
}

// The rule of the code, else the rule "默认".
TCaFartherSummaryRule* RuleOrDefault(std::string_view Code)
{
    TCaFartherSummaryRuleList& rules = kvld::FarSummaryRuleList();
    TCaFartherSummaryRule* rule = rules.FindRule(Code);
    return rule ? rule : rules.FindRule(kDefault);
}

// The rule of the name: none for a note, "单构件" for a manual-input
// component, else the sub-class's.
TCaFartherSummaryRule* NameRuleOf(TCaBaseComponent& Component)
{
    if (Component.GetIsNoteComp())
        return nullptr;
    return RuleOrDefault(IsManualInput(Component) ? std::string(kSingleComponent) : Component.GetCompSubClass());
}

// The rule evaluated against the branch conditions of Conds, then ("属性",
// Property).
std::string EvaluateRule(const TCaFartherSummaryRule& Rule, const TCaFarInputParamCondList& Conds,
                         std::string_view Property)
{
    // One rule serves two questions: the closing "属性" condition tells it whether the name text or
    // the parameter list is wanted. Conditions without the branch flag are left out, so no rule
    // can decide by them, though their values can still appear in the name.
    TCondSet set;
    for (int i = 0; i < Conds.GetCount(); ++i)
        if (const TCaInputParamCond* cond = Conds.GetCond(i); cond && cond->GetIsBranchCond())
            set.AddCond(cond->GetName(), cond->GetValue());
    set.AddCond("属性", Property);
    std::string text;
    Rule.Evaluate(set, text);
    return text;
}

// Unlike AddItemCond, this takes the value as given, with no operator and no replacement of "非单梁".
// The cleared branch flag means EvaluateRule would skip such a condition.
void AppendSummaryCond(TCaFarInputParamCondList& Conds, std::string_view Name, std::string_view Value)
{
    auto* cond = kvld::NewObject<TCaInputParamCond>();
    cond->SetOwner(&Conds);
    cond->SetName(Name);
    cond->SetValue(Value);
    cond->SetIsSumField(true);
    cond->SetIsBranchCond(false);
    Conds.Add(cond);
}

} // namespace

void TCaFartherSummaryCondMediator::SplitName(std::string_view RuleText, std::vector<std::string>& Names,
                                              std::string& Prefix)
{
    // Text between a "]" and the next "[" is dropped, and a bracket left open takes the rest of
    // the text as its name. "梁[A]x[B" gives the prefix "梁" and the names "A" and "B".
    std::size_t open = RuleText.find('[');
    if (open == std::string_view::npos) {
        Names.emplace_back(RuleText);
        return;
    }
    Prefix = RuleText.substr(0, open);
    while (open != std::string_view::npos) {
        const std::size_t close = RuleText.find(']', open);
        if (close == std::string_view::npos) {
            Names.emplace_back(RuleText.substr(open + 1));
            return;
        }
        Names.emplace_back(RuleText.substr(open + 1, close - open - 1));
        // Cutting off the consumed part makes the next find start at the remaining text, so open
        // and close are always offsets into the shortened view.
        RuleText.remove_prefix(close + 1);
        open = RuleText.find('[');
    }
}

void TCaFartherSummaryCondMediator::SplitParams(std::string_view RuleText, std::vector<std::string>& Names)
{
    // Without a rule there is no parameter, rather than one without a name.
    if (RuleText.empty())
        return;
    // Empty parts are kept: "A,,B" gives "A", "" and "B", and "A," gives "A" and "". Blanks are
    // kept too, so "A, B" later looks up a condition named " B".
    for (std::size_t comma = RuleText.find(','); comma != std::string_view::npos; comma = RuleText.find(',')) {
        Names.emplace_back(RuleText.substr(0, comma));
        RuleText.remove_prefix(comma + 1);
    }
    Names.emplace_back(RuleText);
}

std::string TCaFartherSummaryCondMediator::BuildNameFromRule(std::string_view RuleText,
                                                             const TCaFarInputParamCondList& ParamConds)
{
    std::vector<std::string> names;
    std::string prefix;
    SplitName(RuleText, names, prefix);
    std::string name;
    // The blank is added even when the value is empty. With a prefix the joined values are not
    // trimmed, so an empty last value leaves a blank at the end of the name. Such blanks count,
    // since the name becomes a condition value that Matches compares exactly.
    for (const std::string& each : names)
        name += " " + ParamConds.GetValueByName(each);
    if (!prefix.empty())
        return std::string(TrimText(prefix)) + name;
    return std::string(TrimText(name));
}

bool TCaFartherSummaryCondMediator::Matches(TCaFartherCompSummary* FarSummary, const TCaFarInputParamCondList& Conds)
{
    if (!FarSummary)
        return false;
    const TCaFarInputParamCondList& held = FarSummary->GetFarInputParamConds();
    // With equal counts required, a summary holding an extra condition does not match. Order is
    // free: A=1, B=2 matches B=2, A=1. Two empty lists match.
    if (held.GetCount() != Conds.GetCount())
        return false;
    for (int i = 0; i < Conds.GetCount(); ++i) {
        TCaInputParamCond* cond = Conds.GetCond(i);
        if (!cond)
            return false;
        TCaInputParamCond* found = nullptr;
        // The search stops at the first held condition whose name agrees when case is ignored, and
        // that one decides. If its spelling or value differs, the answer is False without trying
        // later ones.
        for (int j = 0; j < held.GetCount() && !found; ++j)
            if (TCaInputParamCond* other = held.GetCond(j); other && kvld::SameText(other->GetName(), cond->GetName()))
                found = other;
        if (!found || found->GetName() != cond->GetName() || found->GetValue() != cond->GetValue())
            return false;
    }
    return true;
}

bool TCaFartherSummaryCondMediator::AddItemCond(TCaFarInputParamCondList& Conds, TCaFartherSummaryParamItem& Item,
                                                std::string_view Input)
{
    return AddItemCond(Conds, Item, Item.GetCode(), Input);
}

bool TCaFartherSummaryCondMediator::AddItemCond(TCaFarInputParamCondList& Conds, TCaFartherSummaryParamItem& Item,
                                                std::string_view Name, std::string_view Input)
{
    const std::unique_ptr<TCaBaseAnalyzeOperateType> op =
        GetAnalyzeOperateTypeFactory().CreateOperateType(Item.GetOperateType());
    if (!op)
        return false;
    std::string value;
    op->Analyze(Input, Item, value);
    // The replacement works on the operator's result, not on the component's input, so rules,
    // names and summary conditions all see "有梁板".
    if (value == "非单梁")
        value = "有梁板";
    auto* cond = kvld::NewObject<TCaInputParamCond>();
    cond->SetOwner(&Conds);
    cond->SetName(Name);
    cond->SetValue(value);
    cond->SetIsSumField(true);
    cond->SetIsBranchCond(Item.GetIsBranchCond());
    Conds.Add(cond);
    return true;
}

void TCaFartherSummaryCondMediator::SplitName(TCaBaseComponent* Component, std::vector<std::string>& Names,
                                              TCaFarInputParamCondList& Conds, std::string& Prefix)
{
    std::string text;
    GetRuleName(Component, Conds, text);
    SplitName(text, Names, Prefix);
}

void TCaFartherSummaryCondMediator::SplitParams(TCaBaseComponent* Component, std::vector<std::string>& Names,
                                                TCaFarInputParamCondList& Conds)
{
    std::string text;
    GetRuleParams(Component, Conds, text);
    SplitParams(text, Names);
}

void TCaFartherSummaryCondMediator::BuildName(TCaBaseComponent* Component, TCaFarInputParamCondList& ParamConds,
                                              std::string& Name)
{
    Name.clear();
    if (!Component)
        return;
    std::string text;
    // This call refills ParamConds before the name is built, so the rule's choice and the values
    // put into the name come from the same conditions. For a note, which has no rule, the list
    // stays as the caller passed it.
    GetRuleName(Component, ParamConds, text);
    Name = BuildNameFromRule(text, ParamConds);
    const std::string subClass = Component->GetCompSubClass();
    if (subClass == "砖墙" && Component->HasBrickFoundationInfo()) {
        Name += " (有砖基础)";
    } else if (subClass == "地沟") {
        constexpr std::string_view kStoneTrench = "石地沟";
        // Everything after the word is cut: "石地沟 M5 300" becomes "石地沟". Trenches that differ only
        // in those later values thus get the same name. A name without the word stays whole.
        if (const std::size_t at = Name.find(kStoneTrench); at != std::string::npos)
            Name.resize(at + kStoneTrench.size());
    }
}

void TCaFartherSummaryCondMediator::BuildParamConds(TCaBaseComponent* Component, TCaFarInputParamCondList& Conds)
{
    Conds.Clear();
    if (!Component)
        return;
    TCaRuleParamList* items = ParamItemsOf(*Component);
    if (!items)
        return;
    TCaCompParamList* params = Component->GetParamList();
    // The conditions follow the order of the parameter items, not that of the component's
    // parameters. An item whose operator type is not registered is passed over, as the result of
    // AddItemCond is not used.
    for (int i = 0; i < items->GetCount(); ++i) {
        TCaFartherSummaryParamItem* item = items->GetParamItem(i);
        if (!item)
            continue;
        if (item->GetCode() == kSubClassCode)
            AddItemCond(Conds, *item, kSubClassCode, Component->GetCompSubClass());
        // A parameter that is missing or not displayed adds no condition, so a name text that asks
        // for it gets an empty value.
        if (TCaCompParam* param = params ? params->FindParamByCode(item->GetCode()) : nullptr;
            param && param->GetIsDisplay())
            AddItemCond(Conds, *item, param->GetCode(), param->GetParamResult());
    }
}

void TCaFartherSummaryCondMediator::GetRuleName(TCaBaseComponent* Component, TCaFarInputParamCondList& Conds,
                                                std::string& Text)
{
    Text.clear();
    if (!Component)
        return;
    const TCaFartherSummaryRule* rule = NameRuleOf(*Component);
    if (!rule)
        return;
    BuildParamConds(Component, Conds);
    Text = EvaluateRule(*rule, Conds, "名称");
}

void TCaFartherSummaryCondMediator::GetRuleParams(TCaBaseComponent* Component, const TCaFarInputParamCondList& Conds,
                                                  std::string& Text)
{
    Text.clear();
    if (!Component)
        return;
    // The sub-class is used here for every component, including notes and manual-input ones, which
    // NameRuleOf treats separately.
    if (const TCaFartherSummaryRule* rule = RuleOrDefault(Component->GetCompSubClass()))
        Text = EvaluateRule(*rule, Conds, "参数列表");
}

void TCaFartherSummaryCondMediator::BuildSummaryConds(TCaBaseComponent* Component,
                                                      TCaFarInputParamCondList* SummaryConds,
                                                      TCaFarInputParamCondList& ParamConds)
{
    if (!SummaryConds)
        return;
    SummaryConds->Clear();
    if (!Component)
        return;
    std::vector<std::string> names;
    // The parameter names must be split before BuildName, which refills ParamConds. Their rule
    // therefore branches on the conditions the caller passed in, while the values appended below
    // come from the refilled list.
    SplitParams(Component, names, ParamConds);
    std::string name;
    BuildName(Component, ParamConds, name);
    AppendSummaryCond(*SummaryConds, "构件名称", name);
    for (const std::string& each : names)
        AppendSummaryCond(*SummaryConds, each, ParamConds.GetValueByName(each));
    // This parameter is taken whether or not it is displayed, and its result goes in without an
    // operator. If the component lacks it, no condition is added, and the count that Matches
    // compares is one lower.
    if (Component->HasCombinParam())
        if (TCaCompParamList* params = Component->GetParamList())
            if (TCaCompParam* cushion = params->FindParamByCode("垫层材质"))
                AppendSummaryCond(*SummaryConds, "垫层材质", cushion->GetParamResult());
}
