#pragma once
// The break (截断) of a line-area component (wall, beam, strip foundation,
// coping, band) by the components that cross or touch it, as its break rule
// allows: the neighbours are cut out of each floor's polygons, the polygons
// left are given to the floor component (one) or to its polygon
// sub-components (several), each receiving its length, and strip foundations
// get "净长" and "基础长度". The base of the wall, girder and further break
// calculators.
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"

#include <string_view>
#include <vector>

class ICaComponentDeductionCalc;
class TCaDeductionCalcFactory;
class TCondSet;

class TCaBreakDeductionCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TCaBreakDeductionCalc, TCaBaseDeductionCalc)

public:
    // The section size the rule compares: "断面面积" of the shape's section, for
    // walls and partitions its "墙体厚度"; 0 without a parameterized shape.
    static double GetSectionSize(TObject* Shape);
    // The centre-line length of the shape's graphic; 0 for nil.
    static double GetSpanLength(TObject* Shape);
    // Both line-like and their first-to-last segments parallel within 0.01.
    static bool IsParallelLine(TObject* Shape, TObject* Neighbour);

protected:
    // The break rule of the sub-class in the current deduction rules.
    TObject* GetRule() override;
    const TCaRuleTableList* GetRuleTable() override;
    // The span shape list as long as the most children of a floor instance.
    void AfterFloors() override;
    void BindComponent() override;
    void FinishFloorItem() override;
    bool CanDeduct(TObject* Shape, TObject* Neighbour) override;
    bool UseSplitKeep(TObject* /*Shape*/, TObject* /*Neighbour*/) override { return false; }

    // Removed := the parts of the polygons inside the cutters (added to it).
    void IntersectIntoRemoved(const TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters);
    // The same into Target.
    static void IntersectInto(TCaMultiPolygonList& Target, const TCaMultiPolygonList& Polygons,
                              const TCaMultiPolygonList& Cutters);
    void UpdatePieces();
    void UpdatePieceCount();
    void AssignPieces();
    static void AssignPolygonTo(TObject* Component, TCaMultiPolygon* Polygon, int Index);
    // Each numbered piece of a line-area shape gets its line: the stretch of
    // the drawn line between the ends the cuts left it, which a split of the
    // shape measures on. The line's points and segments are those the height
    // deductions and the wall relations build for themselves, so that nothing
    // they measure changes.
    void RefreshPieceLines(TCaMultiPolygonList* Polygons);
    void SetStripFoundationLengths();

    // FloorComponent's polygon sub-component view, rebound for every floor item.
    ICaComponentDeductionCalc* FFloorCompDC = nullptr;

    // The facts the break rule of A (the shape's component) asks about the
    // neighbour B, in the order the rule reads them.
    static void BuildConditions(TObject* Shape, TObject* Neighbour, TCondSet& Conditions);

private:
    // The host shapes of copings being asked: a host met again counts as
    // missing, so copings on hosts that lead back to them end.
    std::vector<TObject*> FHostsAsked;
};

namespace kvld {
// Enters the break calculator in the factory under "TCaShapeLineArea".
void RegisterBreakDeductionCalc(TCaDeductionCalcFactory& Factory);
} // namespace kvld
