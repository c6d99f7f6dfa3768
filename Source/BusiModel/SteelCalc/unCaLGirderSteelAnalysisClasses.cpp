/*
 * Enters the long-bar, hoop, tie and side-bar analysers of coupling beams and hidden beams in the
 * registry under their class names, and takes them out again. Both functions work from the same
 * table, so what is removed matches what was entered.
 */
#include "BusiModel/SteelCalc/unCaLGirderSteelAnalysisClasses.h"

#include "BusiModel/SteelCalc/kvldAnalysisVariants.h"
#include "BusiModel/SteelCalc/unCaLGirderHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaLGirderLongSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaLGirderSideSteelAnalysis.h"

#include <array>

namespace {

using kvld::TAnalysisName;

// Each row pairs a name with the function that makes that class, and the two must agree, since the
// compiler does not compare the text with the type. Classes that add nothing to their base, such
// as the hidden beam's top and bottom bars, still need rows to be found under their own names.
constexpr std::array kAnalyses{
    TAnalysisName{"TCaLGirderAllLongSteelAnalysis", kvld::MakeAnalysisOf<TCaLGirderAllLongSteelAnalysis>},
    TAnalysisName{"TCaLGirderTopLongSteelAnalysis", kvld::MakeAnalysisOf<TCaLGirderTopLongSteelAnalysis>},
    TAnalysisName{"TCaLGirderBottomLongSteelAnalysis", kvld::MakeAnalysisOf<TCaLGirderBottomLongSteelAnalysis>},
    TAnalysisName{"TCaAGirderAllLongSteelAnalysis", kvld::MakeAnalysisOf<TCaAGirderAllLongSteelAnalysis>},
    TAnalysisName{"TCaAGirderTopLongSteelAnalysis", kvld::MakeAnalysisOf<TCaAGirderTopLongSteelAnalysis>},
    TAnalysisName{"TCaAGirderBottomLongSteelAnalysis", kvld::MakeAnalysisOf<TCaAGirderBottomLongSteelAnalysis>},
    TAnalysisName{"TCaLGirderHoopSteelAnalysis", kvld::MakeAnalysisOf<TCaLGirderHoopSteelAnalysis>},
    TAnalysisName{"TCaAGirderHoopSteelAnalysis", kvld::MakeAnalysisOf<TCaAGirderHoopSteelAnalysis>},
    TAnalysisName{"TCaLGirderStretchSteelAnalysis", kvld::MakeAnalysisOf<TCaLGirderStretchSteelAnalysis>},
    TAnalysisName{"TCaAGirderStretchSteelAnalysis", kvld::MakeAnalysisOf<TCaAGirderStretchSteelAnalysis>},
    TAnalysisName{"TCaLGirderSideSteelAnalysis", kvld::MakeAnalysisOf<TCaLGirderSideSteelAnalysis>},
    TAnalysisName{"TCaAGirderSideSteelAnalysis", kvld::MakeAnalysisOf<TCaAGirderSideSteelAnalysis>},
};

} // namespace

void RegisterLGirderSteelAnalysisClasses() { kvld::RegisterAnalyses(kAnalyses); }

void UnregisterLGirderSteelAnalysisClasses() { kvld::UnregisterAnalyses(kAnalyses); }
