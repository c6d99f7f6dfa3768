/*
 * Registers the definition analysers with the steel analysis factory, one entry per analyser class
 * and beam type. AddVariants pairs names with makers, AllVariants keeps the resulting table, and
 * registering and unregistering both walk that table, so they cover the same names. After either
 * walk the analysis list is refilled.
 */
#include "BusiModel/SteelCalc/unCaGirderDefinitionAnalysisClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/unCaGirderDefinitionHoopAnalysis.h"
#include "BusiModel/SteelCalc/unCaGirderDefinitionSteelAnalysis.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// These are named arrays because a string literal cannot be a template argument, while an array
// with static storage can.
constexpr char kFrame[] = "框架梁";
constexpr char kNonFrame[] = "非框架梁";
constexpr char kRoofFrame[] = "屋面框架梁";
constexpr char kIndependent[] = "独立梁";
constexpr char kLintel[] = "过梁";

// Each pair of class and beam type gets a function of its own, so a maker needs no captured state
// to know its beam type.
template <class TAnalysis, const char* SubClass> std::unique_ptr<TCaBaseSteelAnalysis> Make()
{
    return std::make_unique<TAnalysis>(SubClass);
}

struct TAnalysisName {
    // Owns its text, since the names are joined from temporaries.
    std::string FName;
    TCaSteelAnalysisFactory::TMaker FMaker;
};

// The class under its name and its variants under the name and an ending
// each; NonFrame is the ending of the non-frame beam variant.
template <class TAnalysis>
void AddVariants(std::vector<TAnalysisName>& Names, std::string_view Base, std::string_view NonFrame = "_NonFrame")
{
    const std::string base(Base);
    Names.push_back({base, Make<TAnalysis, kFrame>});
    Names.push_back({base + std::string(NonFrame), Make<TAnalysis, kNonFrame>});
    Names.push_back({base + "_RoofFrame", Make<TAnalysis, kRoofFrame>});
    Names.push_back({base + "_Independent", Make<TAnalysis, kIndependent>});
    Names.push_back({base + "_Guo", Make<TAnalysis, kLintel>});
}

const std::vector<TAnalysisName>& AllVariants()
{
    // Built on first use and kept: eight classes with five names each, 40 entries.
    static const std::vector<TAnalysisName> kAll = [] {
        std::vector<TAnalysisName> names;
        AddVariants<TCaGirderSteelAnalysis13>(names, "TCaGirderSteelAnalysis13");
        AddVariants<TCaGirderSteelAnalysis11>(names, "TCaGirderSteelAnalysis11");
        AddVariants<TCaGirderSteelAnalysis12>(names, "TCaGirderSteelAnalysis12");
        AddVariants<TCaGirderSteelAnalysis8>(names, "TCaGirderSteelAnalysis8");
        AddVariants<TCaGirderSteelAnalysis9>(names, "TCaGirderSteelAnalysis9");
        // Classes 7 and 6 spell the ending with a small f, giving
        // "TCaGirderSteelAnalysis7_Nonframe" beside "TCaGirderSteelAnalysis8_NonFrame". The
        // spelling is part of the registered name, so making them uniform would change the names
        // these two are found under.
        AddVariants<TCaGirderSteelAnalysis7>(names, "TCaGirderSteelAnalysis7", "_Nonframe");
        AddVariants<TCaGirderSteelAnalysis6>(names, "TCaGirderSteelAnalysis6", "_Nonframe");
        AddVariants<TCaGirderSteelAnalysis10>(names, "TCaGirderSteelAnalysis10");
        return names;
    }();
    return kAll;
}

} // namespace

void RegisterGirderDefinitionAnalysisClasses()
{
    for (const TAnalysisName& variant : AllVariants())
        GetSteelAnalysisFactory().RegisterClass(variant.FName, variant.FMaker);
    // Refilled once after the loop, when all variants are registered.
    kvld::RefillSteelAnalysisList();
}

void UnregisterGirderDefinitionAnalysisClasses()
{
    for (const TAnalysisName& variant : AllVariants())
        GetSteelAnalysisFactory().UnregisterClass(variant.FName);
    kvld::RefillSteelAnalysisList();
}
