// The drawing board's mouse presses: who gets each. While a command runs, a
// left press is snapped and handed to it; without one the mediator's draw
// modes decide what a click means (placing points, panning, the zoom window,
// the selection rectangle ...). The moves are in kvldImageBoardInputMove.cpp,
// the releases and double clicks in kvldImageBoardInputRelease.cpp.
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include <algorithm>
#include <string_view>

namespace kvld {

using namespace input;

namespace {

constexpr int kScaleRefused = -2;

// The slab hears of the opening drawn on it inside the step of the opening's
// first point, so that undo, and a hole given up, take back what it wrote.
void TellOpeningAdded(TCaBluePrintComponent* Component)
{
    // The change kind that tells a component an opening is being added.
    constexpr std::intptr_t kOpeningChange = 24;
    if (!Component)
        return;
    TMessage message{CM_CHANGE, kOpeningChange, nullptr, 0};
    Component->Notify(message);
}

constexpr const char* kNoAxisNetToDraw = "您好,本图纸还未布置轴网;请先布置图纸轴网,才能绘制构件！";
constexpr const char* kNoFloorToDraw = "您好,本图纸还未关联楼层；请先关联楼层,才能绘制构件！";

bool NamedOneOf(const TCaBaseCommand& Command, std::initializer_list<std::string_view> Names)
{
    const std::string_view name = Command.ClassInfo().FName;
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

// The commands that run without an axis net on the sheet.
bool RunsWithoutAxisNet(const TCaBaseCommand& Command)
{
    return NamedOneOf(Command, {"TCaAxisNetDisposeCommand", "TCaDragAxisNetListCommand",
                                "TCaDisplaySelectedLayeCommand", "TCaHideSelectedLayeCommand",
                                "TCaAxisNetDistinguishCommand", "TCaWinDoorSheetDistinguishCommand",
                                "TCaWorkspaceDistinguishCommand", "TCaCADDLJCSheetDistinguishCommand",
                                // Column details are drawn without the plan's axes.
                                "TCaPillarSampleDistinguishCommand"});
}

// The commands that run without a floor chosen in the floor box.
bool RunsWithoutFloor(const TCaBaseCommand& Command)
{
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
    return InheritsOneOf(Command,
                         {"TCaPillarDistinguishCommand", "TCaAutoGenBoardCommand", "TCaBaseDisposeCommand",
                          "TCaGirderDistinguishCommand", "TCaWallDistinguishCommand", "TCaWinDoorDistinguishCommand",
                          "TCaWorkspaceCommand", "TCaPillarSampleDistinguishCommand",
                          "TCaDeleteHangSteelShapeCommand", "TCaAbnormityPillarSampleDistinguishCommand",
                          "TCaCADDLJCSheetDistinguishCommand"});
}

} // namespace

TImageBoard::IInputHost& TImageBoard::InputHost() const
{
    // Without a host the board still takes its input; what a host would do
    // is left undone.
    static IInputHost none;
    return FInputHost ? *FInputHost : none;
}

void TImageBoard::SetMouseDownPoint(int X, int Y)
{
    MouseDownScreen = {double(X), double(Y)};
    if (FMediator->KeepsMouseDownPoint())
        MouseDownImage = {ScreenToImageX(X), ScreenToImageY(Y)};
}

double TImageBoard::GetHitTestScale() const
{
    double scale = FProxy->GetZoom();
    if (MagnifierOn)
        scale *= MagnifierFactor;
    if (TCaBluePrint* sheet = FMediator->GetBluePrint(); sheet && sheet->GetHorzScale() != 0)
        scale /= sheet->GetHorzScale();
    return scale;
}

void TImageBoard::OpenDrawingStep(const std::string& Caption)
{
    // The clicks of one drawing share its step until the step is committed.
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    if (store.GetOpenTransactionSerial(kDrawingSpace) == 0)
        store.BeginTransaction(Caption, kDrawingSpace);
}

void TImageBoard::CommitDrawingStep()
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    if (store.GetOpenTransactionSerial(kDrawingSpace) == 0)
        return;
    // The project is calculated inside the step: what "停止" or Esc
    // calculates afterwards, outside any step, then finds nothing to write,
    // and undo gives back what this calculation wrote.
    if (TCaProject* project = CurrentProject())
        project->DoCalculate();
    store.CommitTransaction(kDrawingSpace);
}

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
    if (DoubleClickPending && Shift != (kCtrlKey | kLeftButtonDown | kDoubleClick) &&
        Shift != (kCtrlKey | kLeftButtonDown)) {
        DoubleClickPending = false;
        DoubleClickAction();
        return;
    }
    if (InputHost().EndParameterCellEdit())
        return;
    const TImagePoint image = ScreenToImage(X, Y);
    ImageToModel(image.X, image.Y, MouseDownModel.X, MouseDownModel.Y);
    SetMouseDownPoint(X, Y);

    TCaBaseCommand* command = FMediator->GetCurrentCommand();
    // A pause holds only the digitizing it was given: another mode lifts it.
    if (FPausedDrawMode && !IsDigitizingPaused())
        FPausedDrawMode.reset();
    if (Button == kRightButton) {
        RightClickPopupAllowed = true;
        if (IsOneOf(FMediator->GetDrawMode(), {kDigitizing, kFurtherOutline, kSlabHole, kReadyToDraw}))
            FMediator->SetHitKind(0);
        if (command) {
            if (command->GetState() == kFinished)
                FMediator->EndCurrentCommand();
            else
                command->MouseDown(TCaMouseButton::Right, Shift, X, Y, CommandPoint(image));
        }
        return;
    }
    if (Button != kLeftButton || IsDigitizingPaused())
        return;
    LineEndedByItself = false;
    LeftMouseDownModel = MouseDownModel;
    DragModel = MouseDownModel;
    if (command)
        LeftMouseDownWithCommand(*command, Shift, X, Y, image);
    else
        LeftMouseDownWithoutCommand(Shift, X, Y, image);
}

