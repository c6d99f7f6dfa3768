// The drawing board's mouse input: who gets each press, move and release.
// While a command runs, a left press is snapped and handed to it and a right
// release may run it; without one the mediator's draw modes decide what a
// click means (placing points, panning, the zoom window, the selection
// rectangle ...). Moves drag what a press started; the right button pans when
// dragged and opens the popup menu when only clicked.
#include "Forms/kvldImageBoardInput.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/unCaBaseCommand.h"
#include "BusiModel/Commands/unCaImageMediator.h"
#include "BusiModel/Commands/unCaRedoUndoHandleMessage.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kvld {

namespace {

// Transaction space of the undo store shared by OpenDrawingStep and CommitDrawingStep. Both must
// name the same space, or the commit would not find the step that a press opened.
constexpr std::uint32_t kDrawingSpace = 1;
// Command state after which the board lets go of a command: the press, move and release handlers
// compare GetState with it and then clear the mediator's current command.
constexpr std::uint8_t kFinished = 3;

// Draw modes of the mediator, as the handlers read them.
constexpr std::uint8_t kNoMode = 0;
constexpr std::uint8_t kDigitizing = 1;
constexpr std::uint8_t kPanning = 2;
constexpr std::uint8_t kNoteFrameResize = 3;
constexpr std::uint8_t kDraggingSelection = 4;
constexpr std::uint8_t kZoomWindow = 5;
constexpr std::uint8_t kLevelLine = 6;
constexpr std::uint8_t kCropSheet = 7;
constexpr std::uint8_t kFurtherOutline = 8;
constexpr std::uint8_t kSlabHole = 9;
constexpr std::uint8_t kNewNote = 11;
constexpr std::uint8_t kSelectionRectangle = 12;
constexpr std::uint8_t kReadyToDraw = 13;
constexpr std::uint8_t kBatchCopy = 18;
constexpr std::uint8_t kNewRegion = 19;
constexpr std::uint8_t kRegionPoints = 20;
constexpr std::uint8_t kPaste = 21;
constexpr std::uint8_t kNoteFrame = 22;
constexpr std::uint8_t kRotateByPoint = 23;
constexpr std::uint8_t kSteelGripDrag = 25;
// Picking a polygon on the CAD backdrop.
constexpr std::uint8_t kPickPolygon = 14;
// Set by RightMouseUp once PickPolygon holds more than two corners. This value and the one above
// it are compared with GetInteractionMode, not with GetDrawMode, so they do not compete with the
// draw modes listed before.
constexpr std::uint8_t kPolygonPicked = 15;
// Result of PasteFromClipboard that leaves the paste mode armed, so the next click tries again.
// Any other result ends the mode.
constexpr int kScaleRefused = -2;

constexpr const char* kNoAxisNetToDraw = "您好,本图纸还未布置轴网;请先布置图纸轴网,才能绘制构件！";
constexpr const char* kNoFloorToDraw = "您好,本图纸还未关联楼层；请先关联楼层,才能绘制构件！";
constexpr const char* kDrawRegion = "请绘制区域";

bool IsOneOf(std::uint8_t Mode, std::initializer_list<std::uint8_t> Modes)
{
    return std::find(Modes.begin(), Modes.end(), Mode) != Modes.end();
}

// Compares the class's own name, so a class derived from a listed command does not match and needs
// an entry of its own. InheritsOneOf is the test that covers descendants.
bool NamedOneOf(const TCaBaseCommand& Command, std::initializer_list<std::string_view> Names)
{
    const std::string_view name = Command.ClassInfo().FName;
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

// Walks the list asking InheritsFrom, so one entry for a base class also covers the commands
// derived from it.
bool InheritsOneOf(const TCaBaseCommand& Command, std::initializer_list<std::string_view> Names)
{
    return std::any_of(Names.begin(), Names.end(),
                       [&](std::string_view Name) { return Command.ClassInfo().InheritsFrom(Name); });
}

TCaImagePoint CommandPoint(const TImagePoint& Point) { return {Point.X, Point.Y}; }

// The commands that run without an axis net on the sheet.
bool RunsWithoutAxisNet(const TCaBaseCommand& Command)
{
    // The names are matched as text against the class name. A misspelled entry still compiles and
    // simply never matches, so odd spellings such as "Laye" have to stay in step with the classes.
    return NamedOneOf(Command, {"TCaAxisNetDisposeCommand", "TCaDragAxisNetListCommand",
                                "TCaDisplaySelectedLayeCommand", "TCaHideSelectedLayeCommand",
                                "TCaAxisNetDistinguishCommand", "TCaWinDoorSheetDistinguishCommand",
                                "TCaWorkspaceDistinguishCommand", "TCaCADDLJCSheetDistinguishCommand"});
}

// The commands that run without a floor chosen in the floor box.
bool RunsWithoutFloor(const TCaBaseCommand& Command)
{
    // Every command listed in RunsWithoutAxisNet appears here too. The reverse does not hold:
    // TCaMoveAxisNetCommand, for instance, needs no floor but is still refused without an axis
    // net.
    return NamedOneOf(
        Command,
        {"TCaAxisNetDisposeCommand",           "TCaDragAxisNetListCommand",
         "TCaMoveAxisNetCommand",              "TCaDisplaySelectedLayeCommand",
         "TCaHideSelectedLayeCommand",         "TCaWorkspaceCommand",
         "TCaAxisNetDistinguishCommand",       "TCaWinDoorSheetDistinguishCommand",
         "TCaCADDLJCSheetDistinguishCommand",  "TCaWorkspaceDistinguishCommand",
         "TCaCADTextTransCommand",             "TCaCADAGirderSheetDistinguishCommand",
         "TCaCADLGirderSheetDistinguishCommand", "TCaCADWallSheetDistinguishCommand",
         "TCaCADPillarSheetDistinguishCommand", "TCaAddCADLineCommand",
         "TCaCADEntityExtendCommand",          "TCaCADEntityPruneCommand",
         "TCaMoveCADEntityCommand",            "TCaCopyCADEntityCommand",
         "TCaCADEntityDeleteCommand",          "TCaModifyCADEntityLayerCommand",
         "TCaHideSelectedEntityCommand",       "TCaPickCADWordCommand"});
}

// The commands whose picks are taken as clicked, without the object snap.
bool TakesUnsnappedPicks(const TCaBaseCommand& Command)
{
    // Tested by inheritance, so the entry for TCaBaseDisposeCommand also exempts the commands
    // derived from it. A new command under one of these bases gets raw clicks without being
    // listed.
    return InheritsOneOf(Command,
                         {"TCaPillarDistinguishCommand", "TCaAutoGenBoardCommand", "TCaBaseDisposeCommand",
                          "TCaGirderDistinguishCommand", "TCaWallDistinguishCommand", "TCaWinDoorDistinguishCommand",
                          "TCaWorkspaceCommand", "TCaPillarSampleDistinguishCommand",
                          "TCaDeleteHangSteelShapeCommand", "TCaAbnormityPillarSampleDistinguishCommand",
                          "TCaCADDLJCSheetDistinguishCommand"});
}

} // namespace

// Callers use the result without a null test. The fallback is an object of IInputHost itself, so a
// method added to that interface needs a default body, or the fallback can no longer be created.
TImageBoard::IInputHost& TImageBoard::InputHost() const
{
    // Without a host the board still takes its input; what a host would do
    // is left undone.
    static IInputHost none;
    return FInputHost ? *FInputHost : none;
}

// Records the anchor that later moves and releases are measured from. The screen point is always
// replaced, the image point only when the mediator asks for it, so MouseDownImage may still hold
// an earlier anchor while MouseDownScreen is current.
void TImageBoard::SetMouseDownPoint(int X, int Y)
{
    MouseDownScreen = {double(X), double(Y)};
    if (FMediator->KeepsMouseDownPoint())
        MouseDownImage = {ScreenToImageX(X), ScreenToImageY(Y)};
}

// Gives the scale that hit tests work with: the zoom, enlarged by the magnifier while it is on,
// divided by the sheet's horizontal scale. A zoom of 0.5 with a magnifier factor of 2 on a sheet
// of scale 100 gives 0.5 * 2 / 100 = 0.01.
double TImageBoard::GetHitTestScale() const
{
    double scale = FProxy->GetZoom();
    if (MagnifierOn)
        scale *= MagnifierFactor;
    // Without a sheet, or with a scale of 0, the division is left out and the result stays at the
    // zoom.
    if (TCaBluePrint* sheet = FMediator->GetBluePrint(); sheet && sheet->GetHorzScale() != 0)
        scale /= sheet->GetHorzScale();
    return scale;
}

void TImageBoard::OpenDrawingStep(const std::string& Caption)
{
    // The clicks of one drawing share its step until the step is committed.
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    // Serial 0 means that no step is open. The first click of a drawing opens one; a second click
    // finds a serial other than 0 and joins it, so the first click's caption stays.
    if (store.GetOpenTransactionSerial(kDrawingSpace) == 0)
        store.BeginTransaction(Caption, kDrawingSpace);
}

// Does nothing when no step is open, so the release handlers can call it without knowing whether
// the press opened one.
void TImageBoard::CommitDrawingStep()
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    if (store.GetOpenTransactionSerial(kDrawingSpace) != 0)
        store.CommitTransaction(kDrawingSpace);
}

