#pragma once
// The project's node settings and the program's node formula rules as a node
// interpreter test sets them up, with the node interpreters registered while
// it lives; and a run of the interpreter of a node name for a bar.
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"
#include "BusiModel/SteelCalcKinds/kvldNodeInterpretClasses.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

class TNodeScene final : public ICaSteelRuleSettings {
public:
    TNodeScene()
    {
        FOldSettings = std::exchange(SteelRulesState().FSettings, this);
        FOldRules = std::move(SteelRulesState().FNodeFormulaRules);
        RegisterNodeInterpretClasses();
    }
    ~TNodeScene()
    {
        UnregisterNodeInterpretClasses();
        SteelRulesState().FNodeFormulaRules = std::move(FOldRules);
        SteelRulesState().FSettings = FOldSettings;
    }
    TNodeScene(const TNodeScene&) = delete;
    TNodeScene& operator=(const TNodeScene&) = delete;

    // A node setting of the project.
    TCaNodeSettingParam& AddSetting(const char* Node, const char* DispName, const char* Formula,
                                    const char* IsAnchor = "否", const char* IsBlended = "否",
                                    const char* PicNo = "1021")
    {
        return *FNodes->AddNode({Node, "", DispName, DispName, Formula, "", IsAnchor, IsBlended, PicNo, "T"});
    }
    // The node formula rule of the steel type: for the kind condition and the
    // node type, the node text and picture number.
    void AddRule(const char* SteelType, const char* KindName, const char* KindValue, const char* NodeType,
                 const char* NodeText, const char* Picture = "")
    {
        TCaSteelNodeFormulaRuleList& rules = GetSteelNodeFormulaRuleList();
        TRule* rule = rules.FindRuleByCode(SteelType);
        if (!rule)
            rule = rules.AddRule(SteelType, SteelType);
        auto* leaf = static_cast<TCaResvLenRuleBranch*>(
            rule->AddBranch(KindName, KindValue)->AddBranch("节点类型", NodeType));
        leaf->SetValue(NodeText);
        leaf->SetAdditiveValue(Picture);
    }
    // The same rule testing the node type only.
    void AddNodeTypeRule(const char* SteelType, const char* NodeType, const char* NodeText,
                         const char* Picture = "")
    {
        TCaSteelNodeFormulaRuleList& rules = GetSteelNodeFormulaRuleList();
        TRule* rule = rules.FindRuleByCode(SteelType);
        if (!rule)
            rule = rules.AddRule(SteelType, SteelType);
        auto* leaf = static_cast<TCaResvLenRuleBranch*>(rule->AddBranch("节点类型", NodeType));
        leaf->SetValue(NodeText);
        leaf->SetAdditiveValue(Picture);
    }

    // The formula the interpreter of the node name gives the bar for the key
    // and part word; "(none)" when the name has no interpreter.
    static std::string Run(const char* NodeName, TCaBaseCompSteel& Steel, const char* Key, const char* Part)
    {
        TCaBaseNodeFomulateInterpret* interpreter = GetNodeInterpretFactory().CreateByNodeName(NodeName);
        if (!interpreter)
            return "(none)";
        const std::vector<TVariant> args = {TVariant(std::string(Key)), TVariant(std::string(Part)),
                                            TVariant(std::string())};
        std::string formula = "unset";
        RunNodeInterpreter(*interpreter, &Steel, args, formula);
        return formula;
    }

    // ICaSteelRuleSettings: the node settings only.
    TCaNodeSettingList* GetNodeSettingList() const override { return FNodes.get(); }
    TCaSteelProportionList* GetUnitWeightList() const override { return nullptr; }
    std::string GetConnectSetting(std::string_view, std::string_view, std::string_view) const override
    {
        return {};
    }
    std::string GetHoopHookLength(std::string_view, bool) const override { return {}; }
    bool FindHoopFormula(std::string_view, std::string_view, std::string_view, std::string_view, std::string&,
                         std::string&) const override
    {
        return false;
    }
    std::string GetHoopLengthSetting(bool) const override { return {}; }
    bool FindPillarMaterial(ICaProject&, std::string_view, TPillarMaterialTexts&) const override { return false; }

private:
    std::unique_ptr<TCaNodeSettingList> FNodes = MakeObject<TCaNodeSettingList>();
    const ICaSteelRuleSettings* FOldSettings = nullptr;
    std::unique_ptr<TCaSteelNodeFormulaRuleList> FOldRules;
};

} // namespace kvld::test
