#include "BusiModel/Project/kvldProjectCalculation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TSteps = std::vector<std::string>;

class TRecordingSteps : public kvld::IProjectCalcSteps {
public:
    TSteps Log;
    bool* BeingCalced = nullptr;
    bool Raise = false;

    void CalculateComponentSets(bool Full) override { Record(Full ? "sets(full)" : "sets"); }
    void UpdateShapeData() override { Record("shapes"); }
    void RecalculateAllBluePrints() override { Record("all sheets"); }
    void RecalculateCurrentBluePrint() override { Record("current sheet"); }
    void FinishComponents() override
    {
        Record("finish");
        if (Raise)
            throw std::runtime_error("计算出错");
    }
    void AfterBluePrintCalc() override { Record("after sheets"); }
    void RefreshFloors() override { Record("floors"); }
    void CalculateComponents() override { Record("components"); }
    void RebuildListingCompareItems() override { Record("listing"); }
    void RefreshSettings() override { Log.push_back("settings"); }
    void DropInvalidSummaries() override { Log.push_back("summaries"); }

private:
    // Every step but the refreshes runs while the project is busy.
    void Record(const char* Step) { Log.push_back(std::string(Step) + (*BeingCalced ? "" : " (idle)")); }
};

struct TRun {
    bool calculated = false, beingCalced = false, changed = false;
    bool all = false, sheetRecalc = false, autoCalc = false;

    TSteps operator()(bool Raise = false)
    {
        TRecordingSteps steps;
        steps.BeingCalced = &beingCalced;
        steps.Raise = Raise;
        kvld::TProjectCalcFlags flags{calculated, beingCalced, changed, all, sheetRecalc, autoCalc};
        kvld::RunProjectCalculation(steps, flags);
        return steps.Log;
    }
};

TEST(ProjectCalculationOrder, StepsRunInTheirOrderForEachKindOfRun)
{
    struct TCase {
        const char* what;
        TRun run;
        TSteps steps;
    };
    const TCase cases[] = {
        {"calculated: refreshes only", {.calculated = true, .autoCalc = true}, {"settings", "summaries"}},
        {"incremental", {}, {"sets", "finish", "settings", "summaries"}},
        {"incremental after a change while recalculating",
         {.changed = true},
         {"current sheet", "sets", "finish", "settings", "summaries"}},
        {"incremental inside a sheet recalculation",
         {.changed = true, .sheetRecalc = true},
         {"sets", "finish", "settings", "summaries"}},
        {"full by the option",
         {.autoCalc = true},
         {"sets(full)", "shapes", "finish", "after sheets", "components", "listing", "settings", "summaries"}},
        {"full by the option after a change",
         {.changed = true, .autoCalc = true},
         {"sets(full)", "shapes", "current sheet", "finish", "after sheets", "components", "listing", "settings",
          "summaries"}},
        {"recalculating all",
         {.changed = true, .all = true},
         {"sets(full)", "shapes", "all sheets", "finish", "after sheets", "floors", "components", "listing",
          "settings", "summaries"}},
    };
    for (const TCase& c : cases) {
        TRun run = c.run;
        const bool wasCalculated = run.calculated;
        EXPECT_EQ(run(), c.steps) << c.what;
        EXPECT_TRUE(run.calculated) << c.what;
        EXPECT_FALSE(run.beingCalced) << c.what;
        // A calculated project keeps what it noted; a calculation takes it up.
        EXPECT_EQ(run.changed, wasCalculated && c.run.changed) << c.what;
    }
}

TEST(ProjectCalculationOrder, AFailingStepLeavesTheProjectUncalculatedAndNotBusy)
{
    TRun run;
    EXPECT_THROW(run(true), std::runtime_error);
    EXPECT_FALSE(run.calculated);
    EXPECT_FALSE(run.beingCalced);
}

} // namespace