// Replaces the model point by its snapped position and tells whether there was one. SnapPoint
// writes into local copies, which reach the caller's variables only on success.
bool TImageBoard::SnapModelPoint(double& MX, double& MY)
{
    double x = MX;
    double y = MY;
    if (!FMediator->SnapPoint(x, y, MX, MY))
        return false;
    MX = x;
    MY = y;
    return true;
}

// ---- Mouse down ---------------------------------------------------------

void TImageBoard::ImageMouseDown(int Button, int Shift, int X, int Y)
{
    if (!IsImageLoaded() || X < 0 || Y < 0)
        return;
    // ImageDblClick merely sets the flag; the action runs here, on the next press. The Shift
    // values are compared exactly: a left press with Ctrl goes on as an ordinary click and leaves
    // the flag set for a later press.
    if (DoubleClickPending && Shift != (kCtrlKey | kLeftButtonDown | kDoubleClick) &&
        Shift != (kCtrlKey | kLeftButtonDown)) {
        // The press is used up by the double click, before any of the mouse-down points below are
        // recorded.
        DoubleClickPending = false;
        DoubleClickAction();
        return;
    }
    const TImagePoint image = ScreenToImage(X, Y);
    // Recorded before the branches because the placement click and the snap for commands read
    // MouseDownModel instead of taking a point as parameter.
    ImageToModel(image.X, image.Y, MouseDownModel.X, MouseDownModel.Y);
    SetMouseDownPoint(X, Y);

    TCaBaseCommand* command = FMediator->GetCurrentCommand();
    if (Button == kRightButton) {
        // Each right press starts out as a possible click. ImageMouseMove clears the flag once the
        // press turns into a drag, and RightMouseUp reads it.
        RightClickPopupAllowed = true;
        if (IsOneOf(FMediator->GetDrawMode(), {kDigitizing, kFurtherOutline, kSlabHole, kReadyToDraw}))
            FMediator->SetHitKind(0);
        if (command) {
            // A command that has already finished gets no further press; the right click ends it
            // instead.
            if (command->GetState() == kFinished)
                FMediator->EndCurrentCommand();
            else
                command->MouseDown(TCaMouseButton::Right, Shift, X, Y, CommandPoint(image));
        }
        return;
    }
    if (Button != kLeftButton)
        return;
    // Kept apart from MouseDownModel, which right presses overwrite as well. ImageMouseMove
    // compares the pointer with this point and moves notes by their distance from it.
    LeftMouseDownModel = MouseDownModel;
    if (command)
        LeftMouseDownWithCommand(*command, Shift, X, Y, image);
    else
        LeftMouseDownWithoutCommand(Shift, X, Y, image);
}

