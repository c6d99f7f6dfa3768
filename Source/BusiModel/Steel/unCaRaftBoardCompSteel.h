#pragma once
// The bars of raft steel. Top, bottom and middle bars carry a second line, the
// line the raft end analysis tests, and remember what each end runs into; the
// spanning raft bar builds its own length formula from the supports its owner
// finds under it.
#include "BusiModel/Steel/unCaBoardCompSteel.h"

#include <string>
#include <string_view>

namespace kvld {
struct TRaftStep;
}

class TCaRaftBoardCompTopSteel : public TCaBoardCompTopSteel {
    KVLD_CLASS(TCaRaftBoardCompTopSteel, TCaBoardCompTopSteel)

public:
    TCaRaftBoardCompTopSteel();

    double GetSX2() const { return FSX2; }
    double GetSY2() const { return FSY2; }
    double GetEX2() const { return FEX2; }
    double GetEY2() const { return FEY2; }
    double GetLeftSupportWidth() const { return FLeftSupportWidth; }
    double GetRightSupportWidth() const { return FRightSupportWidth; }
    bool GetLeftSupportHit() const { return FLeftSupportHit; }
    bool GetRightSupportHit() const { return FRightSupportHit; }

    // Ordered like the plan line.
    void SetAnalysisLine(double X1, double Y1, double X2, double Y2);
    void MoveAnalysisLine(double CX, double CY, double Angle, double DX, double DY);

    // What the bar's start (end) runs into, as its owner's end rule finds it at
    // a point 30 beyond the end; "无" when nothing or without owner.
    std::string AnalyseLeftEnd();
    std::string AnalyseRightEnd();

    // A step of the raft under the bar's layer at its start (end): a
    // neighbouring raft whose top (for top bars) or bottom (for bottom bars)
    // lies at another level there; middle bars meet none.
    bool HasStepAt(bool Left);
    // The bar's own raft is the higher side of that step.
    bool IsHighAtStep(bool Left);
    // That step lies past a foundation beam the end stops at.
    bool IsStepAtBeam(bool Left);
    // "左高差" and "右高差": the height of the step at each end, mm (0 without).
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;

    std::string GetSteelTypeChs() const override { return "筏板钢筋"; }
    // The plan length plus half the support width of each end that hits one.
    double GetInnerLength() override;
    // "钢筋锚固" (first bar set) or "钢筋锚固2" of the owner.
    bool GetBoardAnchorLength(double& Value) override;
    double GetBarSupportWidth(bool IsLeft) override { return IsLeft ? FLeftSupportWidth : FRightSupportWidth; }

protected:
    GPointF CoverPoint(bool Start) const override;

private:
    // The point 30 beyond the end and the one 30 back inside, along the axis
    // the bar runs on; false without the owner's points.
    bool EndProbes(bool Left, GPointF& Beyond, GPointF& Back, bool& AlongX);
    std::string AnalyseEnd(bool Left);
    // The levels of the neighbouring raft at the end, looked for past a
    // foundation beam the end stops at (AtBeam); false without one.
    bool StepAt(bool Left, kvld::TRaftStep& Step, bool& AtBeam);
    // How far the level of the bar's layer drops from its raft to the
    // neighbouring raft at the end; 0 without one or for a middle bar.
    double LayerDropAt(bool Left);
    // The step height of a variable name "左高差" or "右高差"; false for any other.
    bool StepVariable(std::string_view Name, double& Value);

    double FSX2 = 0;
    double FSY2 = 0;
    double FEX2 = 0;
    double FEY2 = 0;
    double FLeftSupportWidth = 0;
    double FRightSupportWidth = 0;
    bool FLeftSupportHit = false;
    bool FRightSupportHit = false;
};

class TCaRaftBoardCompBottomSteel : public TCaRaftBoardCompTopSteel {
    KVLD_CLASS(TCaRaftBoardCompBottomSteel, TCaRaftBoardCompTopSteel)

public:
    TCaRaftBoardCompBottomSteel();
};

class TCaRaftBoardCompMiddleSteel : public TCaRaftBoardCompTopSteel {
    KVLD_CLASS(TCaRaftBoardCompMiddleSteel, TCaRaftBoardCompTopSteel)

public:
    TCaRaftBoardCompMiddleSteel();
};

class TCaSpanRaftBoardCompSteel : public TCaSpanBoardCompSteel {
    KVLD_CLASS(TCaSpanRaftBoardCompSteel, TCaSpanBoardCompSteel)

public:
    TCaSpanRaftBoardCompSteel();

    double GetLeftSupportWidth() const { return FLeftSupportWidth; }
    double GetRightSupportWidth() const { return FRightSupportWidth; }
    // Only values above 0 replace the stored width.
    void SetLeftSupportWidth(double Value);
    void SetRightSupportWidth(double Value);

    // Ordered like a plain slab bar's.
    void SetSteelLine(double X1, double Y1, double X2, double Y2) override;
    std::string GetSteelTypeChs() const override { return "筏板钢筋"; }
    double GetBarSupportWidth(bool IsLeft) override;

    // Sets SteelFormula and SteelPicNum from the supports the owner finds
    // under the line; false without a slab steel owner or when the inner
    // length the formula uses is negative.
    bool BuildSteelFormula();
    // The overlap formula for the owner's support flags; empty without supports.
    std::string GetOverlapFormula();
    // "2001", "1001", "1006" or "0001" by the bends on either side.
    std::string GetBendPicNum();
    // SteelMathFormula without its zero terms.
    std::string CleanMathFormula() const;

private:
    double FLeftSupportWidth = 0;
    double FRightSupportWidth = 0;
};

// Answers the status variables of a raft bar that the raft formula rules test.
class TCaRaftBoardCompSteelStatus {
public:
    static void GetRaftBoardSteelStatus(TCaBaseCompSteel* Steel, std::string_view VarName, std::string& Value,
                                        bool IsLeft, std::string_view Extra);
};

namespace kvld {

// A number formula ("+120>+0>*0.5>+3000>") without its terms whose value is 0,
// together with the factors that belong to them.
std::string CleanZeroTerms(std::string_view MathFormula);

// A picture number with its second figure raised by two ("2001" -> "2201").
std::string RaisePicNumForHook(std::string_view PicNum);

} // namespace kvld
