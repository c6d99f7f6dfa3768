// The drawing board's mouse releases and double clicks: a left release ends
// the drag of its draw mode (panning, zoom window, selection rectangle ...),
// a still click on empty space unselects; a right release runs the command,
// ends the shape or region being drawn, or opens the popup menu unless the
// right button dragged.
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include <cmath>
#include <utility>

namespace kvld {

using namespace input;

namespace {
// Shown by a right click that would close the picked polygon while it has fewer than three points.
constexpr const char* kDrawRegion = "请绘制区域";
} // namespace

// ---- Mouse up -----------------------------------------------------------

bool TImageBoard::MovedBothAxes(int X, int Y) const
{
    return X != ImageToScreenX(MouseDownImage.X) && Y != ImageToScreenY(MouseDownImage.Y);
}

// One axis is enough here: a distance of 4 pixels is still a click, 5 is a drag.
bool TImageBoard::MovedMoreThan4(int X, int Y) const
{
    return std::abs(X - ImageToScreenX(MouseDownImage.X)) > 4 || std::abs(Y - ImageToScreenY(MouseDownImage.Y)) > 4;
}

// Decides whether a right click may select what lies under it before the menu opens. It refuses
// while something is drawn, in the listed modes, and while a command is current.
bool TImageBoard::PopupAllowed() const
{
    const std::uint8_t mode = FMediator->GetDrawMode();
    if (FMediator->IsDrawing() || IsOneOf(mode, {kRegionPoints, kLevelLine, kCropSheet, kNewNote, kBatchCopy}))
        return false;
    return FMediator->GetCurrentCommand() == nullptr;
}

// Ends one drag but stays in panning mode. Draw state 1 stops the scrolling, since ImageMouseMove
// scrolls in state 2, and the next drag can start without choosing the mode again.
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
    // Set before the release is handed on, so that a handler such as EndPanning can put its own
    // cursor in place afterwards. A release at a negative position resets the cursor and does
    // nothing else.
    InputHost().SetImageCursor(kCrossHairCursor);
    if (X < 0 || Y < 0)
        return;
    if (Button == kLeftButton)
        LeftMouseUp(Shift, X, Y);
    else if (Button == kRightButton)
        RightMouseUp(Shift, X, Y);
}

// A running command takes the release for itself and the draw modes below never see it. Without a
// command, the switch ends what the mode had begun, and the unselecting and the refresh follow for
// all modes.
void TImageBoard::LeftMouseUp(int Shift, int X, int Y)
{
    const TImagePoint image = ScreenToImage(X, Y);
    LeftMouseUpImage = {image.X, image.Y};
    if (TCaBaseCommand* command = FMediator->GetCurrentCommand()) {
        // Read before the command gets the release, because the command may change the draw mode
        // while handling it.
        const bool selecting = FMediator->GetDrawMode() == kNoMode;
        command->MouseUp(TCaMouseButton::Left, Shift, X, Y, CommandPoint(image));
        if (command->GetState() == kFinished) {
            FMediator->SetCurrentCommand(nullptr);
            if (selecting)
                FRelatedForms->HideIdle();
        }
        return;
    }
    // A click in selection mode puts away the tool windows nobody is using.
    if (IsOneOf(FMediator->GetDrawMode(), {kNoMode, kSelectionRectangle}))
        FRelatedForms->HideIdle();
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
        // Recalculated before the commit, so that whatever the calculation changes belongs to the
        // same undo step as the resize.
        if (TCaProject* project = CurrentProject())
            project->DoCalculate();
        CommitDrawingStep();
        break;
    case kDraggingSelection:
        // The mode is left first, so later moves no longer count as steps of this drag.
        FMediator->SetDrawMode(kNoMode);
        if (TCaBluePrint* sheet = FMediator->GetBluePrint())
            for (TCaBaseShape* shape : sheet->GetAllSelected())
                FMediator->CanMoveShape(shape);
        DragMoveArmed = false;
        refreshFollowers();
        // A drag that ends where it started moved nothing: its step goes back.
        if (DragModel.X == LeftMouseDownModel.X && DragModel.Y == LeftMouseDownModel.Y) {
            // A rollback needs an open transaction, and a serial of 0 means that none is open in
            // the drawing space.
            if (TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
                store.GetOpenTransactionSerial(kDrawingSpace) != 0)
                store.RollbackTransaction(kDrawingSpace);
        } else {
            CommitDrawingStep();
        }
        break;
    case kZoomWindow:
        // A release that spans no rectangle leaves the mode on, so the user can drag again at
        // once. Zoom window, level line, crop and new note all keep this rule.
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
            // The step is opened before the note is made and committed after it, so one undo takes
            // back the whole note.
            OpenDrawingStep("新建便签");
            FMediator->LeaveNoteMode();
            InputHost().CreateNoteInRectangle(X, Y);
            CommitDrawingStep();
        }
        break;
    case kSelectionRectangle:
        // Unlike the modes above, this one ends even when no rectangle was drawn, so a plain click
        // leaves selection framing.
        FMediator->LeaveSelectFrameMode();
        if (MovedBothAxes(X, Y))
            SelectInRubberBand(X, Y, Shift);
        break;
    case kBatchCopy:
        if (MovedMoreThan4(X, Y)) {
            InputHost().PasteDragged(0);
            refreshFollowers();
        }
        // The step is committed after a short movement too; the limit of 4 pixels decides just
        // whether a copy is pasted at the release.
        CommitDrawingStep();
        break;
    case kNoteFrame:
        InputHost().EndNoteFrameDrag(X, Y);
        break;
    default:
        break;
    }
    // The selection is dropped when the press hit nothing, the pointer is at the press position
    // and nothing is being drawn. With Ctrl alone held it is kept, so a missed Ctrl click does not
    // lose what was gathered.
    if (FMediator->GetHitKind() == 0 && X == MouseDownScreen.X && Y == MouseDownScreen.Y && Shift != kCtrlKey &&
        !FMediator->IsDrawing())
        if (TCaBluePrint* sheet = FMediator->GetBluePrint())
            sheet->UnselectAllShapes();
    RefreshAndNotify();
    InputHost().UpdateEditRibbonTab();
}

