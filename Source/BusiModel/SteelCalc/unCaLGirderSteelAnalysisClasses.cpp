#include "BusiModel/SteelCalc/unCaLGirderSteelAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/unCaLGirderHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaLGirderLongSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaLGirderSideSteelAnalysis.h"

#include <array>
#include <memory>
#include <string_view>

namespace {

template <class TAnalysis> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<TAnalysis>(); }

struct TAnalysisName {
    std::string_view FName;
    TCaSteelAnalysisFactory::TMaker FMaker;
};

constexpr std::array kAnalyses{
    TAnalysisName{"TCaLGirderAllLongSteelAnalysis", Make<TCaLGirderAllLongSteelAnalysis>},
    TAnalysisName{"TCaLGirderTopLongSteelAnalysis", Make<TCaLGirderTopLongSteelAnalysis>},
    TAnalysisName{"TCaLGirderBottomLongSteelAnalysis", Make<TCaLGirderBottomLongSteelAnalysis>},
    TAnalysisName{"TCaAGirderAllLongSteelAnalysis", Make<TCaAGirderAllLongSteelAnalysis>},
    TAnalysisName{"TCaAGirderTopLongSteelAnalysis", Make<TCaAGirderTopLongSteelAnalysis>},
    TAnalysisName{"TCaAGirderBottomLongSteelAnalysis", Make<TCaAGirderBottomLongSteelAnalysis>},
    TAnalysisName{"TCaLGirderHoopSteelAnalysis", Make<TCaLGirderHoopSteelAnalysis>},
    TAnalysisName{"TCaAGirderHoopSteelAnalysis", Make<TCaAGirderHoopSteelAnalysis>},
    TAnalysisName{"TCaLGirderStretchSteelAnalysis", Make<TCaLGirderStretchSteelAnalysis>},
    TAnalysisName{"TCaAGirderStretchSteelAnalysis", Make<TCaAGirderStretchSteelAnalysis>},
    TAnalysisName{"TCaLGirderSideSteelAnalysis", Make<TCaLGirderSideSteelAnalysis>},
    TAnalysisName{"TCaAGirderSideSteelAnalysis", Make<TCaAGirderSideSteelAnalysis>},
};

} // namespace

void RegisterLGirderSteelAnalysisClasses()
{
    for (const TAnalysisName& each : kAnalyses)
        GetSteelAnalysisFactory().RegisterClass(each.FName, each.FMaker);
    kvld::RefillSteelAnalysisList();
}

void UnregisterLGirderSteelAnalysisClasses()
{
    for (const TAnalysisName& each : kAnalyses)
        GetSteelAnalysisFactory().UnregisterClass(each.FName);
    kvld::RefillSteelAnalysisList();
}
