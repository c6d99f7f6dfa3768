// Copies of the selection mirrored about a picked axis, and the question
// whether the sources go.
#include "BusiModel/Commands/ShapeEdit/unCaFlipCopyCommand.h"

#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "BusiModel/Commands/RecordedScene.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using kvld::test::SlabCommandScene;
using TCorners = std::vector<std::pair<double, double>>;

// Fixture that drives the mirror command through the mediator with one selected shape. StartWith
// prepares the selection and the canned answer about deleting the sources, Click feeds the axis
// picks in model coordinates, and Shapes or Last reads the result back from the sheet.
class FlipCopyCommand : public SlabCommandScene {
protected:
    void Click(TCaFlipCopyCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
    }
    // The confirmation callback goes onto the cached command before StartOnMediator starts that
    // same object, so the answer is in place when the second pick completes the mirror. FQuestions
    // counts how often the command asked.
    TCaFlipCopyCommand& StartWith(TCaDigitizerShape* Selected, bool DeleteSources = false)
    {
        FSheet->UnselectAllShapes();
        Selected->SetSelected(true);
        Cached<TCaFlipCopyCommand>().OnConfirmDeleteSources = [this, DeleteSources] {
            ++FQuestions;
            return DeleteSources;
        };
        return StartOnMediator<TCaFlipCopyCommand>();
    }
    // The vertices of every shape of the sheet, each shape's rounded to whole
    // units, sorted.
    std::vector<TCorners> Shapes()
    {
        std::vector<TCorners> all;
        TCaShapeList* shapes = FSheet->GetShapeList();
        // Items that are not digitizer shapes are skipped by the cast, so they never show up in
        // the compared result.
        for (int i = 0; i < shapes->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i))) {
                TCorners corners;
                for (int p = 0; p < shape->GetPointList()->GetCount(); ++p)
                    corners.emplace_back(std::round(shape->GetPointList()->GetPoint(p)->GetX()),
                                         std::round(shape->GetPointList()->GetPoint(p)->GetY()));
                all.push_back(corners);
            }
        // Sorting makes the comparison independent of the order of shapes on the sheet. The
        // vertices inside a shape keep their order, so a copy with reversed vertices would still
        // fail.
        std::sort(all.begin(), all.end());
        return all;
    }
    // A finished mirror has appended its copy, so the last item is the copy. The list must not be
    // empty, because the index is the count minus one.
    TCaDigitizerShape* Last()
    {
        TCaShapeList* shapes = FSheet->GetShapeList();
        return dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(shapes->GetCount() - 1));
    }
    int FQuestions = 0;
};

TEST_F(FlipCopyCommand, TheCopyIsMirroredAboutTheAxisAndTheSourceStaysOnNo)
{
    struct TCase {
        GPointF A, B;
        TCorners Mirrored;
    };
    // A vertical axis, and the diagonal that swaps X and Y.
    const TCase cases[] = {{{0, 0}, {0, 1000}, {{-500, 200}, {-3000, 200}}},
                           {{0, 0}, {1000, 1000}, {{200, 500}, {200, 3000}}}};
    // Mirroring about X = 0 turns (500, 200) into (-500, 200). Mirroring about the diagonal swaps
    // the coordinates and gives (200, 500). In both cases the copy sorts before the source, which
    // is the order the expectation lists them in.
    for (const TCase& c : cases) {
        TCaDigitizerShape* beam = Beam({{500, 200}, {3000, 200}});
        auto& command = StartWith(beam);
        std::string hint;
        command.GetHint(hint);
        EXPECT_EQ(hint, "请选择镜像轴");
        Click(command, c.A.X, c.A.Y);
        Click(command, c.B.X, c.B.Y);
        EXPECT_EQ(command.GetState(), 3);
        EXPECT_TRUE(command.GetSuccess());
        EXPECT_TRUE(command.GetClipboard().GetCopies().empty()) << "the finish empties the clipboard";
        EXPECT_EQ(Shapes(), (std::vector<TCorners>{c.Mirrored, {{500, 200}, {3000, 200}}})) << c.B.X;
        EXPECT_EQ(FQuestions, 1);
        // Both shapes leave the sheet before the next axis, because Shapes compares the whole
        // sheet and a leftover would appear as an extra entry.
        FSheet->RemoveShape(Last());
        FSheet->RemoveShape(beam);
        FQuestions = 0;
    }
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FlipCopyCommand, YesDeletesTheSource)
{
    // The source pointer is not used after the second click, since the command has taken that
    // shape off the sheet by then.
    TCaDigitizerShape* beam = Beam({{500, 200}, {3000, 200}});
    auto& command = StartWith(beam, true);
    Click(command, 0, 0);
    Click(command, 0, 1000);
    EXPECT_EQ(Shapes(), (std::vector<TCorners>{{{-500, 200}, {-3000, 200}}}));
}