// Refuses the press, or snaps it and passes it to the command, then drops the command if that
// press finished it. Image is taken by value because the snap rewrites it.
void TImageBoard::LeftMouseDownWithCommand(TCaBaseCommand& Command, int Shift, int X, int Y, TImagePoint Image)
{
    // The axis net is checked before the floor, so a sheet that lacks both shows the axis net
    // message alone.
    const char* refusal = !FMediator->IsAxisNetListVisible() && !RunsWithoutAxisNet(Command) ? kNoAxisNetToDraw
                          : InputHost().FloorBoxText().empty() && !RunsWithoutFloor(Command) ? kNoFloorToDraw
                                                                                              : nullptr;
    // A refused press never reaches the command; the stop action is run in its place.
    if (refusal) {
        ShowInfo(refusal);
        InputHost().RunAction("actStop");
        return;
    }
    // Snapping works in model coordinates while commands take image points, so the snapped point
    // is converted back. X, Y and MouseDownModel keep the position as clicked.
    if (!TakesUnsnappedPicks(Command)) {
        double mx = MouseDownModel.X;
        double my = MouseDownModel.Y;
        if (SnapModelPoint(mx, my))
            ModelToImage(mx, my, Image.X, Image.Y);
    }
    // For a command that takes no presses, a left click means the end of the command.
    if (Command.AcceptsMouseDown())
        Command.MouseDown(TCaMouseButton::Left, Shift, X, Y, CommandPoint(Image));
    else
        FMediator->EndCurrentCommand();
    FocusView();
    // Asked for again because the press may have ended or replaced the command. From here on this
    // pointer is used and no longer the Command reference.
    TCaBaseCommand* running = FMediator->GetCurrentCommand();
    if (running && running->RepaintOnMouseDown())
        RefreshView();
    if (running && running->GetState() == kFinished)
        FMediator->SetCurrentCommand(nullptr);
}

