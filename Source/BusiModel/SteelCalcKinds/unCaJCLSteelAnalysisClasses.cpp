#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"

#include "BusiModel/SteelCalc/kvldAnalysisVariants.h"
#include "BusiModel/SteelCalcKinds/unCaJCLAuxiliarySteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLBearingSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLFullSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLHangSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLHoopSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLStretchSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLUStructSteelAnalysis.h"

#include <array>
#include <memory>

namespace {

template <class TAnalysis> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<TAnalysis>(); }

constexpr std::array kAnalyses{
    kvld::TAnalysisName{"TCaJCLAdditionalHoopSteelAnalysis", Make<TCaJCLAdditionalHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLAuxiliarySteelAnalysis", Make<TCaJCLAuxiliarySteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLBearingSteelAnalysis", Make<TCaJCLBearingSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLFullSteelAnalysis", Make<TCaJCLFullSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLHangingSteelAnalysis", Make<TCaJCLHangingSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLHoopSteelAnalysis", Make<TCaJCLHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLStretchSteelAnalysis", Make<TCaJCLStretchSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLUStructSteelAnalysis", Make<TCaJCLUStructSteelAnalysis>},
};

} // namespace

void RegisterJCLSteelAnalysisClasses()
{
    for (const kvld::TAnalysisName& each : kAnalyses)
        GetSteelAnalysisFactory().RegisterClass(each.FName, each.FMaker);
    kvld::RefillSteelAnalysisList();
}

void UnregisterJCLSteelAnalysisClasses()
{
    for (const kvld::TAnalysisName& each : kAnalyses)
        GetSteelAnalysisFactory().UnregisterClass(each.FName);
    kvld::RefillSteelAnalysisList();
}