void TImageBoard::LeftMouseDownWithCommand(TCaBaseCommand& Command, int Shift, int X, int Y, TImagePoint Image)
{
    const char* refusal = !FMediator->IsAxisNetListVisible() && !RunsWithoutAxisNet(Command) ? kNoAxisNetToDraw
                          : InputHost().FloorBoxText().empty() && !RunsWithoutFloor(Command) ? kNoFloorToDraw
                                                                                              : nullptr;
    if (refusal) {
        ShowInfo(refusal);
        InputHost().RunAction("actStop");
        return;
    }
    if (!TakesUnsnappedPicks(Command)) {
        double mx = MouseDownModel.X;
        double my = MouseDownModel.Y;
        if (SnapModelPoint(mx, my))
            ModelToImage(mx, my, Image.X, Image.Y);
    }
    if (Command.AcceptsMouseDown())
        Command.MouseDown(TCaMouseButton::Left, Shift, X, Y, CommandPoint(Image));
    else
        FMediator->EndCurrentCommand();
    FocusView();
    TCaBaseCommand* running = FMediator->GetCurrentCommand();
    if (running && running->RepaintOnMouseDown())
        RefreshView();
    if (running && running->GetState() == kFinished)
        FMediator->SetCurrentCommand(nullptr);
}

void TImageBoard::BeginPlacementClick(int Shift)
{
    const std::uint8_t mode = FMediator->GetDrawMode();
    TCaComponentSet* definition = FMediator->GetCurrentComponentSet();
    OpenDrawingStep(TCaRedoUndoHandleMessage::GetCaptionByDrawMode(mode) +
                    (definition ? definition->GetCompSubClass() : std::string()));
    auto endMode = [this] {
        FMediator->EndDrawMode(false);
        return false;
    };
    bool ready = true;
    switch (mode) {
    case kFurtherOutline:
    case kSlabHole:
        // A hole begins with its first point: its slab hears of it in this
        // click's step.
        if (mode == kSlabHole)
            TellOpeningAdded(FMediator->GetCurrentBluePrintComponent());
        if (!FMediator->BeginComponentShape(mode == kFurtherOutline))
            ready = endMode();
        else
            FMediator->BeginCollecting();
        break;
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
    if (FMediator->AddPointToShape(Shift, kLeftButton, MouseDownModel.X, MouseDownModel.Y,
                                   FMediator->GetCurrentShape(), 0))
        CommitFinishedPlacement();
    else
        CancelOpenTransaction();
}

void TImageBoard::LeftMouseDownWithoutCommand(int Shift, int X, int Y, const TImagePoint& Image)
{
    if (FMediator->GetInteractionMode() == kPickPolygon && IsCadImage()) {
        CadOper().PickPolygon.push_back(Image);
        return;
    }
    const std::uint8_t mode = FMediator->GetDrawMode();
    const bool waiting = FMediator->GetDrawState() == 1;
    if (IsOneOf(mode, {kDigitizing, kFurtherOutline, kSlabHole, kReadyToDraw, kNewRegion, kRegionPoints})) {
        BeginPlacementClick(Shift);
    } else if (mode == kPanning) {
        if (waiting) {
            InputHost().SetImageCursor(kGrabCursor);
            FMediator->EnterCollectingState();
        }
    } else if (IsOneOf(mode, {kZoomWindow, kLevelLine, kCropSheet, kNewNote})) {
        if (waiting)
            FMediator->EnterCollectingState();
    } else if (mode == kBatchCopy) {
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
        if (IsOneOf(mode, {kNoMode, kNoteFrameResize, kDraggingSelection})) {
            ClickSelect(X, Y, Shift);
            InputHost().HitTestRegionAt(X, Y, Shift);
        }
        if (InputHost().ShowHintChecked())
            ShowShapeHint(FMediator->GetCurrentShape());
        if (mode == kNoMode &&
            FMediator->IsPointOffShapes(GetHitTestScale(), MouseDownModel.X, MouseDownModel.Y)) {
            FMediator->SetDrawMode(kSelectionRectangle);
            FMediator->EnterCollectingState();
        }
        TCaBaseCommand* command = FMediator->GetCurrentCommand();
        if (command && command->ClassInfo().InheritsFrom("TCaDragShapePointCommand")) {
            command->MouseDown(TCaMouseButton::Left, Shift, X, Y, CommandPoint(Image));
        } else if (!command && FMediator->GetDrawMode() == kSteelGripDrag) {
            InputHost().StartDragShapeLine();
            if (TCaBaseCommand* started = FMediator->GetCurrentCommand())
                started->MouseDown(TCaMouseButton::Left, Shift, X, Y, CommandPoint(Image));
        }
    }
    InputHost().UpdateEditRibbonTab();
}

void TImageBoard::ClickSelect(int X, int Y, int Shift)
{
    const TImagePoint image = ScreenToImage(X, Y);
    GPointF model;
    if (!ImageToModel(image.X, image.Y, model.X, model.Y))
        return;
    const double scale = GetHitTestScale();
    FMediator->SelectAt(model, Shift, scale);
    if (FMediator->GetHitKind() == 0 &&
        FMediator->SelectAxisNetAt(model.X, model.Y, scale, static_cast<unsigned>(Shift)) == 2)
        FMediator->SelectAllAxisNets();
    RefreshAndNotify();
}

} // namespace kvld
