/*
 * Pins down which steps RunProjectCalculation takes, and in what order, for each kind of run. A
 * recorder stands in for the real steps and logs their names, while the flags refer to the fields
 * of a TRun, so that a test can compare the log and then read what the run did to the flags. An
 * exception from a step is covered as well.
 */
#include "BusiModel/Project/kvldProjectCalculation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TSteps = std::vector<std::string>;

// Logs the calls without calculating anything. Steps logged through Record get " (idle)" appended
// when the busy flag is off, so a step outside the busy period spoils the comparison with the
// expected list.
class TRecordingSteps : public kvld::IProjectCalcSteps {
public:
    TSteps FLog;
    // Must point at the run's flag before the first step, because Record reads through it.
    bool* FBeingCalced = nullptr;
    bool FRaise = false;

    void CalculateComponentSets(bool Full) override { Record(Full ? "sets(full)" : "sets"); }
    void UpdateShapeData() override { Record("shapes"); }
    void RecalculateAllBluePrints() override { Record("all sheets"); }
    void RecalculateCurrentBluePrint() override { Record("current sheet"); }
    void CalculateBluePrintDeductions() override { Record("deductions"); }
    void FinishComponents(bool Full) override
    {
        // Logged before the throw, so the step counts as reached.
        Record(Full ? "finish(full)" : "finish");
        if (FRaise)
            throw std::runtime_error("计算出错");
    }
    void AfterBluePrintCalc() override { Record("after sheets"); }
    void RefreshFloors() override { Record("floors"); }
    void CalculateComponents() override { Record("components"); }
    void RebuildListingCompareItems() override { Record("listing"); }
    void RefreshSettings() override { FLog.push_back("settings"); }
    void DropInvalidSummaries() override { FLog.push_back("summaries"); }

private:
    // Every step but the refreshes runs while the project is busy.
    void Record(const char* Step) { FLog.push_back(std::string(Step) + (*FBeingCalced ? "" : " (idle)")); }
};

struct TRun {
    bool FCalculated = false, FBeingCalced = false, FChanged = false;
    bool FAll = false, FSheetRecalc = false, FAutoCalc = false;

    TSteps operator()(bool Raise = false)
    {
        TRecordingSteps steps;
        steps.FBeingCalced = &FBeingCalced;
        steps.FRaise = Raise;
        // The values are given by position and must follow the order of the members of
        // TProjectCalcFlags.
        kvld::TProjectCalcFlags flags{FCalculated, FBeingCalced, FChanged, FAll, FSheetRecalc, FAutoCalc};
        kvld::RunProjectCalculation(steps, flags);
        return steps.FLog;
    }
};

TEST(ProjectCalculationOrder, StepsRunInTheirOrderForEachKindOfRun)
{
    struct TCase {
        const char* FWhat;
        TRun FRun;
        TSteps FSteps;
    };
    // FAutoCalc or FAll makes the run a full one. The current sheet is redone only after a change
    // and not inside a sheet recalculation; FAll redoes all sheets in its place and adds the
    // floors.
    const TCase cases[] = {
        {"calculated: refreshes only", {.FCalculated = true, .FAutoCalc = true}, {"settings", "summaries"}},
        {"incremental", {}, {"sets", "finish", "settings", "summaries"}},
        {"incremental after a change while recalculating",
         {.FChanged = true},
         {"current sheet", "sets", "finish", "settings", "summaries"}},
        {"incremental inside a sheet recalculation",
         {.FChanged = true, .FSheetRecalc = true},
         {"sets", "finish", "settings", "summaries"}},
        {"full by the option",
         {.FAutoCalc = true},
         {"sets(full)", "shapes", "deductions", "finish(full)", "after sheets", "components", "listing", "settings",
          "summaries"}},
        {"full by the option after a change",
         {.FChanged = true, .FAutoCalc = true},
         {"sets(full)", "shapes", "current sheet", "deductions", "finish(full)", "after sheets", "components", "listing",
          "settings", "summaries"}},
        {"recalculating all",
         {.FChanged = true, .FAll = true},
         {"sets(full)", "shapes", "all sheets", "deductions", "finish(full)", "after sheets", "floors", "components",
          "listing", "settings", "summaries"}},
    };
    for (const TCase& c : cases) {
        // A copy, since the table is constant and the run changes its flags.
        TRun run = c.FRun;
        // Read before the run, which sets this flag itself.
        const bool wasCalculated = run.FCalculated;
        EXPECT_EQ(run(), c.FSteps) << c.FWhat;
        EXPECT_TRUE(run.FCalculated) << c.FWhat;
        EXPECT_FALSE(run.FBeingCalced) << c.FWhat;
        // A calculated project keeps what it noted; a calculation takes it up.
        EXPECT_EQ(run.FChanged, wasCalculated && c.FRun.FChanged) << c.FWhat;
    }
}

TEST(ProjectCalculationOrder, AFailingStepLeavesTheProjectUncalculatedAndNotBusy)
{
    // With no flag set the run is incremental and reaches the throwing step second, after the
    // sets. The busy flag has to be reset on the way out of the exception too, or the project
    // would stay busy.
    TRun run;
    EXPECT_THROW(run(true), std::runtime_error);
    EXPECT_FALSE(run.FCalculated);
    EXPECT_FALSE(run.FBeingCalced);
}

} // namespace
