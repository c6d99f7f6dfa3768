// Ring girders generated on walls: the form's rules, the walls of the sheet
// or of a box, the bottom elevation following the wall and the centre line,
// and what removing the wall does to them.
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"

#include "WallGenerationScene.h"
#include "BusiModel/Commands/RecordedScene.h"

#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

namespace {

using TCommand = TCaDisposeRingGirderByWallCommand;
using kvld::test::TAnswer;
using DisposeRingGirderByWall = kvld::test::WallGenerationScene;

// The empty TAnswer accepts the form without choosing a box or picks, so the run takes the walls
// of the sheet. The form takes one answer from FAnswers each time it opens, which is why FAnswers
// must be filled before Started().
TEST_F(DisposeRingGirderByWall, ALowWallOfTheSheetGetsOneTopGirderOnItsBodyCentreLine)
{
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}}, 0, 3000, 5);
    FAnswers = {TAnswer{}};
    TCommand& command = Started();

    EXPECT_EQ(command.GetState(), 3) << "finished after the run";
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"生成墙顶圈梁 1个，墙中圈梁 0个"}));
    // The girder definition is asked for at 240, and the line's extended value of 120 checked
    // below is half of that.
    EXPECT_EQ(FGirders.Sized, (std::vector<std::pair<bool, double>>{{true, 240}}));
    const std::vector<TCaDigitizerShape*> girders = ShapesOf(FGirder);
    ASSERT_EQ(girders.size(), 1u);
    EXPECT_EQ(Vertices(*girders[0]), (std::vector<GPointF>{{0, 0}, {6000, 0}}));
    // A failed cast to a reference throws, so a girder whose graphic is not a line area fails here
    // instead of being read through a null pointer.
    EXPECT_DOUBLE_EQ(dynamic_cast<TCaShapeLineArea&>(*girders[0]->GetShapeGraphic()).GetExtendDataPX(), 120);

    auto* wallComponent = dynamic_cast<TCaBluePrintComponent*>(wall->GetPrjComponent());
    TCaComponent* wallFloor = wallComponent->GetFloorComponent(0);
    const std::string part = wallFloor->GetNamePart();
    // The expected value is the text of a reference to the wall's storey component and not a
    // number. That reference is what lets the girder follow when the wall's top elevation changes.
    // The thickness below is stored the same way.
    EXPECT_EQ(Bottoms(), (std::vector<std::string>{"[构件列表\\" + part + "!顶标高]"}));
    auto* girderComponent = dynamic_cast<TCaBluePrintComponent*>(girders[0]->GetPrjComponent());
    TCaComponent* girderFloor = girderComponent->GetFloorComponent(0);
    EXPECT_EQ(girderFloor->GetParamList()->GetParamExprByCode("墙厚"), "[构件列表\\" + part + "!墙体厚度]");
    // The link is kept on both sides by ID path: the girder names its wall and the wall names its
    // girder. The removal tests below depend on the wall's side of it.
    EXPECT_EQ(girderFloor->GetRelatedCompList(), (std::vector<std::string>{wallFloor->GetIDPath()}));
    EXPECT_EQ(wallFloor->GetRelatedCompList(), (std::vector<std::string>{girderFloor->GetIDPath()}));
}

// A wall 9000 high gets its top girder first and then the middle ones. The first middle girder
// stands 4000 above the wall's bottom and leaves a rest of 5000, so the next stands at 4000 + 5000
// / 2 = 6500.
TEST_F(DisposeRingGirderByWall, ATallWallGetsMiddleGirdersAtTheSpacingAndAboveThatHalfTheRest)
{
    Wall({{0, 0}, {6000, 0}}, 0, 9000, 5);
    FAnswers = {TAnswer{}};
    Started();
    // Middle girders are measured from the wall's bottom elevation, whereas the top girder refers
    // to its top. Searching for this tail leaves the name of the wall's component out of the
    // comparison.
    const std::string part = "!底标高] + ";
    const std::vector<std::string> bottoms = Bottoms();
    ASSERT_EQ(bottoms.size(), 3u);
    EXPECT_NE(bottoms[1].find(part + "4000"), std::string::npos) << bottoms[1];
    // The scene's instances leave the girder height unevaluated (0), so the
    // last one sits half the rest 9000 - 4000 above the second.
    EXPECT_NE(bottoms[2].find(part + "6500"), std::string::npos) << bottoms[2];
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"生成墙顶圈梁 1个，墙中圈梁 2个"}));
}