// Tests the uses of a right click in a fixed order, and the first that fits takes it: a command
// ready to run, a note frame being dragged, a finished right drag, the current command, then
// polygon, shape or region, and last the menu. Moving a test changes what a click means in the
// states that fit more than one.
void TImageBoard::RightMouseUp(int Shift, int X, int Y)
{
    // Taken and cleared at once, before any return, so the flag counts for a single right release
    // even when another branch uses up the click.
    const bool confirmsEndedLine = std::exchange(LineEndedByItself, false);
    if (FMediator->CanRunCommand()) {
        FMediator->RunCurrentCommand();
        return;
    }
    const std::uint8_t mode = FMediator->GetDrawMode();
    if (mode == kPanning)
        EndPanning();
    InputHost().HideHintWindow();
    if (mode != kPanning)
        InputHost().SetImageCursor(kCrossHairCursor);
    // A right release during the drag of a note frame gives the frame up: the drawing is ended
    // first, then the unfinished shape is removed.
    if (mode == kNoteFrame && FMediator->GetDrawState() == 2) {
        FinishDrawing(0, true);
        if (TCaBaseShape* shape = FMediator->GetCurrentShape())
            InputHost().RemoveShapeNow(shape);
        return;
    }
    if (!RightClickPopupAllowed)
        return;
    if (TCaBaseCommand* command = FMediator->GetCurrentCommand()) {
        command->MouseUp(TCaMouseButton::Right, Shift, X, Y, CommandPoint(ScreenToImage(X, Y)));
        // The command is asked for again because its MouseUp may have cleared or replaced the
        // current one. The old pointer is not used past this point.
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
    // The mouse position is relative to the board while the menu wants a screen position: with X
    // 30 and a left offset of 400 it opens at 430.
    FHost.GetScreenOffset(left, top);
    auto popup = [&] { InputHost().PopupMenuAt(X + left, Y + top); };
    if (FMediator->GetInteractionMode() == kPickPolygon) {
        // An area needs at least three points; with two the user is told to go on drawing and the
        // interaction mode stays.
        if (CadOper().PickPolygon.size() > 2) {
            FMediator->SetInteractionMode(kPolygonPicked);
            InputHost().ShowLookupText();
        } else {
            ShowInfo(kDrawRegion);
        }
    } else if (PopupAllowed()) {
        // PopupAllowed does not decide alone about the menu: the last branch opens it too, but
        // without selecting anything first.
        ClickSelect(X, Y, Shift);
        popup();
    } else if (CanEndShapeByRightClick()) {
        RightClickPopupAllowed = false;
        // Tested before EndShapeAndContinue, which may change both the current shape and the draw
        // state this condition reads.
        if (TCaImageMediator::IsUnsetScaleDimension(FMediator->GetCurrentShape()) && FMediator->GetDrawState() == 1)
            popup();
        EndShapeAndContinue(true);
    } else if (CanEndRegionByRightClick()) {
        RightClickPopupAllowed = false;
        // The region is ended before its properties are asked for, and the new-region mode is
        // entered last, so the user can go straight on with the next region.
        FinishDrawing(0, true);
        InputHost().RegionPropertiesDialog(FMediator->GetCurrentShape());
        FMediator->EnterNewRegionMode();
    } else if (confirmsEndedLine && FMediator->IsDrawing()) {
        // The line the user meant to end has ended already: drawing goes on
        // with the next one, and the menu stays for a right click of its own.
        RightClickPopupAllowed = false;
    } else {
        popup();
    }
}

// Just notes the double click, which DoubleClickAction carries out. While a command is current the
// double click is dropped.
void TImageBoard::ImageDblClick()
{
    if (!FMediator->GetCurrentCommand())
        DoubleClickPending = true;
}

// Ending a drawing or a region comes before any editing. After that the first dialog that fits the
// current item opens, notes before labels before shape properties, and a multiple selection opens
// none.
void TImageBoard::DoubleClickAction()
{
    InputHost().HideHintWindow();
    if (FMediator->IsDrawing()) {
        FinishDrawing(1, true);
        return;
    }
    if (FMediator->GetDrawMode() == kRegionPoints) {
        // Fetched before FinishDrawing, which may change the current shape; the dialog must get
        // the region that was just drawn.
        TCaBaseShape* region = FMediator->GetCurrentShape();
        FinishDrawing(1, true);
        InputHost().RegionPropertiesDialog(region);
        return;
    }
    if (FMediator->HasMultipleSelection())
        return;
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
