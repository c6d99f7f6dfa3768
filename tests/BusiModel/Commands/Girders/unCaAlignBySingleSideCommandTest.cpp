// Aligning a girder edge to a pillar edge: the picks and their refusals, the
// move across the edges, and the second pick dropped when the edges do not fit.
#include "BusiModel/Commands/Girders/unCaAlignBySingleSideCommand.h"

#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;
using TCorners = std::vector<std::pair<double, double>>;

class AlignBySingleSideCommand : public SlabCommandScene {
protected:
    void SetUp() override
    {
        FGirder = Beam({{0, 0}, {6000, 0}});
        FPillar = Pillar("柱", "矩形柱", 3000, 500);
    }
    // A 400 x 400 area of the kind centred on (X, Y).
    TCaDigitizerShape* Pillar(std::string_view Category, std::string_view SubClass, double X, double Y)
    {
        return DrawArea(Category, SubClass,
                        {{X - 200, Y - 200}, {X + 200, Y - 200}, {X + 200, Y + 200}, {X - 200, Y + 200}});
    }
    TCaAlignBySingleSideCommand& Start() { return StartOnMediator<TCaAlignBySingleSideCommand>(); }
    void Click(TCaAlignBySingleSideCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
    }
    std::string LastMessage() const
    {
        const std::vector<std::string> texts = MessageTexts();
        return texts.empty() ? std::string() : texts.back();
    }

    TCaDigitizerShape* FGirder = nullptr;
    TCaDigitizerShape* FPillar = nullptr;
};

TEST_F(AlignBySingleSideCommand, TheGirderMovesAcrossUntilThePickedEdgeLiesOnThePillarEdge)
{
    const struct {
        double GirderClickY; // near the upper (100) or the lower (-100) edge
        double CentreY;      // where the centre line ends up
    } cases[] = {{90, 200}, {-90, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.GirderClickY);
        TCaAlignBySingleSideCommand& command = Start();
        std::string hint;
        command.GetHint(hint);
        EXPECT_EQ(hint, "按鼠标左键指定对齐的目标柱边线,按鼠标右键或ESC退出。");
        // The lower edge of the pillar, y = 300.
        Click(command, 3000, 320);
        ASSERT_EQ(command.GetPoints().GetCount(), 1);
        EXPECT_DOUBLE_EQ(command.GetTargetEdge().P0.Y, 300);
        EXPECT_DOUBLE_EQ(command.GetTargetEdge().P1.Y, 300);
        EXPECT_FALSE(FPillar->GetSelected());
        command.GetHint(hint);
        EXPECT_EQ(hint, "按鼠标左键选择图元需要对齐的梁边线,按鼠标右键或ESC退出。");
        Click(command, 1000, c.GirderClickY);
        EXPECT_EQ(Corners(*FGirder), (TCorners{{0, c.CentreY}, {6000, c.CentreY}}));
        EXPECT_EQ(command.GetPoints().GetCount(), 0) << "waits for a new target edge";
        FGirder->MoveBy(0, -c.CentreY);
        FGirder->RebuildPolygons(); // its outline follows, as after every move
    }
}

TEST_F(AlignBySingleSideCommand, OnlyPillarsGiveTargetsAndOnlyGirdersGiveEdges)
{
    TCaAlignBySingleSideCommand& command = Start();
    Click(command, 3000, 3000);
    EXPECT_EQ(LastMessage(), "请选择柱边线！");
    Click(command, 1000, 50);
    EXPECT_EQ(LastMessage(), "请选择柱边线！");
    EXPECT_FALSE(FGirder->GetSelected());
    EXPECT_EQ(command.GetPoints().GetCount(), 0);

    // A hidden pillar of the wall category is a target; a pillar is no girder.
    Pillar("墙", "暗柱", 5000, 500);
    Click(command, 5000, 320);
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    Click(command, 3000, 320);
    EXPECT_EQ(LastMessage(), "请选择梁边线！");
    EXPECT_FALSE(FPillar->GetSelected());
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
}

TEST_F(AlignBySingleSideCommand, AnEdgeAcrossTheTargetIsRefusedAndThePickDropped)
{
    TCaAlignBySingleSideCommand& command = Start();
    // The left edge of the pillar, x = 2800.
    Click(command, 2810, 500);
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_DOUBLE_EQ(command.GetTargetEdge().P0.X, 2800);
    Click(command, 1000, 90);
    EXPECT_EQ(LastMessage(), "请选择与目标线平行的边线！");
    EXPECT_EQ(command.GetPoints().GetCount(), 1) << "waits again for a girder edge";
    EXPECT_EQ(Corners(*FGirder), (TCorners{{0, 0}, {6000, 0}}));
    EXPECT_FALSE(FGirder->GetSelected());
}

} // namespace
