// Copies of the selection dropped at picked points while the base point stays.
#include "BusiModel/Commands/ShapeEdit/unCaCopyContinuouslyCommand.h"

#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Commands/RecordedScene.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using kvld::test::SlabCommandScene;
using TCorners = std::vector<std::pair<double, double>>;

// Drives the copy command by mouse presses and reads the outcome from the sheet's shapes, the
// components behind them and the messages. StartWith makes one shape the selection and starts the
// command; the first accepted press is the base point, and each accepted press after it drops a
// copy moved by target minus base. FMediator.Snaps decides whether a press counts as snapped and
// stays as set for the following presses of a test.
class CopyContinuouslyCommand : public SlabCommandScene {
protected:
    // X and Y are plan coordinates, turned by ImageOf into the image point the command is given;
    // the screen position stays 0, 0 for every press.
    void Click(TCaCopyContinuouslyCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
    }
    // The selection has to be made before the start, because the command already holds its copies
    // once started. Unselecting first keeps shapes selected earlier out of them.
    TCaCopyContinuouslyCommand& StartWith(TCaDigitizerShape* Selected)
    {
        FSheet->UnselectAllShapes();
        Selected->SetSelected(true);
        return StartOnMediator<TCaCopyContinuouslyCommand>();
    }
    // The first vertices of the sheet's beams, in order.
    std::vector<std::pair<double, double>> BeamStarts()
    {
        std::vector<std::pair<double, double>> starts;
        TCaShapeList* shapes = FSheet->GetShapeList();
        for (int i = 0; i < shapes->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i)))
                starts.emplace_back(shape->GetPointList()->GetPoint(0)->GetX(),
                                    shape->GetPointList()->GetPoint(0)->GetY());
        // Pairs sort by X, then by Y, so the expected lists do not depend on the order in which
        // shapes were added to the sheet.
        std::sort(starts.begin(), starts.end());
        return starts;
    }
};

TEST_F(CopyContinuouslyCommand, EveryTargetGetsACopyAndTheBasePointStays)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    auto& command = StartWith(beam);
    // The preview shows the selected beam itself, while its copy waits in the clipboard until
    // Finish empties it.
    EXPECT_EQ(command.GetPreviewShapes(), std::vector<TObject*>{beam});
    EXPECT_EQ(command.GetClipboard().GetCopies().size(), 1U);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择基点");
    Click(command, 0, 0);
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择复制到的位置");
    Click(command, 0, 3000);
    // After a drop the point list is cut back to the base point, so the next press is again taken
    // as a target.
    EXPECT_EQ(command.GetPoints().GetCount(), 1) << "the base point is held again";
    EXPECT_EQ(command.GetState(), 2);
    Click(command, 0, 6000);

    // Both copies are measured from the base point (0, 0). Had the base moved on to (0, 3000), the
    // last press would give an offset of 3000 instead of 6000.
    EXPECT_EQ(BeamStarts(), (TCorners{{0, 0}, {0, 3000}, {0, 6000}}));
    EXPECT_TRUE(command.GetPasteOk());
    EXPECT_EQ(std::count(FView->Calls.begin(), FView->Calls.end(), "RepaintView"), 0);
    EXPECT_TRUE(MessageTexts().empty());
    command.Finish();
    EXPECT_TRUE(command.GetClipboard().GetCopies().empty());
}

TEST_F(CopyContinuouslyCommand, CopiesOntoTheSheetsFloorShareOneDefinitionOfThatFloor)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    TCaBluePrintComponent* source = FMediator.GetComponentOfShape(beam);
    auto* definition = dynamic_cast<TCaComponentSet*>(source->GetComponentSetObj());
    ASSERT_NE(definition, nullptr);
    // The beam's definition lists it, as drawing lists it, and belongs to
    // another storey's sheet.
    definition->AddInstance(source);
    definition->SetFloorIDPath(kvld::test::AddFloorSheet(*FProject, "2")->GetMapToFloor()->GetIDPath());
    const std::string floor = FSheet->GetMapToFloor()->GetIDPath();
    // The two floors must differ at the start; otherwise the copies could rightly share the
    // source's definition and the checks below would prove nothing.
    ASSERT_NE(definition->GetFloorIDPath(), floor);
    auto& command = StartWith(beam);
    Click(command, 0, 0);
    Click(command, 0, 3000);
    Click(command, 0, 6000);

    std::vector<TCaComponentSet*> definitions;
    TCaShapeList* shapes = FSheet->GetShapeList();
    // The source beam is left out, so the list holds the definitions of the copies only, in sheet
    // order.
    for (int i = 0; i < shapes->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i)); shape && shape != beam) {
            TCaBluePrintComponent* copy = FMediator.GetComponentOfShape(shape);
            EXPECT_NE(copy, source) << "every copy is a component of its own";
            definitions.push_back(dynamic_cast<TCaComponentSet*>(copy->GetComponentSetObj()));
        }
    EXPECT_EQ(FMediator.GetComponentOfShape(beam), source);
    EXPECT_EQ(source->GetComponentSetObj(), definition) << "the copied beam keeps its definition";
    ASSERT_EQ(definitions.size(), 2U);
    // A failed cast gives null, and two nulls would pass the comparison of the two definitions
    // below.
    ASSERT_NE(definitions[0], nullptr);
    EXPECT_NE(definitions[0], definition);
    EXPECT_EQ(definitions[0], definitions[1]) << "the second copy finds the first one's definition";
    EXPECT_EQ(definitions[0]->GetFloorIDPath(), floor);
    EXPECT_EQ(definitions[0]->GetName(), definition->GetName());
}

