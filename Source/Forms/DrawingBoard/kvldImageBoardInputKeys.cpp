// The drawing board's keys, wheel and posted messages: Esc leaves what is
// going on, Delete removes what is selected, the drawing settings' shortcut
// table reaches the view operations; the wheel zooms about the cursor; the
// work posted to the board (reload, repaint) runs outside the event that
// asked for it; the arrow keys nudge a dragged axis net.
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include <cmath>

namespace kvld {

using namespace input;

namespace {

constexpr int kScrollStep = 10;
constexpr int kWheelNotch = 120;

bool IsCommand(const TCaBaseCommand* Command, std::string_view Name)
{
    return Command && Command->ClassInfo().InheritsFrom(Name);
}

// The commands into which the user types: their keys are not shortcuts.
bool IsTypingCommand(const TCaBaseCommand* Command)
{
    return IsCommand(Command, "TCaDragShapeLineCommand") || IsCommand(Command, "TCaGirderLabelInputCommand") ||
           IsCommand(Command, "TCaByThreePointsCommand");
}

// A drag-shape-line command that has picked a point: Delete is its own.
bool IsPickingShapeLine(TCaBaseCommand* Command)
{
    return IsCommand(Command, "TCaDragShapeLineCommand") && Command->GetPoints().GetCount() > 0;
}

} // namespace

int ShortCutOf(int Key, int Shift)
{
    int value = Key & 0xFF;
    if (Shift & kShiftKey)
        value |= 0x2000;
    if (Shift & kCtrlKey)
        value |= 0x4000;
    if (Shift & kAltKey)
        value |= 0x8000;
    return value;
}

void TImageBoard::ImageKeyDown(int& Key, int Shift)
{
    TCaBaseCommand* command = FMediator->GetCurrentCommand();
    const bool pickingLine = IsPickingShapeLine(command);
    if (command)
        command->KeyDown(Key);
    const bool ctrl = Shift == kCtrlKey;
    if (ctrl && Key == 'C') {
        InputHost().StartPickCADWord();
        return;
    }
    if (Shift == kShiftKey)
        FMediator->ToggleCompLabelKey(Key);
    if (ctrl && Key == 'A') {
        InputHost().RunAction("actSelectAll");
        return;
    }
    if (Key == kKeyEscape) {
        if (FMediator->IsDrawing() || FMediator->GetCurrentCommand())
            InputHost().RunAction("actStop");
        else
            FMediator->ClearSelectionState();
        FMediator->SetInteractionMode(0);
        InputHost().EndCadPick();
        return;
    }
    if (ctrl && Key == 'F') {
        InputHost().ShowLookupText();
        return;
    }
    if (Key == kKeyDelete) {
        if (pickingLine)
            return;
        TCaBaseShape* shape = FMediator->GetCurrentShape();
        if (FMediator->CanDeletePoint())
            InputHost().RunAction("actDeletePoint");
        else if (FMediator->CanDeleteSection(shape) || FMediator->CanDeleteShapes(shape))
            InputHost().DeleteSelectedObjects();
        else if (FMediator->IsAxisNetListDeletable())
            InputHost().RunAction("actDeleteAxisNetList");
        return;
    }
    ShortcutKey(Key, Shift);
}

void TImageBoard::ShortcutKey(int Key, int Shift)
{
    const int shortcut = ShortCutOf(Key, Shift);
    TCaDrawSetting& settings = FMediator->GetDrawSetting();
    const TShortKey& keys = settings.ShortKey;
    const bool typing = IsTypingCommand(FMediator->GetCurrentCommand());
    auto is = [shortcut](std::uint16_t Value) { return Value != 0 && Value == shortcut; };
    IInputHost& host = InputHost();
    if (is(keys.Magnification)) {
        if (!typing)
            host.MagnifierOn();
    } else if (is(keys.ZoomToFit)) {
        host.ZoomToFit();
    } else if (is(keys.ZoomIn)) {
        host.ZoomInStep();
    } else if (is(keys.ZoomOut)) {
        host.ZoomOutStep();
    } else if (is(keys.Zoom)) {
        host.StartZoomWindow();
    } else if (is(keys.ScrollUp)) {
        FProxy->ScrollBy(0, kScrollStep);
    } else if (is(keys.ScrollDown)) {
        FProxy->ScrollBy(0, -kScrollStep);
    } else if (is(keys.ScrollLeft)) {
        FProxy->ScrollBy(kScrollStep, 0);
    } else if (is(keys.ScrollRight)) {
        FProxy->ScrollBy(-kScrollStep, 0);
    } else if (is(keys.NewSection)) {
        if (!typing)
            host.RunAction("actNewSection");
    } else if (is(keys.ToggleRecord)) {
        if (FMediator->CanStop())
            host.RunAction("actStop");
        else if (FMediator->HasDigitizableComponent() && !typing)
            host.StartDigitizing();
    } else if (is(keys.ContinueWith)) {
        host.RunAction("actContinueWith");
    } else if (is(keys.ToggleImage)) {
        host.RunAction("ToggleImage");
    } else if (is(keys.CreateBookmark)) {
        if (!typing)
            host.RunAction("actBookmarkNew");
    } else if (is(keys.FindBookmark)) {
        host.RunAction("actBookmarkFind");
    } else if (is(keys.NewNote)) {
        host.StartNewNote();
    } else if (is(keys.AngleSnap)) {
        settings.OrthoLine = !settings.OrthoLine;
        settings.SaveSettings();
    } else if (is(keys.VerifyPoint)) {
        settings.VerifyPoint = !settings.VerifyPoint;
        host.VerifyPointChanged(settings.VerifyPoint);
        settings.SaveSettings();
    } else if (is(keys.VerifyMiddlePoint)) {
        settings.VerifyMiddlePoint = !settings.VerifyMiddlePoint;
        settings.SaveSettings();
    } else if (is(keys.BaseLineLocationT)) {
        host.ShowLineAreaEccentricity();
    } else if (is(keys.PxSeting)) {
        if (!typing)
            host.EccentricityEdit();
    }
}

void TImageBoard::ImageKeyPress(char32_t Key)
{
    TCaBaseCommand* command = FMediator->GetCurrentCommand();
    if (IsTypingCommand(command) || IsCommand(command, "TCaBatchDefSlopeBoardByBGCommand"))
        command->KeyPress(Key);
}

void TImageBoard::ImageKeyUp(int& Key, int Shift)
{
    TCaBaseCommand* command = FMediator->GetCurrentCommand();
    if (!(Key == kKeyDelete && IsPickingShapeLine(command))) {
        InputHost().MagnifierOff();
        RefreshView();
    }
    if (command) {
        command->KeyUp(Key, Shift);
        if (command->GetState() == kFinished)
            FMediator->SetCurrentCommand(nullptr);
    }
}

bool TImageBoard::ImageMouseWheel(int /*Shift*/, int WheelDelta, int X, int Y)
{
    if (!IsImageLoaded() || WheelStepRunning)
        return false;
    WheelStepRunning = true;
    int width = 0;
    int height = 0;
    FHost.GetViewSize(width, height);
    if (X > 0 && X <= width && Y > 0 && Y <= height) {
        const int steps = static_cast<int>(std::floor(double(WheelDelta) / kWheelNotch));
        if (MagnifierOn) {
            InputHost().MagnifierFactorStep(WheelDelta > 0);
            RefreshView();
        } else {
            InputHost().ZoomAtPoint(WheelDelta > 0, steps, X, Y);
            FHost.RefreshOverview(false);
            InputHost().SyncAssociateImage();
        }
        // The picture moved under the cursor: the drawing follows the point
        // now under it.
        const std::uint8_t mode = FMediator->GetDrawMode();
        if (mode == kDigitizing || mode == kRegionPoints) {
            TrackDrawingPoint(0, X, Y, false);
        } else if (IsOneOf(mode, {kFurtherOutline, kSlabHole, kReadyToDraw, kNewRegion, kRotateByPoint})) {
            const TImagePoint image = ScreenToImage(X, Y);
            double mx = 0;
            double my = 0;
            if (ImageToModel(image.X, image.Y, mx, my))
                SnapModelPoint(mx, my);
            RefreshView();
        }
    }
    WheelStepRunning = false;
    return true;
}

void TImageBoard::ImageMouseEnter()
{
    if (InputHost().ViewUnderCursor())
        FocusView();
    RefreshView();
}

void TImageBoard::ImageMouseLeave()
{
    if (!IsImageLoaded())
        return;
    InputHost().HideHintWindow();
    RefreshView();
}

void TImageBoard::ImageScroll(int Horizontal, int Vertical)
{
    FProxy->SetOffset(static_cast<float>(-Horizontal), static_cast<float>(-Vertical));
    InputHost().SyncAssociateImage();
}

void TImageBoard::MoveTimerTick()
{
    if (!PropertyRefreshPending)
        return;
    InputHost().EnableMoveTimer(false);
    PropertyRefreshPending = false;
    InputHost().RefreshPropertyViews();
}

int TImageBoard::HandleBoardMessage(int Message)
{
    switch (Message) {
    case kReloadSheetMessage:
        if (TCaBluePrint* sheet = CurrentSheet())
            FProxy->ReloadImageLater(sheet);
        FHost.RefreshOverview(true);
        return 1;
    case kDrawAgainMessage:
        FGoogleView->RequestRedraw();
        return 1;
    case kRepaintMessage:
        RefreshView();
        return 1;
    default:
        return 0;
    }
}

bool TImageBoard::AxisNetArrowKey(int Key)
{
    if (!IsCommand(FMediator->GetCurrentCommand(), "TCaDragAxisNetListCommand"))
        return false;
    if (Key < kKeyLeft || Key > kKeyDown)
        return false;
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    const double display = FProxy->GetDisplayScale();
    if (!sheet || display == 0)
        return true;
    const double horz = sheet->GetHorzScale();
    const double vert = sheet->GetVertScale();
    double dx = 0;
    double dy = 0;
    if (Key == kKeyLeft || Key == kKeyRight)
        dx = (Key == kKeyLeft ? -1.0 : 1.0) / horz / display;
    else
        dy = (Key == kKeyUp ? -1.0 : 1.0) / vert / display;
    if (!sheet->HasAxisNet())
        return true;
    FocusView();
    if (TCaAxisNetListLink* link = FMediator->GetAxisNetListLink()) {
        link->MoveOriginBy(dx, dy);
        sheet->MoveShapesWithNet(dx, dy);
        RefreshView();
    }
    return true;
}

void TImageBoard::DrawModeChanged(std::uint8_t OldMode, std::uint8_t NewMode)
{
    if (OldMode == NewMode)
        return;
    if (OldMode == kDigitizing)
        FinishDrawing(0, true);
    else if (OldMode == kReadyToDraw && NewMode != kDigitizing && NewMode != kNoteFrame)
        FinishDrawing(0, false);
    // The modes that drag or pan keep the cursor they set.
    const bool crossHair = NewMode <= kDigitizing || (NewMode >= kNoteFrameResize && NewMode <= kNewNote) ||
                           IsOneOf(NewMode, {kReadyToDraw, 17, kNoteFrame});
    if (crossHair)
        InputHost().SetImageCursor(kCrossHairCursor);
}

} // namespace kvld
