/*
 * Answers each call with a fixed value and keeps no state, so calls may come in any order and none
 * affects a later one. The zeros and false answers describe a component that is no host, no wall
 * and no line area.
 */
#pragma once
// A sheet component's part in the list's calculation passes where every step
// does nothing and it counts as calculated; tests override what they watch.
#include "BusiModel/BluePrint/unCaBluePrintCompCalcIntf.h"

namespace kvld::test {

class TBluePrintCompCalcStub : public ICaBluePrintCompCalc {
public:
    void SetCalculated(bool) override {}
    bool GetDeductCalculated() override { return true; }
    bool GetHeightCalculated() override { return true; }
    void SetHeightCalculated(bool) override {}
    void ResetCalcFlags() override {}
    int RecalcParams() override { return 0; }
    int RecalcFloorParams() override { return 0; }
    int CalcBreakDeduction() override { return 0; }
    int CalculateComponent() override { return 0; }
    bool GetComponentCalculated() override { return true; }
    bool IsHost() override { return false; }
    bool IsHostOrWallWithRelated() override { return false; }
    int GetSortOrder() override { return 0; }
    bool IsLineArea() override { return false; }
    bool IsWallOrCouplingBeam() override { return false; }
    void RefreshLineAreaGraphic() override {}
    void PrepareSectionGraphic() override {}
    void CalcFillUpPoints() override {}
    void RebuildSectionPolygons() override {}
    void ClearFloorRuleResults() override {}
    void ClearFloorDeductScratch() override {}
    void ResetPolygonEnds() override {}
    void RefreshFloorPolygons() override {}
    // Changed is an output, so it is written even though nothing is joined; otherwise the caller
    // would read whatever its variable held before.
    void JoinWith(TObject*, bool& Changed) override { Changed = false; }
    void RefreshSpanShapes() override {}

protected:
    // Protected, so a stub exists only as the base of a test's own class and can't be deleted
    // through a pointer to this type.
    ~TBluePrintCompCalcStub() = default;
};

} // namespace kvld::test