// Handles one click of a placement: opens or joins the undo step, prepares the shape as the mode
// demands, then adds the clicked point. A click that cannot be placed cancels the step, so none is
// left open behind it.
void TImageBoard::BeginPlacementClick(int Shift)
{
    const std::uint8_t mode = FMediator->GetDrawMode();
    TCaComponentSet* definition = FMediator->GetCurrentComponentSet();
    // The caption is the mode's own text, followed by the sub class of the current component set
    // if there is one. It takes effect only if this click opens the step.
    OpenDrawingStep(TCaRedoUndoHandleMessage::GetCaptionByDrawMode(mode) +
                    (definition ? definition->GetCompSubClass() : std::string()));
    // Leaves the draw mode and returns false, so a failing case can do both and clear the ready
    // flag in one assignment.
    auto endMode = [this] {
        FMediator->EndDrawMode(false);
        return false;
    };
    bool ready = true;
    // Decides whether the point may be added. The mode was read before the switch, so a case that
    // changes the draw mode does not affect which case runs.
    switch (mode) {
    case kFurtherOutline:
    case kSlabHole:
        if (!FMediator->BeginComponentShape(mode == kFurtherOutline))
            ready = endMode();
        else
            FMediator->BeginCollecting();
        break;
    // A note shape is drawn as a frame: its mode becomes kNoteFrame, which makes LeftMouseUp
    // finish it through EndNoteFrameDrag. Other shapes go on collecting points click by click.
    case kReadyToDraw:
        // The mediator says why a drawing cannot start.
        if (!FMediator->StartDrawComponent()) {
            ready = endMode();
        } else if (TCaImageMediator::IsNoteShape(FMediator->GetCurrentShape())) {
            FMediator->SetDrawMode(kNoteFrame);
            FMediator->EnterCollectingState();
        } else {
            FMediator->BeginCollecting();
        }
        break;
    case kNewRegion:
        if (!FMediator->BeginDefineRegion())
            ready = endMode();
        else
            FMediator->BeginRegionCollecting();
        break;
    // Reached with kDigitizing and kRegionPoints. In draw state 1 the shape is prepared first; in
    // any other state the click goes straight on to add its point. A dimension that cannot be
    // continued drops the click but, unlike the other refusals, keeps the mode.
    default:
        if (FMediator->GetDrawState() == 1) {
            if (!AdoptShapeFromOtherSheet(FMediator->GetCurrentShape()))
                ready = endMode();
            else if (FMediator->ContinueScaleDimension(FMediator->GetBluePrint()))
                FMediator->BeginCollecting();
            else
                ready = false;
        }
        break;
    }
    if (!ready) {
        // The click places nothing: its step does not stay open.
        CancelOpenTransaction();
        return;
    }
    FMediator->SetImageProxy(FProxy.get());
    // A refused point cancels the step that the clicks of one drawing share, not a step of its
    // own.
    if (FMediator->AddPointToShape(Shift, kLeftButton, MouseDownModel.X, MouseDownModel.Y,
                                   FMediator->GetCurrentShape(), 0))
        CommitFinishedPlacement();
    else
        CancelOpenTransaction();
}

void TImageBoard::LeftMouseDownWithoutCommand(int Shift, int X, int Y, const TImagePoint& Image)
{
    // On a CAD image the picked corners are gathered in image coordinates. A right release later
    // closes the polygon, provided it has more than two of them.
    if (FMediator->GetInteractionMode() == kPickPolygon && IsCadImage()) {
        PickPolygon.push_back(Image);
        return;
    }
    const std::uint8_t mode = FMediator->GetDrawMode();
    // Draw state 1 is the armed mode waiting for its press. The modes below leave it here, so a
    // further press during the same drag does not start them again.
    const bool waiting = FMediator->GetDrawState() == 1;
    if (IsOneOf(mode, {kDigitizing, kFurtherOutline, kSlabHole, kReadyToDraw, kNewRegion, kRegionPoints})) {
        BeginPlacementClick(Shift);
    } else if (mode == kPanning) {
        // The press arms the drag: ImageMouseMove scrolls in draw state 2, and EndPanning returns
        // to state 1 so that the next press can pan again.
        if (waiting) {
            InputHost().SetImageCursor(kGrabCursor);
            FMediator->EnterCollectingState();
        }
    } else if (IsOneOf(mode, {kZoomWindow, kLevelLine, kCropSheet, kNewNote})) {
        // The press merely starts the rectangle or line; LeftMouseUp does the work when it knows
        // the second corner.
        if (waiting)
            FMediator->EnterCollectingState();
    } else if (mode == kBatchCopy) {
        // The step is opened at the press and closed at the release, so what the drag pastes falls
        // inside it.
        if (waiting) {
            OpenDrawingStep("批量复制");
            FMediator->EnterCollectingState();
        }
    } else if (mode == kPaste) {
        if (InputHost().PasteFromClipboard(0) != kScaleRefused) {
            FMediator->SetDrawMode(kNoMode);
            FMediator->SetDrawState(0);
        }
    } else if (mode == kRotateByPoint) {
        InputHost().RotateByPoint(X, Y);
    } else {
        // Handles selecting and the modes not named above. The steps below may change the draw
        // mode or start a command, which is why both are asked for again further down.
        if (IsOneOf(mode, {kNoMode, kNoteFrameResize, kDraggingSelection})) {
            ClickSelect(X, Y, Shift);
            InputHost().HitTestRegionAt(X, Y, Shift);
        }
        if (InputHost().ShowHintChecked())
            ShowShapeHint(FMediator->GetCurrentShape());
        // An idle press that hits no shape starts the selection rectangle; LeftMouseUp selects
        // what it encloses.
        if (mode == kNoMode &&
            FMediator->IsPointOffShapes(GetHitTestScale(), MouseDownModel.X, MouseDownModel.Y)) {
            FMediator->SetDrawMode(kSelectionRectangle);
            FMediator->EnterCollectingState();
        }
        // This method is entered without a running command, so one found here was started by the
        // steps above. It still needs the press that started it, or its drag would have no
        // starting point.
        TCaBaseCommand* command = FMediator->GetCurrentCommand();
        if (command && command->ClassInfo().InheritsFrom("TCaDragShapePointCommand")) {
            command->MouseDown(TCaMouseButton::Left, Shift, X, Y, CommandPoint(Image));
        } else if (!command && FMediator->GetDrawMode() == kSteelGripDrag) {
            // Starting the drag may yield no command, hence the test before the same press is
            // handed on.
            InputHost().StartDragShapeLine();
            if (TCaBaseCommand* started = FMediator->GetCurrentCommand())
                started->MouseDown(TCaMouseButton::Left, Shift, X, Y, CommandPoint(Image));
        }
    }
    InputHost().UpdateEditRibbonTab();
}

