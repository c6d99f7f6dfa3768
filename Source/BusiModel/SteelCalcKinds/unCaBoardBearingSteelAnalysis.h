#pragma once
// The notation analyses of slab bars that cross a support: negative bars
// ("板负筋") and span-slab bars ("跨板受力筋"). They lay the main bars like
// the top bars, then the distribution bars ("分布钢筋") that run under them at
// right angles: from the component's own "分布钢筋", or, for "同一板厚的分布筋
// 相同", from the project's distribution setting of each slab thickness.
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"

#include <string_view>
#include <vector>

// The slabs of one thickness (not owned).
struct TCaBoardGroup {
    double Thickness = 0;
    std::vector<TCaComponent*> Boards;
};

class TCaBoardBearingSteelAnalysis : public TCaBoardTopSteelAnalysis {
public:
    TCaBoardBearingSteelAnalysis();

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;
    std::int64_t GetBarCount(TCaComponent* Component, double Spacing, const TBoardStrip& Strip) override;
    // "负筋根数计算方式" for the main bars, "分布钢筋根数计算方式" for the
    // distribution bars.
    std::string GetCountMethod() override;

    bool IsNegativeMode() const { return FNegativeMode; }
    void SetNegativeMode(bool Value) { FNegativeMode = Value; }

    void AddDistributionBars(TCaComponent& Component, TObject* Steels);
    // Lays the distribution bars of the notation over the prepared region:
    // every crossing of a bar line with the region gives one bar.
    void LayDistributionBars(TCaComponent& Component, TObject* Steels, double Spacing);
    // The distribution region of a group region (supports cut out) laid with
    // the notation.
    void DistributionForRegion(TCaComponent& Component, TObject* Steels, std::string_view Notation,
                               const TCaMultiPolygonList& Region);

    // Joins the first polygon with a later one (both of area 10 or more) while
    // that gives one polygon, until no pair joins.
    static void MergePolygons(TCaMultiPolygonList& Polygons);

protected:
    TCaBoardBearingSteelAnalysis(std::string_view SubClass, const kvld::TClassInfo& BarClass);
    TCaBoardBearingSteelAnalysis(std::string_view Category, std::string_view SubClass,
                                 const kvld::TClassInfo& BarClass);
    const kvld::TClassInfo& GetBarClass() const { return FBarClass; }
    // Between the main and the distribution bars; the span-slab analysis
    // turns to distribution mode there.
    virtual void BeforeDistribution() {}

private:
    void DistributionFromNotation(TCaComponent& Component, TObject* Steels, std::string_view Notation);
    // The component's area less its supports (and, from its own notation,
    // less its beams along or across it), turned so that the distribution
    // bars run along X.
    bool PrepareDistributionRegion(TCaComponent& Component, const TCaMultiPolygonList& Own, bool WithBeams);
    std::vector<TCaBoardGroup> GroupBoardsByThickness(TCaComponent& Component);

    const kvld::TClassInfo& FBarClass;
    bool FNegativeMode = true;
};

class TCaSpanBoardTopSteelAnalysis : public TCaBoardBearingSteelAnalysis {
public:
    TCaSpanBoardTopSteelAnalysis();
    std::string GetErrorMessage() const override;

protected:
    void BeforeDistribution() override { SetNegativeMode(false); }
};
