// The in-place label input: the undo manager's non-undoable run, the hint
// without a girder, the keys passed to the window and the two ways out.
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputCommand.h"

#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using TCommand = TCaGirderLabelInputCommand;
using GirderLabelInputCommand = kvld::test::SlabCommandScene;

// The command is started through the mediator or the manager and watched through CanFinish, the
// text of its window and the undo manager's NonUndoable flag. That flag belongs to a single shared
// instance, so a run that failed to reset it would affect whatever follows. The ways-out fixture
// adds a view that throws on demand, to show that the flag is reset even when starting or ending
// fails. The rectangle cycle at the end is tested on plain values, without a command.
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
    // With both beams selected there is no single girder to edit, so the span and the girder stay
    // null, just as with none selected.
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
    // The plus sign is filtered out before the combo, so five keys leave the four characters 4C20.
    for (char32_t key : {U'4', U'C', U'2', U'+', U'0'})
        command.KeyPress(key);
    EXPECT_EQ(window.GetComboText(), "4C20") << "'+' is not passed";
    // Code 8 is backspace and does pass the filter: 4C20 becomes 4C2.
    command.KeyPress(8);
    EXPECT_EQ(window.GetComboText(), "4C2");
    // In grid mode the combo no longer takes the typed keys, so the 5 is dropped and 4C2 stays.
    window.SetMode(kvld::TGirderLabelInput::mdGrid);
    command.KeyPress(U'5');
    EXPECT_EQ(window.GetComboText(), "4C2");
}

TEST_F(GirderLabelInputCommand, ARightClickReleasedWhereItWasPressedEndsTheCommand)
{
    TCommand& command = StartOnMediator<TCommand>();
    command.MouseDown(TCaMouseButton::Right, 0, 10, 10, ImageOf(0, 0));
    // The image point is the same for press and release; only the mouse x differs, 10 against 20.
    // That is enough to count as a drag and keep the command running.
    command.MouseUp(TCaMouseButton::Right, 0, 20, 10, ImageOf(0, 0));
    EXPECT_FALSE(command.CanFinish()) << "moved while held";
    command.MouseDown(TCaMouseButton::Right, 0, 10, 10, ImageOf(0, 0));
    command.MouseUp(TCaMouseButton::Right, 0, 10, 10, ImageOf(0, 0));
    EXPECT_TRUE(command.CanFinish());
}

// A window widget that fails when it is shown again after that many more
// showings (never while negative).
struct TFailingLabelView : ICaGirderLabelInputView {
    // Static because the command creates its view through the factory, out of the test's reach.
    // With 1, the first Refresh passes and counts down to 0, and the second throws.
    static inline int ShowingsLeft = -1;
    void AttachTo(IImageForm*) override {}
    void Refresh() override
    {
        // The counter stays at 0 after a throw, so every later showing fails too until a test sets
        // it back to -1.
        if (ShowingsLeft == 0)
            throw std::runtime_error("view failed");
        if (ShowingsLeft > 0)
            --ShowingsLeft;
    }
    void CloseGridEditor() override {}
    void OpenGridEditor() override {}
    bool FocusCombo() override { return false; }
    void SetPosition(int, int) override {}
};

class GirderLabelInputWaysOut : public GirderLabelInputCommand {
protected:
    GirderLabelInputWaysOut()
    {
        TCommand::SetViewFactory(
            [](kvld::TGirderLabelInput&) { return std::make_unique<TFailingLabelView>(); });
    }
    ~GirderLabelInputWaysOut() override
    {
        // Disarmed before the command is dropped: ending a command can refresh the view, and an
        // exception leaving a destructor would terminate the test program.
        TFailingLabelView::ShowingsLeft = -1;
        FMediator.SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        // The factory is set on the command class, not on one command, so it would carry over into
        // other tests.
        TCommand::SetViewFactory(nullptr);
    }
    TCommand& StartIt()
    {
        EXPECT_TRUE(FManager.StartGirderLabelInput());
        auto* command = dynamic_cast<TCommand*>(FMediator.GetCurrentCommand());
        EXPECT_NE(command, nullptr);
        return *command;
    }
};

// Every way the command ends gives the store its recording back: the label
// edits of the run stay out of the history, the edits after it do not.
TEST_F(GirderLabelInputWaysOut, EveryWayOutEndsTheNonUndoableRun)
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    const struct {
        const char* Name;
        std::function<void(TCommand&)> End;
    } kWaysOut[] = {
        {"Escape", [](TCommand& Command) { Command.KeyDown(27); }},
        {"cancel", [this](TCommand&) { FManager.StopDispose(nullptr); }},
        {"another command",
         [this](TCommand&) { EXPECT_TRUE(FManager.StartMergeGirders()); }},
        {"a failure while ending",
         [](TCommand& Command) {
             // At 0 the very next showing throws, which here is one made while Escape ends the
             // command.
             TFailingLabelView::ShowingsLeft = 0;
             EXPECT_THROW(Command.KeyDown(27), std::runtime_error);
             TFailingLabelView::ShowingsLeft = -1;
         }},
        {"a failure while starting",
         [this](TCommand&) {
             // The command started by the loop is dropped first, so the failure hits a fresh
             // start.
             FMediator.SetCurrentCommand(nullptr);
             // The start's reset shows the window once, the start itself again.
             TFailingLabelView::ShowingsLeft = 1;
             EXPECT_THROW(FManager.StartGirderLabelInput(), std::runtime_error);
             TFailingLabelView::ShowingsLeft = -1;
         }},
    };
    for (const auto& way : kWaysOut) {
        TCommand& command = StartIt();
        ASSERT_TRUE(undo.NonUndoable()) << way.Name;
        // An execution (Enter) commits a field: the run stays non-undoable.
        command.Execute();
        // Checked before the way out is taken, so the flag found cleared afterwards was cleared by
        // the ending and not already by Execute.
        EXPECT_TRUE(undo.NonUndoable()) << way.Name << ": after an execution";
        way.End(command);
        EXPECT_FALSE(undo.NonUndoable()) << way.Name;
        // One of the ways leaves the merge command current; the next pass has to begin without any
        // command.
        FMediator.SetCurrentCommand(nullptr);
    }
}

} // namespace

namespace {

// The four rectangles in order of Enter, starting where editing starts.
std::vector<int> Tour(const kvld::TLabelRectCycle& Cycle)
{
    std::vector<int> tour;
    int index = Cycle.First();
    // A cycle has no end of its own, so the walk stops after four steps. With three stops the
    // fourth entry is the first again, as in 0, 1, 3, 0. A negative First() gives an empty tour.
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
    // Each cycle is given as the rectangle count, then the right and the left cantilever flag. A
    // right cantilever leaves out rectangle 2, a left one rectangle 0 and so starts at 1.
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
