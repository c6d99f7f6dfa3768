// The drawing board's input with synthetic events: a press reaches the
// running command (or is refused without axis net or floor), clicks digitize
// the current definition and a right click or Esc ends it, a click on empty
// space starts a rectangle and a still click unselects, a right drag pans
// without the menu, the wheel counts notches, and keys reach the actions.
#include "Forms/DrawingBoard/kvldImageBoardInput.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kvld;

// A host with fixed geometry: the view's corner lies at (100, 50) on the screen and the view is
// 400 by 300. The tests' expected menu position and the points outside the view follow from these
// numbers.
class TQuietHost : public IImageBoardHost {
public:
    void InvalidateView() override { ++Repaints; }
    bool IsViewVisible() override { return true; }
    void FocusView() override {}
    void SetScreenCursor(int) override {}
    void GetScreenOffset(int& Left, int& Top) override
    {
        Left = 100;
        Top = 50;
    }
    void GetViewSize(int& Width, int& Height) override
    {
        Width = 400;
        Height = 300;
    }
    void PostBoardMessage(int) override {}
    void RefreshOverview(bool) override {}
    void BoardRefreshed(bool) override {}
    int Repaints = 0;
};

// What input handed on, as a record.
class TRecordingInput : public TImageBoard::IInputHost {
public:
    // Not empty by default, as a press for a command may be refused without a floor; one test
    // empties it to get that refusal.
    std::string FloorBoxText() override { return Floor; }
    // The action is noted but not carried out, so a command that was told to stop is still the
    // current one afterwards.
    void RunAction(std::string_view Name) override { Actions.emplace_back(Name); }
    void PopupMenuAt(int X, int Y) override { Popups.push_back({X, Y}); }
    // Folds direction and count into one number: Count when zooming in, -Count when zooming out. A
    // zoom out with a count of -1 is thus recorded as 1.
    void ZoomAtPoint(bool In, int Count, int X, int Y) override { Zooms.push_back({In ? Count : -Count, X, Y}); }
    void MagnifierOn() override { Magnified = true; }
    void MagnifierOff() override { Magnified = false; }
    void ZoomToFit() override { ++Fits; }
    void EnableMoveTimer(bool Enabled) override { TimerOn = Enabled; }
    void RefreshPropertyViews() override { ++PropertyRefreshes; }
    bool ShowHintChecked() override { return HintsShown; }
    void ShowHintLines(const std::vector<std::string>& Lines, int, int) override { Hints.push_back(Lines); }
    // Clears the record, so Hints holds just what was shown since the window was last hidden.
    void HideHintWindow() override { Hints.clear(); }

    std::string Floor = "首层";
    std::vector<std::string> Actions;
    std::vector<std::pair<int, int>> Popups;
    struct TZoom {
        int Steps, X, Y;
    };
    std::vector<TZoom> Zooms;
    bool Magnified = false;
    int Fits = 0;
    bool HintsShown = false;
    bool TimerOn = false;
    int PropertyRefreshes = 0;
    std::vector<std::vector<std::string>> Hints;
};

