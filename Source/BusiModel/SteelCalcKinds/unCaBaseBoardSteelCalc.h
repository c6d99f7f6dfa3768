#pragma once
// The steel calculation of slab steel components ("板受力筋", "板负筋",
// "跨板受力筋"): the operation that runs the slab calculator, and the
// calculator base that sends each bar to the step of its bar kind, finishes
// it (length, joints, display formulas, picture number, weight) and at the
// end either merges the bars into bars of average length or sorts them.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <string>

class TCaBaseBoardCompSteel;

class TCaBoardSupportSteelCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaBoardSupportSteelCompSteelOper, TCaBaseCompSteelOper)

public:
    TCaBoardSupportSteelCompSteelOper() = default;
    // Every slab steel component is calculated by "TCaFloorBoardSteelCalc";
    // nothing when that class is not registered.
    void CalcSteel() override;
};

class TCaBaseBoardSteelCalc : public TCaBaseSteelCalc {
    KVLD_CLASS(TCaBaseBoardSteelCalc, TCaBaseSteelCalc)

public:
    TCaBaseBoardSteelCalc() = default;

    // By the current bar's kind word: "负筋", "面筋", "底筋", "中间层筋",
    // "温度筋", "分布钢筋", "跨板受力筋"; bars of other kinds are left alone.
    void CalcSteel() override;
    // Averages or sorts the bars, then summarises them (dropping negative ones).
    void FinishCalc() override;

    // The kind steps; nothing in the base.
    virtual void CalcTopSteel() {}
    virtual void CalcBottomSteel() {}
    virtual void CalcNegativeSteel() {}
    virtual void CalcMiddleSteel() {}
    virtual void CalcTemperatureSteel() {}
    virtual void CalcDistributeSteel() {}
    virtual void CalcSpanSteel() {}
    // The bars added beside an opening of a slab.
    virtual void CalcOpeningSteel() {}
    virtual void ReservedSteelHook(TCaBaseCompSteel*) {}
    // Length, joints, display formulas, picture number (not for distribution
    // bars, which keep theirs) and weight of a bar with a formula.
    virtual void FinishSteel(TCaBaseCompSteel* Steel);

    // The picture number of the two end codes of the bar last calculated.
    std::string GetPictureNo() const;
    // Two characters per end: "1" first for a bend, "1" second for a hook.
    const std::string& GetLeftEndCode() const { return FLeftEndCode; }
    const std::string& GetRightEndCode() const { return FRightEndCode; }

protected:
    void SetLeftEndCode(std::string Code) { FLeftEndCode = std::move(Code); }
    void SetRightEndCode(std::string Code) { FRightEndCode = std::move(Code); }
    // Merges the system bars of one grade and diameter into one bar of the
    // average length and finishes the merged bars.
    void AverageSteelLength();

private:
    std::string FLeftEndCode{"00"};
    std::string FRightEndCode{"00"};
};

// The slab operation under its three component words and the slab calculators
// in their registry; idempotent.
void RegisterBoardSteelCalcClasses();
