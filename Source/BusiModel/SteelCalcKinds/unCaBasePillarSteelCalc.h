#pragma once
// The steel calculation of concrete, end and hidden pillars: the operation
// that picks the calculator by the pillar's floor position (construction
// pillars go to their own calculators), and the pillar calculator, which
// gives long bars (main bars and dowels) their formulas from the formula
// rules and node settings, gives hoops their formulas and, when the notation
// gave a spacing, their counts, and finishes every bar: length, joints (one
// more where the diameter changes between floors), laps, weight and display.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <string>
#include <string_view>

class TCaComponent;
class TCaPillarCompHoopSteel;
class TCaPillarCompLongSteel;

class TCaPillarCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaPillarCompSteelOper, TCaBaseCompSteelOper)

public:
    TCaPillarCompSteelOper() = default;
    // "TCaBottomPillarSteelCalc", "TCaCenterPillarSteelCalc" or
    // "TCaTopPillarSteelCalc" by "底层", "中间层", "顶层" ("…ConstructPillar…"
    // for "构造柱"); nothing for another position or a class not registered.
    void CalcSteel() override;
};

class TCaBasePillarSteelCalc : public TCaBaseSteelCalc {
    KVLD_CLASS(TCaBasePillarSteelCalc, TCaBaseSteelCalc)

public:
    TCaBasePillarSteelCalc() = default;

    // Long bars by their kind word ("角筋", "B边一侧中部筋", "H边一侧中部筋",
    // "全部纵筋"), hoops to CalcHoopSteel.
    void CalcSteel() override;
    // The long-bar steps; nothing in the base.
    virtual void CalcCornerSteel() {}
    virtual void CalcBSideSteel() {}
    virtual void CalcHSideSteel() {}
    virtual void CalcAllLongSteel() {}
    // Formula, length and weight of a pillar hoop, and its count when the
    // notation gave a spacing.
    virtual void CalcHoopSteel();

    // ---- Long bars ----
    // The formula of a main bar (upper and lower part) or a dowel, with the
    // anchorage of the bars in excess and the top centre pillar node, hooks
    // of plain bars; then finished.
    void CalcLongSteel(TCaPillarCompLongSteel& Steel);
    // Length, joints, display formula and weight; nothing for an empty or
    // "undefine" formula.
    void FinishBar(TCaBaseCompSteel& Steel);
    // The lap of the bar by its joint kind; for end and hidden pillars by
    // "暗柱/端柱垂直钢筋搭接长度"; at least 300.
    double GetPillarLapLength(TCaBaseCompSteel& Steel);
    // One joint where the bar above is thicker, one where the bar below is
    // not thinner; false when neither.
    bool GetDiameterChangeJoints(TCaBaseCompSteel& Steel, int& Count);
    // "上下层最小直径" or "上下层最大直径" of the bars of the pillar above
    // (below) and of the current bar's own list; "0" for another rule.
    std::string GetUpperFloorDiameter(std::string_view Rule);
    std::string GetLowerFloorDiameter(std::string_view Rule);
    // The first of "LABE", "LAE", "D" that occurs, as the bar's variable.
    static std::string ExpandAnchorSetting(std::string_view Text);
    // The node "顶层中柱" of the project in place of its reference; its
    // anchor-plate variant counts an anchor where the beam is too low.
    void ApplyTopCenterPillarNode(TCaBaseCompSteel& Steel, std::string& Formula);

    // ---- Hoops ----
    // The hoop formula for a hoop; empty for a long bar.
    std::string GetSteelFormula(TCaBaseCompSteel& Steel);
    std::string GetLongSteelFormula(TCaBaseCompSteel&) { return {}; }
    std::string GetHoopFormula(TCaPillarCompHoopSteel& Hoop);
    std::string GetHoopHookLength(TCaPillarCompHoopSteel& Hoop);
    std::string GetHoopExtraLength(TCaPillarCompHoopSteel& Hoop);
    std::string GetHoopPicNum(TCaBaseCompSteel& Steel);
    // "柱/墙柱第一个箍筋距楼板面的距离"; "50" when empty.
    std::string GetFirstHoopDistance();
    // The lap zones over the laps of the hoop's lap-tied long bars at the
    // top and bottom; 0 for a flag clear.
    void GetLapZoneLengths(TCaBaseCompSteel& Hoop, bool Top, bool Bottom, double& TopLength, double& BottomLength);
    int CalcHoopCount(TCaPillarCompHoopSteel& Hoop);
    int CalcCoreAreaHoopCount(TCaPillarCompHoopSteel& Hoop);
    int CalcBaseAnchorHoopCount(TCaPillarCompHoopSteel& Hoop);
    int CalcBeamAnchorHoopCount(TCaPillarCompHoopSteel& Hoop);

protected:
    // The formula the rules give the bar for the group and qualifier
    // (family 9); "undefine" when no rule fits.
    virtual std::string QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group, std::string_view Qualifier);

private:
    // A rule's formula with its node resolved for the group ("主筋", "插筋").
    std::string InterpretedRule(std::string_view Rule, std::string_view Group);
    // Every "[单筋!锚固长度]": the setting expanded on a concrete pillar, else
    // 1.2 laE.
    void ReplaceExcessAnchor(TCaComponent* Component, std::string_view SettingCode, std::string& Formula);
    // The counting method of pillar hoops, "向上取整" without a setting.
    std::string CountMode();
    // The count expression wrapped by the counting method (Plain: without
    // its "+1").
    std::string Wrapped(std::string_view Expr, bool Plain = false);
    // The count the expression gives; Fallback when it does not evaluate.
    int CountOf(std::string_view Formula, int Fallback);
    std::string FloorDiameter(std::string_view Rule, TCaComponent* Other);
};

namespace kvld {

// The three floor calculators share the long-bar steps: each runs
// CalcLongSteel on a bar of the class of its step.
class TPillarFloorSteelCalc : public TCaBasePillarSteelCalc {
    KVLD_CLASS(TPillarFloorSteelCalc, TCaBasePillarSteelCalc)

public:
    void CalcCornerSteel() override;
    void CalcBSideSteel() override;
    void CalcHSideSteel() override;
    void CalcAllLongSteel() override;
};

} // namespace kvld

class TCaBottomPillarSteelCalc : public kvld::TPillarFloorSteelCalc {
    KVLD_CLASS(TCaBottomPillarSteelCalc, kvld::TPillarFloorSteelCalc)
};

class TCaCenterPillarSteelCalc : public kvld::TPillarFloorSteelCalc {
    KVLD_CLASS(TCaCenterPillarSteelCalc, kvld::TPillarFloorSteelCalc)
};

class TCaTopPillarSteelCalc : public kvld::TPillarFloorSteelCalc {
    KVLD_CLASS(TCaTopPillarSteelCalc, kvld::TPillarFloorSteelCalc)
};

// The pillar operation under "砼柱", "构造柱", "端柱", "暗柱" and the pillar
// calculators in their registry; idempotent.
void RegisterPillarSteelCalcClasses();
