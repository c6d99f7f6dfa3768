#pragma once
// Ties ("拉筋") of a foundation beam: the beam tie notation, its check and its
// definition item, built as one foundation-beam tie bar for every span with
// side bars; the joint kind comes from the foundation column of the
// connection settings.
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"

class TCaJCLCompStretchSteel;

class TCaJCLStretchSteelAnalysis : public TCaGirderSteelAnalysis3 {
public:
    TCaJCLStretchSteelAnalysis();

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    bool MakeSpanTie(const TSpanTie& Tie, TCaCompSingleSteelList& Steels) override;

private:
    // The ties made for the current span; the steel list owns them.
    std::vector<TCaJCLCompStretchSteel*> FTies;
};