// Selects what lies under a screen point, for left clicks and before the popup menu of a right
// click. A point that cannot be converted to the model leaves the selection as it is.
void TImageBoard::ClickSelect(int X, int Y, int Shift)
{
    const TImagePoint image = ScreenToImage(X, Y);
    GPointF model;
    if (!ImageToModel(image.X, image.Y, model.X, model.Y))
        return;
    const double scale = GetHitTestScale();
    FMediator->SelectAt(model, Shift, scale);
    // Shapes take precedence: axis nets are tried only when the shape selection reported no hit.
    if (FMediator->GetHitKind() == 0 &&
        FMediator->SelectAxisNetAt(model.X, model.Y, scale, static_cast<unsigned>(Shift)) == 2)
        FMediator->SelectAllAxisNets();
    RefreshAndNotify();
}

// ---- Mouse move ---------------------------------------------------------

void TImageBoard::TrackDrawingPoint(int Shift, int X, int Y, bool PropertyRefresh)
{
    // Moves the provisional point of the shape being drawn along with the mouse. Placed points are
    // not touched: they are read to line up the new one, and the result goes to the shape's record
    // point.
    const TImagePoint image = ScreenToImage(X, Y);
    double mx = 0;
    double my = 0;
    if (!ImageToModel(image.X, image.Y, mx, my))
        return;
    auto* shape = dynamic_cast<TCaDrawingShape*>(FMediator->GetCurrentShape());
    // Does nothing without a drawing shape or without its record point, so the branches below need
    // no test of their own for the latter.
    auto follow = [&](double FX, double FY) {
        if (TCaRecordPoint* cursor = shape ? shape->GetRecordPoint() : nullptr)
            cursor->SetXY(FX, FY);
    };
    if (FMediator->GetDrawState() == 1) {
        SnapModelPoint(mx, my);
        if (shape && shape->GetPointCount() > 0)
            follow(mx, my);
    } else if (FMediator->GetDrawState() == 2 && shape) {
        // The first point has no predecessor to align with and is just snapped. This branch also
        // keeps the index below valid: with 3 points the last one is at 2, with 0 it would be -1.
        if (shape->GetPointCount() == 0) {
            SnapModelPoint(mx, my);
            follow(mx, my);
        } else {
            const TCaPoint* last = shape->GetPointList()->GetPoint(shape->GetPointCount() - 1);
            double lx = 0;
            double ly = 0;
            // AdjustDrawingPoint compares the previous point and the mouse in image coordinates,
            // so the last model point is converted first and the adjusted one converted back.
            ModelToImage(last->GetX(), last->GetY(), lx, ly);
            GPointF adjusted;
            FMediator->AdjustDrawingPoint(shape, Shift, adjusted, lx, ly, image.X, image.Y);
            double ax = 0;
            double ay = 0;
            ImageToModel(adjusted.X, adjusted.Y, ax, ay);
            follow(ax, ay);
        }
        // Asks for a delayed property refresh while the left button alone is held and the mouse
        // has left the last recorded pixel. Recording the new pixel keeps repeated events at the
        // same place from asking again.
        if (PropertyRefresh && (X != MouseDownScreen.X || Y != MouseDownScreen.Y) && Shift == kLeftButtonDown) {
            PropertyRefreshPending = true;
            InputHost().EnableMoveTimer(true);
            SetMouseDownPoint(X, Y);
        }
    }
    RefreshView();
}

