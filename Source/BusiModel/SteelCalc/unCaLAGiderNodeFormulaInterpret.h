#pragma once
// The node interpreter of coupling-beam and hidden-beam long bars: turns the
// end anchorage node a calculator names (a floor or top-floor hidden beam's
// end, a coupling beam's inner bars at a wall corner, a coupling beam at an
// opening end) into the formula and picture number of the line of the
// project's node setting that fits the bar: straight or bent anchorage by
// whether the support holds the anchorage, or the bar's position.
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include <string>
#include <string_view>

class TCaLAGiderNodeFormulaInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TCaLAGiderNodeFormulaInterpret, TCaBaseNodeFomulateInterpret)

public:
    TCaLAGiderNodeFormulaInterpret() = default;

    // The base's, then the side text from the second argument ("左侧" or
    // "右侧").
    void Init(TCaBaseCompSteel* Steel, TArguments Args) override;
    // The node type itself when the rules name no node setting or the project
    // has none of that name.
    void Interpret(TArguments Args, std::string& Formula) override;

    // "直锚" when the support at the bar's side holds the anchorage of the
    // node type, else "弯锚" (also when the probe does not evaluate).
    static std::string AnchorageChoice(TCaBaseCompSteel& Steel, std::string_view NodeType, std::string_view Side);
    // The line of a node formula holding both anchorages the bar takes; empty
    // for the whole formula.
    static std::string LineKey(TCaBaseCompSteel& Steel, std::string_view NodeType, std::string_view Side);

    std::string GetSideText() const { return FSideText; }
    // The display name of the node setting found last.
    std::string GetNodeDispName() const { return FNodeDispName; }

private:
    std::string FNodeDispName;
    std::string FSideText;
};

// The four coupling- and hidden-beam node names under this class, in the node
// interpreter registry.
void RegisterLAGiderNodeInterpretClasses();
void UnregisterLAGiderNodeInterpretClasses();
