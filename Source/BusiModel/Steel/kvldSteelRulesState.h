#pragma once
// The steel rules' part of the application context: the rule mediator, the
// program's formula, picture-number and node formula rule lists, the
// condition builders, the program's hoop formula table, the project's
// answer to the mediator's settings questions, the node settings and hoop
// limb picture database readers and the open project's slab steel name table.
#include <memory>

class ICaSteelRuleSettings;
class TCaCondFactory;
class TCaRuleMediator;
class TCaSteelFormulaRuleList;
class TCaSteelHoopFormulaList;
class TCaSteelNodeFormulaRuleList;
class TCaSteelPicNoRuleList;
class TCaHoopSteelLimbsDBReader;
class TCaNodeSettingsDBReader;
class TCaBoardSteelInfoList;

namespace kvld {

struct TSteelRulesState {
    TSteelRulesState();
    ~TSteelRulesState();

    // Not owned; none until start-up installs it.
    const ICaSteelRuleSettings* FSettings = nullptr;
    // Made on first use.
    std::unique_ptr<TCaRuleMediator> FMediator;
    std::unique_ptr<TCaSteelFormulaRuleList> FFormulaRules;
    std::unique_ptr<TCaSteelPicNoRuleList> FPicNoRules;
    std::unique_ptr<TCaSteelNodeFormulaRuleList> FNodeFormulaRules;
    std::unique_ptr<TCaCondFactory> FCondFactory;
    std::unique_ptr<TCaSteelHoopFormulaList> FSystemHoopFormulas;
    std::unique_ptr<TCaNodeSettingsDBReader> FNodeSettingsReader;
    std::unique_ptr<TCaHoopSteelLimbsDBReader> FHoopLimbsReader;
    std::unique_ptr<TCaBoardSteelInfoList> FBoardSteelInfo;
};

// The part of the current context (added by StartModel).
TSteelRulesState& SteelRulesState();

} // namespace kvld
