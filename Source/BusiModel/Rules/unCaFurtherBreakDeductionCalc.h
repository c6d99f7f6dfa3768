#pragma once
// Break calculators that vary the break of line-area components for one kind
// each: coupling beams along concrete walls, water-stop bands, strip
// foundations under partial-height neighbours, and slab bars, which lose the
// footprints of every beam that crosses them.
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"

class TCaDeductionCalcFactory;

// A concrete wall parallel to the coupling beam never breaks it.
class TCaLGirderBreakDeductionCalc : public TCaBreakDeductionCalc {
    KVLD_CLASS(TCaLGirderBreakDeductionCalc, TCaBreakDeductionCalc)

protected:
    bool CanDeduct(TObject* Shape, TObject* Neighbour) override;
};

// Pieces only, then always the band's height deduction.
class TCaPlainConcreteStructureBreakDeductionCalc : public TCaBreakDeductionCalc {
    KVLD_CLASS(TCaPlainConcreteStructureBreakDeductionCalc, TCaBreakDeductionCalc)

protected:
    void FinishFloorItem() override;
};

// Always cut in full; a neighbour covering only part of the height leaves
// entity records of the covered area with the uncovered height.
class TCaStripFoundationBreakDeductionCalc : public TCaBreakDeductionCalc {
    KVLD_CLASS(TCaStripFoundationBreakDeductionCalc, TCaBreakDeductionCalc)

protected:
    void ClearResult() override;
    void SetDeducted() override;
};

// Slab bar areas lose every beam on their floor that their intersecting-shape
// list names, whatever the elevations; no rule is asked.
class TCaBoardSteelBreakDeductionCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TCaBoardSteelBreakDeductionCalc, TCaBaseDeductionCalc)

protected:
    // Every beam cuts: the calculator stands for its own rule, so that the run
    // is not refused for want of one.
    TObject* GetRule() override { return this; }
    int CalcFloorItem() override;
    int ProcessNeighbour(TObject* Neighbour, bool& Processed) override;
};

namespace kvld {
// Enters the coupling-beam, band, strip-foundation and slab-bar calculators.
void RegisterFurtherBreakDeductionCalcs(TCaDeductionCalcFactory& Factory);
} // namespace kvld
