// Round walls from a picked centre and a typed radius: 144 segments closed by
// a repeat of the first vertex, a round line-area graphic with its radius.
#include "BusiModel/Commands/Placement/unCaDisposeWallInRoundCommand.h"

#include "BoxPickScene.h"
#include "BusiModel/Commands/Placement/kvldRoundDivision.h"
#include "BusiModel/LineArea/unCaLineAreaRoundData.h"
#include "BusiModel/LineArea/unCaShapeLineAreaRound.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Replaces the radius dialog by a function that records the bounds it was offered, counts the
// calls and gives FAnswer as the typed radius, so a centre click runs through to the finished wall
// without a window.
class DisposeWallInRound : public kvld::test::BoxPickScene {
protected:
    DisposeWallInRound()
    {
        FMediator.Snaps = true;
        FWall = Define("墙", "砖墙", DtLineArea);
        TCaDisposeWallInRoundCommand::SetRadiusDialog([this](double Lower, double Upper, double& Radius) {
            FBounds = {Lower, Upper};
            ++FAsked;
            // An empty answer plays the cancel: false is returned and Radius stays untouched.
            if (!FAnswer)
                return false;
            Radius = *FAnswer;
            return true;
        });
    }
    // The dialog function is set on the class and captures this fixture, so it has to be removed
    // before the fixture goes away; a later call would otherwise reach a destroyed object.
    ~DisposeWallInRound() override { TCaDisposeWallInRoundCommand::SetRadiusDialog(nullptr); }

    TCaBaseCommand& Started() { return *StartThroughManager("TCaDisposeWallInRoundCommand"); }

    TCaComponentSet* FWall = nullptr;
    // Read anew at each call, so a test can change the radius, or cancel with nullopt, between two
    // clicks.
    std::optional<double> FAnswer = 1000;
    std::pair<double, double> FBounds;
    int FAsked = 0;
};

TEST_F(DisposeWallInRound, ASnappedCentreAndARadiusMakeOneClosedRoundWall)
{
    TCaBaseCommand& command = Started();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "选择圆心");
    Click(command, 0, 0);

    const std::vector<TCaDigitizerShape*> walls = ShapesOf(FWall);
    ASSERT_EQ(walls.size(), 1u);
    const std::vector<GPointF> vertices = Vertices(*walls[0]);
    ASSERT_EQ(vertices.size(), static_cast<size_t>(kvld::kRoundDivision + 1));
    EXPECT_EQ(vertices[0], (GPointF{1000, 0}));
    // Each of the 144 segments covers 360 / 144 = 2.5 degrees, so vertex 36 is a quarter turn from
    // the start and vertex 72 a half turn.
    EXPECT_EQ(vertices[36], (GPointF{0, -1000})) << "counter-clockwise on the screen";
    EXPECT_EQ(vertices[72], (GPointF{-1000, 0}));
    // Compared for exact equality: the closing vertex is a repeat of the first and not a point
    // calculated again at 360 degrees, which could differ by rounding.
    EXPECT_EQ(vertices[144], vertices[0]);
    auto* round = dynamic_cast<TCaShapeLineAreaRound*>(walls[0]->GetShapeGraphic());
    ASSERT_NE(round, nullptr);
    auto* data = dynamic_cast<TCaLineAreaRoundData*>(round->GetLineAreaData());
    ASSERT_NE(data, nullptr);
    EXPECT_DOUBLE_EQ(data->GetRD(), 1000);
    EXPECT_TRUE(walls[0]->GetLockedPoint());

    auto& wall = dynamic_cast<TCaDisposeWallInRoundCommand&>(command);
    // The radius is marked as not set again, and the pending flag on the mediator is cleared, so
    // the next centre cannot reuse either of them.
    EXPECT_FALSE(wall.GetRadiusSet());
    EXPECT_EQ(command.GetPoints().GetCount(), 0) << "ready for the next centre";
    EXPECT_FALSE(FMediator.GetRoundLineAreaPending());
}

TEST_F(DisposeWallInRound, EachCentreAsksTheRadiusAgainAndACancelCreatesNothing)
{
    TCaBaseCommand& command = Started();
    Click(command, 0, 0);
    FAnswer = std::nullopt;
    Click(command, 5000, 0);
    EXPECT_EQ(FAsked, 2);
    EXPECT_EQ(ShapesOf(FWall).size(), 1u) << "the cancelled radius leaves no wall and no stale radius";
    FAnswer = 500;
    // The same centre that was cancelled is clicked again and now succeeds. With radius 500 the
    // first vertex lies at 5000 + 500 = 5500.
    Click(command, 5000, 0);
    ASSERT_EQ(ShapesOf(FWall).size(), 2u);
    EXPECT_EQ(Vertices(*ShapesOf(FWall)[1])[0], (GPointF{5500, 0}));
}

TEST_F(DisposeWallInRound, TheRadiusMayNotBeBelowHalfTheLineWidth)
{
    TCaBaseCommand& command = Started();
    Click(command, 0, 0);
    EXPECT_EQ(FBounds, (std::pair<double, double>{kvld::kRadiusEntryLowest, 1000000})) << "no line width";
    {
        kvld::TUndoSuspendScope suspended;
        // The width is added while the command is already running, so the lower bound has to be
        // worked out at each click: 240 / 2 = 120.
        FWall->GetCurrentTemplate()->GetParamList()->AddParam("线宽", "线宽", etEditBox, pitInput, ptNumber, "",
                                                              false, "240");
    }
    Click(command, 3000, 0);
    EXPECT_EQ(FBounds, (std::pair<double, double>{120, 1000000}));
}

TEST_F(DisposeWallInRound, AnUnsnappedCentreNeedsTheVertexDialog)
{
    FMediator.Snaps = false;
    TCaBaseCommand& command = Started();
    // With snapping and the vertex dialog both off there is no way to fix the centre exactly, so
    // the click ends in a message before the radius is asked.
    FMediator.GetDrawSetting().VerifyPoint = false;
    Click(command, 100, 100);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"未开启顶点定位功能,圆心的点必须为可捕捉吸附的点！"}));
    EXPECT_TRUE(ShapesOf(FWall).empty());
    EXPECT_EQ(FAsked, 0);

    FMediator.GetDrawSetting().VerifyPoint = true;
    std::optional<GPointF> typed;
    // The board answers a cancel as cancelled, whatever the point then reads.
    FMediator.OnVerifyPoint = [&typed](double, double, bool& Accepted, GPointF& Point, double, double) {
        Accepted = typed.has_value();
        Point = typed.value_or(GPointF{1, 1});
    };
    Click(command, 100, 100);
    EXPECT_TRUE(ShapesOf(FWall).empty()) << "the dialog cancelled";
    const TCaImagePoint image = ImageOf(2000, 3000);
    // The dialog's point is in image coordinates, hence the conversion. The centre becomes (2000,
    // 3000) and not the clicked (100, 100), so the first vertex is at 2000 + 1000 = 3000.
    typed = GPointF{image.X, image.Y};
    Click(command, 100, 100);
    ASSERT_EQ(ShapesOf(FWall).size(), 1u);
    EXPECT_EQ(Vertices(*ShapesOf(FWall)[0])[0], (GPointF{3000, 3000}));
    FMediator.GetDrawSetting().VerifyPoint = false;
}

} // namespace