TEST_F(FlipCopyCommand, AxisPicksThatDoNotSnapOrCoincideAreRefused)
{
    TCaDigitizerShape* beam = Beam({{500, 200}, {3000, 200}});
    auto& command = StartWith(beam);
    // The mediator now reports no snap, so the first pick is refused and no point is stored.
    FMediator.Snaps = false;
    Click(command, 0, 0);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    FMediator.Snaps = true;
    Click(command, 0, 0);
    // This pick snaps but equals the first one, and two equal points give no axis direction. The
    // first pick survives this refusal and the unsnapped one after it, which is why one point
    // remains.
    Click(command, 0, 0);
    FMediator.Snaps = false;
    Click(command, 0, 1000);
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"镜像轴第一个基点必须为可捕捉吸附的点！", "镜像轴不能在同一点！",
                                                        "镜像轴第二个点必须为可捕捉吸附的点或请开启精确定位终点功能！"}));
    EXPECT_EQ(Shapes().size(), 1U);

    // With the end point typed, the dialog's point ends the axis.
    FMediator.GetDrawSetting().VerifyMiddlePoint = true;
    // Snapping is still off here. The dialog's (0, 1000) replaces the clicked (50, 50), so the
    // axis is X = 0 and the beam's copy starts at (-500, 200).
    FMediator.OnVerifyMiddlePoint = [](double, double, bool& Accepted, GPointF& Point, double, double) {
        Accepted = true;
        Point = {0, 1000};
    };
    Click(command, 50, 50);
    FMediator.GetDrawSetting().VerifyMiddlePoint = false;
    EXPECT_EQ(Shapes(), (std::vector<TCorners>{{{-500, 200}, {-3000, 200}}, {{500, 200}, {3000, 200}}}));
}

TEST_F(FlipCopyCommand, AMirroredSlabKeepsTheHeightsByIndexAndItsPlaneFollows)
{
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 0}, {1000, 0}, {0, 1000}});
    TCaPointList* points = slab->GetPointList();
    // Heights of 0, 100 and 200 put the source on z = 0.1 x + 0.2 y. The mirror negates X, so the
    // copy lies on z = -0.1 x + 0.2 y.
    points->GetPoint(1)->SetZ(100);
    points->GetPoint(2)->SetZ(200);
    auto& command = StartWith(slab);
    Click(command, 0, 0);
    Click(command, 0, 1000);
    TCaDigitizerShape* copy = Last();
    // Without this check a mirror that added nothing would go on to compare the source with
    // itself.
    ASSERT_NE(copy, slab);
    TCaPointList* mirrored = copy->GetPointList();
    ASSERT_EQ(mirrored->GetCount(), 3);
    // Vertex 1 is still the one that came from (1000, 0). The copy keeps the vertex order, and
    // that is what lets the heights be matched by index.
    EXPECT_DOUBLE_EQ(mirrored->GetPoint(1)->GetX(), -1000);
    EXPECT_DOUBLE_EQ(mirrored->GetPoint(1)->GetZ(), 100);
    EXPECT_DOUBLE_EQ(mirrored->GetPoint(2)->GetZ(), 200);
    const TCaSlopeBoardData& plane = *copy->GetSlopeBoardData();
    // The coefficients satisfy A x + B y + C z + D = 0 with C = 1. At the mirrored vertex (-1000,
    // 0, 100) that is 0.1 * -1000 + 100 = 0. The source's own plane would have A = -0.1.
    EXPECT_DOUBLE_EQ(plane.A, 0.1);
    EXPECT_DOUBLE_EQ(plane.B, -0.2);
    EXPECT_DOUBLE_EQ(plane.C, 1.0);
}

TEST_F(FlipCopyCommand, CollinearFirstVerticesLeaveTheSlopePlaneToTheFourth)
{
    // A flat slab whose first three vertices lie on one line.
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 0}, {1000, 0}, {2000, 0}, {0, 1000}});
    TCaSlopeBoardData& plane = *slab->GetSlopeBoardData();
    // A stale value is planted so that the zero expected below proves the update wrote a new plane
    // and did not just leave the old one.
    plane.A = 0.5;
    kvld::UpdateSlopePlane(*slab);
    EXPECT_DOUBLE_EQ(plane.A, 0);
    EXPECT_DOUBLE_EQ(plane.B, 0);
    // The first three vertices have a zero cross product, and dividing by it would leave infinity
    // or NaN in D.
    EXPECT_TRUE(std::isfinite(plane.D));
}

// "是" takes the sources off the sheet in the mirror's step: their components
// leave with their storey components, and undo brings the sources back with
// their sections.
class RecordedFlipCopy : public kvld::test::TRecorded<FlipCopyCommand> {};

TEST_P(RecordedFlipCopy, DeletedSourcesLeaveUncountedAndUndoBringsThemBack)
{
    TCaDigitizerShape* beam = Beam({{500, 200}, {3000, 200}});
    // The selection, both picks and the release of the command run inside the lambda, so the
    // helper sees the copy and the deletion as one undo step.
    ExpectOneStepThatUndoes([&] {
        auto& command = StartWith(beam, true);
        Click(command, 0, 0);
        Click(command, 0, 1000);
        FMediator.SetCurrentCommand(nullptr);
        EXPECT_EQ(Shapes(), (std::vector<TCorners>{{{-500, 200}, {-3000, 200}}}));
    });
}

// A parameterized test has no cases until it is instantiated, so this line is what makes the test
// above run, once for each undo backend.
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(RecordedFlipCopy);

} // namespace
