// A slab cut along a picked line: the picks, the pieces and their holes.
#include "BusiModel/Commands/Slabs/unCaLineCutBoardCommand.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Commands/RecordedScene.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using kvld::test::SlabCommandScene;

// Tests draw a slab, start the command on it and click the two ends of the cut. Results are
// compared as sorted areas, apart for outlines and for holes, because the order and starting
// vertices of the pieces do not matter. Most slabs are 6000 by 4000, so an uncut one measures
// 24e6.
class LineCutBoardCommand : public SlabCommandScene {
protected:
    LineCutBoardCommand() { FDefinition = Define("板", "现浇板", DtArea); }

    // A hole of the slab through the corners.
    TCaDigitizerShape* Hole(TCaDigitizerShape* Slab, const std::vector<GPointF>& Corners)
    {
        // The steps depend on each other: the slab's component must be current before the shape is
        // begun, the begun shape is the one that receives the corners, and EndDrawMode completes
        // it.
        FMediator.SetCurrentBluePrintComponent(FMediator.GetComponentOfShape(Slab));
        EXPECT_TRUE(FMediator.BeginComponentShape(false));
        auto* hole = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        for (const GPointF& corner : Corners)
            hole->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), corner.X, corner.Y);
        FMediator.EndDrawMode(false);
        return hole;
    }
    void Click(TCaLineCutBoardCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
    }
    TCaLineCutBoardCommand& StartOn(TCaDigitizerShape* Slab)
    {
        // Set before the start, as the clicks describe the line and nothing else tells the command
        // which slab to cut.
        FSheet->SetCurrentShape(Slab);
        return StartOnMediator<TCaLineCutBoardCommand>();
    }
    // Sums the cross products of neighbouring points, which gives twice the signed area; the
    // absolute value makes the direction irrelevant. The modulo joins the last point to the first.
    // A corner repeated at the end adds nothing, and an empty list gives 0 because the loop body
    // never runs.
    static double AreaOf(TCaDigitizerShape& Shape)
    {
        TCaPointList* points = Shape.GetPointList();
        double twice = 0;
        for (int i = 0; i < points->GetCount(); ++i) {
            const TCaPoint* a = points->GetPoint(i);
            const TCaPoint* b = points->GetPoint((i + 1) % points->GetCount());
            twice += a->GetX() * b->GetY() - b->GetX() * a->GetY();
        }
        return std::fabs(twice) / 2;
    }
    // The slabs (and holes) of the sheet with whether each counts in the model.
    std::vector<double> AddedAreas()
    {
        std::vector<double> areas;
        for (TCaDigitizerShape* shape : Slabs())
            if (shape->GetIsAdded())
                areas.push_back(AreaOf(*shape));
        // Sorted so that a test can list the expected areas from small to large, whatever the
        // order of the shapes.
        std::sort(areas.begin(), areas.end());
        return areas;
    }
    // The counterpart of AddedAreas for shapes that do not count in the model, which are the
    // holes.
    std::vector<double> HoleAreas()
    {
        std::vector<double> areas;
        for (TCaDigitizerShape* shape : Slabs())
            if (!shape->GetIsAdded())
                areas.push_back(AreaOf(*shape));
        std::sort(areas.begin(), areas.end());
        return areas;
    }

    TCaComponentSet* FDefinition = nullptr;
};

// The line x = 3000 overshoots the slab by 500 at both ends and leaves two pieces of 3000 by 4000,
// 12e6 each. The hint changes from start point to end point after the first accepted pick.
TEST_F(LineCutBoardCommand, ALineThroughTheMiddleMakesTwoSlabsOfTheDefinition)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    auto& command = StartOn(slab);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择分割线起点");
    Click(command, 3000, -500);
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择分割线终点");
    Click(command, 3000, 4500);

    EXPECT_EQ(AddedAreas(), (std::vector<double>{12e6, 12e6}));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"所选板已被成功分割为 2 片！"});
    EXPECT_EQ(command.GetState(), 3);
    // The cut slab stays and the new piece is an instance of its definition.
    EXPECT_EQ(Slabs().front(), slab);
    int instances = 0;
    // Counts the components of the project that refer to FDefinition: one for the cut slab and one
    // for the new piece.
    TCaBluePrintComponentList* components = FProject->GetBluePrintComponentList();
    for (int i = 0; i < components->GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(components->GetItem(i));
            component && component->GetComponentSetObj() == FDefinition)
            ++instances;
    EXPECT_EQ(instances, 2);
}

// The line y = 1000 splits the slab into 6000 by 1000 and 6000 by 3000, so the areas are 6e6 and
// 18e6.
TEST_F(LineCutBoardCommand, TheBoardsManagerStartsTheCut)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    FSheet->SetCurrentShape(slab);
    ASSERT_TRUE(FManager.StartLineCutBoard());
    auto& command = Cached<TCaLineCutBoardCommand>();
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command);
    Click(command, -500, 1000);
    Click(command, 6500, 1000);
    EXPECT_EQ(AddedAreas(), (std::vector<double>{6e6, 18e6}));
    EXPECT_EQ(command.GetState(), 3);
}

