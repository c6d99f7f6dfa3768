#pragma once
// The node interpreter of beams: turns a node named in a beam bar's length
// formula (how a top or bottom bar anchors at an end support, at a support
// where the beam's top or bottom steps, at a parallel wall, at a cantilever
// end) into the bar's formula for that end and its picture number. The
// project's node setting gives the formula text; the bar's situation (top or
// bottom bar, section small or big, straight or bent anchorage, half or more
// than half of the bars) chooses its line.
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaNodeSettingParam;

class TCaGirderNodeFomulateInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TCaGirderNodeFomulateInterpret, TCaBaseNodeFomulateInterpret)

public:
    TCaGirderNodeFomulateInterpret() = default;

    // The base's, then the part word ("左部长" or "右部长") from the second
    // argument.
    void Init(TCaBaseCompSteel* Steel, TArguments Args) override;
    // A key of the end, roof and middle-support node groups gives the chosen
    // line's formula (empty when the rules or the setting give none); any
    // other key comes back as the formula.
    void Interpret(TArguments Args, std::string& Formula) override;

    // The variant of the node setting found last ("节点5").
    std::string GetNodeDispName() const { return FNodeDispName; }

private:
    // End and side nodes; roof and non-frame end nodes; middle supports where
    // the beam's top or bottom steps.
    void InterpretEndNode(TCaBaseCompSteel& Steel, std::string_view Key, std::string& Formula);
    void InterpretRoofNode(TCaBaseCompSteel& Steel, std::string& Formula);
    void InterpretMiddleNode(TCaBaseCompSteel& Steel, std::string_view Key, std::string& Formula);
    // The setting the node formula rules name for the bar and key; false when
    // they name none.
    bool FindSetting(TCaBaseCompSteel& Steel, std::string_view Key);
    // The formula and picture of a whole line, the picture of a bare
    // anchorage checked against the support width; false for a line
    // without "=".
    bool TakeLine(TCaBaseCompSteel& Steel, std::string_view Line, std::string& Formula);
    // "直锚" or "弯锚" at the end of the part.
    std::string AnchorageForm(TCaBaseCompSteel& Steel) const;

    std::string FPartName;
    std::string FNodeDispName;
    std::string FSettingName;
    TCaNodeSettingParam* FSetting = nullptr;
};

// The beam node names under this class, in the node interpreter registry.
void RegisterGirderNodeInterpretClasses();
void UnregisterGirderNodeInterpretClasses();
