#pragma once
// Top ("上部受力筋") and bottom ("下部受力筋") bars of beam-style pile caps,
// written and checked as beam long bars (4C20+2C22, 4C20/2C22): one bar item
// per bar, largest diameter first. The common base has no kind and so never
// acts; neither acts for a cap of another reinforcement form.
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis5.h"

#include <string_view>

class TCaZCUPorDownStressSteeAnalysis : public TCaGirderSteelAnalysis5 {
public:
    TCaZCUPorDownStressSteeAnalysis() : TCaZCUPorDownStressSteeAnalysis(std::string_view()) {}

    // True when bars were made.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    explicit TCaZCUPorDownStressSteeAnalysis(std::string_view SteelKind);
};

class TCaZCTUPStressSteelAnalysis : public TCaZCUPorDownStressSteeAnalysis {
public:
    TCaZCTUPStressSteelAnalysis() : TCaZCUPorDownStressSteeAnalysis("上部受力筋") {}
};

class TCaZCTDownStressSteelAnalysis : public TCaZCUPorDownStressSteeAnalysis {
public:
    TCaZCTDownStressSteelAnalysis() : TCaZCUPorDownStressSteeAnalysis("下部受力筋") {}
};

// The three analysers; idempotent.
void RegisterZCTUpDownSteelAnalysisClasses();