// Each refused click leaves the stored points as they were: none after the bad start, one after
// the repeated and the unsnapped end. The command stays usable after a refusal, as the accepted
// start between them shows.
TEST_F(LineCutBoardCommand, PicksThatDoNotSnapOrRepeatTheStartAreRefused)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    auto& command = StartOn(slab);
    FMediator.Snaps = false;
    Click(command, 3000, -500);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    FMediator.Snaps = true;
    Click(command, 3000, -500);
    Click(command, 3000, -500);
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    FMediator.Snaps = false;
    Click(command, 3000, 4500);
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"分割线起点必须为可捕捉吸附的点！", "分割线的终点与起点不能是同一点！",
                                                        "未开启精确定位终点功能,分割线终点必须为可捕捉吸附的点！"}));
    EXPECT_EQ(AddedAreas(), std::vector<double>{24e6});
}

// With the end point check on, a click that does not snap goes to the hook instead of being
// refused. The hook receives the start point, (-500, 1000), as its reference, and the point it
// returns replaces the clicked (100, 100).
TEST_F(LineCutBoardCommand, ATypedEndPointCutsWhenTheEndPointCheckIsOn)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    auto& command = StartOn(slab);
    Click(command, -500, 1000);
    FMediator.Snaps = false;
    FMediator.GetDrawSetting().VerifyMiddlePoint = true;
    GPointF reference;
    bool accept = false;
    // Captures accept by reference, so changing the variable between the two clicks changes the
    // answer. The hook refers to locals of this test and must not be called after it ends.
    FMediator.OnVerifyMiddlePoint = [&](double, double, bool& Accepted, GPointF& Point, double RefX, double RefY) {
        reference = {RefX, RefY};
        Accepted = accept;
        Point = {6500, 1000};
    };
    Click(command, 100, 100);
    EXPECT_EQ(command.GetPoints().GetCount(), 1) << "cancelled";
    accept = true;
    Click(command, 100, 100);
    FMediator.GetDrawSetting().VerifyMiddlePoint = false;
    EXPECT_DOUBLE_EQ(reference.X, -500);
    EXPECT_DOUBLE_EQ(reference.Y, 1000);
    EXPECT_EQ(AddedAreas(), (std::vector<double>{6e6, 18e6}));
}

// The line lies wholly left of the slab and would miss it even if extended: it rises 5 for each 1
// in X and reaches x = 0 at y = 9500, above the slab's top at 4000.
TEST_F(LineCutBoardCommand, ALineThatMissesTheSlabChangesNothing)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    auto& command = StartOn(slab);
    Click(command, -2000, -500);
    Click(command, -1000, 4500);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"分割板未成功，请重试！"});
    EXPECT_EQ(AddedAreas(), std::vector<double>{24e6});
}

// The first hole measures 2000 by 1000 and straddles x = 3000, so each piece of 12e6 loses 1e6.
// The second, 500 by 500, lies inside the right piece and remains a separate shape of 0.25e6,
// which is why it does not reduce that piece's outline area.
TEST_F(LineCutBoardCommand, HolesAreCutOutOfEveryPieceAgain)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    // One hole across the cut line, one whole inside the right piece.
    Hole(slab, {{2000, 1000}, {4000, 1000}, {4000, 2000}, {2000, 2000}});
    Hole(slab, {{4500, 3000}, {5000, 3000}, {5000, 3500}, {4500, 3500}});
    auto& command = StartOn(slab);
    Click(command, 3000, -500);
    Click(command, 3000, 4500);

    // Each piece loses half of the first hole from its outline; the right one
    // keeps the second as a hole shape.
    EXPECT_EQ(AddedAreas(), (std::vector<double>{11e6, 11e6}));
    EXPECT_EQ(HoleAreas(), std::vector<double>{0.25e6});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"所选板已被成功分割为 2 片！"});
}

// The cut's step takes the slab's old hole shapes off the sheet; undo gives
// back the slab with its holes and their sections, redo the pieces.
class RecordedLineCutBoard : public kvld::test::TRecorded<LineCutBoardCommand> {};

// The slab and both holes are drawn before the measured step, so undo has to bring them back
// rather than remove them. The whole cut, from starting the command to taking it off the board,
// happens inside the one step.
TEST_P(RecordedLineCutBoard, ACutWithHolesIsOneStepThatUndoes)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    Hole(slab, {{2000, 1000}, {4000, 1000}, {4000, 2000}, {2000, 2000}});
    Hole(slab, {{4500, 3000}, {5000, 3000}, {5000, 3500}, {4500, 3500}});
    ExpectOneStepThatUndoes([&] {
        auto& command = StartOn(slab);
        Click(command, 3000, -500);
        Click(command, 3000, 4500);
        FMediator.SetCurrentCommand(nullptr);
        EXPECT_EQ(AddedAreas(), (std::vector<double>{11e6, 11e6}));
    });
}

// Supplies the parameters for the TEST_P above, which has no cases to run without it.
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(RecordedLineCutBoard);

} // namespace
