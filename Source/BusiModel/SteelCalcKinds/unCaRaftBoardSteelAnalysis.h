#pragma once
// The notation analyses of raft main bars in the top, middle and bottom
// layers ("B12@200", "B12/B14@200"): the slab top-bar layout with the raft's
// first-bar distance, its counting setting, bars from the strip edges at that
// distance and the foundation column of the connection settings.
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"

#include <string>
#include <string_view>

class TCaRaftBoardTopSteelAnalysis : public TCaBoardTopSteelAnalysis {
public:
    TCaRaftBoardTopSteelAnalysis();

    // Bars of the accepted class only, and only for a component that answers
    // the deduction-calculation interface.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;

    // "筏形基础边缘第一根钢筋距基础边/梁边的距离": a number, "BHC" (the
    // component's cover) or an expression in MIN and S; 0 when it fails.
    double GetFirstBarDistance(TCaComponent* Component, double Spacing);
    virtual std::string GetRoundingSetting();

    double GetStartOffset(TCaComponent* Component, double Spacing) override;
    std::string GetCountMode() override { return GetRoundingSetting(); }
    double GetEdgeLineOffset(double Spacing, double Start) const override;
    std::string GetConnectColumn() const override { return "基础"; }

protected:
    TCaRaftBoardTopSteelAnalysis(std::string_view SteelKind, const kvld::TClassInfo& Accepted);

private:
    const kvld::TClassInfo& FAccepted;
};

class TCaRaftBoardMiddleSteelAnalysis : public TCaRaftBoardTopSteelAnalysis {
public:
    TCaRaftBoardMiddleSteelAnalysis();
};

class TCaRaftBoardBottomSteelAnalysis : public TCaRaftBoardTopSteelAnalysis {
public:
    TCaRaftBoardBottomSteelAnalysis();
};
