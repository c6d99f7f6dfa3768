#include "BusiModel/SteelCalcKinds/kvldWallSteelAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompHorzSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompStretchSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompVertSteelAnalysis.h"

#include <memory>

namespace {

template <class TAnalysis> std::unique_ptr<TCaBaseSteelAnalysis> MakeAnalysis()
{
    return std::make_unique<TAnalysis>();
}

} // namespace

void RegisterWallSteelAnalysisClasses()
{
    GetSteelAnalysisFactory().RegisterClass("TCaWallCompHorzSteelAnalysis", &MakeAnalysis<TCaWallCompHorzSteelAnalysis>);
    GetSteelAnalysisFactory().RegisterClass("TCaWallCompStretchSteelAnalysis",
                                            &MakeAnalysis<TCaWallCompStretchSteelAnalysis>);
    GetSteelAnalysisFactory().RegisterClass("TCaWallCompVertSteelAnalysis", &MakeAnalysis<TCaWallCompVertSteelAnalysis>);
    kvld::RefillSteelAnalysisList();
}
