#pragma once
// Construct pillars ("构造柱"): "柱高扣减值" takes a beam height or slab
// thickness scaled by the part of the pillar's plan area that the beam or slab
// covers.
#include "BusiModel/Rules/unCaBaseHeightDeductionCalc.h"

class TCaConstructPillarHeightDeductionCalc : public TCaBaseHeightDeductionCalc {
    KVLD_CLASS(TCaConstructPillarHeightDeductionCalc, TCaBaseHeightDeductionCalc)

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

private:
    // Height x covered area / own area (4 decimals) when the value so far is
    // below the full height.
    void Lower(double Height, const TCaMultiPolygonList& Covering);
};
