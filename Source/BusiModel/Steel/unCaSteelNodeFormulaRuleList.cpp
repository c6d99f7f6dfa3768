#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "Library/Rules/unCondSet.h"

KVLD_DEFINE_CLASS(TCaSteelNodeFormulaRuleList, TCaRuleList, nullptr, {})

namespace {

constexpr const char* kNodeType = "节点类型";

// The kind condition, then the node type.
void AddKindAndNodeType(TCondSet& Conditions, std::string_view Name, std::string_view Value,
                        std::string_view NodeType)
{
    Conditions.AddCond(Name, Value);
    Conditions.AddCond(kNodeType, NodeType);
}

std::string BeamKindOf(TCaBaseComponent& Component)
{
    TCaCompParamList* params = Component.GetParamList();
    TCaCompParam* kind = params ? params->FindParamByCode("类别") : nullptr;
    return kind ? kind->GetParamExpr() : std::string("基础主梁");
}

// The steel type, then the values; the separator keeps neighbours apart
// ("AB" + "C" is not "A" + "BC").
std::string CacheKey(const std::string& Code, const TCondSet& Conditions)
{
    std::string key = Code;
    for (int i = 0; i < Conditions.Count(); ++i)
        key += '\x1f' + Conditions.GetCondValueAt(i);
    return key;
}

} // namespace

std::unique_ptr<TRule> TCaSteelNodeFormulaRuleList::CreateRule(std::string_view Code, std::string_view Name)
{
    return std::make_unique<TCaSteelFormulaRule>(Code, Name);
}

void TCaSteelNodeFormulaRuleList::Decide(TCaBaseCompSteel& Steel, const TCondSet& Conditions, std::string& Value,
                                         std::string& Picture)
{
    Value.clear();
    Picture.clear();
    const std::string code = Steel.GetSteelTypeChs();
    const std::string key = CacheKey(code, Conditions);
    std::string cached;
    if (GetCache().FindKey(key, cached) >= 0) {
        const std::size_t at = cached.find('@');
        Value = cached.substr(0, at);
        if (at != std::string::npos)
            Picture = cached.substr(at + 1);
        return;
    }
    if (const auto* rule = dynamic_cast<const TCaSteelFormulaRule*>(FindRuleByCode(code)))
        rule->Decide(Conditions, Value, Picture);
    GetCache().AddKey(key, Picture.empty() ? Value : Value + "@" + Picture);
}

bool TCaSteelNodeFormulaRuleList::Lookup(TCaBaseCompSteel& Steel, const TCondSet& Conditions, std::string& Formula)
{
    std::string value;
    std::string picture;
    Decide(Steel, Conditions, value, picture);
    Steel.SetSteelPicNum(picture);
    if (value.empty())
        return false;
    Formula = value;
    return true;
}

std::string TCaSteelNodeFormulaRuleList::FindNode(TCaBaseCompSteel& Steel, std::string_view NodeKey)
{
    TCondSet conditions;
    conditions.AddCond(kNodeType, NodeKey);
    std::string value;
    std::string picture;
    Decide(Steel, conditions, value, picture);
    return value;
}

int TCaSteelNodeFormulaRuleList::LoadFromFile(const std::filesystem::path& FileName)
{
    GetCache().Clear();
    return TSteelRuleList::LoadFromFile(FileName);
}

bool TCaSteelNodeFormulaRuleList::GetRaftNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType,
                                                     std::string& Formula)
{
    TCondSet conditions;
    AddKindAndNodeType(conditions, "基础工程", "筏板", NodeType);
    return Lookup(Steel, conditions, Formula);
}

bool TCaSteelNodeFormulaRuleList::GetWallNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType,
                                                     std::string& Formula)
{
    TCondSet conditions;
    AddKindAndNodeType(conditions, "墙", "砼墙", NodeType);
    return Lookup(Steel, conditions, Formula);
}

bool TCaSteelNodeFormulaRuleList::GetBeamNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType,
                                                     std::string& Formula)
{
    TCondSet conditions;
    AddKindAndNodeType(conditions, "梁", Steel.GetCompSubClass(), NodeType);
    return Lookup(Steel, conditions, Formula);
}

bool TCaSteelNodeFormulaRuleList::GetFoundationBeamNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType,
                                                               std::string& Formula)
{
    TCondSet conditions;
    if (TCaBaseComponent* beam = Steel.GetComponent())
        AddKindAndNodeType(conditions, "梁", BeamKindOf(*beam), NodeType);
    return Lookup(Steel, conditions, Formula);
}

bool TCaSteelNodeFormulaRuleList::GetPillarNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType,
                                                       std::string& Formula)
{
    TCondSet conditions;
    if (TCaBaseComponent* pillar = Steel.GetComponent())
        AddKindAndNodeType(conditions, "柱", pillar->GetCompSubClass(), NodeType);
    return Lookup(Steel, conditions, Formula);
}

TCaSteelNodeFormulaRuleList& GetSteelNodeFormulaRuleList()
{
    auto& list = kvld::SteelRulesState().FNodeFormulaRules;
    if (!list)
        list = std::make_unique<TCaSteelNodeFormulaRuleList>();
    return *list;
}