TEST_F(DisposeRingGirderByWall, AWallDrawnAlongAnEdgeGetsItsGirderHalfAThicknessAway)
{
    // The base line number also spaces the walls, at Y 1000 and Y 3000, so the offsets below are
    // taken from those two values.
    for (int baseLine : {1, 3})
        Wall({{0, 1000.0 * baseLine}, {6000, 1000.0 * baseLine}}, 0, 3000, 5, baseLine);
    FAnswers = {TAnswer{}};
    Started();
    const std::vector<TCaDigitizerShape*> girders = ShapesOf(FGirder);
    ASSERT_EQ(girders.size(), 2u);
    const std::vector<GPointF> one = Vertices(*girders[0]);
    const std::vector<GPointF> three = Vertices(*girders[1]);
    ASSERT_EQ(one.size(), 2u);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_DOUBLE_EQ(std::fabs(one[0].Y - 1000), 120);
    EXPECT_DOUBLE_EQ(std::fabs(three[0].Y - 3000), 120);
    // The test fixes the distance and the opposition but not which edge lies on which side:
    // girders at 1120 and 2880 pass, and so do girders at 880 and 3120.
    EXPECT_DOUBLE_EQ(one[0].Y - 1000, -(three[0].Y - 3000)) << "the two edges lie on opposite sides";
}

// After the first answer the command stays in state 1 and collects clicks. A valid second corner
// opens the form again, and the second answer, with false, cancels it, so the walls are counted
// but no girder is made.
TEST_F(DisposeRingGirderByWall, ABoxRefusesCornersInLineAndCollectsTheWallsInsideIt)
{
    Wall({{0, 0}, {6000, 0}}, 0, 3000, 5);
    Wall({{0, 5000}, {9000, 5000}}, 0, 3000, 5);
    FAnswers = {TAnswer{TCommand::smBox}, TAnswer{TCommand::smNone, false}};
    TCommand& command = Started();
    EXPECT_EQ(command.GetState(), 1) << "waits for the box";
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "框选墙");

    // This corner stays fixed through both refusals. The second click shares its X of -100 and the
    // third its Y of -100, so each would give a box without area. The fourth differs in both and
    // closes the box.
    Click(command, -100, -100);
    Click(command, -100, 1000);
    Click(command, 7000, -100);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"不能在同一竖直位置！", "不能在同一水平位置！"}));
    // The box spans X -100 to 7000 and Y -100 to 6000. The wall of 6000 lies wholly inside, while
    // the wall of 9000 starts inside and ends beyond 7000, and that is not enough to be collected.
    Click(command, 7000, 6000);
    ASSERT_EQ(FViews.size(), 2u);
    EXPECT_TRUE(FViews[1].WithSelection);
    EXPECT_EQ(FViews[1].Hint, "提示：当前选中墙图元个数是 1 个\r（每层墙高不一样的墙不能自动生成！）");
    EXPECT_EQ(command.GetWalls().size(), 1u) << "the longer wall reaches out of the box";
    EXPECT_EQ(command.GetState(), 3) << "the form cancelled";
    EXPECT_TRUE(ShapesOf(FGirder).empty());
}

