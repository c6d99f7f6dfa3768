#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"

#include "BusiModel/SteelCalc/kvldAnalysisVariants.h"
#include "BusiModel/SteelCalcKinds/unCaJCLAuxiliarySteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLBearingSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLFullSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLHangSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLHoopSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLSideSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLStretchSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaJCLUStructSteelAnalysis.h"

#include <array>
#include <memory>

namespace {

constexpr std::array kAnalyses{
    kvld::TAnalysisName{"TCaJCLAdditionalHoopSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLAdditionalHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLAuxiliarySteelAnalysis", kvld::MakeAnalysisOf<TCaJCLAuxiliarySteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLBearingSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLBearingSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLFullSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLFullSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLHangingSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLHangingSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLHoopSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLHoopSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLSideSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLSideSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLStretchSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLStretchSteelAnalysis>},
    kvld::TAnalysisName{"TCaJCLUStructSteelAnalysis", kvld::MakeAnalysisOf<TCaJCLUStructSteelAnalysis>},
};

} // namespace

void RegisterJCLSteelAnalysisClasses() { kvld::RegisterAnalyses(kAnalyses); }

void UnregisterJCLSteelAnalysisClasses() { kvld::UnregisterAnalyses(kAnalyses); }
