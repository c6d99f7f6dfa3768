#pragma once
// The notation analyses of raft main bars in the top, middle and bottom
// layers ("B12@200", "B12/B14@200") and of raft negative bars: the slab
// layouts with the raft's first-bar distance and counting settings; main bars
// start from the strip edges at that distance and take the foundation column
// of the connection settings.
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelAnalysis.h"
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

// Negative bars of a raft: the slab negative-bar layout without distribution
// bars, the first-bar distance taking the host's cover for "bhc".
class TCaRaftBoardBearingSteelAnalysis : public TCaBoardBearingSteelAnalysis {
public:
    TCaRaftBoardBearingSteelAnalysis();

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;
    double GetStartOffset(TCaComponent* Component, double Spacing) override;
    // "筏基负筋根数计算方式".
    std::string GetCountMode() override;
};

namespace kvld {

// "筏形基础边缘第一根钢筋距基础边/梁边的距离" for spacing Spacing: a number,
// the cover for "bhc" (the host's with HostCover, else the component's), or
// an expression in MIN and S in the component's scope; 0 when it fails.
double RaftFirstBarDistance(TCaComponent* Component, double Spacing, bool HostCover);

} // namespace kvld