// A command recording what reaches it, under a class name of the test's.
template <const char* Name> class TRecordingCommand : public TCaBaseCommand {
public:
    // Each Name makes its own class and so its own static info, built on the first call. That lets
    // one template pose as several commands the board tells apart by class name.
    static const TClassInfo& StaticClassInfo()
    {
        static const TClassInfo info{Name, &TCaBaseCommand::StaticClassInfo(), NewCommandObject<TRecordingCommand>,
                                     {}};
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // Keeps the button, the shift state and the view coordinates; the image point is dropped, so
    // tests compare plain pixels.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint) override
    {
        Downs.push_back({Button, Shift, X, Y});
    }
    void MouseUp(TCaMouseButton, int, int, int, TCaImagePoint) override { ++Ups; }
    // False unless a test sets Runnable, so a right release does not run the command by accident.
    bool CanRun() override { return Runnable; }
    bool DoRun() override
    {
        ++Runs;
        return true;
    }
    struct TDown {
        TCaMouseButton Button;
        int Shift, X, Y;
    };
    std::vector<TDown> Downs;
    bool Runnable = false;
    int Runs = 0;
    int Ups = 0;
};

// Named arrays with static storage, because a string literal cannot be a template argument. The
// text matters: under one of these names the arrow keys move the axis net, under another typed
// letters are kept from the shortcuts.
constexpr char kAxisNetCommand[] = "TCaAxisNetDisposeCommand";
constexpr char kOtherCommand[] = "TCaInputTestCommand";
constexpr char kDragAxisNetCommand[] = "TCaDragAxisNetListCommand";
constexpr char kDragShapeLineCommand[] = "TCaDragShapeLineCommand";

// A sheet of the first floor over a picture, shown on the board, the
// board's input host recording.
class TInputScene {
protected:
    // Sets up what a press needs to be accepted: a sheet with a picture, mapped to a floor, and
    // the input host, which is in place before the sheet is shown. The scale of 1.0 keeps the
    // arithmetic of the tests simple.
    TInputScene()
    {
        SetNotifier(&Messages);
        Project.CreateDefaultFloors();
        Sheet = test::AddFloorSheet(Project, "1");
        Sheet->GetMapToFloor()->AddFloor(*Project.GetFloorList()->FloorAt(1));
        Sheet->SetHorzScale(1.0);
        Sheet->SetImageFileName(test::WritePicture(Folder.Path(), "plan.png", 800, 600).string());
        Project.GetBluePrintList()->SetCurrentBluePrintID(Sheet->GetID());
        Board->SetInputHost(&Input);
        Board->ShowBluePrint(Sheet);
    }
    // The order matters. The mediator drops its command and the board goes while the document, the
    // host and the recorders still exist, and the document is closed after that. As the fixtures
    // name this base last, it is also destroyed before the context and the undo store.
    ~TInputScene()
    {
        Board->GetMediator().SetCurrentCommand(nullptr);
        Board.reset();
        // The document's objects are freed inside a change of the store, as
        // every write to them is.
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        // A test may end in the middle of a drawing; a step still open is committed before the
        // document closes.
        if (store.GetOpenTransactionSerial(1))
            store.CommitTransaction(1);
        {
            TCaNonUndoableScope closing;
            AppContext()->CloseDocument();
        }
        // Messages is a member and about to go, so the notifier must no longer point at it.
        SetNotifier(nullptr);
    }
    TCaImageMediator& Mediator() { return Board->GetMediator(); }
    // The release is sent without the button bits, as the button is up by then, while keys such as
    // Ctrl stay. A press with kCtrlKey | kLeftButtonDown is released with kCtrlKey.
    void Click(int Button, int X, int Y, int Shift)
    {
        Board->ImageMouseDown(Button, Shift, X, Y);
        Board->ImageMouseUp(Button, Shift & ~(kLeftButtonDown | kRightButtonDown), X, Y);
    }
    void LeftClick(int X, int Y) { Click(kLeftButton, X, Y, kLeftButtonDown); }
    // A current line definition of the project.
    void DefineLine()
    {
        // The definition is built in full, template included, before it joins the list, and made
        // current last. BeginLibraryDrawing relies on a current definition.
        TCaComponentSetList* list = Project.GetComponentSetList();
        auto* definition = NewObject<TCaComponentSet>();
        definition->SetOwner(list);
        definition->SetName("线条-1");
        definition->SetCompSpec("建筑工程");
        definition->SetCompCategory("其它");
        definition->SetCompSubClass("线条");
        // The template takes the definition's name, and its kind is given twice: as the text
        // parameter "线" and as DtLines.
        TCaTemplateComponent* made = test::NewTemplate(definition->GetName());
        test::AddParam(*made, "数字化类型", "线");
        made->SetDigitizerType(DtLines);
        definition->AddTemplate(made);
        list->Add(definition);
        list->SetCurrentComponentSet(definition);
    }
    // The serial of the open undo step; the tests read 0 as no step being open.
    int OpenStep() { return TCaUndoRedoManager::GetInstance().GetOpenTransactionSerial(1); }

    test::TTempFolder Folder;
    TRecordingNotifier Messages;
    TCaProject& Project = *AppContext()->NewDocument().GetProject();
    TCaBluePrint* Sheet = nullptr;
    TQuietHost Host;
    TRecordingInput Input;
    // The commands outlive the board's hold on them.
    TRecordingCommand<kAxisNetCommand> AxisNetCommand;
    TRecordingCommand<kOtherCommand> OtherCommand;
    TRecordingCommand<kDragAxisNetCommand> DragAxisNetCommand;
    TRecordingCommand<kDragShapeLineCommand> DragShapeLineCommand;
    std::shared_ptr<TImageBoard> Board = TImageBoard::Create(Host);
};

// Selection and view input write the sheet between steps, as the program
// does: the store does not record here.
class ImageBoardInput : public test::TFreshAppContext, public ::testing::Test, protected TInputScene {};

// Placement clicks with the undo store recording their steps.
class ImageBoardInputUndo : public test::TFreshAppContext, public test::PagesTest, protected TInputScene {};

TEST_F(ImageBoardInput, APressOutsideTheViewOrWithoutABackdropIsIgnored)
{
    auto& command = AxisNetCommand;
    Mediator().SetCurrentCommand(&command);
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, -3, 40);
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, 40, -1);
    Board->ImageMouseUp(kLeftButton, 0, -3, 40);
    EXPECT_TRUE(command.Downs.empty());
    EXPECT_EQ(command.Ups, 0);
    // -1 still stands for no press taken, so the refused presses left no starting point behind.
    EXPECT_EQ(Board->MouseDownScreen.X, -1);

    // A board without a sheet: here the point lies well inside the view, so the missing backdrop
    // is the reason for the refusal.
    std::shared_ptr<TImageBoard> empty = TImageBoard::Create(Host);
    empty->ImageMouseDown(kLeftButton, kLeftButtonDown, 10, 10);
    EXPECT_EQ(empty->MouseDownScreen.X, -1);
}

