// Girders over openings: only point shapes of openings are taken, and an
// opening that no wall hosts gets no girder.
#include "BusiModel/Commands/Girders/unCaDisposeGirderByWinDoorCommand.h"

#include "BusiModel/Shapes/unCaShapePoint.h"
#include "GirderPlacementScene.h"

#include <gtest/gtest.h>

namespace {

using TCommand = TCaDisposeGirderByWinDoorCommand;

// Fixture that adds a door drawn as a single point to the girder scene. The test then boxes a wall
// and this door together: the category filter takes the door alone, and with no wall as its host
// it yields no girder.
class DisposeGirderByWinDoor : public kvld::test::GirderPlacementScene {
protected:
    // A door placed at the point, outside any wall.
    TCaDigitizerShape* Door(double X, double Y)
    {
        TCaComponentSet* doors = Define("门窗洞口", "门", DtPoint);
        {
            // The inner block limits the undo suspension to this one parameter change; recording
            // resumes at its end.
            kvld::TUndoSuspendScope suspended;
            doors->GetCurrentTemplate()->GetParamList()->SetParamExprByCode("数字化类型", "点");
        }
        // Starting the drawing provides the current shape, which gets its one point before the
        // draw mode ends.
        EXPECT_TRUE(FMediator.StartDrawComponent());
        auto* door = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        door->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), X, Y);
        FMediator.EndDrawMode(false);
        return door;
    }
};

TEST_F(DisposeGirderByWinDoor, OnlyOpeningsAreTakenAndOneOutsideAWallGetsNoGirder)
{
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}}, "砖墙");
    TCaDigitizerShape* door = Door(3000, 3000);
    TCaComponentSet* girders = Girders("过梁");
    // Makes sure the door really has a point graphic; otherwise the box would test the wrong kind
    // of shape.
    ASSERT_NE(dynamic_cast<TCaShapePoint*>(door->GetShapeGraphic()), nullptr);
    TCommand& command = StartOnMediator<TCommand>();
    EXPECT_EQ(command.GetCategoryFilter(), "门窗洞口");
    EXPECT_EQ(command.GetSubClassFilter(), "") << "the kind of the girder changes no filter";
    EXPECT_EQ(HintOf(command), "请选择门窗洞口构件;按ESC键退出当前操作.");
    // The box covers the wall at y 0 as well as the door at (3000, 3000), so only the filter keeps
    // the wall out.
    Drag(command, -100, -100, 6100, 3100);
    EXPECT_FALSE(wall->GetSelected());
    EXPECT_EQ(command.GetSelectedShapes(), (std::vector<TCaDigitizerShape*>{door}));
    EXPECT_EQ(HintOf(command), "请选择门窗洞口构件;右键执行构件生成.");
    // The door stands 3000 away from the wall. No girder results, yet the command ends normally
    // and unselects the door.
    RightClick(command);
    EXPECT_TRUE(ShapesOf(girders).empty());
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_FALSE(door->GetSelected());
}

} // namespace