void TImageBoard::ImageMouseMove(int Shift, int X, int Y)
{
    if (!IsImageLoaded() || X < 0 || Y < 0)
        return;
    // While the magnifier is on, the host may swallow the move by returning false.
    if (MagnifierOn && !InputHost().FilterMagnifierMove(X, Y))
        return;
    FMediator->SetImageProxy(FProxy.get());
    if (InputHost().OverviewShownWithoutFocus())
        InputHost().HideOverview();
    const TImagePoint image = ScreenToImage(X, Y);
    MouseMoveImage = {image.X, image.Y};
    double mx = 0;
    double my = 0;
    ImageToModel(image.X, image.Y, mx, my);
    InputHost().ShowCoordinates(image.X, image.Y);
    // While the view stays put, the same pixel converts to the same model point, so the exact
    // comparison detects a mouse that has not left its left press. Such a move is not passed to
    // the command or the draw mode.
    if (mx == LeftMouseDownModel.X && my == LeftMouseDownModel.Y) {
        RefreshView();
        return;
    }
    if (TCaBaseCommand* command = FMediator->GetCurrentCommand()) {
        command->MouseMove(Shift, X, Y, CommandPoint(image));
        if (command->GetState() == kFinished)
            FMediator->SetCurrentCommand(nullptr);
        RefreshView();
        // With the left button held the move belongs to the command alone. Otherwise it goes on to
        // the panning below, so the sheet can be moved with the right or middle button while a
        // command runs.
        if (Shift & kLeftButtonDown)
            return;
    } else {
        const std::uint8_t mode = FMediator->GetDrawMode();
        if (mode == kDigitizing || mode == kRegionPoints) {
            TrackDrawingPoint(Shift, X, Y, true);
        } else if (mode == kPanning) {
            if (FMediator->GetDrawState() == 2) {
                // Scrolls by the distance since the last move, not since the press: from 100 to 90
                // scrolls by 10, then 90 becomes the new anchor. Without that update the earlier
                // distance would be added again at each move.
                FProxy->ScrollBy(MouseDownScreen.X - X, MouseDownScreen.Y - Y);
                SetMouseDownPoint(X, Y);
            }
            RefreshView();
        } else if (mode == kNoteFrameResize) {
            TCaBaseShape* shape = FMediator->GetCurrentShape();
            // True when the left button drags an added shape away from the anchor. The current
            // note then stays where it is.
            const bool draggingAddedShape = shape && TCaImageMediator::IsShapeAdded(shape) &&
                                            (Shift & kLeftButtonDown) &&
                                            (X != MouseDownScreen.X || Y != MouseDownScreen.Y);
            if ((Shift & kLeftButtonDown) && FMediator->HasCurrentNote() && !draggingAddedShape) {
                FMediator->GetCurrentLabel()->MovePointBy(-1, mx - LeftMouseDownModel.X, my - LeftMouseDownModel.Y);
                // Advancing the anchor turns the next shift into a step: going from 1000 to 1030
                // to 1050 moves the note by 30 and then by 20.
                LeftMouseDownModel = {mx, my};
            }
            RefreshView();
        } else if (mode == kDraggingSelection) {
            // Exact comparison: with Ctrl or Shift also held, the selection is not dragged.
            if (Shift == kLeftButtonDown)
                InputHost().DragSelectionStep(Shift, X, Y);
            RefreshView();
        } else if (IsOneOf(mode, {kFurtherOutline, kReadyToDraw, kNewRegion})) {
            if (!SnapModelPoint(mx, my))
                RefreshView();
        } else if (mode == kSlabHole || mode == kRotateByPoint) {
            SnapModelPoint(mx, my);
            RefreshView();
        } else {
            HoverHint(Shift, X, Y);
            RefreshView();
        }
    }
    // Moves of at most one pixel on both axes do not pan, so a slightly shaky right click still
    // opens its menu. The anchor stays put for them, so small moves add up: from 100, 101 does
    // nothing and 102 scrolls by -2.
    if ((Shift == kRightButtonDown || Shift == kMiddleButtonDown) &&
        (std::abs(X - MouseDownScreen.X) > 1 || std::abs(Y - MouseDownScreen.Y) > 1)) {
        InputHost().SetImageCursor(kGrabCursor);
        FProxy->ScrollBy(MouseDownScreen.X - X, MouseDownScreen.Y - Y);
        SetMouseDownPoint(X, Y);
        FHost.RefreshOverview(false);
        if (Shift == kRightButtonDown)
            InputHost().SyncAssociateImage();
        // The press has become a drag, so its release opens no popup menu. The next right press
        // sets the flag again.
        RightClickPopupAllowed = false;
    }
    FocusView();
}

void TImageBoard::HoverHint(int Shift, int X, int Y)
{
    IInputHost& host = InputHost();
    if (!host.ShowHintChecked()) {
        host.HideHintWindow();
        return;
    }
    TCaAxisNetListLink* link = FMediator->GetAxisNetListLink();
    const TImagePoint image = ScreenToImage(X, Y);
    double mx = 0;
    double my = 0;
    if (!link || !ImageToModel(image.X, image.Y, mx, my))
        return;
    // The shapes under the cursor answer no hint of their own while
    // hovering: only their click shows one (ShowShapeHint).
    TCaBaseAxis* axis = link->FindAxisAt(mx, my, 1.0);
    if (!axis)
        host.HideHintWindow();
    else if ((Shift & kShiftKey) && axis != FLastHoveredAxis)
        host.ShowHintLines({"轴号：" + axis->GetAxisNo()}, 10, 10);
    // No axis is remembered too, so leaving an axis and coming back to it counts as a change and
    // can show its number again.
    FLastHoveredAxis = axis;
}

void TImageBoard::ShowShapeHint(TCaBaseShape* Shape)
{
    // A shape that belongs to no component shows no hint and leaves the last hovered shape
    // unchanged.
    TCaBluePrintComponent* component = FMediator->GetComponentOfShape(Shape);
    if (!component)
        return;
    InputHost().ShowHintLines({"名称:" + component->GetName()}, 10, 10);
    FLastHoveredShape = Shape;
}

// ---- Mouse up -----------------------------------------------------------

bool TImageBoard::MovedBothAxes(int X, int Y) const
{
    // The anchor is held in image coordinates and converted back, so scrolling between press and
    // release is taken into account. Both axes must differ: from (100, 100) to (180, 100) there is
    // no rectangle, and the result is false.
    return X != ImageToScreenX(MouseDownImage.X) && Y != ImageToScreenY(MouseDownImage.Y);
}