TEST_F(ImageBoardInput, APressReachesTheRunningCommandAndARightReleaseRunsIt)
{
    auto& command = AxisNetCommand;
    Mediator().SetCurrentCommand(&command);
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, 30, 40);
    Board->ImageMouseDown(kRightButton, kRightButtonDown, 31, 41);
    ASSERT_EQ(command.Downs.size(), 2u);
    EXPECT_EQ(command.Downs[0].Button, TCaMouseButton::Left);
    EXPECT_EQ(command.Downs[0].X, 30);
    EXPECT_EQ(command.Downs[1].Button, TCaMouseButton::Right);
    // The right press allows the menu, yet the release below opens none, because running the
    // command comes first.
    EXPECT_TRUE(Board->RightClickPopupAllowed);

    // From here on CanRun answers true, which is what lets the release run the command.
    command.Runnable = true;
    Board->ImageMouseUp(kRightButton, 0, 31, 41);
    EXPECT_EQ(command.Runs, 1);
    EXPECT_TRUE(Input.Popups.empty());
}

TEST_F(ImageBoardInput, WithoutAxisNetOrFloorOtherCommandsAreStoppedWithTheReason)
{
    auto& command = OtherCommand;
    Mediator().SetCurrentCommand(&command);
    // Hiding the axis nets is enough for the refusal; the floor text is still "首层", so this
    // message can come just from the axis net.
    Project.GetAxisNetList()->SetVisible(false);
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, 30, 40);
    EXPECT_TRUE(command.Downs.empty());
    ASSERT_EQ(Messages.FMessages.size(), 1u);
    EXPECT_EQ(Messages.FMessages[0].FText, "您好,本图纸还未布置轴网;请先布置图纸轴网,才能绘制构件！");
    // The recorder does not carry out "actStop", so the command is still current and the next
    // press can test the floor.
    EXPECT_EQ(Input.Actions, std::vector<std::string>{"actStop"});

    Project.GetAxisNetList()->SetVisible(true);
    // With the axis nets visible again, the empty floor text is the sole reason left for refusing.
    Input.Floor.clear();
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, 30, 40);
    EXPECT_TRUE(command.Downs.empty());
    EXPECT_EQ(Messages.FMessages.back().FText, "您好,本图纸还未关联楼层；请先关联楼层,才能绘制构件！");

    Input.Floor = "首层";
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, 30, 40);
    EXPECT_EQ(command.Downs.size(), 1u);
}

