#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaJCLBearingSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLFullSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLHoopSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLStretchSteelAnalysis.h"

#include <memory>

void RegisterJCLSteelAnalysisClasses()
{
    GetSteelAnalysisFactory().RegisterClass("TCaJCLBearingSteelAnalysis", [] {
        return std::unique_ptr<TCaBaseSteelAnalysis>(std::make_unique<TCaJCLBearingSteelAnalysis>());
    });
    GetSteelAnalysisFactory().RegisterClass("TCaJCLFullSteelAnalysis", [] {
        return std::unique_ptr<TCaBaseSteelAnalysis>(std::make_unique<TCaJCLFullSteelAnalysis>());
    });
    GetSteelAnalysisFactory().RegisterClass("TCaJCLHoopSteelAnalysis", [] {
        return std::unique_ptr<TCaBaseSteelAnalysis>(std::make_unique<TCaJCLHoopSteelAnalysis>());
    });
    GetSteelAnalysisFactory().RegisterClass("TCaJCLStretchSteelAnalysis", [] {
        return std::unique_ptr<TCaBaseSteelAnalysis>(std::make_unique<TCaJCLStretchSteelAnalysis>());
    });
    kvld::RefillSteelAnalysisList();
}

void UnregisterJCLSteelAnalysisClasses()
{
    GetSteelAnalysisFactory().UnregisterClass("TCaJCLBearingSteelAnalysis");
    GetSteelAnalysisFactory().UnregisterClass("TCaJCLFullSteelAnalysis");
    GetSteelAnalysisFactory().UnregisterClass("TCaJCLHoopSteelAnalysis");
    GetSteelAnalysisFactory().UnregisterClass("TCaJCLStretchSteelAnalysis");
    kvld::RefillSteelAnalysisList();
}
