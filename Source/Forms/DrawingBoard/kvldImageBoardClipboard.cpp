// The board's clipboard: copying the selection, pasting it at a clicked point
// or by a drag, and dragging the selection itself. Every paste and every
// drag is one undo step of the drawing space.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/ShapeEdit/kvldPastedComponentPlacement.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldColorNames.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace kvld {

using namespace input;

namespace {

constexpr std::uint8_t kGeometryChanged = 6;
constexpr int kPlainPaste = 0;
constexpr int kSnappedPaste = 1;
constexpr int kDraggedPaste = 2;
constexpr int kNoProjectOrSheet = -1;
constexpr int kScaleRefused = -2;

// The lower left corner of the copies' vertices and note boxes, in model
// coordinates: a plain paste puts it at the clicked point.
std::optional<GPointF> ClipboardOrigin(const TCaClipBoard& Clipboard)
{
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    bool any = false;
    const auto take = [&](double X, double Y) {
        minX = std::min(minX, X);
        minY = std::min(minY, Y);
        any = true;
    };
    for (TObject* copy : Clipboard.GetCopies()) {
        if (auto* note = dynamic_cast<TCaNote*>(copy)) {
            const TNoteBox box = note->GetRect();
            take(std::min(box.Left, box.Right), std::min(box.Top, box.Bottom));
        } else if (auto* shape = dynamic_cast<TCaDrawingShape*>(copy)) {
            TCaPointList* points = shape->GetPointList();
            for (int i = 0; points && i < points->GetCount(); ++i)
                take(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
        }
    }
    return any ? std::optional<GPointF>(GPointF{minX, minY}) : std::nullopt;
}

bool NeedsSheetScale(const TCaClipBoard& Clipboard)
{
    const std::vector<TObject*>& copies = Clipboard.GetCopies();
    return std::any_of(copies.begin(), copies.end(), [](TObject* Copy) {
        auto* shape = dynamic_cast<TCaBaseShape*>(Copy);
        return shape && shape->GetIsNeedScale();
    });
}

// The undo step of a paste: the one open (the batch copy's) is kept and
// committed by its owner, else one of its own is opened and committed.
class TPasteStep {
public:
    TPasteStep() : FStore(TCaUndoRedoManager::GetInstance())
    {
        if (FStore.GetOpenTransactionSerial(kDrawingSpace) == 0) {
            FStore.BeginTransaction("粘贴", kDrawingSpace);
            FOwn = true;
        }
    }
    ~TPasteStep()
    {
        if (!FOwn || FStore.GetOpenTransactionSerial(kDrawingSpace) == 0)
            return;
        try {
            if (TCaProject* project = TImageBoard::CurrentProject())
                project->DoCalculate();
        } catch (const std::exception&) {
        }
        FStore.CommitTransaction(kDrawingSpace);
    }
    TPasteStep(const TPasteStep&) = delete;
    TPasteStep& operator=(const TPasteStep&) = delete;

private:
    TCaUndoRedoManager& FStore;
    bool FOwn = false;
};

// A paste of another kind than the plain one lasts for that paste alone.
class TPasteKindScope {
public:
    TPasteKindScope(int& Kind, int Value) : FKind(Kind) { FKind = Value; }
    ~TPasteKindScope() { FKind = kPlainPaste; }
    TPasteKindScope(const TPasteKindScope&) = delete;
    TPasteKindScope& operator=(const TPasteKindScope&) = delete;

private:
    int& FKind;
};

} // namespace

void TImageBoard::WireClipboard(TCaClipBoard& Clipboard)
{
    Clipboard.OnAfterPasteItemAssign = [this](TCaClipBoard*, TObject* Copy, TObject*, TObject* Pasted) {
        PlacePastedShape(Copy, Pasted);
    };
    Clipboard.OnAfterCopyItemAssign = [](TCaClipBoard*, TObject*, TObject* Copy) {
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(Copy)) {
            shape->SetSelected(false);
            shape->SetLabelIdPath("");
        }
    };
}

void TImageBoard::CopySelectionToClipboard(int Kind)
{
    static_cast<void>(Kind);
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    std::vector<TObject*> selection;
    const auto add = [&selection](TObject* Item) {
        if (Item && std::find(selection.begin(), selection.end(), Item) == selection.end())
            selection.push_back(Item);
    };
    for (TCaDigitizerShape* shape : sheet->GetSelectedShapes()) {
        if (!TCaImageMediator::IsShapeAdded(shape))
            continue;
        add(shape);
        // The openings in a wall go with it, selected or not.
        for (TCaBaseParasiticPoint* point : shape->GetParasiticPoints())
            add(dynamic_cast<TCaDigitizerShape*>(point->GetShape()));
    }
    for (TCaNote* note : sheet->GetNoteList().GetSelectedNotes())
        add(note);
    for (TCaRegionShape* region : sheet->GetSelectedRegionShapes())
        add(region);
    FClipboard->Copy(&selection);
    sheet->UnselectAllShapes();
    RefreshView();
}

