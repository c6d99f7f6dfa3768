// Notes and new definitions on the drawing board: sticky notes dragged as a
// rectangle, note component frames, the label and note editor, the new-shape
// wizard, and the eccentricity forms of the selection.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

// Has to equal the constant of the same name in kvldImageBoardInputModes.h, which this source does
// not include. With different numbers the commits here would miss the step that the input handlers
// opened.
constexpr std::uint32_t kDrawingSpace = 1;
// The same number as kNewNote of the input handlers, whose left release looks for it to create the
// note.
constexpr std::uint8_t kNewNoteMode = 11;
// The limit itself is too small: a side of exactly 20 is refused.
constexpr double kSmallestNoteFrame = 20;

// A serial of 0 stands for no open transaction. It is asked before each commit or rollback here,
// because the step may have been closed on the way.
bool HasOpenDrawingStep()
{
    return TCaUndoRedoManager::GetInstance().GetOpenTransactionSerial(kDrawingSpace) != 0;
}

// Looks through three layers: the shape must be a digitizer shape, its data digitizer data, and
// the extension of that data note data. A null or a different type at any layer answers false, so
// a null shape may be passed.
bool HasNoteData(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    auto* data = placed ? dynamic_cast<TCaDigitizerShapeData*>(placed->GetShapeData()) : nullptr;
    return data && dynamic_cast<TCaNoteShapeData*>(data->GetExtendShapeData());
}

} // namespace

bool TImageBoard::EditLabelDialog(TCaNote* Note) { return RunNoteEditor(Note, false); }

bool TImageBoard::EditNoteDialog(TCaNote* Note) { return RunNoteEditor(Note, true); }

// Shared by the label and the note dialog, which differ just in the flag. False means either that
// no editor could be opened or that nothing was edited. The Begin and End calls must stay paired
// around the dialog, and the redraw waits until it is closed.
bool TImageBoard::RunNoteEditor(TCaNote* Note, bool IsNote)
{
    if (!Note || !Note->IsDrawable() || !FBoardDialogs)
        return false;
    BeginModalDialog();
    const bool edited = FBoardDialogs->ShowNoteEditor(*Note, IsNote);
    EndModalDialog();
    if (edited)
        RefreshView();
    return edited;
}

// Merely arms the mode. The press and release that follow draw the rectangle, and LeftMouseUp
// leaves the mode again.
void TImageBoard::StartNewNote()
{
    if (!IsImageLoaded())
        return;
    FMediator->SetDrawMode(kNewNoteMode);
    FMediator->SetDrawState(1);
}

// Both corners go from image to model coordinates of the current sheet and are rounded to whole
// units, so 12.4 becomes 12. The note editor is passed along as a callback, which gives its answer
// back to AddNoteRegion.
void TImageBoard::CreateNoteInRectangle(double X, double Y)
{
    TCaBluePrint* sheet = CurrentSheet();
    if (!sheet)
        return;
    const TImagePoint corner = ScreenToImage(X, Y);
    const auto model = [](double Value) { return static_cast<double>(Round(Value)); };
    FProxy->AddNoteRegion(model(sheet->ImageToModelX(MouseDownImage.X)), model(sheet->ImageToModelY(MouseDownImage.Y)),
                          model(sheet->ImageToModelX(corner.X)), model(sheet->ImageToModelY(corner.Y)),
                          [this](TCaNote& Note) { return EditNoteDialog(&Note); });
}

// Turns the drag into the frame of the current note and answers whether that worked. A false
// answer makes NoteFrameDragEnded cancel the note.
bool TImageBoard::SetNoteFrameFromDrag(double X, double Y)
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    auto* placed = dynamic_cast<TCaDigitizerShape*>(shape);
    if (!placed) {
        // A current shape that is not a digitizer shape cannot carry a note frame, so it is
        // removed here before the refusal.
        if (shape && FeedbackOperations.RemoveShapeNow)
            FeedbackOperations.RemoveShapeNow(shape);
        return false;
    }
    auto* note = dynamic_cast<TCaShapeNote*>(placed->GetShapeGraphic());
    if (!note)
        return false;
    const TImagePoint end = ScreenToImage(X, Y);
    // Sorted, so a drag in any direction gives a positive width and height.
    const double left = std::min(MouseDownImage.X, end.X);
    const double right = std::max(MouseDownImage.X, end.X);
    const double top = std::min(MouseDownImage.Y, end.Y);
    const double bottom = std::max(MouseDownImage.Y, end.Y);
    // The size is measured on the screen and divided by the note's display factor at the present
    // zoom. A drag of 120 by 60 pixels with factor 2 gives 60 by 30; with factor 4 it gives 30 by
    // 15 and is refused, because 15 is not above 20. A factor of 0 or less is left out, which also
    // avoids a division by zero.
    double width = ImageToScreenX(right) - ImageToScreenX(left);
    double height = ImageToScreenY(bottom) - ImageToScreenY(top);
    if (const double factor = note->GetDisplayFactor(FProxy->GetZoom()); factor > 0) {
        width /= factor;
        height /= factor;
    }
    if (width <= kSmallestNoteFrame || height <= kSmallestNoteFrame)
        return false;
    // The scaled size is laid around the middle of the drag, so the frame stays centred where the
    // user drew it, even though its sides differ from the dragged ones.
    const double cx = (left + right) / 2;
    const double cy = (top + bottom) / 2;
    note->SetNoteRect({cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2});
    return true;
}

// The shape is removed before the transaction is cancelled, while it is still the current one:
// with an open step CancelOpenTransaction clears the current shape.
void TImageBoard::CancelNewNote()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (TCaImageMediator::IsNoteShape(shape) && FeedbackOperations.RemoveShapeNow)
        FeedbackOperations.RemoveShapeNow(shape);
    CancelOpenTransaction();
}

