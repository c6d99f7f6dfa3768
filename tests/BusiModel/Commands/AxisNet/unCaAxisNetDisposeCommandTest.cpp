// "布置轴网": the axis system placed on the sheet by one pick, and the
// registration of every command of the axis-net editor.
#include "BusiModel/Commands/AxisNet/unCaAxisNetDisposeCommand.h"

#include "AxisNetMoveScene.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <gtest/gtest.h>

namespace {

// Places the axis system with a single press and checks the sheet's flag, the messages and the
// painted preview, then makes the editor's commands by name through the factory. The scene already
// puts a net on the sheet, so the placing tests first turn the flag off and expect the press to
// turn it on again.
class AxisNetDispose : public kvld::test::AxisNetMoveScene {};

TEST_F(AxisNetDispose, APickStrictlyInsideTheWorkAreaPlacesTheSystemOnABorderIsRefused)
{
    TCaWorkspaceData& area = FSheet->GetWorkspaceData();
    area.HasWorkspace = true;
    // The area spans x 100 to 900 and y 100 to 700.
    area.BeginPoint().X = 100;
    area.BeginPoint().Y = 100;
    area.EndPoint().X = 900;
    area.EndPoint().Y = 700;
    Link().SetHasAxisNet(false);
    auto& command = Start<TCaAxisNetDisposeCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择轴网布置位置");
    // x 100 is exactly the left border while y 400 is well inside, so the refusal comes from the
    // border alone. It keeps no point and leaves the flag off.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {100, 400});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"请将轴网布置到当前图纸的工作区域内！"}));
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_FALSE(Link().GetHasAxisNet());
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {300, 400});
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_TRUE(Link().GetHasAxisNet()) << "the sheet now carries the nets";
    // The count is still the one refusal, so a successful placement reports nothing.
    EXPECT_EQ(Messages().size(), 1u);
}

// Before the pick the system is painted where a pick at the pointer puts it:
// a crossing lies, after the pick, where the preview showed it.
TEST_F(AxisNetDispose, ThePointerShowsWhereThePickPlacesTheNets)
{
    Link().SetHasAxisNet(false);
    auto& command = Start<TCaAxisNetDisposeCommand>();
    const TCaImagePoint pointer{300, 6400};
    // The picture is taken before the press, because the press moves the nets; the loop then
    // compares the old picture with the new positions.
    const kvld::TBitmap32 view = Painted(command, pointer);
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, pointer);
    ASSERT_TRUE(Link().GetHasAxisNet());
    // The two crossings differ in x and in y, so a preview with the wrong scale or direction could
    // not match both merely by having the right insertion point.
    for (const GPointF model : {GPointF{0, 0}, GPointF{3000, -6000}}) {
        const GPointF placed = CrossingInImage(model.X, model.Y);
        EXPECT_TRUE(DrawnAt(view, placed)) << model.X << " " << model.Y;
    }
}

TEST_F(AxisNetDispose, EveryAxisNetEditorCommandIsMadeByNameInAnyLetterCase)
{
    for (const char* name :
         {"TCaNewOrthoAxisNetCommand", "TCaNewHeteroAxisNetCommand", "TCaNewArcAxisNetCommand",
          "TCaNewTempAxisNetCommand", "TCaNewAssistantAxisNetCommand", "TCaAxisLineEditCommand",
          "TCaAxisLineExtendCommand", "TCaPruneAxisLineCommand", "TCaDelAssistantAxisNetCommand",
          "TCaEditAssistantAxisNetCommand", "TCaDragAxisNetsCommand", "TCaDragAxisNetCommand",
          "TCaMutiSelectAxisNetCommand", "TCaMoveAxisNetCommand", "TCaChangeAxisNetDisposePointCommand",
          "TCaDragAxisNetDisposePointCommand", "TCaAxisNetDisposeCommand"})
        for (const std::string& spelled : {std::string(name), kvld::LowerCase(name), kvld::UpperCase(name)}) {
            // The factory must find the class under each of the three spellings, and the object
            // still reports its name as declared. The assertion stops before a null result is
            // dereferenced.
            const auto command = GetCommandFactory().CreateCommand(spelled);
            ASSERT_NE(command, nullptr) << spelled;
            EXPECT_EQ(command->ClassName(), std::string(name));
        }
}

} // namespace
