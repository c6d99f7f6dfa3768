// Merging two girders on one line: the picks and their refusals, the
// containment check, and the spans, supports and shapes a merge leaves.
#include "BusiModel/Commands/Girders/unCaMergeGirdersCommand.h"

#include "BusiModel/Shapes/unCaShapeList.h"
#include "GirderEditingScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using kvld::test::GirderEditingScene;
using TCorners = std::vector<std::pair<double, double>>;

class MergeGirdersCommand : public GirderEditingScene {
protected:
    TCaMergeGirdersCommand& Start() { return StartOnMediator<TCaMergeGirdersCommand>(); }
    void Pick(TCaMergeGirdersCommand& Command, double X)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 1, 1, ImageOf(X, 0));
        Command.MouseUp(TCaMouseButton::Left, 0, 1, 1, ImageOf(X, 0));
    }
    void Confirm(TCaMergeGirdersCommand& Command)
    {
        Command.MouseDown(TCaMouseButton::Right, 0, 9, 9, {});
        Command.MouseUp(TCaMouseButton::Right, 0, 9, 9, {});
    }
    std::string Hint(TCaMergeGirdersCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
    // Both girders picked and confirmed, the merge confirmed in the view.
    void Merge(double FirstX, double SecondX)
    {
        TCaMergeGirdersCommand& command = Start();
        Pick(command, FirstX);
        Confirm(command);
        Pick(command, SecondX);
        Confirm(command);
    }

};

TEST_F(MergeGirdersCommand, GirdersTouchingWithoutSupportsBecomeOneSpan)
{
    TCaDigitizerShape* first = Girder(0, 6000);
    TCaDigitizerShape* second = Girder(6000, 12000);
    ASSERT_EQ(SpanEnds(*first).size(), 1u);
    TCaMergeGirdersCommand& command = Start();
    EXPECT_EQ(Hint(command), "鼠标左键选择要合并的第一根梁，右键或Esc取消");
    Pick(command, 3000);
    EXPECT_EQ(command.GetFirstGirder(), first);
    EXPECT_EQ(Hint(command), "鼠标左键选择要合并的第一根梁，右键确定或Esc取消");
    Confirm(command);
    EXPECT_EQ(Hint(command), "鼠标左键选择要合并的第二根梁，右键或Esc取消");
    Pick(command, 3000);
    EXPECT_EQ(LastMessage(), "请选择不同的梁构件！");
    Pick(command, 9000);
    EXPECT_EQ(command.GetSecondGirder(), second);
    EXPECT_EQ(Hint(command), "鼠标左键选择要合并的第二根梁，右键确定或Esc取消");
    Confirm(command);
    EXPECT_NE(std::find(FView->Calls.begin(), FView->Calls.end(), "Confirm 合并后梁信息以第一根梁为准，是否合并当前选择的梁？"),
              FView->Calls.end());
    EXPECT_EQ(LastMessage(), "合并成功！");
    EXPECT_EQ(Corners(*first), (TCorners{{0, 0}, {12000, 0}}));
    // One label per resulting span (the floor entries are rebuilt from the sheet's floor map afterwards).
    EXPECT_EQ(SpanLabels(*first), (std::vector<std::string>{"1"}));
    EXPECT_EQ(FSheet->GetShapeList()->IndexOf(second), -1) << "the second girder's shape is removed";
    EXPECT_EQ(command.GetPoints().GetCount(), 0) << "back at the first stage";
}

TEST_F(MergeGirdersCommand, ASupportAtTheJointKeepsTheSpansApart)
{
    TCaDigitizerShape* first = Girder(0, 6000);
    TCaDigitizerShape* second = Girder(6000, 12000);
    SupportAt(6000, {first, second});
    ASSERT_EQ(SupportCount(*second), 1);
    Merge(3000, 9000);
    EXPECT_EQ(LastMessage(), "合并成功！");
    EXPECT_EQ(SpanLabels(*first), (std::vector<std::string>{"1", "2"}));
}

TEST_F(MergeGirdersCommand, AGirderWithinTheOtherFailsBeforeAnythingChanges)
{
    // The shorter one first in the list, so that a click on it takes it.
    TCaDigitizerShape* second = Girder(3000, 6000);
    TCaDigitizerShape* first = Girder(0, 12000);
    Merge(1000, 4500);
    EXPECT_EQ(LastMessage(), "当前选择的梁存在多跨相交，合并失败！");
    EXPECT_EQ(Corners(*first), (TCorners{{0, 0}, {12000, 0}}));
    EXPECT_NE(FSheet->GetShapeList()->IndexOf(second), -1);
}

TEST_F(MergeGirdersCommand, OnlyRectangularGirdersOfOneSubClassOnOneLineAreTaken)
{
    Girder(0, 6000);
    Girder(6000, 12000, "非框架梁");
    Girder(-6000, 0, "框架梁", "TCaTShapedGirderParameterizeShape");
    TCaMergeGirdersCommand& command = Start();
    Pick(command, -3000);
    EXPECT_EQ(LastMessage(), "请选择相交的矩形梁！");
    EXPECT_EQ(command.GetFirstGirder(), nullptr);
    Pick(command, 3000);
    Confirm(command);
    Pick(command, 9000);
    EXPECT_EQ(LastMessage(), "请选中相同小类的梁进行合并！");
    EXPECT_EQ(command.GetSecondGirder(), nullptr);
    // Nothing under the point: the stage's pick is dropped; a right click then ends.
    Pick(command, 20000);
    Confirm(command);
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