bool TImageBoard::MovedMoreThan4(int X, int Y) const
{
    // One axis is enough here, unlike in MovedBothAxes. A distance of 4 pixels still counts as a
    // click, 5 as a drag.
    return std::abs(X - ImageToScreenX(MouseDownImage.X)) > 4 || std::abs(Y - ImageToScreenY(MouseDownImage.Y)) > 4;
}

bool TImageBoard::PopupAllowed() const
{
    const std::uint8_t mode = FMediator->GetDrawMode();
    if (FMediator->IsDrawing() || IsOneOf(mode, {kRegionPoints, kLevelLine, kCropSheet, kNewNote, kBatchCopy}))
        return false;
    return FMediator->GetCurrentCommand() == nullptr;
}

// Ends one drag but not the mode: state 1 leaves panning armed for the next press.
void TImageBoard::EndPanning()
{
    FMediator->SetDrawMode(kPanning);
    FMediator->SetDrawState(1);
    InputHost().SetImageCursor(kHandCursor);
    FHost.RefreshOverview(false);
    InputHost().RefreshAssociateImage(false);
}

void TImageBoard::ImageMouseUp(int Button, int Shift, int X, int Y)
{
    if (!IsImageLoaded())
        return;
    // Reset before the test for negative coordinates, so a release beyond the left or top edge
    // still drops the grab cursor. EndPanning sets the hand cursor again afterwards.
    InputHost().SetImageCursor(kCrossHairCursor);
    if (X < 0 || Y < 0)
        return;
    if (Button == kLeftButton)
        LeftMouseUp(Shift, X, Y);
    else if (Button == kRightButton)
        RightMouseUp(Shift, X, Y);
}

// A running command gets the release and nothing else happens. Without one, the draw mode decides
// how the drag ends; then a plain click on an empty spot clears the selection, and the view and
// ribbon are brought up to date.
void TImageBoard::LeftMouseUp(int Shift, int X, int Y)
{
    const TImagePoint image = ScreenToImage(X, Y);
    LeftMouseUpImage = {image.X, image.Y};
    if (TCaBaseCommand* command = FMediator->GetCurrentCommand()) {
        command->MouseUp(TCaMouseButton::Left, Shift, X, Y, CommandPoint(image));
        if (command->GetState() == kFinished)
            FMediator->SetCurrentCommand(nullptr);
        return;
    }
    auto refreshFollowers = [this] {
        FHost.RefreshOverview(false);
        InputHost().RefreshAssociateImage(false);
    };
    switch (FMediator->GetDrawMode()) {
    case kPanning:
        EndPanning();
        CommitDrawingStep();
        break;
    case kNoteFrameResize:
        if (TCaProject* project = CurrentProject())
            project->DoCalculate();
        CommitDrawingStep();
        break;
    case kDraggingSelection:
        FMediator->SetDrawMode(kNoMode);
        if (TCaBluePrint* sheet = FMediator->GetBluePrint())
            for (TCaBaseShape* shape : sheet->GetAllSelected())
                FMediator->CanMoveShape(shape);
        DragMoveArmed = false;
        refreshFollowers();
        CommitDrawingStep();
        break;
    case kZoomWindow:
        // The zoom, level, crop and note modes are left only when the drag spans both axes. After
        // a mere click they stay active, and the user can try again.
        if (MovedBothAxes(X, Y)) {
            InputHost().ZoomToRectangle(X, Y);
            FMediator->LeaveZoomWindowMode();
            InputHost().SetImageCursor(IsImageLoaded() ? kCrossHairCursor : 0);
            refreshFollowers();
        }
        break;
    case kLevelLine:
        if (MovedBothAxes(X, Y)) {
            FMediator->LeaveLevelMode();
            InputHost().LevelSheetAlongLine(X, Y);
            refreshFollowers();
        }
        break;
    case kCropSheet:
        if (MovedBothAxes(X, Y)) {
            FMediator->LeaveCropMode();
            InputHost().CropAsNewSheet(X, Y);
        }
        break;
    case kNewNote:
        if (MovedBothAxes(X, Y)) {
            // Opened and committed within the release, since the press of this mode opens no step.
            OpenDrawingStep("新建便签");
            FMediator->LeaveNoteMode();
            InputHost().CreateNoteInRectangle(X, Y);
            CommitDrawingStep();
        }
        break;
    case kSelectionRectangle:
        // Left even when the drag spans no rectangle, so a simple click goes on to the unselect
        // test below.
        FMediator->LeaveSelectFrameMode();
        if (MovedBothAxes(X, Y))
            SelectInRubberBand(X, Y, Shift);
        break;
    case kBatchCopy:
        // Too short a drag pastes nothing, yet the commit below still runs, because the press has
        // already opened the step.
        if (MovedMoreThan4(X, Y)) {
            InputHost().PasteDragged(0);
            refreshFollowers();
        }
        CommitDrawingStep();
        break;
    case kNoteFrame:
        InputHost().EndNoteFrameDrag(X, Y);
        break;
    default:
        break;
    }
    // Clears the selection when nothing was hit, the release is on the pixel in MouseDownScreen,
    // and no drawing is going on. Holding Ctrl alone keeps the selection.
    if (FMediator->GetHitKind() == 0 && X == MouseDownScreen.X && Y == MouseDownScreen.Y && Shift != kCtrlKey &&
        !FMediator->IsDrawing())
        if (TCaBluePrint* sheet = FMediator->GetBluePrint())
            sheet->UnselectAllShapes();
    RefreshAndNotify();
    InputHost().UpdateEditRibbonTab();
}

