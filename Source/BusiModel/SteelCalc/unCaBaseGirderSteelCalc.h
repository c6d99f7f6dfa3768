#pragma once
// The beam calculator, base of the beam-like calculators (coupling and hidden
// beams, ring beams, lintels, copings, wall openings, pile caps, strip
// footings). It dispatches each bar by its kind word; long bars get their
// formula from the left, middle and right parts of the steel formula rules,
// with node references interpreted and the side words of each end, then
// length, joints, display formulas, weight and picture number. The base
// calculates no top, bottom, support or erection bars: the floor calculators
// do. When it finishes, the girder bars' codes gain their span and the list
// is sorted.
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <array>
#include <string>
#include <string_view>

class TCaBaseCompSteel;

class TCaBaseGirderSteelCalc : public TCaBaseSteelCalc {
    KVLD_CLASS(TCaBaseGirderSteelCalc, TCaBaseSteelCalc)

public:
    TCaBaseGirderSteelCalc() = default;

    // By the current bar's kind word: "负筋", "面筋", "底筋", "箍筋"/"拉筋"/
    // "附加箍筋", "架立筋", "侧面构造筋", "侧面受扭筋", "吊筋"; other kinds stay.
    void CalcSteel() override;
    // Span prefixes of the codes and the list's order, then the summary.
    void FinishCalc() override;

    // ---- Hoops, ties and hanging bars ----
    // The picture number of the current hoop; "undefined" for other bars.
    virtual std::string GetHoopPicNo();
    // The count of a hoop (1 when it cannot be worked out) and of a tie (0).
    virtual int GetHoopCount(TCaBaseCompSteel* Hoop);
    virtual int GetTieCount(TCaBaseCompSteel* Tie);

    // ---- Long bars by kind; top, bottom, support and erection bars are the
    // floor calculators' ----
    virtual void CalcTopSteel() {}
    virtual void CalcBottomSteel() {}
    virtual void CalcBearingSteel() {}
    virtual void CalcAuxiliarySteel() {}
    // Side construction and side torsion bars of their own classes.
    virtual void CalcStructSteel();
    virtual void CalcTorqueSteel();
    // Length (the previous one stays on a formula error), joints (for a
    // lap-tied bar the total lap, which the weight counts too), display
    // formulas and weight of a bar whose formula is set.
    virtual void CalcLengthAndWeight(TCaBaseCompSteel* Bar);
    // The long-bar formula of a girder bar from the rules' three parts, then
    // CalcLengthAndWeight and the picture rule's number ("0001" without one).
    virtual void CalcLongSteel(TCaBaseCompSteel* Bar);
    // Hoops, ties and additional hoops; hanging bars.
    virtual void CalcHoopSteel();
    virtual void CalcHangSteel();
    // The hook angle of the current hoop by the beam kind; empty for others.
    virtual std::string GetHoopHookAngle();
    // The most first-row top bars over the hoop's span; 0 without labels.
    virtual int GetMaxTopBarCount(TCaBaseCompSteel* Hoop);
    // The length formula of a hoop (its B or H side), with its hooks and
    // extra length; empty for other bars and hoop types.
    std::string GetHoopFormula(TCaBaseCompSteel* Hoop);
    // The setting "起始箍筋距支座边的距离".
    std::string GetStartDistance();
    // Whether the densified zones (one for a one-ended span) cover the net
    // span; false when either text is empty or the check does not evaluate.
    bool DensZonesFillSpan(std::string_view Dens, std::string_view Net, bool OneEnd);