TEST_F(ImageBoardInputUndo, ClicksDigitizeALineAndARightClickEndsItReadyForTheNext)
{
    test::LinkToAnAxisNet(Project, *Sheet);
    DefineLine();
    ASSERT_TRUE(Mediator().BeginLibraryDrawing());
    // The draw mode is 13 while waiting for a first point, 1 while a line is being drawn and 13
    // again once it has ended.
    ASSERT_EQ(Mediator().GetDrawMode(), 13);

    LeftClick(100, 100);
    EXPECT_EQ(Mediator().GetDrawMode(), 1);
    EXPECT_EQ(Mediator().GetDrawState(), 2);
    // The first click opens the undo step; the right click at the end has to close it, since
    // OpenStep is 0 there.
    EXPECT_NE(OpenStep(), 0);
    auto* line = dynamic_cast<TCaDigitizerShape*>(Mediator().GetCurrentShape());
    ASSERT_NE(line, nullptr);
    LeftClick(200, 100);
    LeftClick(200, 180);
    // One point per click, the first one included.
    EXPECT_EQ(line->GetPointCount(), 3);

    // Dragging with the left button refreshes the property views through
    // the timer, not on every move.
    Board->ImageMouseMove(kLeftButtonDown, 230, 190);
    EXPECT_TRUE(Board->PropertyRefreshPending);
    EXPECT_TRUE(Input.TimerOn);
    EXPECT_EQ(Input.PropertyRefreshes, 0);
    // Two ticks together give exactly one refresh and leave the timer off, so a finished drag does
    // not go on refreshing.
    Board->MoveTimerTick();
    Board->MoveTimerTick();
    EXPECT_EQ(Input.PropertyRefreshes, 1);
    EXPECT_FALSE(Input.TimerOn);

    // The right click lies 10 pixels from the last point but adds none: the line still has three.
    // It ends the line instead of opening the menu.
    Board->ImageMouseDown(kRightButton, kRightButtonDown, 210, 180);
    Board->ImageMouseUp(kRightButton, 0, 210, 180);
    EXPECT_EQ(OpenStep(), 0);
    EXPECT_EQ(Mediator().GetDrawMode(), 13);
    EXPECT_TRUE(Input.Popups.empty());
    EXPECT_EQ(line->GetPointCount(), 3);
    EXPECT_EQ(Sheet->GetShapeList()->GetCount(), 1);
}

TEST_F(ImageBoardInput, EscLeavesThePickAndWhileDrawingStops)
{
    int key = kKeyEscape;
    // Esc in this mode is handled by the board itself: it returns to 0 and no action is handed on.
    Mediator().SetInteractionMode(14);
    Board->ImageKeyDown(key, 0);
    EXPECT_TRUE(Input.Actions.empty());
    EXPECT_EQ(Mediator().GetInteractionMode(), 0);

    test::LinkToAnAxisNet(Project, *Sheet);
    DefineLine();
    Mediator().BeginLibraryDrawing();
    // One point is placed, so the line is under way when Esc comes; now the key is handed on as
    // "actStop" instead.
    LeftClick(100, 100);
    Board->ImageKeyDown(key, 0);
    EXPECT_EQ(Input.Actions, std::vector<std::string>{"actStop"});
}

TEST_F(ImageBoardInput, APressOnEmptySpaceStartsARectangleAndAStillClickUnselects)
{
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, 50, 60);
    // The rectangle starts with the press, before the mouse has moved, so a still click passes
    // through this mode too and the release must leave it.
    EXPECT_EQ(Mediator().GetDrawMode(), 12);
    EXPECT_EQ(Mediator().GetDrawState(), 2);
    Board->ImageMouseUp(kLeftButton, 0, 50, 60);
    EXPECT_EQ(Mediator().GetDrawMode(), 0);

    // The rectangle dragged over nothing selects nothing and ends.
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown, 50, 60);
    Board->ImageMouseMove(kLeftButtonDown, 120, 130);
    Board->ImageMouseUp(kLeftButton, 0, 120, 130);
    EXPECT_EQ(Mediator().GetDrawMode(), 0);
}

