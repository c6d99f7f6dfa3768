// Breaking a girder at a support: the girder and support picks, the refusals,
// and the pieces drawn between the break points in place of the girder.
#include "BusiModel/Commands/Girders/unCaBreakGirderCommand.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "GirderEditingScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::GirderEditingScene;
using TCorners = std::vector<std::pair<double, double>>;

class BreakGirderCommand : public GirderEditingScene {
protected:
    TCaBreakGirderCommand& Start(TCaDigitizerShape* Girder)
    {
        FMediator.SetCurrentShape(Girder);
        return StartOnMediator<TCaBreakGirderCommand>();
    }
    void Click(TCaBreakGirderCommand& Command, TCaMouseButton Button, double X, double Y)
    {
        Command.MouseDown(Button, 0, 3, 3, ImageOf(X, Y));
        Command.MouseUp(Button, 0, 3, 3, ImageOf(X, Y));
    }
    std::vector<TCorners> LineCorners()
    {
        std::vector<TCorners> lines;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (shape->GetPointList()->GetCount() == 2)
                lines.push_back(Corners(*shape));
        return lines;
    }
};

TEST_F(BreakGirderCommand, ASupportInsideTheGirderMakesTwoPiecesInItsPlace)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent());
    FProject->GetComponentSetList()->SetCurrentComponentSet(component.GetComponentSetObj());
    TCaBreakGirderCommand& command = Start(girder);
    ASSERT_EQ(command.GetGirder(), girder);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选中支座点/右键开始打断");

    Click(command, TCaMouseButton::Right, 3000, 0);
    EXPECT_EQ(LastMessage(), "请选择支座点！");
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command) << "the command stays after that refusal";

    Click(command, TCaMouseButton::Left, 6000, 60);
    Click(command, TCaMouseButton::Right, 3000, 0);
    EXPECT_NE(std::find(FView->Calls.begin(), FView->Calls.end(), "Confirm 是否在指定位置打断？"), FView->Calls.end());
    EXPECT_EQ(FSheet->GetShapeList()->IndexOf(girder), -1) << "the source girder is removed";
    const std::vector<TCorners> lines = LineCorners();
    EXPECT_NE(std::find(lines.begin(), lines.end(), TCorners{{0, 0}, {6000, 0}}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), TCorners{{6000, 0}, {12000, 0}}), lines.end());
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr) << "the command ends after the break";
}

TEST_F(BreakGirderCommand, SingleSpanAndIndependentGirdersCannotBeChosen)
{
    TCaDigitizerShape* single = Girder(0, 6000);
    TCaDigitizerShape* independent = Girder(20000, 32000, "独立梁");
    SupportAt(26000, {independent});
    EXPECT_FALSE(TCaBreakGirderCommand::Qualifies(*single));
    EXPECT_FALSE(TCaBreakGirderCommand::Qualifies(*independent));
    TCaBreakGirderCommand& command = Start(single);
    EXPECT_EQ(command.GetGirder(), nullptr);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择要打断的梁");
    Click(command, TCaMouseButton::Left, 3000, 0);
    Click(command, TCaMouseButton::Left, 29000, 0);
    EXPECT_EQ(command.GetGirder(), nullptr);
    Click(command, TCaMouseButton::Right, 3000, 0);
    EXPECT_EQ(command.GetState(), 3) << "a right click without a girder ends the command";
}

} // namespace