TEST_F(CopyContinuouslyCommand, TheBasePointAgainOrAPointThatDoesNotSnapCopiesNothing)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    auto& command = StartWith(beam);
    FMediator.Snaps = false;
    Click(command, 0, 0);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    FMediator.Snaps = true;
    Click(command, 0, 0);
    // A target equal to the base point would lay the copy exactly over its source, so it is
    // refused, and the base point stays for the next press.
    Click(command, 0, 0);
    FMediator.Snaps = false;
    Click(command, 0, 3000);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"基点必须为可捕捉吸附的点！", "复制到的点与基点不能是同一点！",
                                                        "未开启精确定位终点功能,复制到的点必须为可捕捉吸附的点！"}));
    EXPECT_EQ(BeamStarts(), (TCorners{{0, 0}}));

    // Snapping is still off here. With this setting on, the unsnapped target goes to the handler,
    // which may accept it and put another point in its place: the press at (0, 3000) therefore
    // lands at (0, 2000).
    FMediator.GetDrawSetting().VerifyMiddlePoint = true;
    FMediator.OnVerifyMiddlePoint = [](double, double, bool& Accepted, GPointF& Point, double, double) {
        Accepted = true;
        Point = {0, 2000};
    };
    Click(command, 0, 3000);
    FMediator.GetDrawSetting().VerifyMiddlePoint = false;
    EXPECT_EQ(BeamStarts(), (TCorners{{0, 0}, {0, 2000}}));
}

TEST_F(CopyContinuouslyCommand, TheRotationTurnsThePendingCopiesAboutTheBasePoint)
{
    TCaDigitizerShape* beam = Beam({{1000, 0}, {6000, 0}});
    // An angle left on the cached command from an earlier use must not turn new copies: the 30 set
    // here reads 0 after the start.
    Cached<TCaCopyContinuouslyCommand>().SetRotationAngle(30);
    auto& command = StartWith(beam);
    EXPECT_EQ(command.GetRotationAngle(), 0);
    // Without the base point nothing turns.
    command.RotatePreview(90);
    Click(command, 0, 0);
    // The dialog's changes 0 -> 15 -> 0 -> -90 degrees, as differences.
    command.RotatePreview(15);
    command.RotatePreview(-15);
    command.RotatePreview(-90);
    // The turns add up: 15 - 15 - 90 = -90. If the 90 given before the base point had counted too,
    // the sum would be 0 and the copy would start at (1000, 3000).
    Click(command, 0, 3000);
    // Sorted by X, the turned copy (X near 0) comes before the beam, which still starts at X =
    // 1000.
    const TCorners starts = BeamStarts();
    ASSERT_EQ(starts.size(), 2U);
    // Turned by +90 degrees on the screen (Y downward in the image, so the
    // model turns the other way): the copy's start lies on the Y axis.
    EXPECT_NEAR(std::fabs(starts[0].first), 0, 1);
    // The beam's start lies 1000 from the base point, so a quarter turn puts the copy's start 1000
    // to one side of the target (0, 3000); the check takes either side.
    EXPECT_NEAR(std::fabs(starts[0].second - 3000), 1000, 1);
}

// A slab bar copied where no slab lies is refused, and its copy's component
// leaves with it: nothing is counted that the sheet does not show.
TEST_F(CopyContinuouslyCommand, ARefusedCopyLeavesNoComponentBehind)
{
    DrawArea("板", "现浇板", {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
    TCaDigitizerShape* bar = DrawArea("板", "板受力筋", {{500, 500}, {2000, 500}, {2000, 2000}, {500, 2000}});
    bar->SetGraphicClass(kvld::GraphicClassOf<TCaShapeSteelLine>());
    // Counted once slab and bar are both drawn, so an equal number after the refusal means that
    // the copy's component is gone.
    const int placed = FProject->GetBluePrintComponentList()->GetCount();
    auto& command = StartWith(bar);
    Click(command, 0, 0);
    // The slab ends at X = 3000, so a bar moved by 20000 lies wholly off it.
    Click(command, 20000, 0);
    EXPECT_FALSE(command.GetPasteOk());
    EXPECT_EQ(FProject->GetBluePrintComponentList()->GetCount(), placed);
    // An equal count alone would not show a component that stayed behind without its shape.
    EXPECT_EQ(kvld::test::ShapelessComponents(*FProject), std::vector<std::string>{});
}

} // namespace
