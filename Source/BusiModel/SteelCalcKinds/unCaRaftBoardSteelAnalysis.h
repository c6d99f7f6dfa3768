#pragma once
// The notation analyses of raft main bars in the top, middle and bottom
// layers ("B12@200", "B12/B14@200") and of raft negative bars: the slab
// layouts with the raft's first-bar distance and counting settings; main bars
// start from the strip edges at that distance and take the foundation column
// of the connection settings.
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class TCaBoardSteelComponent;
class TCaSpanRaftBoardCompSteel;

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

    double GetStartDistance(TCaComponent* Component, double Spacing) override;
    std::string GetCountMethod() override { return GetRoundingSetting(); }
    double GetEdgeLineOffset(double Spacing, double Start) const override;
    std::string GetConnectColumn() const override { return "基础"; }

protected:
    // A main bar's raft chord: its line across the raft's own outline, from
    // which its ends look for what they meet (a spanning bar has none).
    void BarMade(TCaComponent& Component, TCaBaseBoardCompSteel& Bar) override;
    // A pillar standing on the raft ends none of its bars: where the bar
    // component's area leaves the pillars out, the raft under them is put
    // back into the laying region and the raft chord.
    void LimitLaidRegion(TCaComponent& Component, TCaMultiPolygonList& Region) override;
    // The raft top bars themselves are laid over every support; the analyses
    // built on them leave the foundation beams along their bars out.
    bool LeavesBeamsAlongBars() const override;
    TCaRaftBoardTopSteelAnalysis(std::string_view SteelKind, const kvld::TClassInfo& Accepted);
    TCaRaftBoardTopSteelAnalysis(std::string_view SubClass, std::string_view SteelKind,
                                 const kvld::TClassInfo& Accepted, std::string_view Pattern);

private:
    const kvld::TClassInfo& FAccepted;
    // The region of the last run with the pillars put back, before the
    // supports are cut out of it: what a main bar's raft chord crosses.
    std::unique_ptr<TCaMultiPolygonList> FRaftArea;
};

class TCaRaftBoardMiddleSteelAnalysis : public TCaRaftBoardTopSteelAnalysis {
public:
    TCaRaftBoardMiddleSteelAnalysis();
};

class TCaRaftBoardBottomSteelAnalysis : public TCaRaftBoardTopSteelAnalysis {
public:
    TCaRaftBoardBottomSteelAnalysis();
};

// Spanning raft main bars ("B12@200", whole diameters only): the raft layout
// with the edge bars half a spacing from the strip ends, ends naming the
// supports their bends reach, and every bar cut into its pieces between the
// raft's supports.
class TCaSpanRaftBoardCompSteelAnalysis : public TCaRaftBoardTopSteelAnalysis {
public:
    TCaSpanRaftBoardCompSteelAnalysis();

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;
    double GetEdgeLineOffset(double Spacing, double Start) const override;
    double GetSupportReach(TCaBaseBoardCompSteel& Bar, bool Left) override;

    // The bar in the component's list cut at the supports; whole when the
    // component finds no pieces.
    void CutAtSupports(TCaBoardSteelComponent& Component, TObject* Steels, TCaSpanRaftBoardCompSteel& Bar);
    // The bar of the list Steels removed (and freed) for an odd or empty
    // point list; else it takes the first pair of points and copies of it the
    // further pairs, each with its supports named from the records.
    void CutIntoPieces(TObject* Steels, TCaSpanRaftBoardCompSteel& Bar, const TArrayGPointF& Points,
                       std::span<const TBoardRelaCompRecord> Records);

protected:
    // A label runs on past the raft only over what carries it: another raft,
    // a foundation beam, cap, footing or strip; elsewhere the bar ends at the
    // raft's edge or the support's outer face.
    void LimitLaidRegion(TCaComponent& Component, TCaMultiPolygonList& Region) override;
};

// Negative bars of a raft: the slab negative-bar layout without distribution
// bars, the first-bar distance taking the host's cover for "bhc".
class TCaRaftBoardBearingSteelAnalysis : public TCaBoardBearingSteelAnalysis {
public:
    TCaRaftBoardBearingSteelAnalysis();

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;
    double GetStartDistance(TCaComponent* Component, double Spacing) override;
    // "筏基负筋根数计算方式".
    std::string GetCountMethod() override;
};

namespace kvld {

// "筏形基础边缘第一根钢筋距基础边/梁边的距离" for spacing Spacing: a number,
// the cover for "bhc" (the host's with HostCover, else the component's), or
// an expression in MIN and S in the component's scope; 0 when it fails.
double RaftFirstBarDistance(TCaComponent* Component, double Spacing, bool HostCover);

} // namespace kvld
