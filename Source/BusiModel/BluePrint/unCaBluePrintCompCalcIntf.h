#pragma once
// What the sheet component list asks of each sheet component in its
// calculation passes and when it orders or clears them: the recalculation
// flags, the kind questions and the pass steps. The sheet component answers
// it; the list, which lies below the components, reaches it only this way.
#include <array>

class TObject;

class ICaBluePrintCompCalc {
public:
    // ---- Recalculation ----
    // When Value differs from the deductions flag: a calculated component
    // first passes change kind 46 down; then both the deduction and the
    // height flag take Value.
    virtual void SetCalculated(bool Value) = 0;
    virtual bool GetDeductCalculated() = 0;
    virtual bool GetHeightCalculated() = 0;
    virtual void SetHeightCalculated(bool Value) = 0;
    // Deductions, heights and refresh flags true, here and on every floor instance.
    virtual void ResetCalcFlags() = 0;
    // The parameterized shape is calculated; 0.
    virtual int RecalcParams() = 0;
    // RecalcParams of every floor instance; 0.
    virtual int RecalcFloorParams() = 0;
    // The break and dig deduction of a top component whose deductions are stale.
    virtual int CalcBreakDeduction() = 0;
    // The quantity calculation of the component; 0.
    virtual int CalculateComponent() = 0;
    virtual bool GetComponentCalculated() = 0;

    // ---- Kind and order ----
    // Some plan shape of the component hosts others.
    virtual bool IsHost() = 0;
    // A host, or a wall ("墙") with related components.
    virtual bool IsHostOrWallWithRelated() = 0;
    // The primary sort key of its kind.
    virtual int GetSortOrder() = 0;
    // Digitizer type 5 (drawn as a line with an area).
    virtual bool IsLineArea() = 0;
    virtual bool IsWallOrCouplingBeam() = 0;

    // ---- Pass steps handed to the section shapes ----
    virtual void RefreshLineAreaGraphic() = 0;
    virtual void PrepareSectionGraphic() = 0;
    virtual void CalcFillUpPoints() = 0;
    virtual void RebuildSectionPolygons() = 0;
    virtual void ClearFloorRuleResults() = 0;
    virtual void ClearFloorDeductScratch() = 0;
    virtual void ResetPolygonEnds() = 0;
    virtual void RefreshFloorPolygons() = 0;
    // Fits the end points of this wall or coupling beam and Other where they
    // may join; Changed tells whether Other changed.
    virtual void JoinWith(TObject* Other, bool& Changed) = 0;
    // The box (left, bottom, right, top) that holds every point where this
    // wall or coupling beam can join another: a pair whose boxes do not meet
    // is never fitted. False when that is not known: it may join any other.
    virtual bool GetJoinReach(std::array<double, 4>& /*Box*/) { return false; }
    // The span shapes are refreshed and the parameterized shape calculated.
    virtual void RefreshSpanShapes() = 0;

protected:
    ~ICaBluePrintCompCalc() = default;
};