TEST_F(ImageBoardInput, ARightDragPansWithoutTheMenuAndARightClickOpensIt)
{
    const double offsetX = Board->GetViewOffsetX();
    Board->ImageMouseDown(kRightButton, kRightButtonDown, 100, 100);
    // One pixel of movement still counts as a click and keeps the menu; at 90, ten pixels from the
    // press, it has become a drag. Where between the two the change happens is not fixed here.
    Board->ImageMouseMove(kRightButtonDown, 101, 100);
    EXPECT_TRUE(Board->RightClickPopupAllowed);
    Board->ImageMouseMove(kRightButtonDown, 90, 100);
    EXPECT_FALSE(Board->RightClickPopupAllowed);
    Board->ImageMouseUp(kRightButton, 0, 90, 100);
    EXPECT_TRUE(Input.Popups.empty());
    // The view has to have moved as well: losing the menu alone would not show that the drag
    // panned.
    EXPECT_NE(Board->GetViewOffsetX(), offsetX);

    Click(kRightButton, 70, 80, kRightButtonDown);
    ASSERT_EQ(Input.Popups.size(), 1u);
    // The menu wants screen coordinates: 70 + 100 and 80 + 50, with the host's offset added to the
    // point in the view.
    EXPECT_EQ(Input.Popups[0], std::make_pair(170, 130));
}

TEST_F(ImageBoardInput, TheWheelCountsWholeNotchesRoundedDownInsideTheViewOnly)
{
    struct TCase {
        int Delta, X, Y;
        bool Zooms;
        int Steps;
    };
    // Steps is the number as TRecordingInput folds it. 60 is half a notch and still zooms, by 0
    // steps. Rounding down takes -1 to a whole notch of -1, the same as -120. X = 0 already counts
    // as outside the view, and so does Y = 301 with a height of 300.
    const TCase cases[] = {
        {120, 10, 10, true, 1}, {240, 10, 10, true, 2}, {60, 10, 10, true, 0},
        {-1, 10, 10, true, 1}, {-120, 10, 10, true, 1}, {120, 0, 10, false, 0}, {120, 10, 301, false, 0},
    };
    for (const TCase& c : cases) {
        Input.Zooms.clear();
        // The wheel is reported as handled even outside the view, where no zoom follows.
        EXPECT_TRUE(Board->ImageMouseWheel(0, c.Delta, c.X, c.Y));
        ASSERT_EQ(Input.Zooms.size(), c.Zooms ? 1u : 0u) << c.Delta << " at " << c.X << "," << c.Y;
        if (c.Zooms) {
            EXPECT_EQ(Input.Zooms[0].Steps, c.Steps) << c.Delta;
        }
    }
    // While a wheel step is running a further one is turned away, and this time the result is
    // false.
    Board->WheelStepRunning = true;
    EXPECT_FALSE(Board->ImageMouseWheel(0, 120, 10, 10));
}

TEST_F(ImageBoardInput, ShortcutsReachTheViewAndTheMagnifierOnlyWhileHeld)
{
    int key = 'M';
    Board->ImageKeyDown(key, 0);
    EXPECT_TRUE(Input.Magnified);
    Board->ImageKeyUp(key, 0);
    EXPECT_FALSE(Input.Magnified);

    key = 118; // F7
    Board->ImageKeyDown(key, 0);
    EXPECT_EQ(Input.Fits, 1);
    key = 'A';
    Board->ImageKeyDown(key, kCtrlKey);
    EXPECT_EQ(Input.Actions, std::vector<std::string>{"actSelectAll"});
    // The key code keeps the low bits and the three modifiers add up to 0xE000, so 'M' (0x4D) with
    // all of them held gives 0xE04D.
    EXPECT_EQ(ShortCutOf('M', kShiftKey | kCtrlKey | kAltKey), 'M' | 0xE000);

    // A command the user types into keeps its letters.
    Mediator().SetCurrentCommand(&DragShapeLineCommand);
    key = 'M';
    Board->ImageKeyDown(key, 0);
    EXPECT_FALSE(Input.Magnified);
}

