// A slab sloped by its base edge's elevation and a slope coefficient.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardByQuotietyCommand.h"

#include "SlopeBoardScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlopeBoardScene;

// Picks a slab and then its base edge, with a scripted dialog supplying the elevation in metres
// and the coefficient, and checks the resulting vertex heights and slope data. The second click
// opens the dialog, so Answer must be set beforehand; otherwise the dialog is cancelled. Pick
// fetches the command by its type, so a test calls Start first but need not keep the reference.
class SlopeBoardByQuotietyCommand : public SlopeBoardScene {
protected:
    // The dialog answers Elevation and Coefficient on OK.
    void Answer(std::string Elevation, std::string Coefficient)
    {
        FSlopeView->OnElevationAndCoefficient = [=](std::string& E, std::string& C) {
            E = Elevation;
            C = Coefficient;
            return true;
        };
    }
    // Slab, then base edge.
    void Pick(double SlabX, double SlabY, double EdgeX, double EdgeY)
    {
        auto& command = Cached<TCaSlopeBoardByQuotietyCommand>();
        Click(command, SlabX, SlabY);
        Click(command, EdgeX, EdgeY);
    }
};

TEST_F(SlopeBoardByQuotietyCommand, TheSlabRisesAwayFromTheBaseEdgeByTheCoefficient)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaSlopeBoardByQuotietyCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择板图元，按右键中止或ESC取消");
    Answer("3.0", "0.5");
    Click(command, 3000, 2000);
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择斜板基准边，按右键中止或ESC取消");
    Click(command, 3000, 20);

    ASSERT_EQ(FSlopeView->CoefficientShown.size(), 1u);
    // The elevation offered is the slab's own top; the coefficient is empty because none has been
    // stored yet.
    EXPECT_EQ(FSlopeView->CoefficientShown[0], (std::pair<std::string, std::string>{"3", ""}));
    EXPECT_DOUBLE_EQ(Z(slab, 0), 3000);
    EXPECT_DOUBLE_EQ(Z(slab, 1), 3000);
    // The far side is 4000 mm from the base edge: 3000 + 0.5 * 4000 = 5000.
    EXPECT_DOUBLE_EQ(Z(slab, 2), 5000);
    EXPECT_DOUBLE_EQ(Z(slab, 3), 5000);
    const TCaSlopeBoardData& slope = *slab->GetSlopeBoardData();
    EXPECT_TRUE(slope.DA);
    EXPECT_TRUE(slope.IFE);
    EXPECT_DOUBLE_EQ(slope.Elev, 3);
    EXPECT_DOUBLE_EQ(slope.Quo, 0.5);
    // Reset for the next slab.
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(command.GetCurrentSlab(), nullptr);
    EXPECT_FALSE(slab->GetSelected());

    // Picked again, the dialog shows the stored elevation and coefficient.
    Answer("3", "-0.25");
    // Now the opposite side, vertices 2 and 3, is the base edge, picked from 10 mm away.
    Pick(3000, 2000, 3000, 3990);
    ASSERT_EQ(FSlopeView->CoefficientShown.size(), 2u);
    EXPECT_EQ(FSlopeView->CoefficientShown[1], (std::pair<std::string, std::string>{"3", "0.5"}));
    EXPECT_DOUBLE_EQ(Z(slab, 2), 3000);
    // A negative coefficient falls away from the base edge: 3000 - 0.25 * 4000 = 2000.
    EXPECT_DOUBLE_EQ(Z(slab, 0), 2000);
}

TEST_F(SlopeBoardByQuotietyCommand, ACoefficientOf0LevelsTheSlabAtTheTypedElevation)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    Start<TCaSlopeBoardByQuotietyCommand>();
    // The slab is sloped first, so that the second answer has to undo a slope and not just leave a
    // flat slab alone.
    Answer("3", "0.5");
    Pick(3000, 2000, 3000, 20);
    Answer("2.8", "0");
    Pick(3000, 2000, 3000, 20);
    // The typed 2.8 m counts here, not the slab's top elevation of 3 m.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(Z(slab, i), 2800) << i;
    const TCaSlopeBoardData& slope = *slab->GetSlopeBoardData();
    EXPECT_FALSE(slope.DA);
    EXPECT_DOUBLE_EQ(slope.AS, 1);
    EXPECT_DOUBLE_EQ(slope.Quo, 0);
    EXPECT_DOUBLE_EQ(slope.Elev, 2.8);
}

TEST_F(SlopeBoardByQuotietyCommand, AVertexBeyondTheEdgesEndRisesByItsDistanceToTheEndPoint)
{
    // The first vertex that is no end of the base edge (0-1) is vertex 2,
    // which lies beyond the end of the edge.
    TCaDigitizerShape* slab = Slab({{0, 0}, {3000, 0}, {6000, 4000}, {0, 4000}});
    Start<TCaSlopeBoardByQuotietyCommand>();
    // With coefficient 1 the rise equals the distance that the command measured.
    Answer("0", "1");
    Pick(1000, 1000, 1500, 10);
    EXPECT_DOUBLE_EQ(Z(slab, 0), 0);
    EXPECT_DOUBLE_EQ(Z(slab, 1), 0);
    // From the edge's end (3000, 0) to (6000, 4000) the offsets are 3000 and 4000, so the distance
    // is 5000. The perpendicular distance to the edge's line would give 4000.
    EXPECT_DOUBLE_EQ(Z(slab, 2), 5000);
}

TEST_F(SlopeBoardByQuotietyCommand, ACancelledDialogOrAMissedEdgeChangesNothing)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaSlopeBoardByQuotietyCommand>();
    Click(command, 3000, 2000);
    // The nearest sides are 2000 mm away. The miss opens no dialog and keeps the slab, so the next
    // click is again an edge pick.
    Click(command, 3000, 2000); // no edge within 100 mm
    EXPECT_TRUE(FSlopeView->CoefficientShown.empty());
    Click(command, 3000, 20); // the dialog is cancelled
    EXPECT_EQ(FSlopeView->CoefficientShown.size(), 1u);
    // Only the slab's point is left; the edge's point went with the cancelled dialog, and another
    // edge can be picked.
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_FALSE(slab->GetSlopeBoardData()->DA);
    EXPECT_DOUBLE_EQ(Z(slab, 2), 0);
}

TEST_F(SlopeBoardByQuotietyCommand, RightClicksDropTheSlabThenEndTheCommand)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaSlopeBoardByQuotietyCommand>();
    Click(command, 3000, 2000);
    EXPECT_TRUE(slab->GetSelected());
    // The first right click gives back the slab and its selection, and the command goes on
    // running.
    RightClick(command);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_FALSE(slab->GetSelected());
    EXPECT_NE(command.GetState(), 3);
    RightClick(command);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(SlopeBoardByQuotietyCommand, AViewWithoutDialogsLeavesThemToTheMediators)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaSlopeBoardByQuotietyCommand>();
    // This view replaces the one with dialogs, so the command has to turn to the mediator for
    // them.
    command.SetImageForm(FView);
    FMediator.SlopeBoardDialogs = FSlopeView.get();
    Answer("3", "0.5");
    Pick(3000, 2000, 3000, 20);
    // The mediator holds a plain pointer to the view owned by the fixture, so it is taken back
    // once the picks are done.
    FMediator.SlopeBoardDialogs = nullptr;
    EXPECT_EQ(FSlopeView->CoefficientShown.size(), 1u);
    EXPECT_DOUBLE_EQ(Z(slab, 2), 5000);
}

} // namespace
