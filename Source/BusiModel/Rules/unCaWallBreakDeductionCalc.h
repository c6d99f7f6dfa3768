#pragma once
// The break of walls: the break calculator's cut, pieces and lengths, and in
// addition the net length "墙净长" lowered cut by cut, split-and-keep cuts for
// neighbours covering only part of the height, the formwork, scaffolding and
// exposed-perimeter records of the cuts, the scaffolding length of outer walls
// and, with automatic calculation, the wall's height deduction after each
// floor item. The brick-wall and hidden-beam calculators derive from it.
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaMultiPolygon;
class TCaMultiPolygonList;

class TCaWallBreakDeductionCalc : public TCaBreakDeductionCalc {
    KVLD_CLASS(TCaWallBreakDeductionCalc, TCaBreakDeductionCalc)

public:
    TCaWallBreakDeductionCalc();
    ~TCaWallBreakDeductionCalc() override;

    // Whether the neighbour's footprint is taken off the wall's formwork: an end
    // pillar against a concrete wall (either way round), else the quota ("定额模板")
    // or bill ("清单模板") rule filter. False unless both are components.
    static bool IsDEFormworkDeducted(TObject* Component, TObject* Neighbour);
    static bool IsQDFormworkDeducted(TObject* Component, TObject* Neighbour);
    // Whether the neighbour is taken off the wall's scaffolding: an outer
    // "砼墙" against a "砼柱" or "端柱"; a "砖墙" outside against any "柱", inside
    // against a "构造柱"; "计算脚手架" = "否" vetoes.
    static bool IsScaffoldDeducted(TObject* Wall, TObject* Neighbour);

protected:
    void BeforeFloors() override;
    void AfterFloors() override;
    void BindComponent() override;
    void FinishFloorItem() override;
    bool UseSplitKeep(TObject* /*Shape*/, TObject* /*Neighbour*/) override { return FPartialHeight; }
    void ClearResult() override;
    void SetDeducted() override;
    bool WantsUnprocessed() override;
    void HandleUnprocessed() override;

    int ProcessNeighbour(TObject* Neighbour, bool& Processed) override;

    // The covered area over the line width in mm; 0 when either is not above 0.
    double ScaffoldDepth(const TCaMultiPolygonList& Removed);
    // "清单脚手架" (2013 bill standard), "定额脚手架", "定额外脚手架" of that depth.
    void AddCutScaffoldRecords(const TCaMultiPolygonList& Removed);
    // One scaffolding record of that depth, unless the quantity is the other
    // position's than the wall's.
    void AddScaffoldRecord(std::string_view Name, double Depth);

private:
    // A neighbour met on the floor item: its polygons and component, and the
    // overlap height (or the side length removed).
    struct TEntry {
        double FValue = 0;
        const TCaMultiPolygonList* FPolygons = nullptr;
    };
    struct TOwner {
        const TCaMultiPolygonList* FPolygons = nullptr;
        TObject* FComponent = nullptr;
    };

    void InitExposedPerimeter();
    void AddSideEntry();
    void AddCutFormworkRecords(const TCaMultiPolygonList& Removed, double Overlap, double NeighbourPerimeter);
    void FinishDeductedWall();
    void SetExposedPerimeter(TObject* Component, TCaMultiPolygon* Polygon);
    void AddSideFormworkRecords();
    // The height the wall's faces are formed up to beside the neighbour's polygons.
    double FormedTopBeside(const TCaMultiPolygonList* Neighbour);
    void AddTouchingWallFormworkRecords();
    void UpdateScaffoldLength();
    int CountScaffoldCorners(const TCaMultiPolygonList& Outline, const GLineSeg& Line);
    static void SetScaffoldLength(TObject* Component, int Corners);
    TObject* OwnerOf(const TCaMultiPolygonList* Polygons) const;
    // The formwork parameter of the wall's quota lines.
    std::string_view QuotaFormworkName() const;
    bool IsConcreteOrShaftWall() const;
    // Both this wall and the bound neighbour are "砼墙", or both "砖墙".
    bool MeetsWallOfItsKind() const;

    // Set by SetDeducted when the neighbour wall only touches this one: the
    // cut removed nothing, so the neighbour counts as not cut (its touching
    // face comes off as an uncut neighbour's does, whichever wall was drawn
    // first).
    bool FTouchOnly = false;

    // The neighbour being processed: a neighbour passed over early leaves the
    // neighbour fields of an earlier one, which must not be taken for it.
    TObject* FCurrentNeighbour = nullptr;
    std::unique_ptr<TCaMultiPolygonList> FBoundPolygons;
    std::unique_ptr<TCaMultiPolygonList> FBeforeCut;
    std::vector<TEntry> FNeighbourEntries;
    std::vector<TEntry> FSideEntries;
    std::vector<TOwner> FNeighbourOwners;
    std::vector<std::unique_ptr<TCaMultiPolygonList>> FTouchingCopies;
};

// Also gives the records of the inner and single-row scaffolding that a
// construct pillar takes off a brick wall.
class TCaBrickWallBreakDeductionCalc : public TCaWallBreakDeductionCalc {
    KVLD_CLASS(TCaBrickWallBreakDeductionCalc, TCaWallBreakDeductionCalc)

protected:
    void SetDeducted() override;
};

// A hidden beam is broken exactly as a wall.
class TCaAGirderBreakDeductionCalc : public TCaWallBreakDeductionCalc {
    KVLD_CLASS(TCaAGirderBreakDeductionCalc, TCaWallBreakDeductionCalc)
};

namespace kvld {
// Enters the wall, brick-wall and hidden-beam calculators under their sub-classes.
void RegisterWallBreakDeductionCalcs(TCaDeductionCalcFactory& Factory);
} // namespace kvld
