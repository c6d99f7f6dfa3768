#pragma once
// The dig (挖洞) of an area component (pillar, slab, cushion, raft, earthwork)
// by the neighbours that stand in it or pass through it, as its dig-hole rule
// allows. What remains stays on the floor item; a neighbour through part of
// the height leaves dig lines in the component's rule result lists (written by
// the calculators that keep the cut part); after each floor item the
// component's height calculator runs.
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"

#include <string_view>

class TCondSet;
class TCaDeductionCalcFactory;

class TCaDigDeductionCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TCaDigDeductionCalc, TCaBaseDeductionCalc)

public:
    // The facts the dig-hole rule of A (the shape's component) asks about the
    // neighbour B.
    void BuildConditions(TObject* Shape, TObject* Neighbour, TCondSet& Conditions) const;

protected:
    // The dig-hole rule of the sub-class in the current deduction rules.
    TObject* GetRule() override;
    const TCaRuleTableList* GetRuleTable() override;
    void BeforeFloors() override { CreateWorkLists(); }
    void AfterFloors() override { FreeWorkLists(); }
    // The height calculator of the component runs once on the floor item.
    void FinishFloorItem() override;
    bool CanDeduct(TObject* Shape, TObject* Neighbour) override;
    // Removed emptied; Height := Top - Bottom, PartialHeight := the overlap
    // differs from it.
    void ClearResult() override;
    // Dig lines when the neighbour passes through part of the height.
    void SetDeducted() override;

    virtual void CreateWorkLists() {}
    virtual void FreeWorkLists() {}
    // The bill and quota lines of the part cut (Removed); false when nothing was cut.
    virtual bool WriteDigLines();

private:
    // "垫层厚度" of a cushion, "板厚" of a slab, 0 otherwise; from the shape's
    // instance on the floor being calculated (the first without one).
    double ThicknessOf(TObject* Shape) const;
    double BottomOf(TObject* Shape) const;
    TObject* InstanceOf(TObject* Shape) const;
};

namespace kvld {
// Enters the dig calculators in the factory: the generic one under the area
// graphics, the pillar and slab ones under "柱" and "现浇板".
void RegisterDigDeductionCalcs(TCaDeductionCalcFactory& Factory);
} // namespace kvld
