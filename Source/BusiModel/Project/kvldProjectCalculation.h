#pragma once
// The order of a project's calculation, apart from what each step does: the
// project supplies the steps over its lists, tests supply recording ones.
namespace kvld {

class IProjectCalcSteps {
public:
    // Full: every definition gets a downward change notice and calculates;
    // otherwise every definition calculates when it is not calculated.
    virtual void CalculateComponentSets(bool Full) = 0;
    // Every sheet brings its plan-shape data up to date, unless the drawing
    // settings say not to.
    virtual void UpdateShapeData() = 0;
    virtual void RecalculateAllBluePrints() = 0;
    virtual void RecalculateCurrentBluePrint() = 0;
    // The placed instances' deduction passes of a full calculation: their
    // generated deduction lines are reset before the drawn shapes calculate
    // again, so a recalculation never adds a line twice.
    virtual void CalculateBluePrintDeductions() = 0;
    // The placed instances, then the components, finish their calculation.
    // Full: after the deduction passes the placed instances' quantity pass
    // runs twice. Otherwise the placed instances bring their spans, floor
    // parameters and wall joints up to date and finish.
    virtual void FinishComponents(bool Full) = 0;
    virtual void AfterBluePrintCalc() = 0;
    virtual void RefreshFloors() = 0;
    // The components calculate, and the manual-input components recalculate.
    virtual void CalculateComponents() = 0;
    // Outside the undo recording.
    virtual void RebuildListingCompareItems() = 0;
    virtual void RefreshSettings() = 0;
    // The component, farther and steel summary lists drop what is no longer
    // valid.
    virtual void DropInvalidSummaries() = 0;

protected:
    ~IProjectCalcSteps() = default;
};

// The project's own flags, which the steps see change while they run.
struct TProjectCalcFlags {
    bool& Calculated;
    bool& BeingCalced;
    bool& ChangedWhileRecalculating;
    bool RecalculatingAll = false;
    bool BluePrintRecalculating = false;
    bool AutoCalc = false;
};

// Runs the steps in their order and updates the flags: a calculated project
// only refreshes the settings and the summaries.
void RunProjectCalculation(IProjectCalcSteps& Steps, TProjectCalcFlags& Flags);

} // namespace kvld
