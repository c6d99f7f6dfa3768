#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysisClasses.h"

#include "BusiModel/SteelCalc/kvldAnalysisVariants.h"
#include "BusiModel/SteelCalc/unCaQuanGirderLongSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysis.h"

#include <array>

namespace {

template <class TAnalysis> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<TAnalysis>(); }

constexpr std::array kAnalyses{
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis1", Make<TCaQuanGirderSteelAnalysis1>},
    kvld::TAnalysisName{"TCaGirderStretchSteelAnalysis_Guo", Make<TCaGirderStretchSteelAnalysis_Guo>},
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis2", Make<TCaQuanGirderSteelAnalysis2>},
    kvld::TAnalysisName{"TCaGirderHoopSteelAnalysis_Guo", Make<TCaGirderHoopSteelAnalysis_Guo>},
    kvld::TAnalysisName{"TCaWallCapHoopSteelAnalysis", Make<TCaWallCapHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaQuanGirderLHoopSteelAnalysis", Make<TCaQuanGirderLHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis3", Make<TCaQuanGirderSteelAnalysis3>},
    kvld::TAnalysisName{"TCaRingBeamLInclinedSteel", Make<TCaRingBeamLInclinedSteel>},
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis4", Make<TCaQuanGirderSteelAnalysis4>},
    kvld::TAnalysisName{"TCaWallCapFullSteelAnalysis", Make<TCaWallCapFullSteelAnalysis>},
    kvld::TAnalysisName{"TCaGirderSteelAnalysis4_Guo", Make<TCaGirderSteelAnalysis4_Guo>},
    kvld::TAnalysisName{"TCaQuanGirderSideSteelAnalysis", Make<TCaQuanGirderSideSteelAnalysis>},
    kvld::TAnalysisName{"TCaGuoGirderSideSteelAnalysis", Make<TCaGuoGirderSideSteelAnalysis>},
};

} // namespace

void RegisterQuanGirderSteelAnalysisClasses()
{
    for (const kvld::TAnalysisName& each : kAnalyses)
        GetSteelAnalysisFactory().RegisterClass(each.FName, each.FMaker);
    kvld::RefillSteelAnalysisList();
}

void UnregisterQuanGirderSteelAnalysisClasses()
{
    for (const kvld::TAnalysisName& each : kAnalyses)
        GetSteelAnalysisFactory().UnregisterClass(each.FName);
    kvld::RefillSteelAnalysisList();
}