TEST_F(ImageBoardInput, ArrowKeysNudgeADraggedAxisNetByOnePixelsLength)
{
    test::LinkToAnAxisNet(Project, *Sheet);
    TCaAxisNetListLink* link = Mediator().GetAxisNetListLink();
    ASSERT_NE(link, nullptr);
    link->SetHasAxisNet(true);
    const double x = link->GetRefX();
    const double y = link->GetRefY();
    // No command is running yet, so the arrow is not taken, although the sheet has an axis net.
    EXPECT_FALSE(Board->AxisNetArrowKey(kKeyRight));

    Mediator().SetCurrentCommand(&DragAxisNetCommand);
    // One pixel in the sheet's units: 1 divided by the sheet's scale and by the display scale.
    // With the horizontal scale of 1.0, a display scale of 0.5 would make it 2, so the step grows
    // as the view zooms out.
    const double pixel = 1.0 / Sheet->GetHorzScale() / Board->GetProxy().GetDisplayScale();
    EXPECT_TRUE(Board->AxisNetArrowKey(kKeyRight));
    EXPECT_DOUBLE_EQ(link->GetRefX(), x + pixel);
    EXPECT_TRUE(Board->AxisNetArrowKey(kKeyUp));
    // Up lowers Y, and its step is worked out from the vertical scale, which may differ from the
    // horizontal one.
    EXPECT_DOUBLE_EQ(link->GetRefY(), y - 1.0 / Sheet->GetVertScale() / Board->GetProxy().GetDisplayScale());
    EXPECT_FALSE(Board->AxisNetArrowKey('A'));
}

TEST_F(ImageBoardInput, AClickSelectsAShapeAndAStillClickOnEmptySpaceUnselectsUnlessCtrlIsHeld)
{
    test::LinkToAnAxisNet(Project, *Sheet);
    DefineLine();
    Mediator().BeginLibraryDrawing();
    LeftClick(100, 100);
    LeftClick(200, 100);
    Click(kRightButton, 200, 100, kRightButtonDown);
    ASSERT_EQ(Sheet->GetShapeList()->GetCount(), 1);
    auto* line = dynamic_cast<TCaDigitizerShape*>(Sheet->GetShapeList()->GetItem(0));
    ASSERT_NE(line, nullptr);
    // Starts from nothing selected, so the selection checked below must come from the click.
    Mediator().ClearSelectionState();

    // A click on the line selects it and names its component.
    Input.HintsShown = true;
    // (150, 100) lies halfway along the line drawn from (100, 100) to (200, 100).
    Click(kLeftButton, 150, 100, kLeftButtonDown);
    EXPECT_TRUE(line->GetSelected());
    ASSERT_EQ(Input.Hints.size(), 1u);
    ASSERT_EQ(Input.Hints[0].size(), 1u);
    // Finding the prefix at position 0 means the hint starts with it; the size check after it
    // makes sure that a name follows.
    EXPECT_EQ(Input.Hints[0][0].rfind("名称:", 0), 0u);
    EXPECT_GT(Input.Hints[0][0].size(), std::string("名称:").size());
    Input.HintsShown = false;

    // (350, 250) is inside the view but far from the line. The same point is clicked twice, so
    // Ctrl makes the difference.
    Click(kLeftButton, 350, 250, kCtrlKey | kLeftButtonDown);
    EXPECT_TRUE(line->GetSelected());
    Click(kLeftButton, 350, 250, kLeftButtonDown);
    EXPECT_FALSE(line->GetSelected());
}

TEST_F(ImageBoardInputUndo, ADoubleClickRunsOnTheNextPressUnlessCtrlIsHeld)
{
    test::LinkToAnAxisNet(Project, *Sheet);
    DefineLine();
    Mediator().BeginLibraryDrawing();
    LeftClick(100, 100);
    LeftClick(200, 100);
    // The double click itself just leaves a mark; the work waits for the press that follows.
    Board->ImageDblClick();
    Board->ImageMouseDown(kLeftButton, kCtrlKey | kLeftButtonDown | kDoubleClick, 200, 100);
    // With Ctrl held the mark stays set and the drawing goes on, so the later press without Ctrl
    // can still use it.
    EXPECT_TRUE(Board->DoubleClickPending);
    EXPECT_TRUE(Mediator().IsDrawing());
    Board->ImageMouseDown(kLeftButton, kLeftButtonDown | kDoubleClick, 200, 100);
    // That press uses up the mark, ends the line and closes its undo step.
    EXPECT_FALSE(Board->DoubleClickPending);
    EXPECT_FALSE(Mediator().IsDrawing());
    EXPECT_EQ(OpenStep(), 0);
}

} // namespace
