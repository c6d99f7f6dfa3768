#pragma once
// The node interpreter of wall bars (and the side bars of coupling beams,
// which follow the wall rules): the node setting the rules name, one case
// line of it chosen by the bar's anchorage, lap position, tied lap or face.
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaNodeSettingParam;

class TCaWallNodeFormulaInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TCaWallNodeFormulaInterpret, TCaBaseNodeFomulateInterpret)

public:
    TCaWallNodeFormulaInterpret() = default;

    // The base's, then the side word from the third argument.
    void Init(TCaBaseCompSteel* Steel, TArguments Args) override;
    void Interpret(TArguments Args, std::string& Formula) override;

    // Formula and picture number from the setting the rules name; Formula is
    // kept when they name none.
    void InterpretNodeText(std::string_view NodeText, std::string& Formula);
    // The setting's node formula, or its case line for the bar's key; at the
    // wall's top ("墙身竖向钢筋顶部") an anchoring construction's line by
    // whether the slab or beam on top holds laE.
    std::string PickNodeCase(const TCaNodeSettingParam& Setting);
    std::string GetVertCaseKey();
    std::string GetVertAnchorKind();
    std::string GetHorzAnchorKind();
    bool IsVertNode() const;
    bool IsHighPosition() const;
    bool IsTiedLap() const;

    const std::string& GetNodeVariant() const { return FNodeVariant; }

private:
    // "直锚" when the test formula evaluates to 0 or more, else "弯锚".
    std::string AnchorKindOf(std::string_view TestFormula);

    std::string FNodeVariant;
    std::string FSideWord;
};

// The 22 wall node names under this class, in the node interpreter registry.
void RegisterWallNodeInterpretClasses();
void UnregisterWallNodeInterpretClasses();
