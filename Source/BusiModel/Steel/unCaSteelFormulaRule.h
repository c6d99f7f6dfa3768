#pragma once
// The length formulas of the bars: one decision tree per steel type in the
// program's "钢筋公式规则.rul", whose leaves give the formula and, as their
// additive value, the bar's picture number.
#include "BusiModel/Rules/unCaResvLenRule.h"
#include "BusiModel/Steel/kvldSteelRuleList.h"

#include <string>
#include <string_view>

class ICaRuleMatchSteel;
class TCondSet;

class TCaSteelFormulaRule : public TCaResvLenRule {
    KVLD_CLASS(TCaSteelFormulaRule, TCaResvLenRule)

public:
    using TCaResvLenRule::TCaResvLenRule;

    // The leaf the conditions lead to (a fallback only for a condition of the
    // level held with another value): true with its value and additive value;
    // a rule without branches answers its own value. Nothing raises.
    bool Decide(const TCondSet& Conditions, std::string& Value, std::string& AddValue) const;
};

class TCaSteelFormulaRuleList : public kvld::TSteelRuleList {
    KVLD_CLASS(TCaSteelFormulaRuleList, TCaRuleList)

public:
    TCaSteelFormulaRuleList() : TSteelRuleList("STEELFORMULARULELIST") {}

    // The length formula of the bar in the context of the condition group and
    // qualifier; empty without a bar, a condition builder or a rule of its steel
    // type, "undefine" when the rule gives nothing. A matched formula sets the
    // bar's picture number (a cached one only when it is not empty).
    std::string MatchFormula(ICaRuleMatchSteel* CompSteel, std::string_view GroupCode, std::string_view Qualifier);

    // The list is not written into another element: raises "方法未实现".
    int SaveToStream(kvld::TStream* Stream) override;

protected:
    std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name) override;
};

// The program's list, made on first use; start-up loads it (LoadSteelRuleFiles).
TCaSteelFormulaRuleList& GetSteelFormulaRuleList();
