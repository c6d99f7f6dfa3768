#pragma once
// What places a component summary into a secondary summary: the name the
// secondary summary is given from the rule's name text, the parameter names of
// the rule's parameter text, and the match of a secondary summary against
// secondary-summary conditions. All operations are class-level.
#include <string>
#include <string_view>
#include <vector>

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
    // The parts of the text between ",", the last one included, untrimmed.
    static void SplitParams(std::string_view RuleText, std::vector<std::string>& Names);
    // Each name of the rule's name text, in order, adds a blank and the value
    // of the condition of that name (empty when none); the trimmed prefix goes
    // first, or the whole is trimmed without one. "框架梁[砼强度等级][截面尺寸]"
    // with C30 and 300*600 gives "框架梁 C30 300*600".
    static std::string BuildNameFromRule(std::string_view RuleText, const TCaFarInputParamCondList& ParamConds);
    // The secondary summary holds as many conditions as Conds and, for each
    // of Conds, one of its name (any case) with the same name and value.
    static bool Matches(TCaFartherCompSummary* FarSummary, const TCaFarInputParamCondList& Conds);
    // Appends the summary condition of one parameter item: the operator of
    // the item's type analyzes the component's input text, and the condition
    // (the item's code, the result with "非单梁" read as "有梁板", a summary
    // field, the item's branch flag) joins Conds. False, and nothing added,
    // when no operator is registered under the item's type.
    static bool AddItemCond(TCaFarInputParamCondList& Conds, TCaFartherSummaryParamItem& Item, std::string_view Input);
};
