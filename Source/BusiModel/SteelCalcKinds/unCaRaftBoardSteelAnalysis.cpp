#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>

namespace {

constexpr int kRaftMinSpacing = 50;

} // namespace

TCaRaftBoardTopSteelAnalysis::TCaRaftBoardTopSteelAnalysis() :
    TCaRaftBoardTopSteelAnalysis("面筋", TCaRaftBoardCompTopSteel::StaticClassInfo())
{
}

TCaRaftBoardTopSteelAnalysis::TCaRaftBoardTopSteelAnalysis(std::string_view SteelKind,
                                                           const kvld::TClassInfo& Accepted) :
    TCaBoardTopSteelAnalysis("基础工程", "筏板主筋", SteelKind),
    FAccepted(Accepted)
{
    FMinSpacing = kRaftMinSpacing;
}

bool TCaRaftBoardTopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                    const kvld::TClassInfo& BarClass, TObject* Steels,
                                                    std::string_view Notation)
{
    if (!dynamic_cast<ICaComponentDeductionCalc*>(Component))
        return false;
    const TRunScope run(*this);
    return LayNotationBars(Component, BarClass, FAccepted, Steels, Notation) != nullptr;
}

double TCaRaftBoardTopSteelAnalysis::GetFirstBarDistance(TCaComponent* Component, double Spacing)
{
    const std::string setting = kvld::UpperCase(kvld::ReadCalcSetting("筏形基础边缘第一根钢筋距基础边/梁边的距离"));
    if (double number = 0; kvld::TryStrToFloat(setting, number))
        return number;
    if (!Component)
        return 0;
    if (setting == "BHC")
        return Component->GetCoverThickness();
    const std::string expression =
        kvld::ReplaceAllText(kvld::ReplaceAllText(setting, "MIN", "_Min"), "S", kvld::FloatToStr(Spacing));
    try {
        TCaExpr expr;
        expr.SetExpr(expression);
        if (expr.Calculate(dynamic_cast<ICaScript*>(Component), "mm") != 0 || expr.GetHasErrField())
            return 0;
        const kvld::TVariant value = expr.GetValue();
        return value.IsNumeric() ? value.AsDouble() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

std::string TCaRaftBoardTopSteelAnalysis::GetRoundingSetting() { return kvld::ReadCalcSetting("筏基受力筋根数计算方式"); }

double TCaRaftBoardTopSteelAnalysis::GetStartOffset(TCaComponent* Component, double Spacing)
{
    return GetFirstBarDistance(Component, Spacing);
}

double TCaRaftBoardTopSteelAnalysis::GetEdgeLineOffset(double, double Start) const { return Start; }

TCaRaftBoardMiddleSteelAnalysis::TCaRaftBoardMiddleSteelAnalysis() :
    TCaRaftBoardTopSteelAnalysis("中间层筋", TCaRaftBoardCompMiddleSteel::StaticClassInfo())
{
}

TCaRaftBoardBottomSteelAnalysis::TCaRaftBoardBottomSteelAnalysis() :
    TCaRaftBoardTopSteelAnalysis("底筋", TCaRaftBoardCompBottomSteel::StaticClassInfo())
{
}
