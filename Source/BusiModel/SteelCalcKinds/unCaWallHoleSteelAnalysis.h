#pragma once
// The notations of an opening's reinforcing hidden beam: its long bars
// ("加强暗梁纵筋", as 4B25) and its hoops ("加强暗梁箍筋", as A10@100(2) spread
// over the opening, or 4A10(2) by count), laid out by the beam hoop layout of
// the limbs and the opening's "B".
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaComponent;

class TCaWallHoleCompLongSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaWallHoleCompLongSteelAnalysis();

    std::string GetErrorMessage() const override;
    // Every group's diameter a number of the unit-weight table.
    bool Validate(std::string_view Text, std::string& Message) const override;
    // For each group of each item the item's count of bars, one index per
    // group; always false, so that further analysers still run.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;
};

class TCaWallHoleCompHoopSteelAnalysis : public TCaGirderSteelAnalysis4 {
public:
    TCaWallHoleCompHoopSteelAnalysis();

    std::string GetErrorMessage() const override;
    std::string GetExampleText() const override { return "A10@100(2)或4A10(2)"; }
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The hoops of the kind "加强暗梁箍筋" of an opening; true for that kind.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;
    // The hoop parts of the notation as bars of BarClass into List.
    void CreateHoops(std::string_view Text, TObject* List, const kvld::TClassInfo* BarClass);
    // The opening's steel parameter "B" as an integer; 1 when it is none.
    int GetLimbsAlongB() const;

private:
    // The opening analysed last, and the parts made for it (the list owns them).
    TCaComponent* FComponent = nullptr;
    std::string FLimbs = "2";
    std::vector<TCaBaseCompSteel*> FParts;
};

// Both analysers in the steel analysis factory, and the analysis list refilled.
void RegisterWallHoleSteelAnalysisClasses();
void UnregisterWallHoleSteelAnalysisClasses();
