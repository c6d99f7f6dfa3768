// Slabs by two diagonal corners and by a centre and a typed radius.
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInRectangleCommand.h"
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInRoundCommand.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"

#include "BusiModel/Commands/Placement/BoxPickScene.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/LineArea/unCaShapeAreaRound.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "SlabSizeView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvld::test::TSlabSizeView;

// Every test draws with the one definition made in the constructor, so ShapesOf(FSlab) returns
// just the slabs that the command under test has produced. The positioning hook and the size view
// stand in for the dialogs: they answer at once and count or record being asked, which lets a test
// check that a dialog was not opened as well as that it was.
class SlabByRectangleAndCircle : public kvld::test::BoxPickScene {
protected:
    SlabByRectangleAndCircle() { FSlab = Define("板", "现浇板", DtArea); }

    // The board's positioning hook: Answer moves the point by (100, 100) in
    // image units; no answer is a cancel, which the board answers as
    // cancelled whatever the point then reads.
    void PositionWith(bool Answer)
    {
        FMediator.GetDrawSetting().VerifyPoint = true;
        // Answer is captured by value, so a later PositionWith replaces the whole answer, while
        // FPositionings keeps counting across both hooks. The point is moved on a cancel too, so a
        // command that ignored Accepted would be caught storing it.
        FMediator.OnVerifyPoint = [this, Answer](double, double, bool& Accepted, GPointF& Point, double X, double Y) {
            ++FPositionings;
            Accepted = Answer;
            Point = {X + 100, Y + 100};
        };
    }

    TCaComponentSet* FSlab = nullptr;
    int FPositionings = 0;
    // Shared with commands through SetImageForm, but handed to SetSlabSizeDialogs as a raw
    // pointer, so the fixture must keep it alive while it is registered there.
    std::shared_ptr<TSlabSizeView> FSizes = std::make_shared<TSlabSizeView>();
};

TEST_F(SlabByRectangleAndCircle, TwoCornersMakeOneSlabInTheOrderPickedRoundedToWholeUnits)
{
    struct TCase {
        const char* What;
        GPointF A, B;
        std::vector<GPointF> Expected;
    };
    const TCase cases[] = {
        {"left to right", {0, 0}, {3000, 2000}, {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}},
        {"right to left turns the other way", {3000, 0}, {0, 2000}, {{3000, 0}, {0, 0}, {0, 2000}, {3000, 2000}}},
        {"fractions rounded", {0.4, 0.6}, {2999.5, 1000.2}, {{0, 1}, {3000, 1}, {3000, 1000}, {0, 1000}}},
    };
    for (const TCase& c : cases) {
        auto& command = StartOnMediator<TCaDisposeBoardInRectangleCommand>();
        Box(command, c.A.X, c.A.Y, c.B.X, c.B.Y);
        const std::vector<TCaDigitizerShape*> slabs = ShapesOf(FSlab);
        ASSERT_EQ(slabs.size(), 1u) << c.What;
        EXPECT_EQ(Vertices(*slabs[0]), c.Expected) << c.What;
        EXPECT_EQ(command.GetPoints().GetCount(), 0) << c.What;
        // Clears the sheet for the next case, which again expects exactly one slab.
        FSheet->GetShapeList()->Remove(slabs[0]);
    }
    std::string hint;
    // The reference from the loop is out of scope here, so the command is fetched from the cache.
    Cached<TCaDisposeBoardInRectangleCommand>().GetHint(hint);
    EXPECT_EQ(hint, "选择矩形对角点");
}

// The first half cancels the positioning and finds neither a point nor a slab. The second half
// accepts it and completes the rectangle, whose second corner is taken as clicked.
TEST_F(SlabByRectangleAndCircle, TheFirstCornerIsPositionedWhenAskedAndACancelStoresNothing)
{
    auto& command = StartOnMediator<TCaDisposeBoardInRectangleCommand>();
    PositionWith(false);
    Click(command, 0, 0);
    EXPECT_EQ(FPositionings, 1);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_TRUE(ShapesOf(FSlab).empty());

    // The release of the press that opened the dialog goes to the dialog.
    PositionWith(true);
    // A press alone, since the dialog opens during it. A full Click here would add a release that
    // the command does not get in use.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(0, 0));
    Click(command, 3000, 2000);
    EXPECT_EQ(FPositionings, 2) << "only the first corner is positioned";
    const std::vector<TCaDigitizerShape*> slabs = ShapesOf(FSlab);
    ASSERT_EQ(slabs.size(), 1u);
    const GPointF first = Vertices(*slabs[0])[0];
    // The hook adds 100 in image units, so the expected corner is shifted in the image and then
    // converted back to model units. Adding 100 to the model point would test something else.
    EXPECT_EQ(first, (GPointF{FSheet->ImageToModelX(ImageOf(0, 0).X + 100),
                              FSheet->ImageToModelY(ImageOf(0, 0).Y + 100)}));
}

