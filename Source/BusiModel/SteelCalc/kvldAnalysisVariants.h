#pragma once
// The registry entries of a beam analyser and its variants: each variant is
// the class made for another beam type, registered under its own class name.
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"

#include <memory>
#include <span>
#include <string_view>

namespace kvld {

// One class name of an analyser and the beam type its instances serve.
struct TAnalysisName {
    std::string_view FName;
    TCaSteelAnalysisFactory::TMaker FMaker;
};

template <class TAnalysis, const char* SubClass> std::unique_ptr<TCaBaseSteelAnalysis> MakeAnalysis()
{
    return std::make_unique<TAnalysis>(SubClass);
}

// An analyser class with a constructor of its own.
template <class TAnalysis> std::unique_ptr<TCaBaseSteelAnalysis> MakeAnalysisOf()
{
    return std::make_unique<TAnalysis>();
}

// Every entry into the registry, then the program list refilled; and out.
inline void RegisterAnalyses(std::span<const TAnalysisName> Names)
{
    for (const TAnalysisName& each : Names)
        GetSteelAnalysisFactory().RegisterClass(each.FName, each.FMaker);
    RefillSteelAnalysisList();
}
inline void UnregisterAnalyses(std::span<const TAnalysisName> Names)
{
    for (const TAnalysisName& each : Names)
        GetSteelAnalysisFactory().UnregisterClass(each.FName);
    RefillSteelAnalysisList();
}

inline constexpr char kFrameBeam[] = "框架梁";
inline constexpr char kNonFrameBeam[] = "非框架梁";
inline constexpr char kRoofFrameBeam[] = "屋面框架梁";
inline constexpr char kIndependentBeam[] = "独立梁";
inline constexpr char kLintelBeam[] = "过梁";

} // namespace kvld