int TImageBoard::PasteFromClipboard(bool Snapped)
{
    if (Snapped) {
        const TPasteKindScope snapped(FPasteKind, kSnappedPaste);
        return PasteWithCurrentKind();
    }
    return PasteWithCurrentKind();
}

int TImageBoard::PasteWithCurrentKind()
{
    TCaProject* project = CurrentProject();
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!project || !sheet)
        return kNoProjectOrSheet;
    if (FClipboard->GetCopies().empty()) {
        // Nothing to paste leaves no step.
        sheet->UnselectAllShapes();
        return 0;
    }
    if (NeedsSheetScale(*FClipboard) &&
        !FMediator->CheckBluePrintScale(sheet, kPaste, 0, nullptr))
        return kScaleRefused;
    {
        const TPasteStep step;
        sheet->UnselectAllShapes();
        FClipboard->PasteTo(project, sheet);
        const std::string messages = FClipboard->GetMessagesText();
        if (messages.find_first_not_of("\r\n") != std::string::npos) {
            RefreshView();
            ShowInfo(messages);
        }
        FClipboard->ClearMessages();
        project->ClearCopiedObjects();
    }
    FMediator->UpdateProjectViews();
    RefreshView();
    return 0;
}

int TImageBoard::PasteDragged()
{
    const TPasteKindScope dragged(FPasteKind, kDraggedPaste);
    return PasteWithCurrentKind();
}

bool TImageBoard::SnappedPasteOffset(double& DX, double& DY)
{
    DX = 0;
    DY = 0;
    int toX = 0;
    int toY = 0;
    FMediator->AdjustInputPointRounded(0, toX, toY, MouseDownImage.X, MouseDownImage.Y, MouseMoveImage.X,
                                       MouseMoveImage.Y);
    double fromModelX = 0, fromModelY = 0, toModelX = 0, toModelY = 0;
    if (!ImageToModel(MouseDownImage.X, MouseDownImage.Y, fromModelX, fromModelY) ||
        !ImageToModel(toX, toY, toModelX, toModelY))
        return false;
    DX = toModelX - fromModelX;
    DY = toModelY - fromModelY;
    return true;
}

bool TImageBoard::MoveSnappedCopy(TObject* Pasted)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Pasted);
    auto* note = drawing ? nullptr : dynamic_cast<TCaNote*>(Pasted);
    if (!drawing && !note)
        return true;
    bool moved = false;
    FHost.SetScreenCursor(kHourGlassCursor);
    try {
        double dx = 0, dy = 0;
        moved = SnappedPasteOffset(dx, dy) && (drawing ? drawing->MoveBy(dx, dy) : note->MoveBy(dx, dy));
    } catch (const std::exception&) {
        moved = false;
    }
    FHost.SetScreenCursor(0);
    if (!moved)
        ShowInfo("图纸文件太大，目前版本无法操作!\r\n" + GetSheetFilePath());
    return moved;
}

bool TImageBoard::PasteOffset(int Kind, const TImagePoint& Target, double& DX, double& DY) const
{
    DX = 0;
    DY = 0;
    if (!FMediator->GetBluePrint())
        return false;
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
    if (Kind == kDraggedPaste) {
        ImageToModel(MouseDownImage.X, MouseDownImage.Y, fromX, fromY);
    } else if (const std::optional<GPointF> origin = ClipboardOrigin(*FClipboard)) {
        fromX = origin->X;
        fromY = origin->Y;
    } else {
        return false;
    }
    ImageToModel(Target.X, Target.Y, toX, toY);
    DX = toX - fromX;
    DY = toY - fromY;
    return true;
}

