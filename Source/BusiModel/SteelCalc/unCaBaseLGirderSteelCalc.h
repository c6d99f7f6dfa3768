#pragma once
// The coupling-beam calculator, base of the hidden-beam and wall-opening
// calculators. It keeps the beam calculator's hoop formulas and pictures but
// dispatches by the coupling-beam kind words, builds the long bars from the
// anchorage nodes at their two ends around the clear length, and measures
// lap-tied bars by the wall lap length. The base calculates no top through
// bars: the floor calculators do.
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include <string>
#include <string_view>

class ICaSteel;
class TCaBaseLGirderCompSteel;
class TCaGirderCompHoopSteel;

class TCaBaseLGirderSteelCalc : public TCaBaseGirderSteelCalc {
    KVLD_CLASS(TCaBaseLGirderSteelCalc, TCaBaseGirderSteelCalc)

public:
    TCaBaseLGirderSteelCalc() = default;

    // By the current bar's kind word: "上部通长筋", "下部通长筋", "箍筋"/"拉筋",
    // "侧面纵筋", "全部纵筋"; other kinds stay.
    void CalcSteel() override;

    void CalcTopSteel() override {}
    void CalcBottomSteel() override;
    // Length, joints (wall lap for lap-tied bars), display formulas and
    // weight; an empty formula is evaluated too (and keeps the length).
    void CalcLengthAndWeight(TCaBaseCompSteel* Bar) override;
    // The formula of a long bar from its end nodes, the hooks of grade "A",
    // then length and weight and the picture rule's number.
    void CalcLongSteel(TCaBaseCompSteel* Bar) override;
    // The setting "暗梁/连梁/边框梁拉筋及箍筋弯勾角度", for every sub-class.
    std::string GetHoopHookAngle() override;
    virtual void CalcAllLongSteel();
    virtual void CalcSideSteel();
    virtual void CalcOtherSteel() {}

    // Hoops and ties over the clear opening (unCaBaseLGirderSteelCalcCounts.cpp):
    // each clear piece less 100 by the hoops' spacing, the hoops in the
    // hidden pillars at the ends when the settings ask for them; a top-floor
    // coupling beam counts its whole clear length and its hoops have the
    // anchorage zones at both ends. Ties count rows times the pieces; 1 when
    // a count does not evaluate.
    int GetHoopCount(TCaBaseCompSteel* Hoop) override;
    int GetTieCount(TCaBaseCompSteel* Tie) override;

    // The lap of one joint of a wall-like bar: the bar's own, or for coupling
    // and hidden beams by the setting "墙身钢筋搭接长度" the drawings' 1.2
    // anchorage rounded up to whole diameters; at least 300.
    double GetWallLapLength(TCaBaseCompSteel* Bar);
    // The long-bar formula: the left anchorage, "+[单筋!净长]", the right one.
    std::string GetLongSteelFormula(TCaBaseLGirderCompSteel& Bar);
    // The side-bar formula: the wall rules' left end, middle and right end of
    // a horizontal bar, each end with the names of its own side.
    std::string GetSideSteelFormula(TCaBaseLGirderCompSteel& Bar);

protected:
    double GetBarLapLength(TCaBaseCompSteel& Bar) override { return GetWallLapLength(&Bar); }
    // The steel formula rules' text of a horizontal side bar ("水平筋,侧面纵筋")
    // for a part word ("左端点长度", "中部", "右端点长度").
    virtual std::string GetWallRuleText(TCaBaseCompSteel* Bar, std::string_view PartWord);
    // The node reference (or formula) of one end of a long bar before its
    // node is interpreted: the opening-end or corner nodes.
    virtual std::string GetEndNodeText(TCaBaseLGirderCompSteel& Bar, bool Left);
    // The bar takes the long-bar formula: the top, bottom and all long bars.
    virtual bool TakesLongBarFormula(const TCaBaseCompSteel& Bar) const;

    // The count of one coupling-beam hoop or tie without its rows: the
    // rounded clear pieces and the hidden-pillar ends, or for a top-floor
    // coupling beam the whole clear length and, for hoops, both anchorage zones.
    std::string CouplingCountFormula(TCaGirderCompHoopSteel& Hoop, ICaSteel& Component, bool AnchorZones);
    // The hoops in one end's anchorage zone of a top-floor coupling beam,
    // from the thickest long bar's support width and anchorage.
    std::string AnchorZoneTerm(TCaGirderCompHoopSteel& Hoop, std::string_view Mode, bool Left);

private:
    // One end's anchorage text, its "hc" as the end's support width; the
    // end's picture number from the node's.
    std::string EndAnchorage(TCaBaseLGirderCompSteel& Bar, bool Left);
    // The wall rules' text of a horizontal side bar for the part word,
    // through its node.
    std::string WallRulePart(TCaBaseLGirderCompSteel& Bar, std::string_view PartWord,
                             std::string_view NodeWord, std::string_view Side);
    // One end's text of a side bar with that end's names and support width.
    std::string SideEndText(TCaBaseLGirderCompSteel& Bar, std::string Text, bool Left);
};

namespace kvld {

// The floor calculators' steps: top through bars, and bottom through bars
// once more after the inherited step.
template <class TSelf> class TLGirderFloorSteelCalc : public TCaBaseLGirderSteelCalc {
public:
    void CalcTopSteel() override;
    void CalcBottomSteel() override;
};

} // namespace kvld

class TCaTopLGirderSteelCalc : public kvld::TLGirderFloorSteelCalc<TCaTopLGirderSteelCalc> {
    KVLD_CLASS(TCaTopLGirderSteelCalc, TCaBaseLGirderSteelCalc)
};

class TCaCenterLGirderSteelCalc : public kvld::TLGirderFloorSteelCalc<TCaCenterLGirderSteelCalc> {
    KVLD_CLASS(TCaCenterLGirderSteelCalc, TCaBaseLGirderSteelCalc)
};

class TCaBottomLGirderSteelCalc : public kvld::TLGirderFloorSteelCalc<TCaBottomLGirderSteelCalc> {
    KVLD_CLASS(TCaBottomLGirderSteelCalc, TCaBaseLGirderSteelCalc)
};

// The coupling-beam calculators in their factory and the operation under "连梁".
void RegisterLGirderSteelCalcClasses();
void UnregisterLGirderSteelCalcClasses();
