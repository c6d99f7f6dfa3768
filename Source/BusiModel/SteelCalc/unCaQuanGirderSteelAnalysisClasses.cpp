/*
 * Adds the analysers of ring beams, lintels and copings to the registry by class name and removes
 * them again, both from one table, so that the two calls cover the same entries.
 */
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysisClasses.h"

#include "BusiModel/SteelCalc/kvldAnalysisVariants.h"
#include "BusiModel/SteelCalc/unCaQuanGirderLongSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysis.h"

#include <array>

namespace {

// Each entry pairs a name with the function made for that class. The compiler does not compare the
// two, so a renamed class needs its text changed by hand, and a wrong pairing would still build.
// The array takes its length from the list, so a new analyser needs just one more entry here and
// its header included above.
constexpr std::array kAnalyses{
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis1", kvld::MakeAnalysisOf<TCaQuanGirderSteelAnalysis1>},
    kvld::TAnalysisName{"TCaGirderStretchSteelAnalysis_Guo", kvld::MakeAnalysisOf<TCaGirderStretchSteelAnalysis_Guo>},
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis2", kvld::MakeAnalysisOf<TCaQuanGirderSteelAnalysis2>},
    kvld::TAnalysisName{"TCaGirderHoopSteelAnalysis_Guo", kvld::MakeAnalysisOf<TCaGirderHoopSteelAnalysis_Guo>},
    kvld::TAnalysisName{"TCaWallCapHoopSteelAnalysis", kvld::MakeAnalysisOf<TCaWallCapHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaQuanGirderLHoopSteelAnalysis", kvld::MakeAnalysisOf<TCaQuanGirderLHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis3", kvld::MakeAnalysisOf<TCaQuanGirderSteelAnalysis3>},
    kvld::TAnalysisName{"TCaRingBeamLInclinedSteel", kvld::MakeAnalysisOf<TCaRingBeamLInclinedSteel>},
    kvld::TAnalysisName{"TCaQuanGirderSteelAnalysis4", kvld::MakeAnalysisOf<TCaQuanGirderSteelAnalysis4>},
    kvld::TAnalysisName{"TCaWallCapFullSteelAnalysis", kvld::MakeAnalysisOf<TCaWallCapFullSteelAnalysis>},
    kvld::TAnalysisName{"TCaGirderSteelAnalysis4_Guo", kvld::MakeAnalysisOf<TCaGirderSteelAnalysis4_Guo>},
    kvld::TAnalysisName{"TCaQuanGirderSideSteelAnalysis", kvld::MakeAnalysisOf<TCaQuanGirderSideSteelAnalysis>},
    kvld::TAnalysisName{"TCaGuoGirderSideSteelAnalysis", kvld::MakeAnalysisOf<TCaGuoGirderSideSteelAnalysis>},
};

} // namespace

void RegisterQuanGirderSteelAnalysisClasses() { kvld::RegisterAnalyses(kAnalyses); }

// Works through the same table as the registration, so an entry added there needs no second change
// here.
void UnregisterQuanGirderSteelAnalysisClasses() { kvld::UnregisterAnalyses(kAnalyses); }
