#pragma once
// The node interpreter of foundation-beam long bars: turns a node named in
// the end part of a bar's length formula (an end with or without overhang, a
// step of the beam's top or bottom, the end of a pile-cap beam) into the
// part's formula and picture number. The project's node setting holds one
// line per detailing case; the bar's class, row, section size at that end and
// anchorage choose the case.
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include <string>

class TCaBaseCompSteel;

class TCaJCLNodeFomulateInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TCaJCLNodeFomulateInterpret, TCaBaseNodeFomulateInterpret)

public:
    TCaJCLNodeFomulateInterpret() = default;

    // The base's, then the part word ("左部长" or "右部长") from the second
    // argument.
    void Init(TCaBaseCompSteel* Steel, TArguments Args) override;
    void Interpret(TArguments Args, std::string& Formula) override;

    // The formula of the case's line (the whole setting text when no line
    // names the case); the node text itself when the rules name no setting
    // of the project.
    void InterpretNodeFormula(std::string& Formula);
    // The detailing case of the bar at the node; empty when none applies.
    std::string GetCaseKey() const;
    // The bar's anchorage at the part's end ("直锚" for straight).
    std::string GetAnchorForm() const;
    // The part's end must bend.
    bool NeedsBend() const;
    // "截面大" or "截面小" at the part's end.
    std::string GetSectionSize() const;

    // The variant of the node setting found last.
    std::string GetNodeDispName() const { return FNodeDispName; }

private:
    std::string OverhangEndCase() const;
    std::string PlainEndCase() const;
    std::string LevelStepCase() const;
    std::string Status(std::string_view Question) const;

    std::string FPartName;
    std::string FNodeDispName;
};

// The foundation-beam node names under this class, in the node interpreter registry.
void RegisterJCLNodeInterpretClasses();
void UnregisterJCLNodeInterpretClasses();
