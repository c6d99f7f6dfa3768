#pragma once
// Walls ("填充墙", "电梯井墙", "砼墙", "砖墙"): "墙高扣减值" adds up the heights of
// the beams running along the wall and of the slabs resting on it, each
// weighted by the share of the wall's length it covers. The stretches are
// recorded as deduction points on the three-segments of the wall's centre
// lines and walked along each segment.
#include "BusiModel/Rules/unCaBaseHeightDeductionCalc.h"

class TCaMultiPolygon;
class TCaMultiPolygonThreeSegment;

class TCaWallHeightDeductionCalc : public TCaBaseHeightDeductionCalc {
    KVLD_CLASS(TCaWallHeightDeductionCalc, TCaBaseHeightDeductionCalc)

public:
    int Execute(TObject* Shape, TObject* Component, kvld::IDeductionFloorItem* FloorItem) override
    {
        return Run(Shape, Component, FloorItem);
    }

protected:
    // "墙高扣减值" := "0" and "模板类型" after the wall's plan shape ("墙柱模板"
    // where an end pillar meets a concrete wall, else "砼墙模板") on the
    // floor component and all its sub-components.
    void ResetTarget() override;
    // Only walls are given this calculator.
    bool IsOwnKind(std::string_view /*Category*/, std::string_view /*SubClass*/) const override { return true; }
    void RunPasses() override;
    void NeighbourAction(TPass Pass) override;

private:
    void RecordBeam();
    void RecordSlab();
    void ComputeBeamDeduction();
    void ComputeSlabDeduction();
    // The component of the wall polygon (by its CompID), nullptr when none.
    TObject* PolygonComponent(const TCaMultiPolygon& Polygon) const;
    // After each wall polygon: its length from its area, and the master flag.
    void FinishPolygon(TObject* Component, const TCaMultiPolygon& Polygon);
    void SetMasterFlag();
    // Writes Value (rounded to Digits, or to the parameter's precision when
    // Digits is 0) to "墙高扣减值" of the component.
    void WriteDeduction(TObject* Component, double Value, int Digits);
};
