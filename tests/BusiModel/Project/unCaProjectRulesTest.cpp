// What the rules ask of the project: the vertical deduction run its sheets and
// their placed shapes, taking every sheet component as calculated when the run
// is done; an edited calculation rule its settings manager.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Rules/unCaDeductionHeight.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BluePrintComponentTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProjectForRules, SheetsInOrderAndSheetComponentsCalculatedAfterTheRun)
{
    TCaProject project;
    // The run sees the project only through this interface, so the checks go through it too. An
    // index outside the list, on either side, must answer null and not fail.
    kvld::IVerticalDeductionProject& run = project;
    EXPECT_EQ(run.GetBluePrintCount(), 0);
    EXPECT_EQ(run.GetBluePrint(0), nullptr);
    TCaBluePrint* first = kvld::test::AddSheet(project, "一层", "第1层");
    TCaBluePrint* second = kvld::test::AddSheet(project, "二层", "第2层");
    ASSERT_EQ(run.GetBluePrintCount(), 2);
    EXPECT_EQ(run.GetBluePrint(0), first);
    EXPECT_EQ(run.GetBluePrint(1), second);
    EXPECT_EQ(run.GetBluePrint(2), nullptr);
    EXPECT_EQ(run.GetBluePrint(-1), nullptr);
    // A sheet without placed shapes hands none.
    kvld::IVerticalDeductionSheet& sheet = *first;
    // The expected count is 0 both for a sheet that has no shape list and for one whose list is
    // empty.
    EXPECT_EQ(sheet.GetShapeCount(), first->GetShapeList() ? first->GetShapeList()->GetCount() : 0);
    EXPECT_EQ(sheet.GetShape(-1), nullptr);

    kvld::test::TFakeBluePrintComponent* pillar = kvld::test::AddBluePrintComponent(project, "KZ1");
    // Starts as not calculated, so the flag at the end can only come from the run. It must be set
    // even though the summary counts no beam, slab or wall.
    pillar->FCalculated = false;
    TCaDeductionHeight height;
    std::string summary;
    EXPECT_EQ(height.Run(&project, 0, summary), 0);
    EXPECT_EQ(summary, "本次计算包含：梁0根; 板0块; 墙0堵。");
    EXPECT_TRUE(pillar->FCalculated);
}

TEST(ProjectForRules, TheFirstBuildingFloorAndTheFloorsASheetIsMappedTo)
{
    TCaProject project;
    kvld::IElevationProject& elevations = project;
    // A marker value: when there is no storey the call answers false and leaves the caller's
    // string as it was.
    std::string first = "unchanged";
    EXPECT_FALSE(elevations.GetFirstBuildingFloorNo(first));
    EXPECT_EQ(first, "unchanged");
    TCaBuildingFloorList& storeys = *project.GetBuildingFloorList();
    // The "0" is added between the others, so neither the first nor the last storey added would
    // give the right answer.
    for (const char* floorNo : {"2-3", "0", "1"}) {
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&storeys);
        storey->SetFloorNo(floorNo);
        storeys.Add(storey.release());
    }
    ASSERT_TRUE(elevations.GetFirstBuildingFloorNo(first));
    EXPECT_EQ(first, "0") << "the foundation floor comes first";

    // A second project, so that the storeys added above play no part in the sheet's mapping.
    TCaProject drawn;
    drawn.CreateDefaultFloors();
    TCaBluePrint* sheet = kvld::test::AddSheet(drawn, "基础", "基础层");
    kvld::IElevationSheet& map = *sheet;
    EXPECT_TRUE(map.GetMappedFloorNames().empty());
    TCaBaseFloor* floor = drawn.GetFloorList()->FloorAt(0);
    ASSERT_NE(floor, nullptr);
    // Gives the floor a known number. The sheet answers no names until the floor is added to its
    // map, and then exactly this "0".
    floor->SetFloorNo("0");
    sheet->GetMapToFloor()->AddFloor(*floor);
    EXPECT_EQ(map.GetMappedFloorNames(), std::vector<std::string>{"0"});
}

TEST(ProjectForRules, AnEditedRuleFlagsTheRuleSettingsOfTheIdleCurrentProject)
{
    // The branch is given no project. When its value changes it has to find the current document's
    // project by itself, and it must cope with there being none.
    TCaResvLenRuleBranch branch("扣减项目", "洞");
    branch.SetValue("是"); // no document: nothing to tell
    TCaProject* project = kvld::AppContext()->NewDocument().GetProject();
    ASSERT_NE(project, nullptr);
    TCaProjectSettingsMngrs* settings = project->GetProjectSettingsMngrs();
    ASSERT_NE(settings, nullptr);
    // Creating the document may already have flagged kinds, so they are cleared; what is flagged
    // later comes from the branch.
    settings->ClearChangedKinds();
    project->SetOperState(1); // busy, as while a file is read
    // The values alternate between 是 and 否, so each call is a real change. This one is not
    // flagged, because the project is not idle.
    branch.SetValue("否");
    EXPECT_FALSE(settings->HasChangedKind(10));
    project->SetOperState(posIdle);
    branch.SetValue("是");
    EXPECT_TRUE(settings->HasChangedKind(10));
    // Each kind is one bit of the mask: kind 10 is 1 << 10 = 1024, and an equal mask means that no
    // other kind was flagged.
    EXPECT_EQ(settings->GetChangedSettingKinds(), 1u << 10);
    // The project's state decides only whether the settings are told; the branch takes the new
    // value.
    EXPECT_EQ(branch.GetValue(), "是");
}

} // namespace
