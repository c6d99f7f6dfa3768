#pragma once
// The foundation-beam calculator. A foundation beam lies upside down against a
// beam, yet it is calculated by a calculator of its own: every bar kind by its
// kind word, long bars from the left, middle and right parts of the steel
// formula rules with the words of each end, hoops and ties with the hoops that
// run through the supports, all under the calculation type of the beam's kind.
// When it finishes, the bars' codes gain their span and the list is sorted.
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaJCLCompHoopSteel;

class TCaBaseJCLSteelCalc : public TCaBaseSteelCalc {
    KVLD_CLASS(TCaBaseJCLSteelCalc, TCaBaseSteelCalc)

public:
    TCaBaseJCLSteelCalc();

    // By the current bar's kind word: "负筋", "面筋", "底筋", "箍筋"/"拉筋"/
    // "附加箍筋", "架立筋", "侧面构造筋", "侧面受扭筋", "U形构造封边筋",
    // "吊筋"; other kinds stay.
    void CalcSteel() override;
    // Span prefixes of the codes and the list's order, then the summary.
    void FinishCalc() override;

    // The count of a hoop and of a tie along its span; 1 when it cannot be
    // worked out.
    virtual int GetHoopCount(TCaBaseCompSteel* Hoop);
    virtual int GetTieCount(TCaBaseCompSteel* Tie);

    // ---- Long bars of their own classes (others of the kind stay) ----
    virtual void CalcTopSteel();
    virtual void CalcBottomSteel();
    virtual void CalcBearingSteel();
    virtual void CalcAuxiliarySteel();
    virtual void CalcStructSteel();
    virtual void CalcTorqueSteel();
    virtual void CalcUStructSteel();
    // Length (the previous one stays on a formula error), joints (for a
    // lap-tied bar the total lap, which the weight counts too), display
    // formulas with the level steps of either end shown as "△h", and weight
    // of a bar whose formula is set.
    virtual void CalcLengthAndWeight(TCaBaseCompSteel* Bar);
    // The long-bar formula from the rules' three parts, the end pictures,
    // then CalcLengthAndWeight and the picture rule's number.
    virtual void CalcLongSteel(TCaBaseCompSteel* Bar);
    // Hoops, ties and additional hoops; hanging bars keep their formula.
    virtual void CalcHoopSteel();
    virtual void CalcHangSteel();
    // The setting "箍筋弯勾角度" of the current hoop's beam kind; empty for
    // other bars.
    virtual std::string GetHoopHookAngle();

    // The anchorage names the side prefixes apply to: "la", "laE", "lab",
    // "labE".
    const std::vector<std::string>& GetAnchorageNames() const { return FAnchorageNames; }

    // ---- Hoops ----
    // The length formula of a hoop (its B or H side) with hooks and extra
    // length; empty for other bars and hoop types.
    std::string GetHoopFormula(TCaBaseCompSteel* Hoop);
    // The picture number of the current hoop by its hook angle; "undefined"
    // for other bars and angles.
    std::string GetHoopPicNo();
    // The setting "起始箍筋距支座边距离" of the calculation type.
    std::string GetStartDistance(std::string_view CalcType);
    // The most first-row top and support bars over the hoop's span; 0 without
    // labels.
    int GetMaxTopBarCount(TCaBaseCompSteel* Hoop);
    // Whether the densified zones (one for a one-ended span) cover the net
    // span; false when either text is empty or the check does not evaluate.
    bool DensZonesFillSpan(std::string_view Dens, std::string_view Net, bool OneEnd);

    // ---- Long-bar rewrites ----
    // The setting reference "{…单筋计算设置!code}" of the text as the
    // setting's value for the bar's beam kind.
    std::string ReplaceCalcSettingRefs(TCaBaseCompSteel* Bar, std::string_view Text);
    // The setting of the code for the bar's beam kind; "按规范计算" and
    // "按设定计算" read as the overhang bottom-bar anchorage of its grade.
    std::string GetBeamCalcSetting(TCaBaseCompSteel* Bar, std::string_view Code);

protected:
    // The steel formula rules' text of the bar for a part word ("左部长",
    // "中部长", "右部长") and the picture-number rules' answer.
    virtual std::string GetRuleFormula(TCaBaseCompSteel* Bar, std::string_view PartWord);
    virtual std::string GetRulePicNo(TCaBaseCompSteel* Bar);

private:
    // CalcLongSteel of the current bar when it is of the class (or derived).
    void CalcLongSteelOf(const kvld::TClassInfo& BarClass);
    // One end of a long bar: the rules' part rewritten with the end's words,
    // or empty when the bar's end is left to a support bar.
    std::string EndPart(TCaBaseCompSteel& Bar, bool Left);
    std::string GetHoopHookLength(TCaJCLCompHoopSteel& Hoop);
    int EvaluatedCount(TCaBaseCompSteel* Bar, const std::string& Formula);

    std::vector<std::string> FAnchorageNames;
    // The steps foundation-beam bars share with beam bars: length, joints and
    // weight, the end pictures of node texts and the bottom-bar anchorage.
    TCaBaseGirderSteelCalc FBeamSteps;
};
