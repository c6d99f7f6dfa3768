/*
 * Enters two notation analysers into the analysis factory under five names each, one per beam
 * type, and takes them out again. Both directions walk the same table, so whatever is registered
 * can also be removed, and both end by refilling the analysis list so that it follows the factory.
 */
#include "BusiModel/SteelCalc/unCaHangSteelAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/kvldAnalysisVariants.h"
#include "BusiModel/SteelCalc/unCaGirderAdditionalHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaHangingSteelAnalysis.h"

#include <array>
#include <string_view>

namespace {

using kvld::TAnalysisName;

// The class under its name and its variants under the name with their endings.
template <class TAnalysis> constexpr std::array<TAnalysisName, 5> Variants(std::string_view Base,
                                                                           const std::array<std::string_view, 4>& Names)
{
    // The endings are tied to the beam types by position: non-frame, roof frame, independent,
    // lintel. Names given in another order would compile and yet lead to the analyser of the wrong
    // beam type.
    return {{{Base, kvld::MakeAnalysis<TAnalysis, kvld::kFrameBeam>},
             {Names[0], kvld::MakeAnalysis<TAnalysis, kvld::kNonFrameBeam>},
             {Names[1], kvld::MakeAnalysis<TAnalysis, kvld::kRoofFrameBeam>},
             {Names[2], kvld::MakeAnalysis<TAnalysis, kvld::kIndependentBeam>},
             {Names[3], kvld::MakeAnalysis<TAnalysis, kvld::kLintelBeam>}}};
}

const auto& AllVariants()
{
    // Built on the first call and kept for the rest of the run, so registering and unregistering
    // see identical entries. A further analyser needs its own array here and a place in kAll.
    static const auto kHanging = Variants<TCaHangingSteelAnalysis>(
        "TCaHangingSteelAnalysis", {"TCaHangingSteelAnalysis_NonFrame", "TCaHangingSteelAnalysis_RoofFrame",
                                    "TCaHangingSteelAnalysis_Independent", "TCaHangingSteelAnalysis_Guo"});
    static const auto kAdditional = Variants<TCaGirderAdditionalHoopSteelAnalysis>(
        "TCaGirderAdditionalHoopSteelAnalysis",
        {"TCaGirderAdditionalHoopSteelAnalysis_NonFrame", "TCaGirderAdditionalHoopSteelAnalysis_RoofFrame",
         "TCaGirderAdditionalHoopSteelAnalysis_Independent", "TCaGirderAdditionalHoopSteelAnalysis_Guo"});
    static const std::array kAll = {kHanging, kAdditional};
    return kAll;
}

} // namespace

void RegisterHangSteelAnalysisClasses()
{
    for (const auto& variants : AllVariants())
        for (const TAnalysisName& variant : variants)
            GetSteelAnalysisFactory().RegisterClass(variant.FName, variant.FMaker);
    kvld::RefillSteelAnalysisList();
}

// Removal goes by name alone; the makers are not compared.
void UnregisterHangSteelAnalysisClasses()
{
    for (const auto& variants : AllVariants())
        for (const TAnalysisName& variant : variants)
            GetSteelAnalysisFactory().UnregisterClass(variant.FName);
    kvld::RefillSteelAnalysisList();
}
