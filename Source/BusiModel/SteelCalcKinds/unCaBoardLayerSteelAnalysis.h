#pragma once
// The notation analyses of the slab bearing-bar layers other than the top
// one: middle-layer, temperature and bottom bars. Each lays its own bar class
// out like the top bars, from whole diameters only.
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"

#include <string_view>

// The layout of one layer's bar class; answers true whether or not strips
// were found.
class TCaBoardLayerSteelAnalysis : public TCaBoardTopSteelAnalysis {
public:
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;

protected:
    TCaBoardLayerSteelAnalysis(std::string_view SteelKind, const kvld::TClassInfo& BarClass);

private:
    const kvld::TClassInfo& FBarClass;
};

class TCaBoardMiddleSteelAnalysis : public TCaBoardLayerSteelAnalysis {
public:
    TCaBoardMiddleSteelAnalysis();
};

class TCaBoardTemperatureSteelAnalysis : public TCaBoardLayerSteelAnalysis {
public:
    TCaBoardTemperatureSteelAnalysis();
};

class TCaBoardBottomSteelAnalysis : public TCaBoardLayerSteelAnalysis {
public:
    TCaBoardBottomSteelAnalysis();
};
