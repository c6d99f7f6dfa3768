#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldEdgeDistance.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"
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
    return kvld::RaftFirstBarDistance(Component, Spacing, false);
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

TCaRaftBoardBearingSteelAnalysis::TCaRaftBoardBearingSteelAnalysis() :
    TCaBoardBearingSteelAnalysis("基础工程", "筏板负筋", TCaRaftBoardCompBearingSteel::StaticClassInfo())
{
    FMinSpacing = kRaftMinSpacing;
}

bool TCaRaftBoardBearingSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                        const kvld::TClassInfo& BarClass, TObject* Steels,
                                                        std::string_view Notation)
{
    if (!dynamic_cast<ICaComponentDeductionCalc*>(Component))
        return false;
    SetNegativeMode(true);
    const TRunScope run(*this);
    return LayNotationBars(Component, BarClass, GetBarClass(), Steels, Notation) != nullptr;
}

double TCaRaftBoardBearingSteelAnalysis::GetStartOffset(TCaComponent* Component, double Spacing)
{
    return kvld::RaftFirstBarDistance(Component, Spacing, true);
}

std::string TCaRaftBoardBearingSteelAnalysis::GetCountMode() { return kvld::ReadCalcSetting("筏基负筋根数计算方式"); }

namespace kvld {

double RaftFirstBarDistance(TCaComponent* Component, double Spacing, bool HostCover)
{
    const std::string setting = UpperCase(ReadCalcSetting("筏形基础边缘第一根钢筋距基础边/梁边的距离"));
    if (double number = 0; TryStrToFloat(setting, number))
        return number;
    if (!Component)
        return 0;
    if (setting == "BHC") {
        if (!HostCover)
            return Component->GetCoverThickness();
        double cover = 0;
        std::string units;
        if (auto* board = dynamic_cast<TCaBoardSteelComponent*>(Component))
            board->GetHostCover(cover, units);
        return cover;
    }
    return EvaluateEdgeSetting(Component, setting, Spacing);
}

} // namespace kvld