    // ---- Picture numbers and formula rewrites the beam-like kinds share ----
    // "1000" for the hook code "1001" or "1000", else "0000", a plain bar's
    // second digit raised; set as the current bar's picture number.
    std::string SetPicNumFromHook(std::string_view HookCode);
    // On a non-seismic component, "laE", "labE" and "lle" of the math formula
    // as "la", "lab" and "ll", each where the length formula holds it.
    void UseNonSeismicMathFormula(TCaBaseCompSteel* Bar);
    // Resolves a node's "True!pic"/"False!pic" picture text: a blended node
    // takes its picture only when CheckFormula comes out above 0.001; a plain
    // bar's second digit raised (but for "0004").
    void SetPicNumFromNode(TCaBaseCompSteel* Bar, std::string_view CheckFormula);
    // The bar's formula with "[单筋!底筋锚入支座长度]" as the non-frame beams'
    // bottom anchorage setting of its grade.
    std::string ReplaceBottomAnchorSetting(TCaBaseCompSteel* Bar);
    // "[单筋!la]" and the other anchorage references (any case) as those of
    // the side ("左" or "右"): "[单筋!左la]".
    std::string PrefixAnchorNames(std::string_view Text, std::string_view Side);

    // "0000" → "0100": the second character raised by one when it is a digit.
    static std::string RaisePlainBarPicture(std::string_view PicNum);

protected:
    // The lap length of one joint of a lap-tied bar, in mm.
    virtual double GetBarLapLength(TCaBaseCompSteel& Bar);
    // The length (the previous one stays on a formula error), joints (for a
    // lap-tied bar the total lap, which the weight counts too), the formula
    // without notes and the weight of the bar; answers the display formula,
    // which the caller rewrites and sets.
    std::string MeasureBar(TCaBaseCompSteel& Bar);

    // The steel formula rules' text of the bar for a part word ("左部长",
    // "中部长", "右部长") and the picture-number rules' answer.
    virtual std::string GetRuleFormula(TCaBaseCompSteel* Bar, std::string_view PartWord);
    virtual std::string GetRulePicNo(TCaBaseCompSteel* Bar);

    // The anchorage names the side prefixes apply to, in this order.
    static constexpr std::array<std::string_view, 4> kAnchorNames{"la", "laE", "lab", "labE"};

    // CalcLongSteel of the current bar when it is of the class (or derived).
    void CalcLongSteelOf(const kvld::TClassInfo& BarClass);
    // A count formula evaluated in mm with the bar as scope, truncated;
    // Fallback when it does not evaluate.
    int EvaluatedCount(TCaBaseCompSteel* Bar, const std::string& Formula, int Fallback);

private:
    // The hook part of the current hoop's formula; the extra length of its
    // limb kind.
    std::string GetHoopHookLength(TCaBaseCompSteel& Hoop);
    std::string GetHoopExtraLength(TCaBaseCompSteel& Hoop);

    // One end of a long bar: the rules' part with the end's words, or empty
    // when the bar's end is left to a support bar.
    std::string EndPart(TCaBaseCompSteel& Bar, bool Left);
};

namespace kvld {

// The floor calculators' steps: the inherited step, then the long-bar
// calculation of a current bar of the step's own bar class.
template <class TSelf> class TGirderFloorSteelCalc : public TCaBaseGirderSteelCalc {
public:
    void CalcTopSteel() override;
    void CalcBottomSteel() override;
    void CalcBearingSteel() override;
    void CalcAuxiliarySteel() override;
};

} // namespace kvld

// The calculators of the three floor positions; they calculate alike.
class TCaTopGirderSteelCalc : public kvld::TGirderFloorSteelCalc<TCaTopGirderSteelCalc> {
    KVLD_CLASS(TCaTopGirderSteelCalc, TCaBaseGirderSteelCalc)
};

class TCaCenterGirderSteelCalc : public kvld::TGirderFloorSteelCalc<TCaCenterGirderSteelCalc> {
    KVLD_CLASS(TCaCenterGirderSteelCalc, TCaBaseGirderSteelCalc)
};

class TCaBottomGirderSteelCalc : public kvld::TGirderFloorSteelCalc<TCaBottomGirderSteelCalc> {
    KVLD_CLASS(TCaBottomGirderSteelCalc, TCaBaseGirderSteelCalc)
};