// With 144 vertices each step is 2.5 degrees, so vertex 36 is a quarter turn and vertex 72 a half
// turn. The outline starts at centre X plus radius, (1500, 2000), and goes first towards smaller
// Y, (1000, 1500). The first vertex is not repeated at the end.
TEST_F(SlabByRectangleAndCircle, ACentreAndATypedRadiusMakeARoundSlabOf144Vertices)
{
    auto& command = StartOnMediator<TCaDisposeBoardInRoundCommand>();
    command.SetImageForm(FSizes);
    FSizes->SlabRadius = 500;
    Click(command, 1000, 2000);
    const std::vector<TCaDigitizerShape*> slabs = ShapesOf(FSlab);
    ASSERT_EQ(slabs.size(), 1u);
    const std::vector<GPointF> vertices = Vertices(*slabs[0]);
    ASSERT_EQ(vertices.size(), 144u);
    EXPECT_EQ(vertices[0], (GPointF{1500, 2000}));
    EXPECT_EQ(vertices[36], (GPointF{1000, 1500}));
    EXPECT_EQ(vertices[72], (GPointF{500, 2000}));
    EXPECT_NE(dynamic_cast<TCaShapeAreaRound*>(slabs[0]->GetShapeGraphic()), nullptr);
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(slabs[0]->GetShapeData());
    // The circle is kept beside the polygon as extended shape data. Either cast may give null, so
    // round is asserted before it is read.
    auto* round = data ? dynamic_cast<TCaAreaRoundData*>(data->GetExtendShapeData()) : nullptr;
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetRD(), 500);
    EXPECT_EQ(round->GetCX(), 1000);
    EXPECT_EQ(round->GetCY(), 2000);
    // After a slab is placed, the radius and the centre are both used up, and the next click
    // starts afresh.
    EXPECT_FALSE(command.IsArmed());
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "选择圆心");

    // The next area drawn is a plain one again.
    EXPECT_FALSE(FMediator.GetRoundAreaPending());
}

// The centre is positioned before the radius is asked. With no SlabRadius set, the view is called
// once and nothing is drawn; with the positioning cancelled, the view is not called at all, so
// Calls stays at one entry even though a radius of 500 is now ready.
TEST_F(SlabByRectangleAndCircle, ACancelledRadiusOrPositioningMakesNothing)
{
    auto& command = StartOnMediator<TCaDisposeBoardInRoundCommand>();
    command.SetImageForm(FSizes);
    Click(command, 1000, 2000);
    EXPECT_EQ(FSizes->Calls, (std::vector<std::string>{"AskSlabRadius"}));
    EXPECT_TRUE(ShapesOf(FSlab).empty());
    EXPECT_EQ(command.GetPoints().GetCount(), 0) << "the point was stored and cleared";

    FSizes->SlabRadius = 500;
    PositionWith(false);
    Click(command, 1000, 2000);
    EXPECT_EQ(FPositionings, 1);
    EXPECT_EQ(FSizes->Calls.size(), 1u) << "no radius is asked without a centre";
    EXPECT_TRUE(ShapesOf(FSlab).empty());

    // A reset forgets a radius set beforehand.
    command.SetRadius(300);
    command.Reset();
    EXPECT_FALSE(command.IsArmed());
}

// SetImageForm is left out on purpose, so the size view can be reached just through the
// registration for this mediator. The first click asks it and draws a circle of radius 400 about
// (0, 0), whose first vertex is (400, 0).
TEST_F(SlabByRectangleAndCircle, WithoutBoxesOfItsViewTheCommandAsksThoseGivenForItsMediator)
{
    auto& command = StartOnMediator<TCaDisposeBoardInRoundCommand>();
    FSizes->SlabRadius = 400;
    kvld::SetSlabSizeDialogs(&FMediator, FSizes.get());
    Click(command, 0, 0);
    // Withdraws the view, so the next click has nobody to ask: the number of calls and of slabs
    // both stay at one.
    kvld::SetSlabSizeDialogs(&FMediator, nullptr);
    Click(command, 5000, 0);
    EXPECT_EQ(FSizes->Calls, (std::vector<std::string>{"AskSlabRadius"}));
    ASSERT_EQ(ShapesOf(FSlab).size(), 1u);
    EXPECT_EQ(Vertices(*ShapesOf(FSlab)[0])[0], (GPointF{400, 0}));
}

// The manager looks commands up by text, so the name passed in and the one the command reports
// must agree exactly.
TEST_F(SlabByRectangleAndCircle, TheSlabCommandsStartThroughTheManagerByTheirClassNames)
{
    for (const char* name : {"TCaDisposeBoardInRectangleCommand", "TCaDisposeBoardInRoundCommand"}) {
        TCaBaseCommand* command = StartThroughManager(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_STREQ(command->ClassName(), name);
    }
}

} // namespace
