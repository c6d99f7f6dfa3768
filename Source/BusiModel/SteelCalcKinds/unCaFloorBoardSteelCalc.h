#pragma once
// The calculator of every slab steel component: it writes each slab bar's
// length formula from the bar's variables and, for bars that run into
// supports, chooses per end by the support, the bend, the grade and the
// anchorage setting which end formula to use (straight anchorage when the
// support is wide enough, else a bend of 15 d; a 6.25 d hook on plain "A"
// bars; the cover taken off at a free slab edge) and which end code to leave
// for the picture number.
#include "BusiModel/SteelCalcKinds/unCaBaseBoardSteelCalc.h"

#include <string>
#include <string_view>

class TCaBaseBoardCompSteel;
class TCaBoardCompTopSteel;

class TCaFloorBoardSteelCalc : public TCaBaseBoardSteelCalc {
    KVLD_CLASS(TCaFloorBoardSteelCalc, TCaBaseBoardSteelCalc)

public:
    TCaFloorBoardSteelCalc() = default;

    void CalcTopSteel() override;
    void CalcBottomSteel() override;
    void CalcNegativeSteel() override;
    void CalcMiddleSteel() override;
    void CalcTemperatureSteel() override;
    void CalcDistributeSteel() override;
    void CalcSpanSteel() override;
    // The bar beside an opening anchors at a support as the bars of its
    // layer do; elsewhere it ends where it was laid.
    void CalcOpeningSteel() override;
    // A negative bar: both ends anchored by "单标注负筋锚入支座的长度".
    virtual void CalcBearingSteel(TCaBaseCompSteel* Steel);

    // The end formula of the start (finish) end in short names, and its end
    // code; Text starts empty.
    void GetLeftEndFormula(TCaBoardCompTopSteel& Steel, std::string_view Setting, std::string& Text);
    void GetRightEndFormula(TCaBoardCompTopSteel& Steel, std::string_view Setting, std::string& Text);
    // The support of the side ("Left" or "Right") less 20 holds the
    // component's "钢筋锚固" (times the diameter when 200 or less); another
    // side word has no width.
    bool CanAnchorStraight(TCaBoardCompTopSteel& Steel, std::string_view Side);
    // "[单筋!支座宽]", "[构件!板厚]", "[构件!保护层]" and "[单筋!锚固长]" as the
    // start's (finish's) own variables.
    static void LocalizeLeftFormula(std::string& Text);
    static void LocalizeRightFormula(std::string& Text);

private:
    // The formula of a bar anchored at both ends by the setting of that code.
    void CalcAnchoredBar(TCaBoardCompTopSteel& Steel, std::string_view SettingCode);
    // The straight formula of middle-layer and temperature bars.
    void CalcInnerBar(TCaBaseCompSteel* Steel);
    // The end formula of one end: Left picks the start's side words.
    std::string EndFormula(TCaBoardCompTopSteel& Steel, std::string_view Setting, bool Left, std::string& Code);
    // The end code of a straight setting formula at a support of that width.
    std::string SupportFormulaCode(TCaBoardCompTopSteel& Steel, std::string_view Setting, bool Left, double Width,
                                   const std::string& Code);
};
