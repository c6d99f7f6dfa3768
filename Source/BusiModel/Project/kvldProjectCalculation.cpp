#include "BusiModel/Project/kvldProjectCalculation.h"

#include "BusiModel/Foundation/kvldDeferredFiling.h"

namespace kvld {

namespace {

// A change that arrived while everything was recalculated asks for the current
// sheet, unless a sheet is being recalculated already.
void RecalculateChangedSheet(IProjectCalcSteps& Steps, const TProjectCalcFlags& Flags)
{
    if (!Flags.BluePrintRecalculating && Flags.ChangedWhileRecalculating)
        Steps.RecalculateCurrentBluePrint();
}

void CalculateInFull(IProjectCalcSteps& Steps, const TProjectCalcFlags& Flags)
{
    Steps.CalculateComponentSets(true);
    Steps.UpdateShapeData();
    if (Flags.RecalculatingAll)
        Steps.RecalculateAllBluePrints();
    else
        RecalculateChangedSheet(Steps, Flags);
    Steps.CalculateBluePrintDeductions();
    Steps.FinishComponents(true);
    Steps.AfterBluePrintCalc();
    if (Flags.RecalculatingAll)
        Steps.RefreshFloors();
    Steps.CalculateComponents();
    Steps.RebuildListingCompareItems();
}

void CalculateIncrementally(IProjectCalcSteps& Steps, const TProjectCalcFlags& Flags)
{
    RecalculateChangedSheet(Steps, Flags);
    Steps.CalculateComponentSets(false);
    Steps.FinishComponents(false);
}

} // namespace

void RunProjectCalculation(IProjectCalcSteps& Steps, TProjectCalcFlags& Flags)
{
    // The summaries sort the run's bars in once, at the end of the run.
    const TDeferredFilingScope batched;
    if (!Flags.Calculated) {
        Flags.BeingCalced = true;
        // The flag falls also when a step raises: the project is not left
        // looking busy.
        struct TBusy {
            bool& BeingCalced;
            ~TBusy() { BeingCalced = false; }
        } busy{Flags.BeingCalced};
        if (Flags.AutoCalc || Flags.RecalculatingAll)
            CalculateInFull(Steps, Flags);
        else
            CalculateIncrementally(Steps, Flags);
        Flags.Calculated = true;
        Flags.ChangedWhileRecalculating = false;
    }
    Steps.RefreshSettings();
    Steps.DropInvalidSummaries();
}

} // namespace kvld
