// The project hands the vertical deduction run its sheets and their placed
// shapes, and takes every sheet component as calculated when the run is done.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaDeductionHeight.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BluePrintComponentTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProjectVerticalDeduction, SheetsInOrderAndSheetComponentsCalculatedAfterTheRun)
{
    TCaProject project;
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
    EXPECT_EQ(sheet.GetShapeCount(), first->GetShapeList() ? first->GetShapeList()->GetCount() : 0);
    EXPECT_EQ(sheet.GetShape(-1), nullptr);

    kvld::test::TFakeBluePrintComponent* pillar = kvld::test::AddBluePrintComponent(project, "KZ1");
    pillar->FCalculated = false;
    TCaDeductionHeight height;
    std::string summary;
    EXPECT_EQ(height.Run(&project, 0, summary), 0);
    EXPECT_EQ(summary, "本次计算包含：梁0根; 板0块; 墙0堵。");
    EXPECT_TRUE(pillar->FCalculated);
}

} // namespace