// Picking works through the shapes' selected state: a left click on a wall selects it, and the
// right click opens the form again with the number of picked walls. The text in the second answer
// restricts the run to that selection, so the second wall stays without a girder.
TEST_F(DisposeRingGirderByWall, PickedWallsToggleAndARightClickReturnsToTheForm)
{
    TCaDigitizerShape* first = Wall({{0, 0}, {6000, 0}}, 0, 3000, 5);
    Wall({{0, 5000}, {6000, 5000}}, 0, 3000, 5);
    FAnswers = {TAnswer{TCommand::smPick}, TAnswer{TCommand::smNone, true, "当前选择"}};
    TCommand& command = Started();
    // ImageOf turns sheet coordinates into the mouse position; (3000, 0) is the middle of the
    // first wall and far from the second at Y 5000.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(3000, 0));
    EXPECT_TRUE(first->GetSelected());
    command.MouseDown(TCaMouseButton::Right, 0, 0, 0, ImageOf(3000, 0));
    ASSERT_EQ(FViews.size(), 2u);
    EXPECT_EQ(FViews[1].WallCount, 1);
    EXPECT_EQ(ShapesOf(FGirder).size(), 1u) << "only the picked wall";
    EXPECT_FALSE(first->GetSelected()) << "the finish clears the selection";
}

// The manager creates the command from its class name and the whole run takes place inside
// StartDisposeCommand. When the call returns, neither the proxy's current command nor the command
// name stored on the definition may remain, or the finished command would still count as the
// current one.
TEST_F(DisposeRingGirderByWall, StartedFromTheStoredMethodItIsForgottenWhenTheRunFinishes)
{
    Wall({{0, 0}, {6000, 0}}, 0, 3000, 5);
    FAnswers = {TAnswer{}};
    TCaDisposeCommandManager manager{FView, &FGirders, &FProxy};
    EXPECT_TRUE(manager.StartDisposeCommand("TCaDisposeRingGirderByWallCommand", true));
    EXPECT_EQ(ShapesOf(FGirder).size(), 1u);
    EXPECT_EQ(FGirders.GetCurrentCommand(), nullptr);
    EXPECT_EQ(FGirder->GetCurCommandName(), "");
}

// A wall removed from the sheet takes the storey components of the ring
// girders generated on it out of the list (their link): each leaves through
// its own placed component, which holds no freed component afterwards.
TEST_F(DisposeRingGirderByWall, ARemovedWallTakesItsGirdersStoreyComponentsOutThroughTheirPlacedComponent)
{
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}}, 0, 3000, 5);
    FAnswers = {TAnswer{}};
    Started();
    const std::vector<TCaDigitizerShape*> girders = ShapesOf(FGirder);
    ASSERT_EQ(girders.size(), 1u);
    auto* girderComponent = dynamic_cast<TCaBluePrintComponent*>(girders[0]->GetPrjComponent());
    ASSERT_NE(girderComponent, nullptr);
    ASSERT_EQ(girderComponent->GetFloorComponentCount(), 1);
    // The address is taken before the removal because afterwards it can no longer be reached
    // through the placed component.
    const TCaComponent* girderFloor = girderComponent->GetFloorComponent(0);
    auto* project = dynamic_cast<TCaProject*>(FSheet->GetRoot());
    ASSERT_NE(project, nullptr);
    const TCaComponentList& components = *project->GetComponentList();
    // IndexOf takes a pointer to non-const, hence the cast. Finding the component here first gives
    // the negative index after the removal its meaning.
    ASSERT_GE(components.IndexOf(const_cast<TCaComponent*>(girderFloor)), 0);

    kvld::RemovePlacedShapes(project, *FSheet, {wall});
    EXPECT_LT(components.IndexOf(const_cast<TCaComponent*>(girderFloor)), 0) << "compared, never followed";
    // The placed component outlives its storey component because the girder's shape still refers
    // to it. Its count must drop to 0, or it would keep a pointer to a component that has left the
    // list.
    EXPECT_EQ(girderComponent->GetFloorComponentCount(), 0);
    EXPECT_EQ(ShapesOf(FGirder).size(), 1u) << "the girder's shape stays on the sheet";
}

using kvld::test::TRecordedScene;