// Ends the drawing state completely before any dialog opens, so mouse events arriving meanwhile
// find no drag in progress. A plain note is committed at once, while a new note component is kept
// or dropped by the answer of its properties dialog.
void TImageBoard::NoteFrameDragEnded(double X, double Y)
{
    if (!SetNoteFrameFromDrag(X, Y))
        return CancelNewNote();
    FMediator->SetDrawMode(0);
    FMediator->SetDrawState(0);
    FinishDrawing(true);
    DrawModeEnded(kNoteFrameMode);
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (!HasNoteData(shape))
        return;
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    TCaProject* project = CurrentProject();
    TCaComponentSet* definition = FMediator->GetCurrentComponentSet();
    if (!NewNoteComponent) {
        RefreshView();
        FHost.RefreshOverview(false);
        FMediator->UpdateProjectViews();
        if (HasOpenDrawingStep())
            store.CommitTransaction(kDrawingSpace);
        return;
    }
    auto* note = definition ? definition->GetTemplate(0) : nullptr;
    if (project && note && IsImageLoaded() && FBoardDialogs) {
        BeginModalDialog();
        if (FBoardDialogs->ShowNoteTemplateProperties(*note, *project) == TLoadedDialogAnswer::Ok) {
            // The observers are told before the commit, so changes they make in answer still
            // belong to this step.
            project->NotifyObservers(this);
            if (HasOpenDrawingStep())
                store.CommitTransaction(kDrawingSpace);
        } else {
            // The shape is taken off first and the step rolled back after it, so a cancelled
            // dialog leaves neither the note nor an undo step behind.
            if (FeedbackOperations.RemoveShapeNow)
                FeedbackOperations.RemoveShapeNow(shape);
            if (HasOpenDrawingStep())
                store.RollbackTransaction(kDrawingSpace);
        }
        EndModalDialog();
    }
    // Cleared whatever the dialog answered, so the next frame drag is treated as a plain note
    // again.
    NewNoteComponent = false;
}

// Whatever is being drawn is ended before the choice, even if the user then cancels it. Drawing
// starts when the mediator has really made the component set, and the return value reports just
// that.
bool TImageBoard::SelectNoteComponent(int DigitizerType)
{
    FinishDrawing(true);
    TCaSysNoteComponent* chosen = nullptr;
    if (!FBoardDialogs || !FBoardDialogs->ShowSelectNoteComponent(chosen))
        return false;
    const bool made = FMediator->CreateNoteComponentSet(chosen, DigitizerType);
    if (made && FeedbackOperations.StartDrawingCurrentSet)
        FeedbackOperations.StartDrawingCurrentSet(true);
    RefreshAndNotify();
    return made;
}

void TImageBoard::StartNewNoteComponent()
{
    // Set before the drawing starts, which may already take the first press.
    NewNoteComponent = true;
    // A cancelled or failed choice takes the flag back; otherwise the next ordinary note would
    // open the component dialog.
    if (!SelectNoteComponent(DtNote))
        NewNoteComponent = false;
}

// The sheet's scale is checked for this kind before anything is touched, so a refusal leaves the
// present drawing running.
void TImageBoard::NewShapeWizard(int Kind)
{
    TCaProject* project = CurrentProject();
    TCaBluePrint* sheet = CurrentSheet();
    if (!project || !sheet || !FBoardDialogs ||
        !FMediator->CheckBluePrintScale(sheet, kDigitizingMode, static_cast<std::uint8_t>(Kind), nullptr))
        return;
    FinishDrawing(true);
    {
        // The wizard edits its working definition in the model's pages: the
        // dialog, the definition it makes and the end of its working copy are
        // one step, a cancelled wizard none.
        kvld::TTransactionScope step("新建构件类");
        TCaComponentSet* definition = FBoardDialogs->ShowNewShapeWizard(Kind);
        if (!definition) {
            step.Rollback();
            return;
        }
        // Set on the definition before the component set is made from it. A sheet without a floor
        // path leaves the path the wizard gave.
        if (!sheet->GetMapToFloorIDPath().empty())
            definition->SetFloorIDPath(sheet->GetMapToFloorIDPath());
        FMediator->CreateComponentSetFromWizard(project, sheet, Kind, definition);
        FBoardDialogs->EndNewShapeWizard();
    }
    // Placed after the block on purpose: the wizard's step is over by then, and the drawing that
    // starts here does not become part of it.
    if (FeedbackOperations.StartDrawingCurrentSet)
        FeedbackOperations.StartDrawingCurrentSet(true);
    RefreshAndNotify();
}

void TImageBoard::EccentricityEdit()
{
    TCaBluePrint* sheet = CurrentSheet();
    if (!sheet || !FBoardDialogs)
        return;
    const std::vector<TCaDigitizerShape*> selected = sheet->GetSelectedShapes();
    // This check also guards the front() below, so it has to keep refusing an empty selection.
    if (!CheckEccentricSelection(selected))
        return;
    int left = 0;
    int top = 0;
    FHost.GetScreenOffset(left, top);
    TCaDigitizerShape& first = *selected.front();
    const bool area = FBoardDialogs->ShowAreaEccentricity(first, left, top);
    // Asked independently of the area form, so a line-area shape can get both forms. The message
    // appears when neither form accepted the shape.
    const bool lineArea = TCaImageMediator::IsLineAreaShape(&first) && FBoardDialogs->ShowLineAreaEccentricity(left, top);
    if (!area && !lineArea)
        ShowInfo("您选择的构件不支持偏心功能！");
}

// May be called at any time; without board dialogs there is nothing to hide.
void TImageBoard::HideEccentricityForms()
{
    if (FBoardDialogs)
        FBoardDialogs->HideEccentricityForms();
}

} // namespace kvld
