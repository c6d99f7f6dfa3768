// The rule filter of the rule result lists: whether the bill or quota
// calculation rules deduct a neighbour from a host's quantity.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaResvLenRule.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Library/Rules/unCondSet.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <optional>

namespace {

using kvld::SameText;

// These texts go into the condition set as values, so a change here changes what the rules are
// asked.
constexpr std::string_view kHole = "洞";
constexpr std::string_view kOver1 = "单孔面积大于1.0m2";
constexpr std::string_view kOver03 = "单孔面积大于0.3m2";

bool IsOpeningItem(std::string_view Item)
{
    return Item == "门" || Item == "窗" || Item == "连窗门" || Item == "飘窗";
}

// A pillar of more than 0.3 m² section standing in a slab.
bool IsLargePillarInSlab(kvld::IRuleLineComponent& Host, std::string_view Item, double Area)
{
    // The margin keeps rounding from making a section of exactly 0.3 m², such as 0.5 by 0.6 m,
    // count as larger; 0.6 by 0.6 m does count.
    return (Item == "砼柱" || Item == "端柱") && Host.GetCompCategory() == "板" && Area - 0.3 > 1e-6;
}

TCaResvLenRule* FindRuleOf(TObject* Component, bool Quota, std::string_view ResultType)
{
    auto* component = AsIntf<kvld::IRuleResultComponent>(Component);
    if (!component)
        return nullptr;
    // Quota formwork of concrete walls has no code of its own here and shares the general formwork
    // rule.
    const std::string_view code = Quota && ResultType == "砼墙定额模板" ? std::string_view("定额模板") : ResultType;
    TCaResvLenRuleListBase* own = component->GetCompRuleList(Quota);
    // A component list with at least one rule replaces the project list entirely: a code missing
    // from it is not looked up in the project.
    if (own && own->Count() > 0)
        return own->FindRule(code);
    TCaResvLenRuleListBase* project = component->GetProjectRuleList(Quota);
    return project ? project->FindRule(code) : nullptr;
}

// The "面积" condition of the quota rules.
std::optional<std::string_view> QuotaAreaCondition(kvld::IRuleLineComponent& Host, std::string_view ResultType,
                                                   double Area, std::string_view Item)
{
    if (Item == kHole) {
        const bool formwork = ResultType == "定额模板" || ResultType == "砼墙定额模板";
        // The limits are strict. A hole of 0.5 m² gives no condition for formwork but "over 0.3"
        // for other quantities; at 1.2 m² formwork gets "over 1.0", and at exactly 1.0 it gets
        // none.
        if (formwork ? Area > 1 : Area > 0.3)
            return formwork ? kOver1 : kOver03;
    } else if (IsOpeningItem(Item)) {
        if (Area > 1)
            return kOver1;
    } else if (IsLargePillarInSlab(Host, Item, Area)) {
        return "柱截面面积大于0.3m2";
    }
    // No value means that RuleDeducts leaves the area condition out, and the rule answers from the
    // other two conditions.
    return std::nullopt;
}

// The "面积" condition of the bill rules, by the bill year.
std::optional<std::string_view> BillAreaCondition(kvld::IRuleLineComponent& Host, std::string_view ResultType,
                                                  double Area, std::string_view Item)
{
    const std::string year = Host.GetQDYear();
    if (Item == kHole) {
        // The 2008 bills use one limit for every quantity, while 2013 sets formwork apart: a hole
        // of 0.5 m² under "清单模板" gives a condition in 2008 and none in 2013. Other years give none
        // for holes.
        if (SameText(year, "2008") && Area > 0.3)
            return kOver03;
        if (SameText(year, "2013")) {
            const bool formwork = ResultType == "清单模板";
            if (formwork ? Area > 1 : Area > 0.3)
                return formwork ? kOver1 : kOver03;
        }
    } else if (IsOpeningItem(Item)) {
        // Doors and windows get an area condition only under 2013; the pillar case below does not
        // look at the year.
        if (SameText(year, "2013") && Area > 1)
            return kOver1;
    } else if (IsLargePillarInSlab(Host, Item, Area)) {
        return "柱截面面积大于0.3m2";
    }
    return std::nullopt;
}

// Puts the component category, the deducted item and, where one applies, the area class to the
// rule found for the quantity. The area must be in square metres, as the limits are. Without a
// rule nothing is deducted.
bool RuleDeducts(TObject* Host, bool Quota, std::string_view ResultType, double Area, std::string_view Item)
{
    auto* host = AsIntf<kvld::IRuleLineComponent>(Host);
    const TCaResvLenRule* rule = FindRuleOf(Host, Quota, ResultType);
    if (!host || !rule)
        return false;
    TCondSet conditions;
    conditions.AddCond("构件大类", host->GetCompCategory());
    conditions.AddCond("扣减项目", Item);
    const auto area = Quota ? QuotaAreaCondition(*host, ResultType, Area, Item)
                            : BillAreaCondition(*host, ResultType, Area, Item);
    if (area)
        conditions.AddCond("面积", *area);
    std::string answer;
    rule->Evaluate(conditions, answer);
    // Only "是" deducts; an answer left empty counts as no.
    return SameText(answer, "是");
}

bool NeighbourDeducts(TObject* Host, TObject* Neighbour, bool Quota, std::string_view ResultType)
{
    auto* neighbour = AsIntf<kvld::IRuleLineComponent>(Neighbour);
    if (!neighbour)
        return false;
    kvld::TRuleLineParam opening;
    // Converted from the parameter's own unit so that the limits fit: 1500000 mm² becomes 1.5. A
    // neighbour without the parameter is asked with 0, which meets no area limit.
    const double area =
        neighbour->GetParam("洞口面积", opening) ? opening.FPlain * UnitConversionFactor(opening.FUnit, "m2") : 0;
    return RuleDeducts(Host, Quota, ResultType, area, neighbour->GetCompSubClass());
}

} // namespace

// The bill list and the quota list share the functions above and differ only in the flag they
// pass: false here selects the bill rules and the limits by bill year.
TCaResvLenRule* TCaQDRuleResultList::GetRule(TObject* Component, std::string_view ResultType)
{
    return FindRuleOf(Component, false, ResultType);
}

bool TCaQDRuleResultList::IsRuleDeduct(TObject* Host, std::string_view ResultType, double Area,
                                       std::string_view DeductItem)
{
    return RuleDeducts(Host, false, ResultType, Area, DeductItem);
}

bool TCaQDRuleResultList::IsNeighbourRuleDeduct(TObject* Host, TObject* Neighbour, std::string_view ResultType)
{
    return NeighbourDeducts(Host, Neighbour, false, ResultType);
}

// The quota side passes true, which selects the quota rule lists and limits that do not depend on
// the bill year.
TCaResvLenRule* TCaDERuleResultList::GetRule(TObject* Component, std::string_view ResultType)
{
    return FindRuleOf(Component, true, ResultType);
}

bool TCaDERuleResultList::IsRuleDeduct(TObject* Host, std::string_view ResultType, double Area,
                                       std::string_view DeductItem)
{
    return RuleDeducts(Host, true, ResultType, Area, DeductItem);
}

bool TCaDERuleResultList::IsNeighbourRuleDeduct(TObject* Host, TObject* Neighbour, std::string_view ResultType)
{
    return NeighbourDeducts(Host, Neighbour, true, ResultType);
}