// WithParamInterface is used because the scene already brings the test base class. Bases are
// constructed in the order written, so TRecordedScene sets up the recorder for the parameter
// before the wall scene is built, and it is destroyed after that scene. Swapping the two would
// break this.
class RecordedWallRemoval : public ::testing::WithParamInterface<kvld::TPageRecorderKind>,
                            private TRecordedScene,
                            public kvld::test::WallGenerationScene {
protected:
    RecordedWallRemoval() : TRecordedScene(GetParam()) {}
};

// The wall's removal as one step: undo brings back the wall's and its
// girder's storey components, each held by its placed component again and
// the wall naming its girder; redo sets them aside again.
TEST_P(RecordedWallRemoval, UndoGivesTheGirdersPlacedComponentItsStoreyComponentBack)
{
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}}, 0, 3000, 5);
    FAnswers = {TAnswer{}};
    Started();
    // The finished girder command is taken off the mediator before the recorded removal begins.
    FMediator.SetCurrentCommand(nullptr);
    const std::vector<TCaDigitizerShape*> girders = ShapesOf(FGirder);
    ASSERT_EQ(girders.size(), 1u);
    auto* girderComponent = dynamic_cast<TCaBluePrintComponent*>(girders[0]->GetPrjComponent());
    ASSERT_NE(girderComponent, nullptr);
    // This raw pointer is kept across the removal, undo and redo. While the component is out of
    // the list it is compared at most; its ID path is read only after an undo has brought it back.
    TCaComponent* girderFloor = girderComponent->GetFloorComponent(0);
    TCaComponentList& components = *FProject->GetComponentList();
    const int entries = components.GetCount();
    EndSetUp();

    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    // These store calls return 0 on success. They are asserted because the later checks mean
    // nothing if no step was opened or closed.
    ASSERT_EQ(store.BeginTransaction("删除选择对象", 1), 0);
    kvld::RemovePlacedShapes(FProject, *FSheet, {wall});
    ASSERT_EQ(store.CommitTransaction(1), 0);
    EXPECT_EQ(girderComponent->GetFloorComponentCount(), 0);
    EXPECT_EQ(components.GetCount(), entries - 2) << "the wall's and the girder's storey components";

    ASSERT_EQ(store.Undo(1), 0);
    EXPECT_EQ(components.GetCount(), entries);
    ASSERT_EQ(girderComponent->GetFloorComponentCount(), 1);
    // Comparing addresses shows that undo puts back the same object and not an equal copy, so
    // pointers held elsewhere stay valid.
    EXPECT_EQ(girderComponent->GetFloorComponent(0), girderFloor);
    EXPECT_GE(components.IndexOf(girderFloor), 0);
    // The wall's placed component is fetched only now, after undo has restored the wall.
    auto* wallComponent = dynamic_cast<TCaBluePrintComponent*>(wall->GetPrjComponent());
    ASSERT_NE(wallComponent, nullptr);
    ASSERT_EQ(wallComponent->GetFloorComponentCount(), 1);
    EXPECT_EQ(wallComponent->GetFloorComponent(0)->GetRelatedCompList(), std::vector<std::string>{girderFloor->GetIDPath()})
        << "the wall names its girder again";
    ASSERT_EQ(store.Redo(1), 0);
    EXPECT_EQ(girderComponent->GetFloorComponentCount(), 0);
    EXPECT_EQ(components.GetCount(), entries - 2);
    // Set aside again, not freed: a second undo brings the same components.
    ASSERT_EQ(store.Undo(1), 0);
    EXPECT_GE(components.IndexOf(girderFloor), 0);
    EXPECT_EQ(wallComponent->GetFloorComponent(0)->GetRelatedCompList(), std::vector<std::string>{girderFloor->GetIDPath()});
}

// A TEST_P body runs only through an instantiation; this one supplies the recorder kinds that the
// fixture reads with GetParam().
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(RecordedWallRemoval);

} // namespace
