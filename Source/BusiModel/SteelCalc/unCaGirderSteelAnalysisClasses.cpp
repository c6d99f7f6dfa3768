#include "BusiModel/SteelCalc/unCaGirderSteelAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/kvldAnalysisVariants.h"
#include "BusiModel/SteelCalc/unCaGirderAuxiliarySteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaGirderBearingSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis2.h"
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis5.h"
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace {

using kvld::TAnalysisName;

// The class and its variants under the class name and the given endings.
template <class TAnalysis>
constexpr std::array<TAnalysisName, 4> Variants(std::string_view Base, std::string_view NonFrame,
                                           std::string_view RoofFrame, std::string_view Independent)
{
    return {{{Base, kvld::MakeAnalysis<TAnalysis, kvld::kFrameBeam>},
             {NonFrame, kvld::MakeAnalysis<TAnalysis, kvld::kNonFrameBeam>},
             {RoofFrame, kvld::MakeAnalysis<TAnalysis, kvld::kRoofFrameBeam>},
             {Independent, kvld::MakeAnalysis<TAnalysis, kvld::kIndependentBeam>}}};
}

const auto& AllVariants()
{
    static const std::array kThrough =
        Variants<TCaGirderSteelAnalysis5>("TCaGirderSteelAnalysis5", "TCaGirderSteelAnalysis5_Nonframe",
                                          "TCaGirderSteelAnalysis5_Roofframe", "TCaGirderSteelAnalysis5_Independent");
    static const std::array kSupport = Variants<TCaGirderBearingSteelAnalysis>(
        "TCaGirderBearingSteelAnalysis", "TCaGirderBearingSteelAnalysisNonFrame",
        "TCaGirderBearingSteelAnalysisRoofFrame", "TCaGirderBearingSteelAnalysis_Independent");
    static const std::array kSide = Variants<TCaGirderSteelAnalysis2>(
        "TCaGirderSteelAnalysis2", "TCaGirderSteelAnalysis2_NonFrame", "TCaGirderSteelAnalysis2_RoofFrame",
        "TCaGirderSteelAnalysis2_Independent");
    static const std::array<TAnalysisName, 1> kTorsion{
        {{"TCaGirderSteelAnalysis1", [] { return std::unique_ptr<TCaBaseSteelAnalysis>(std::make_unique<TCaGirderSteelAnalysis1>()); }}}};
    static const std::array kErection = Variants<TCaGirderAuxiliarySteelAnalysis>(
        "TCaGirderAuxiliarySteelAnalysis", "TCaGirderAuxiliarySteelAnalysis_Nonframe",
        "TCaGirderAuxiliarySteelAnalysis_RoofFrame", "TCaGirderAuxiliarySteelAnalysis_Independent");
    static const std::array kTie = Variants<TCaGirderStretchSteelAnalysis>(
        "TCaGirderStretchSteelAnalysis", "TCaGirderStretchSteelAnalysis_NonFrame",
        "TCaGirderStretchSteelAnalysis_RoofFrame", "TCaGirderStretchSteelAnalysis_Independent");
    static const std::array kHoop = Variants<TCaGirderHoopSteelAnalysis>(
        "TCaGirderHoopSteelAnalysis", "TCaGirderHoopSteelAnalysis_Nonframe", "TCaGirderHoopSteelAnalysis_Roofframe",
        "TCaGirderHoopSteelAnalysis_Independent");
    static const std::array kAll = {std::span<const TAnalysisName>(kThrough), std::span<const TAnalysisName>(kSupport),
                                    std::span<const TAnalysisName>(kSide), std::span<const TAnalysisName>(kTorsion),
                                    std::span<const TAnalysisName>(kErection), std::span<const TAnalysisName>(kTie),
                                    std::span<const TAnalysisName>(kHoop)};
    return kAll;
}

} // namespace

void RegisterGirderSteelAnalysisClasses()
{
    for (std::span<const TAnalysisName> variants : AllVariants())
        for (const TAnalysisName& variant : variants)
            GetSteelAnalysisFactory().RegisterClass(variant.FName, variant.FMaker);
    kvld::RefillSteelAnalysisList();
}

void UnregisterGirderSteelAnalysisClasses()
{
    for (std::span<const TAnalysisName> variants : AllVariants())
        for (const TAnalysisName& variant : variants)
            GetSteelAnalysisFactory().UnregisterClass(variant.FName);
    kvld::RefillSteelAnalysisList();
}
