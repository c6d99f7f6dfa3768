#pragma once
// The program's node formula rules ("钢筋节点公式规则.rul"): for a bar and a
// node type, which node setting of the project details that end of the bar. A
// rule per steel type word tests the component's kind and the node type; its
// leaf gives a node text (a node name ending in "单筋节点", "!" and the name
// of the node setting) and, as its additive value, the bar's picture number.
#include "BusiModel/Steel/kvldSteelRuleList.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCondSet;

class TCaSteelNodeFormulaRuleList : public kvld::TSteelRuleList {
    KVLD_CLASS(TCaSteelNodeFormulaRuleList, TCaRuleList)

public:
    TCaSteelNodeFormulaRuleList() : TSteelRuleList("STEELFORMULARULELIST") {}

    // Each lookup tests its kind condition, then "节点类型" = NodeType. When
    // the rules give a node text it goes to Formula and true is answered;
    // otherwise Formula stays as it was. Either way the bar's picture number
    // becomes the rule's (empty when the rule gives none).
    // "梁" = the bar's sub-class.
    bool GetBeamNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType, std::string& Formula);
    // "梁" = the parameter "类别" of the bar's beam ("基础主梁" without one);
    // a bar without a component is tested with no condition at all.
    bool GetFoundationBeamNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType, std::string& Formula);
    // "柱" = the sub-class of the bar's component; no condition at all
    // without a component.
    bool GetPillarNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType, std::string& Formula);

    // "基础工程" = "筏板".
    bool GetRaftNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType, std::string& Formula);
    // "墙" = "砼墙".
    bool GetWallNodeFormula(TCaBaseCompSteel& Steel, std::string_view NodeType, std::string& Formula);

    // The node text the rule of the bar's steel type gives for "节点类型" =
    // NodeKey (a raft bar's end); empty when no rule matches. The bar's
    // picture number is left alone.
    std::string FindNode(TCaBaseCompSteel& Steel, std::string_view NodeKey);

    // Empties the answers remembered from the former rules, then reads File.
    int LoadFromFile(const std::filesystem::path& FileName) override;

protected:
    std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name) override;

private:
    // The node text and picture number of the rule of the bar's steel type for
    // the set, through the cache of answers by the steel type and the set's
    // values (two steel types asked with the same values differ).
    void Decide(TCaBaseCompSteel& Steel, const TCondSet& Conditions, std::string& Value, std::string& Picture);
    // The answer of the rule of the bar's steel type for the set, through the
    // cache of answers by the set's values.
    bool Lookup(TCaBaseCompSteel& Steel, const TCondSet& Conditions, std::string& Formula);
};

// The program's list, made on first use; start-up loads it (LoadSteelRuleFiles).
TCaSteelNodeFormulaRuleList& GetSteelNodeFormulaRuleList();
