#pragma once
// The steel calculation of concrete walls: the operation that picks the
// calculator by the wall's floor position, and the wall calculator, which
// gives vertical bars (main bars and dowels) and horizontal bars (end,
// middle and opening pieces, U bars) their formulas from the formula rules
// and node settings, ties their formula, picture and count, and finishes
// every bar: length, joints, display formulas and weight.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <string>
#include <string_view>

class TCaWallCompHorzSteel;
class TCaWallCompStretchSteel;
class TCaWallCompVertSteel;

class TCaWallCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaWallCompSteelOper, TCaBaseCompSteelOper)

public:
    TCaWallCompSteelOper() = default;
    // "TCaBottomWallSteelCalc", "TCaCenterWallSteelCalc" or
    // "TCaTopWallSteelCalc" by "底层", "中间层", "顶层"; the base calculator
    // for another position or a class not registered.
    void CalcSteel() override;
};

class TCaBaseWallSteelCalc : public TCaBaseSteelCalc {
    KVLD_CLASS(TCaBaseWallSteelCalc, TCaBaseSteelCalc)

public:
    TCaBaseWallSteelCalc() = default;

    // By the kind word: "垂直分布钢筋", "水平分布钢筋", "墙身拉筋" (ties only
    // where the wall has both distribution bar kinds, else count "0").
    void CalcSteel() override;
    // The distribution bar steps; nothing in the base.
    virtual void CalcVertSteel() {}
    virtual void CalcHorzSteel() {}
    // Formula, picture, length and weight of a tie; its count when it comes
    // from the spacing.
    virtual void CalcStretchSteel();
    // The whole calculation of a vertical or horizontal bar.
    void CalcLongSteel(TCaBaseCompSteel& Steel);
    // Length, joints, display formulas (covers, slants, angles and the
    // anchorage start in the wall's own words) and weight.
    void CompleteSteel(TCaBaseCompSteel& Steel);

    // The component's list holds a horizontal and a vertical bar.
    bool HasDistributionBars() const;

    // ---- Ties ----
    std::string GetStretchFormula(TCaWallCompStretchSteel& Steel);
    std::string GetStretchHookText(TCaBaseCompSteel& Steel);
    std::string GetStretchPicNum();
    // The count by "墙体拉筋根数计算方式" over the net wall area; 1 when the
    // expression does not evaluate.
    int GetStretchCount(TCaWallCompStretchSteel& Steel);
    // The ties of the horizontal bars in the foundation's depth: one row at
    // each level of the first face's zone bars, counted along the wall's net
    // length at the tie's first spacing by "墙体拉筋根数计算方式". Ties given
    // by a count (as "50A6") stand at the square spacing that lays that count
    // over the net wall area, sqrt(area / count), a quincunx layout holding
    // two ties in each square.
    int GetZoneTieCount(TCaWallCompStretchSteel& Steel);
    // The spacing along the wall of the tie's rows, as a text; empty when it
    // has none.
    std::string ZoneTieSpacing(TCaWallCompStretchSteel& Steel);
    // The node setting "剪力墙身拉筋布置构造" shows "梅花布置".
    bool IsQuincunxLayout();

    // ---- Long bars ----
    // The end hook of a grade "A" bar in a third or fourth grade seismic wall
    // by "三、四级抗震及非抗震时竖向一级钢筋的端部做法"; empty otherwise.
    std::string GetVertEndHookText(TCaBaseCompSteel& Steel);
    void CalcVertFormula(TCaWallCompVertSteel& Steel);
    void CalcHorzFormula(TCaWallCompHorzSteel& Steel);
    // "1000" for "1001" and "1000", else "0000", the second digit raised by
    // one for grade "A"; written to the bar's picture number too.
    std::string GetEndPicCode(TCaBaseCompSteel& Steel, std::string_view Picture);

protected:
    // The formula the rules give the bar for the group and qualifier
    // (family 9); "undefine" when no rule fits.
    virtual std::string QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group, std::string_view Qualifier);

private:
    std::string Interpreted(std::string_view Text, std::string_view Group, std::string_view Side);
    // One end of a horizontal bar: the opening node for the break kinds that
    // end there, else the rule; Raw receives the text before the node.
    std::string HorzEnd(TCaWallCompHorzSteel& Steel, bool Left, std::string& Raw);
};

namespace kvld {

// The three floor calculators share their steps: each runs CalcLongSteel on
// a bar of the class of its step.
class TWallFloorSteelCalc : public TCaBaseWallSteelCalc {
    KVLD_CLASS(TWallFloorSteelCalc, TCaBaseWallSteelCalc)

public:
    void CalcVertSteel() override;
    void CalcHorzSteel() override;
};

} // namespace kvld

class TCaBottomWallSteelCalc : public kvld::TWallFloorSteelCalc {
    KVLD_CLASS(TCaBottomWallSteelCalc, kvld::TWallFloorSteelCalc)
};

class TCaCenterWallSteelCalc : public kvld::TWallFloorSteelCalc {
    KVLD_CLASS(TCaCenterWallSteelCalc, kvld::TWallFloorSteelCalc)
};

class TCaTopWallSteelCalc : public kvld::TWallFloorSteelCalc {
    KVLD_CLASS(TCaTopWallSteelCalc, kvld::TWallFloorSteelCalc)
};

// The wall operation and steel data under "墙", the wall calculators in
// their registry and the wall tie analyser; idempotent.
void RegisterWallSteelCalcClasses();
