#include "BusiModel/SteelCalc/unCaHangSteelAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/unCaGirderAdditionalHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaHangingSteelAnalysis.h"

#include <array>
#include <memory>
#include <string_view>

namespace {

struct TAnalysisName {
    std::string_view FName;
    TCaSteelAnalysisFactory::TMaker FMaker;
};

template <class TAnalysis, const char* SubClass> std::unique_ptr<TCaBaseSteelAnalysis> Make()
{
    return std::make_unique<TAnalysis>(SubClass);
}

constexpr char kFrame[] = "框架梁";
constexpr char kNonFrame[] = "非框架梁";
constexpr char kRoofFrame[] = "屋面框架梁";
constexpr char kIndependent[] = "独立梁";
constexpr char kLintel[] = "过梁";

// The class under its name and its variants under the name with their endings.
template <class TAnalysis> constexpr std::array<TAnalysisName, 5> Variants(std::string_view Base,
                                                                           const std::array<std::string_view, 4>& Names)
{
    return {{{Base, Make<TAnalysis, kFrame>},
             {Names[0], Make<TAnalysis, kNonFrame>},
             {Names[1], Make<TAnalysis, kRoofFrame>},
             {Names[2], Make<TAnalysis, kIndependent>},
             {Names[3], Make<TAnalysis, kLintel>}}};
}

const auto& AllVariants()
{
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

void UnregisterHangSteelAnalysisClasses()
{
    for (const auto& variants : AllVariants())
        for (const TAnalysisName& variant : variants)
            GetSteelAnalysisFactory().UnregisterClass(variant.FName);
    kvld::RefillSteelAnalysisList();
}
