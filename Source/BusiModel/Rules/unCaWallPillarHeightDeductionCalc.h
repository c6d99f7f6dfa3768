#pragma once
// End and hidden pillars ("端柱", "暗柱" of the walls): "柱高扣减值" takes the
// largest beam height or slab thickness found on them. End pillars leave frame
// beams out; foundation beams still count.
#include "BusiModel/Rules/unCaBaseHeightDeductionCalc.h"

class TCaWallPillarHeightDeductionCalc : public TCaBaseHeightDeductionCalc {
    KVLD_CLASS(TCaWallPillarHeightDeductionCalc, TCaBaseHeightDeductionCalc)

public:
    int Execute(TObject* Shape, TObject* Component, kvld::IDeductionFloorItem* FloorItem) override
    {
        return Run(Shape, Component, FloorItem);
    }

protected:
    void ResetTarget() override;
    bool IsOwnKind(std::string_view Category, std::string_view SubClass) const override;
    void RunPasses() override;
    bool PassesOver(TObject* NeighbourComponent) override;
    void NeighbourAction(TPass Pass) override;

private:
    // The value grows to the candidate when it is less.
    void Raise(double Candidate);
};