void TImageBoard::RightMouseUp(int Shift, int X, int Y)
{
    // A command that is ready to run takes the release entirely: no mouse-up is passed on and no
    // menu opens.
    if (FMediator->CanRunCommand()) {
        FMediator->RunCurrentCommand();
        return;
    }
    // Read once, so the tests below still see the mode in which the release arrived. Panning is
    // left out of the cross hair reset because EndPanning has just set the hand cursor.
    const std::uint8_t mode = FMediator->GetDrawMode();
    if (mode == kPanning)
        EndPanning();
    InputHost().HideHintWindow();
    if (mode != kPanning)
        InputHost().SetImageCursor(kCrossHairCursor);
    // A right release during a note frame abandons it: the drawing is ended first, then its shape
    // is removed.
    if (mode == kNoteFrame && FMediator->GetDrawState() == 2) {
        FinishDrawing(0, true);
        if (TCaBaseShape* shape = FMediator->GetCurrentShape())
            InputHost().RemoveShapeNow(shape);
        return;
    }
    if (!RightClickPopupAllowed)
        return;
    if (TCaBaseCommand* command = FMediator->GetCurrentCommand()) {
        if (!command->ClassInfo().InheritsFrom("TCaPickupPillarLinesCommand"))
            command->MouseUp(TCaMouseButton::Right, Shift, X, Y, CommandPoint(ScreenToImage(X, Y)));
        // The release may have ended the command, so the pointer from before the call is not used
        // again.
        TCaBaseCommand* running = FMediator->GetCurrentCommand();
        if (!running)
            return;
        if (running->GetState() == kFinished) {
            FMediator->SetCurrentCommand(nullptr);
            RefreshView();
            return;
        }
        if (IsModelessCommandRunning())
            return;
    }
    int left = 0;
    int top = 0;
    FHost.GetScreenOffset(left, top);
    // The menu wants screen coordinates: with the board's left edge at 300, a click at X 40 opens
    // it at 340.
    auto popup = [&] { InputHost().PopupMenuAt(X + left, Y + top); };
    if (FMediator->GetInteractionMode() == kPickPolygon) {
        // Three corners are the least that make a polygon. With fewer, the user is asked to draw
        // the region and the picked corners are kept.
        if (PickPolygon.size() > 2) {
            FMediator->SetInteractionMode(kPolygonPicked);
            InputHost().ShowLookupText();
        } else {
            ShowInfo(kDrawRegion);
        }
    } else if (PopupAllowed()) {
        // Selects first, so the menu opens for what lies under the cursor.
        ClickSelect(X, Y, Shift);
        popup();
    } else if (CanEndShapeByRightClick()) {
        RightClickPopupAllowed = false;
        if (TCaImageMediator::IsUnsetScaleDimension(FMediator->GetCurrentShape()) && FMediator->GetDrawState() == 1)
            popup();
        EndShapeAndContinue(true);
    } else if (CanEndRegionByRightClick()) {
        RightClickPopupAllowed = false;
        // The region is finished before its properties are asked for; afterwards the board is
        // ready for the next region.
        FinishDrawing(0, true);
        InputHost().RegionPropertiesDialog(FMediator->GetCurrentShape());
        FMediator->EnterNewRegionMode();
    } else {
        popup();
    }
}

void TImageBoard::ImageDblClick()
{
    // Only noted here; the next ImageMouseDown carries it out. During a command a double click is
    // not noted at all, and its presses go to the command as usual.
    if (!FMediator->GetCurrentCommand())
        DoubleClickPending = true;
}

void TImageBoard::DoubleClickAction()
{
    InputHost().HideHintWindow();
    // Ending a drawing or region comes before any editing, so a double click while points are
    // being placed opens no note, label or shape dialog.
    if (FMediator->IsDrawing()) {
        FinishDrawing(1, true);
        return;
    }
    if (FMediator->GetDrawMode() == kRegionPoints) {
        // Fetched before FinishDrawing, so the dialog gets the region that was being drawn even if
        // the current shape changes.
        TCaBaseShape* region = FMediator->GetCurrentShape();
        FinishDrawing(1, true);
        InputHost().RegionPropertiesDialog(region);
        return;
    }
    // The dialogs below edit a single object, so a multiple selection opens none of them.
    if (FMediator->HasMultipleSelection())
        return;
    // The first match wins: note, then label, then shape. The zoom to actual size is reached only
    // when none of them can be edited.
    if (FMediator->CanEditNote())
        InputHost().EditNoteDialog();
    else if (FMediator->CanEditLabel())
        InputHost().EditLabelDialog();
    else if (FMediator->CanEditShapeProperties(FMediator->GetCurrentShape()))
        InputHost().ShapePropertiesDialog(FMediator->GetCurrentShape());
    else if (FMediator->GetDrawSetting().IsGoogleDrawCAD)
        InputHost().ZoomToActualSizeAtCursor();
}

} // namespace kvld
