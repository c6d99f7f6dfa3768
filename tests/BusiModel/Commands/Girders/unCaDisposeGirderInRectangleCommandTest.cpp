// Four girders round a rectangle of two corners: their order, the refusal of
// corners in line, and corners positioned by typed coordinates.
#include "BusiModel/Commands/Girders/unCaDisposeGirderInRectangleCommand.h"

#include "BusiModel/Render/unCaDrawSetting.h"
#include "GirderPlacementScene.h"

#include <gtest/gtest.h>

namespace {

using TCommand = TCaDisposeGirderInRectangleCommand;
using TSides = std::vector<std::vector<GPointF>>;

// Fixture that reduces placed girders to their vertex lists, so one comparison checks the number
// of sides, their order and the direction each is drawn in.
class DisposeGirderInRectangle : public kvld::test::GirderPlacementScene {
protected:
    static TSides SidesOf(const std::vector<TCaDigitizerShape*>& Girders)
    {
        TSides sides;
        for (TCaDigitizerShape* girder : Girders)
            sides.push_back(Vertices(*girder));
        return sides;
    }
};

TEST_F(DisposeGirderInRectangle, TwoCornersGiveFourSidesInOrderAndTheCommandWaitsForTheNext)
{
    TCaComponentSet* girders = Girders("框架梁");
    TCommand& command = StartOnMediator<TCommand>();
    EXPECT_EQ(HintOf(command), "选择矩形对角点");
    Click(command, 1000, 2000);
    Click(command, 6000, 5000);
    // With corners (1000, 2000) and (6000, 5000), the first two sides start at the first corner,
    // the third rises at x 6000, and the last runs back from the second corner to x 1000.
    EXPECT_EQ(SidesOf(ShapesOf(girders)), (TSides{{{1000, 2000}, {1000, 5000}},
                                                  {{1000, 2000}, {6000, 2000}},
                                                  {{6000, 2000}, {6000, 5000}},
                                                  {{6000, 5000}, {1000, 5000}}}));
    EXPECT_EQ(command.GetPoints().GetCount(), 0) << "ready for the next rectangle";
    EXPECT_NE(command.GetState(), 3);
}

TEST_F(DisposeGirderInRectangle, ASecondCornerInLineWithTheFirstIsIgnored)
{
    TCaComponentSet* girders = Girders("框架梁");
    TCommand& command = StartOnMediator<TCommand>();
    Click(command, 1000, 2000);
    // Same x as the first corner, and the next click has the same y: either would give a rectangle
    // without area. The first corner is kept, so (4000, 5000) still completes the four sides.
    Click(command, 1000, 5000);
    Click(command, 4000, 2000);
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_TRUE(ShapesOf(girders).empty());
    Click(command, 4000, 5000);
    EXPECT_EQ(ShapesOf(girders).size(), 4u);
}

TEST_F(DisposeGirderInRectangle, TypedCornersReplaceThePicksAndACancelLeavesTheClickWithoutEffect)
{
    TCaComponentSet* girders = Girders("框架梁");
    TCaDrawSetting& settings = FMediator.GetDrawSetting();
    settings.VerifyPoint = true;
    settings.VerifyMiddlePoint = true;
    bool accept = false;
    // Answers for the first corner, in image coordinates, hence the conversion of the model
    // origin.
    FMediator.OnVerifyPoint = [&](double, double, bool& Accepted, GPointF& Point, double, double) {
        Accepted = accept;
        Point = {FSheet->ModelToImageX(0), FSheet->ModelToImageY(0)};
    };
    // Starts at a value no corner has, so (0, 0) later proves that the second handler was called
    // and given the first corner.
    GPointF base{-1, -1};
    FMediator.OnVerifyMiddlePoint = [&](double, double, bool& Accepted, GPointF& Point, double X, double Y) {
        Accepted = accept;
        base = {X, Y};
        // Unlike the first handler, this one answers in model coordinates.
        Point = {3000, 4000};
    };
    TCommand& command = StartOnMediator<TCommand>();
    // The handler declines, so the click adds no corner; the same click counts once accept is
    // true.
    Click(command, 1000, 2000);
    EXPECT_EQ(command.GetPoints().GetCount(), 0) << "cancelled";
    accept = true;
    Click(command, 1000, 2000);
    // The clicked position is not used: the typed (3000, 4000) becomes the second corner.
    Click(command, 9000, 9000);
    // Switched off while the locals that the handlers capture by reference still exist; the
    // fixture's mediator outlives them.
    settings.VerifyPoint = false;
    settings.VerifyMiddlePoint = false;
    EXPECT_EQ(base, (GPointF{0, 0})) << "the end point is typed after the first corner";
    const TSides sides = SidesOf(ShapesOf(girders));
    ASSERT_EQ(sides.size(), 4u);
    // The last side runs from the second corner back to the first corner's x, so it shows both
    // typed corners at once.
    EXPECT_EQ(sides[3], (std::vector<GPointF>{{3000, 4000}, {0, 4000}}));
}

} // namespace
