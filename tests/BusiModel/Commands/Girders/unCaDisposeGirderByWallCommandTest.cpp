// Girders along picked walls: which walls the definition's kind lets the
// user pick, toggling by clicks and boxes, and one straight girder per wall
// as wide as the wall.
#include "BusiModel/Commands/Girders/unCaDisposeGirderByWallCommand.h"

#include "BusiModel/Params/unCaCompParamList.h"
#include "GirderPlacementScene.h"

#include <gtest/gtest.h>

namespace {

using TCommand = TCaDisposeGirderByWallCommand;

using DisposeGirderByWall = kvld::test::GirderPlacementScene;

// The rows depend on their order, because the subclass filter outlives a command. Row three
// expects "砼墙" only because row two set it, and row four then replaces it with "填充墙".
TEST_F(DisposeGirderByWall, TheDefinitionsKindChoosesTheWallsAndAnyOtherKindKeepsThePreviousChoice)
{
    TCaDigitizerShape* concrete = Wall({{0, 0}, {6000, 0}}, "砼墙");
    TCaDigitizerShape* infill = Wall({{0, 3000}, {6000, 3000}}, "填充墙");
    struct TCase {
        const char* Kind;
        const char* SubClass;
        bool TakesConcrete;
        bool TakesInfill;
    };
    // A fresh command takes any wall; "框架梁" after "暗梁" keeps "砼墙".
    for (const TCase& row : {TCase{"框架梁", "", true, true}, TCase{"暗梁", "砼墙", true, false},
                             TCase{"框架梁", "砼墙", true, false}, TCase{"连梁", "填充墙", false, true}}) {
        // The definition must be current before the start, as the filters are checked right after
        // it.
        Girders(row.Kind);
        TCommand& command = StartOnMediator<TCommand>();
        EXPECT_EQ(command.GetCategoryFilter(), "墙") << row.Kind;
        EXPECT_EQ(command.GetSubClassFilter(), row.SubClass) << row.Kind;
        // One click on each wall, at y 0 and y 3000; only a wall that passes the filter becomes
        // selected.
        Click(command, 3000, 0);
        Click(command, 3000, 3000);
        EXPECT_EQ(concrete->GetSelected(), row.TakesConcrete) << row.Kind;
        EXPECT_EQ(infill->GetSelected(), row.TakesInfill) << row.Kind;
        // Without this a wall could stay selected into the next row, where the click would
        // unselect it instead.
        command.Finish();
        EXPECT_FALSE(concrete->GetSelected() || infill->GetSelected()) << "finishing unselects";
        EXPECT_TRUE(command.GetSelectedShapes().empty());
    }
}

TEST_F(DisposeGirderByWall, ClicksAndBoxesToggleTheWallsAndTheHintFollows)
{
    Girders("框架梁");
    TCaDigitizerShape* one = Wall({{0, 0}, {6000, 0}}, "砖墙");
    TCaDigitizerShape* two = Wall({{0, 3000}, {6000, 3000}}, "砖墙");
    // Lies at y 9000, beyond both boxes.
    Wall({{0, 9000}, {6000, 9000}}, "砖墙");
    TCommand& command = StartOnMediator<TCommand>();
    EXPECT_EQ(HintOf(command), "请选择构件;按ESC键退出当前操作.");
    Click(command, 3000, 0);
    EXPECT_TRUE(one->GetSelected());
    EXPECT_EQ(HintOf(command), "请选择构件;右键执行构件生成.");
    Click(command, 3000, 0);
    EXPECT_FALSE(one->GetSelected()) << "a second click unselects";
    EXPECT_TRUE(command.GetSelectedShapes().empty());

    // Leaves one wall unselected and one selected, so that a single box shows both directions of
    // the toggle.
    Click(command, 3000, 3000);
    Drag(command, -100, -100, 6100, 3100);
    EXPECT_TRUE(one->GetSelected()) << "the box selects the first wall";
    EXPECT_FALSE(two->GetSelected()) << "and unselects the selected second one";
    EXPECT_EQ(command.GetSelectedShapes(), (std::vector<TCaDigitizerShape*>{one}));
    // The box ends at x 5000 while the walls run to 6000, so it holds neither completely and
    // changes nothing.
    Drag(command, -100, -100, 5000, 3100);
    EXPECT_TRUE(one->GetSelected()) << "a wall not wholly inside is left alone";
}

TEST_F(DisposeGirderByWall, ARightClickPlacesOneStraightGirderPerWallOfTheLastWallsWidth)
{
    TCaComponentSet* girders = Girders("框架梁");
    // A bent wall 200 wide: its girder runs straight from (0, 0) to (3000, 2000) and drops the
    // corner at (3000, 0).
    Wall({{0, 0}, {3000, 0}, {3000, 2000}}, "砖墙", 200);
    Wall({{0, 5000}, {6000, 5000}}, "砖墙", 300);
    TCommand& command = StartOnMediator<TCommand>();
    // The order of the picks matters: the 300 wall comes second, so its width is the one that
    // stays in the shared definition.
    Click(command, 1500, 0);
    Click(command, 3000, 5000);
    RightClick(command);

    EXPECT_EQ(command.GetState(), 3);
    const std::vector<TCaDigitizerShape*> placed = ShapesOf(girders);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(Vertices(*placed[0]), (std::vector<GPointF>{{0, 0}, {3000, 2000}})) << "first to last vertex";
    EXPECT_EQ(Vertices(*placed[1]), (std::vector<GPointF>{{0, 5000}, {6000, 5000}}));
    EXPECT_DOUBLE_EQ(WidthOf(*girders), 300) << "both share the definition, sized last by the 300 wall";
    EXPECT_TRUE(command.GetSelectedShapes().empty());
}

TEST_F(DisposeGirderByWall, ARightClickWithoutWallsOrWithoutDefinitionPlacesNothing)
{
    TCaComponentSet* girders = Girders("框架梁");
    Wall({{0, 0}, {6000, 0}}, "砖墙");
    TCommand& idle = StartOnMediator<TCommand>();
    // Nothing is picked here, though a definition is current.
    RightClick(idle);
    EXPECT_EQ(idle.GetState(), 3) << "the right click ends the command";
    EXPECT_TRUE(ShapesOf(girders).empty());

    TCommand& command = StartOnMediator<TCommand>();
    Click(command, 3000, 0);
    // The reverse case: the wall is already picked, and the definition is taken away before the
    // right click.
    FProject->GetComponentSetList()->SetCurrentComponentSet(nullptr);
    RightClick(command);
    EXPECT_TRUE(ShapesOf(girders).empty());
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