void TImageBoard::PlacePastedShape(TObject* Copy, TObject* Pasted)
{
    TCaProject* project = CurrentProject();
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!project || !sheet || !Pasted)
        return;
    // Vertices are millimetres on every sheet, so a copy needs no rescaling
    // from its source sheet's scales: only the offset differs by kind.
    double dx = 0;
    double dy = 0;
    if (FPasteKind == kSnappedPaste) {
        // A snapped copy that could not be moved stays where the clipboard
        // put it; the checks below still decide whether it may stay.
        MoveSnappedCopy(Pasted);
    } else {
        const TMousePoint& target = FPasteKind == kDraggedPaste ? LeftMouseUpImage : MouseMoveImage;
        PasteOffset(FPasteKind, {target.X, target.Y}, dx, dy);
    }
    if (!PlacePastedCopy(*FMediator, *project, *sheet, *FClipboard, Copy, Pasted, dx, dy))
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Pasted);
    if (shape)
        SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
    project->NotifyObservers(this);
    // A plain paste brings the discipline of what it placed.
    if (TCaBluePrintComponent* component = shape && FPasteKind == kPlainPaste ? FMediator->GetComponentOfShape(shape)
                                                                              : nullptr) {
        const std::string discipline = component->GetCompSpec();
        if (!discipline.empty() && discipline != project->GetCurPrjSpec())
            project->SetCurPrjSpec(discipline);
    }
}

bool TImageBoard::CanDragMove(TCaBaseShape* Shape) const
{
    if (dynamic_cast<TCaAssistantShape*>(Shape))
        return FMediator->CanMoveShape(Shape);
    return (dynamic_cast<TCaDigitizerShape*>(Shape) || dynamic_cast<TCaRegionShape*>(Shape)) &&
           FMediator->CanMoveShape(Shape);
}

void TImageBoard::DragSelectionStep(int Shift, int X, int Y)
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    OpenDrawingStep("移动图元");
    const TImagePoint image = ScreenToImage(X, Y);
    double mx = 0;
    double my = 0;
    if (!ImageToModel(image.X, image.Y, mx, my) || (mx == DragModel.X && my == DragModel.Y))
        return;
    InputHost().HideHintWindow();
    const double dx = mx - DragModel.X;
    const double dy = my - DragModel.Y;
    const bool leftDown = (Shift & kLeftButtonDown) != 0;
    const auto moveNotes = [&] {
        if (!leftDown)
            return;
        for (TCaNote* note : sheet->GetNoteList().GetSelectedNotes())
            if (!dynamic_cast<TCaLabel*>(note))
                note->MoveBy(dx, dy);
    };
    const auto moveShape = [&](TCaDrawingShape& Shape) {
        if (!Shape.MoveBy(dx, dy))
            return;
        if (auto* placed = dynamic_cast<TCaDigitizerShape*>(&Shape)) {
            RefreshActiveSlope(*placed);
            SendManagerChangeNotify(placed, cdUpward, kGeometryChanged);
        }
    };
    TObject* edited = FMediator->GetSingleEditedObject();
    if (dynamic_cast<TCaNote*>(edited)) {
        moveNotes();
    } else if (auto* assistant = dynamic_cast<TCaAssistantShape*>(edited)) {
        if (CanDragMove(assistant))
            moveShape(*assistant);
    } else {
        moveNotes();
        if (leftDown) {
            const std::vector<TCaDigitizerShape*> selected = sheet->GetSelectedShapes();
            for (TCaDigitizerShape* shape : selected) {
                // A hosted shape whose host moves too is carried by it.
                TCaDigitizerShape* host = shape->GetHostShape();
                if (host && std::find(selected.begin(), selected.end(), host) != selected.end())
                    continue;
                if (CanDragMove(shape))
                    moveShape(*shape);
            }
            for (TCaRegionShape* region : sheet->GetSelectedRegionShapes())
                if (CanDragMove(region))
                    moveShape(*region);
        }
    }
    DragModel = {mx, my};
}

void TImageBoard::StartPaste()
{
    FMediator->EndDrawMode(false);
    if (!IsImageLoaded())
        return;
    FMediator->EnterPasteMode();
    FMediator->EnterCollectingState();
}

void TImageBoard::StartPatchCopy()
{
    if (!IsImageLoaded())
        return;
    FMediator->EnterPatchCopyMode();
    CopySelectionToClipboard(kDraggedPaste);
}

void TImageBoard::StopPaste()
{
    FMediator->EndDrawMode(false);
    FClipboard->Clear();
    TCaBaseCommand* command = FMediator->GetCurrentCommand();
    if (command && command->ClassInfo().InheritsFrom("TCaCopyContinuouslyCommand") &&
        !command->ClassInfo().InheritsFrom("TCaMoveShapesCommand"))
        FMediator->EndCurrentCommand();
    RefreshView();
}

void TImageBoard::ArmDragMove()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    std::vector<TObject*> selected;
    for (TCaBaseShape* shape : sheet->GetAllSelected())
        selected.push_back(shape);
    if (FMediator->CanMoveSelection(selected))
        DragMoveArmed = true;
}

} // namespace kvld
