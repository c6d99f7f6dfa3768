// The in-place label input: the undo manager's non-undoable run, the hint
// without a girder, the keys passed to the window and the two ways out.
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputCommand.h"

#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

using TCommand = TCaGirderLabelInputCommand;
using GirderLabelInputCommand = kvld::test::SlabCommandScene;

TEST_F(GirderLabelInputCommand, ARunIsNotUndoableAndWithoutAGirderOffersNoSpan)
{
    Beam({{0, 0}, {6000, 0}});
    Beam({{0, 3000}, {6000, 3000}});
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    TCommand& command = StartOnMediator<TCommand>();
    EXPECT_TRUE(undo.NonUndoable());
    EXPECT_EQ(command.GetState(), 2);
    EXPECT_EQ(command.GetSpan(), nullptr);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择画板上的梁构件进行原位标注编辑，按鼠标右键退出。");
    EXPECT_FALSE(command.CanFinish()) << "only Esc or a right click end it";

    // Two selected girders offer no span.
    TCaShapeList* shapes = FSheet->GetShapeList();
    for (int i = 0; i < shapes->GetCount(); ++i)
        dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i))->SetSelected(true);
    EXPECT_EQ(command.FindCurrentSpan(), nullptr);
    EXPECT_EQ(command.GetGirder(), nullptr);

    command.KeyDown(27);
    EXPECT_TRUE(command.CanFinish());
    EXPECT_FALSE(undo.NonUndoable()) << "finishing ends the non-undoable mode";
}

TEST_F(GirderLabelInputCommand, TypedKeysReachTheComboOnlyWhileItShowsCompact)
{
    TCommand& command = StartOnMediator<TCommand>();
    kvld::TGirderLabelInput& window = command.GetWindow();
    command.KeyPress(U'4');
    EXPECT_EQ(window.GetComboText(), "") << "hidden";
    window.SetVisible(true);
    for (char32_t key : {U'4', U'C', U'2', U'+', U'0'})
        command.KeyPress(key);
    EXPECT_EQ(window.GetComboText(), "4C20") << "'+' is not passed";
    command.KeyPress(8);
    EXPECT_EQ(window.GetComboText(), "4C2");
    window.SetMode(kvld::TGirderLabelInput::mdGrid);
    command.KeyPress(U'5');
    EXPECT_EQ(window.GetComboText(), "4C2");
}

TEST_F(GirderLabelInputCommand, ARightClickReleasedWhereItWasPressedEndsTheCommand)
{
    TCommand& command = StartOnMediator<TCommand>();
    command.MouseDown(TCaMouseButton::Right, 0, 10, 10, ImageOf(0, 0));
    command.MouseUp(TCaMouseButton::Right, 0, 20, 10, ImageOf(0, 0));
    EXPECT_FALSE(command.CanFinish()) << "moved while held";
    command.MouseDown(TCaMouseButton::Right, 0, 10, 10, ImageOf(0, 0));
    command.MouseUp(TCaMouseButton::Right, 0, 10, 10, ImageOf(0, 0));
    EXPECT_TRUE(command.CanFinish());
}

} // namespace

namespace {

// The four rectangles in order of Enter, starting where editing starts.
std::vector<int> Tour(const kvld::TLabelRectCycle& Cycle)
{
    std::vector<int> tour;
    int index = Cycle.First();
    for (int i = 0; i < 4 && index >= 0; ++i) {
        tour.push_back(index);
        index = Cycle.Next(index);
    }
    return tour;
}

TEST(LabelRectCycle, CantileversSkipTheirFreeSupportsBars)
{
    struct TCase {
        const char* What;
        kvld::TLabelRectCycle Cycle;
        std::vector<int> Tour;
        std::vector<bool> Offered;
    };
    const TCase cases[] = {
        {"supported both ends", {4, false, false}, {0, 1, 2, 3}, {true, true, true, true}},
        {"right cantilever", {4, true, false}, {0, 1, 3, 0}, {true, true, false, true}},
        {"left cantilever", {4, false, true}, {1, 2, 3, 1}, {false, true, true, true}},
        {"no rectangles", {0, false, false}, {}, {false, false, false, false}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Tour(c.Cycle), c.Tour) << c.What;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.Cycle.IsOffered(i), c.Offered[static_cast<std::size_t>(i)]) << c.What << " " << i;
    }
}

} // namespace
