#pragma once
// The dig of pillars: a neighbour through part of the pillar's height is cut
// out and kept with the pillar (split-and-keep), and its dig lines are written;
// the pillar's section perimeter follows its outline.
#include "BusiModel/Rules/unCaDigDeductionCalc.h"

class TCaPillarDigDeductionCalc : public TCaDigDeductionCalc {
    KVLD_CLASS(TCaPillarDigDeductionCalc, TCaDigDeductionCalc)

protected:
    // Every floor instance's "柱断面周长" becomes "[总线长]/1000" (not calculated).
    void BeforeFloors() override;
    void BindComponent() override {}
    bool UseSplitKeep(TObject* /*Shape*/, TObject* /*Neighbour*/) override { return FPartialHeight; }
    // On a partial-height cut the floor component's "柱断面周长" takes the
    // outline length in metres.
    void ClearResult() override;
};
