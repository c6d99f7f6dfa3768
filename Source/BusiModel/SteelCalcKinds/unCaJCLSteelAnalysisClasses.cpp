#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaJCLBearingSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLFullSteelAnalysis.h"

#include <memory>

void RegisterJCLSteelAnalysisClasses()
{
    GetSteelAnalysisFactory().RegisterClass("TCaJCLBearingSteelAnalysis", [] {
        return std::unique_ptr<TCaBaseSteelAnalysis>(std::make_unique<TCaJCLBearingSteelAnalysis>());
    });
    GetSteelAnalysisFactory().RegisterClass("TCaJCLFullSteelAnalysis", [] {
        return std::unique_ptr<TCaBaseSteelAnalysis>(std::make_unique<TCaJCLFullSteelAnalysis>());
    });
    kvld::RefillSteelAnalysisList();
}

void UnregisterJCLSteelAnalysisClasses()
{
    GetSteelAnalysisFactory().UnregisterClass("TCaJCLBearingSteelAnalysis");
    GetSteelAnalysisFactory().UnregisterClass("TCaJCLFullSteelAnalysis");
    kvld::RefillSteelAnalysisList();
}
