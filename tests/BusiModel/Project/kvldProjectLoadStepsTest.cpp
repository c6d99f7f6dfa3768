// The steps of a freshly read project: a wall read before the door it hosts
// names the door's foot before the foot exists, and the re-link ties them.
#include "BusiModel/Project/kvldProjectLoadSteps.h"

#include "BusiModel/Project/MergeProjectScene.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A wall read before the door it hosts names the door's foot before the foot
// exists: the re-link after loading ties the foot to the wall.
TEST(ProjectLoad, TheRelinkTiesHostedPointsReadBeforeTheirShapes)
{
    using namespace kvld::test::merge;
    kvld::test::TTempFolder folder;
    kvld::test::TFreshAppContext context;
    TCaDocument& document = context.NewDocument();
    document.SetFolder((folder.Path() / "p" / "").string());
    Prepare(*document.GetProject());
    const TKind wall{"Q1", "墙", "砖墙", "0"};
    const TKind door{"M1", "门窗洞口", "门", "0"};
    TCaDigitizerShape* host =
        Draw(*document.GetProject(), wall, kvld::GraphicClassOf<TCaShapeLine>(), {{0, 0}, {6000, 0}});
    TCaDigitizerShape* hung = Draw(*document.GetProject(), door, kvld::GraphicClassOf<TCaShapeLine>(), {});
    ASSERT_NE(HangOnWall(*host, *hung, 2550, 3450), nullptr);
    TCaDocument reopened;
    ASSERT_TRUE(SaveAndReopen(document, reopened));
    TCaProject& project = *reopened.GetProject();
    TCaShapeList* shapes = SheetOf(project).GetShapeList();
    ASSERT_EQ(shapes->GetCount(), 2);
    auto* readWall = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(0));
    auto* readDoor = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(1));
    ASSERT_TRUE(readWall && readDoor);
    ASSERT_EQ(readWall->GetCompSubClass(), "砖墙");
    TCaParasiticPointList& hosted = *readWall->GetParasiticPointList();
    ASSERT_EQ(hosted.GetCount(), 1);
    EXPECT_EQ(hosted.GetItem(0), nullptr) << "still a path when the wall was read";
    kvld::RelinkParasiticPoints(project);
    EXPECT_EQ(hosted.GetItem(0), readDoor->GetPointList()->GetPoint(0));
    EXPECT_EQ(readDoor->GetHostShape(), readWall);
}
