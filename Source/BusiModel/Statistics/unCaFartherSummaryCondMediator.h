#pragma once
// What places a component summary into a secondary summary: the parameter
// conditions of a component (its parameters as the parameter file's operators
// turn them), the secondary-summary conditions that key the group, the name the
// secondary summary is given from the rule's name text, and the match of a
// secondary summary against secondary-summary conditions. The rule and
// parameter lists are those of the loaded bill standard. All operations are
// class-level.
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaFartherCompSummary;
class TCaFarInputParamCondList;
class TCaFartherSummaryParamItem;

class TCaFartherSummaryCondMediator {
public:
    TCaFartherSummaryCondMediator() = delete;

    // Without "[" the whole text is one name and Prefix stays; otherwise
    // Prefix is the text before the first "[" and every bracketed text is a
    // name, in order.
    static void SplitName(std::string_view RuleText, std::vector<std::string>& Names, std::string& Prefix);
    // The same of the component's rule name text (GetRuleName).
    static void SplitName(TCaBaseComponent* Component, std::vector<std::string>& Names,
                          TCaFarInputParamCondList& Conds, std::string& Prefix);
    // The parts of the text between ",", the last one included, untrimmed;
    // none of an empty text.
    static void SplitParams(std::string_view RuleText, std::vector<std::string>& Names);
    // The same of the component's rule parameter text (GetRuleParams).
    static void SplitParams(TCaBaseComponent* Component, std::vector<std::string>& Names,
                            TCaFarInputParamCondList& Conds);
    // Each name of the rule's name text, in order, adds a blank and the value
    // of the condition of that name (empty when none); the trimmed prefix goes
    // first, or the whole is trimmed without one. "框架梁[砼强度等级][截面尺寸]"
    // with C30 and 300*600 gives "框架梁 C30 300*600".
    static std::string BuildNameFromRule(std::string_view RuleText, const TCaFarInputParamCondList& ParamConds);
    // The secondary summary's name for the component: the name from its rule
    // name text; a brick wall with displayed brick-foundation parameters adds
    // " (有砖基础)", a trench's name ends after "石地沟".
    static void BuildName(TCaBaseComponent* Component, TCaFarInputParamCondList& ParamConds, std::string& Name);

    // Conds := one condition per parameter item of the component's entry in
    // the parameter file: "构件小类" with the sub-class, any other code with
    // the result of the component's displayed parameter of that code, each as
    // AddItemCond makes it. Empty for anything but a component.
    static void BuildParamConds(TCaBaseComponent* Component, TCaFarInputParamCondList& Conds);
    // SummaryConds := "构件名称" with BuildName, then one condition per name of
    // the rule's parameter text with the value of that parameter condition,
    // then "垫层材质" with that parameter's result for a component with
    // combined parameters; all summary fields, none a branch condition.
    static void BuildSummaryConds(TCaBaseComponent* Component, TCaFarInputParamCondList* SummaryConds,
                                  TCaFarInputParamCondList& ParamConds);
    // The component's name rule evaluated against the branch conditions of
    // BuildParamConds (Conds is refilled) and ("属性", "名称"); empty without a
    // rule.
    static void GetRuleName(TCaBaseComponent* Component, TCaFarInputParamCondList& Conds, std::string& Text);
    // The sub-class's rule evaluated against the branch conditions of Conds as
    // they stand and ("属性", "参数列表"); empty without a rule.
    static void GetRuleParams(TCaBaseComponent* Component, const TCaFarInputParamCondList& Conds, std::string& Text);
    // The secondary summary holds as many conditions as Conds and, for each
    // of Conds, one of its name (any case) with the same name and value.
    static bool Matches(TCaFartherCompSummary* FarSummary, const TCaFarInputParamCondList& Conds);
    // Appends the summary condition of one parameter item: the operator of
    // the item's type analyzes the component's input text, and the condition
    // (the item's code, the result with "非单梁" read as "有梁板", a summary
    // field, the item's branch flag) joins Conds. False, and nothing added,
    // when no operator is registered under the item's type.
    static bool AddItemCond(TCaFarInputParamCondList& Conds, TCaFartherSummaryParamItem& Item, std::string_view Input);
    // The same under another condition name.
    static bool AddItemCond(TCaFarInputParamCondList& Conds, TCaFartherSummaryParamItem& Item, std::string_view Name,
                            std::string_view Input);
};
