#pragma once
// Water-stop plain concrete bands ("止水素砼带"): "长度扣减值" sums the widths of
// the door and window openings that cross the band.
#include "BusiModel/Rules/unCaBaseHeightDeductionCalc.h"

class TCaPlainConcreteStructureHeightDeductionCalc : public TCaBaseHeightDeductionCalc {
    KVLD_CLASS(TCaPlainConcreteStructureHeightDeductionCalc, TCaBaseHeightDeductionCalc)

public:
    int Execute(TObject* Shape, TObject* Component, kvld::IDeductionFloorItem* FloorItem) override
    {
        return Run(Shape, Component, FloorItem);
    }

protected:
    void ResetTarget() override;
    bool IsOwnKind(std::string_view Category, std::string_view SubClass) const override;
    void RunPasses() override;
    void NeighbourAction(TPass Pass) override;
};
