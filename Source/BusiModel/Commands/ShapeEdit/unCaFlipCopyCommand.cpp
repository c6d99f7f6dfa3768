/*
 * Copies the selection into a private clipboard, pastes it back onto the same sheet and mirrors
 * each pasted shape about an axis given by two picked points. The second point starts the whole
 * edit: DoPointAdded executes and then finishes the command. The work per shape happens inside the
 * clipboard's paste callback, where FinishCopy mirrors the shape, carries slab heights over,
 * checks the placement and ties it to its component. FSuccess starts out true and is cleared by
 * failing steps; together with the number of copies it decides between asking about the sources,
 * recalculating and rolling back.
 */
#include "BusiModel/Commands/ShapeEdit/unCaFlipCopyCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/ShapeEdit/kvldPastedComponentPlacement.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaClipProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <array>
#include <exception>

KVLD_DEFINE_CLASS(TCaFlipCopyCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaFlipCopyCommand>, {})

namespace {

constexpr std::uint8_t kGeometryChanged = 6;
constexpr std::uint8_t kPasteDrawMode = 21;
// The view's dialog result for Yes.
constexpr int kYes = 6;

// Text made of line breaks alone counts as no message: "\r\n\r\n" gives false, "\r\nX" gives true.
bool HasMessages(const std::string& Text)
{
    // The clipboard joins every message kind, collected or not, by line breaks.
    return Text.find_first_not_of("\r\n") != std::string::npos;
}

} // namespace

TCaFlipCopyCommand::TCaFlipCopyCommand() : FClipboard(std::make_unique<TCaClipBoard>())
{
    // The copy event gets a handler that does nothing; the work per item is hooked to the paste
    // event in PasteCopies.
    FClipboard->OnAfterCopyItem = [](TCaClipBoard*, TObject*, TObject*) {};
}

// Defined here because the header only forward-declares TCaClipBoard, and the unique_ptr needs the
// complete type to delete it.
TCaFlipCopyCommand::~TCaFlipCopyCommand() = default;

bool TCaFlipCopyCommand::DoStart()
{
    const bool started = TCaBaseCommand::DoStart();
    // CopyAndPaste only raises this flag, so a value left from an earlier run would clear the undo
    // history again.
    FGirderFlag = false;
    return started;
}

void TCaFlipCopyCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    kvld::AddSnappedPoint(*this, FMediator, Shift, X, Y, ImagePoint);
}

void TCaFlipCopyCommand::AddFirstPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() == 0)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaFlipCopyCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    if (!kvld::CompleteSecondPoint(*this, FMediator))
        return;
    // Execute has to come first, since Finish empties the clipboard that the paste and the choice
    // of rollback read from.
    Execute();
    Finish();
}

void TCaFlipCopyCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        kvld::PickDown(*this, FMediator, Shift, X, Y, ImagePoint, FCurrent,
                       {"镜像轴第一个基点必须为可捕捉吸附的点！", "镜像轴不能在同一点！",
                        "镜像轴第二个点必须为可捕捉吸附的点或请开启精确定位终点功能！"});
}

void TCaFlipCopyCommand::MouseMove(int Shift, int, int, TCaImagePoint ImagePoint)
{
    kvld::TrackMouse(*this, FMediator, Shift, ImagePoint, FCurrent);
}

void TCaFlipCopyCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    // The line is drawn only between the two picks: one point is held and the command is in state
    // 2.
    if (GetPoints().GetCount() != 1 || GetState() != 2 || !FProxy || !sheet)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    kvld::PaintPickLine(Buffer, *FProxy, *sheet, {first->ImageX, first->ImageY}, FCurrent);
}

bool TCaFlipCopyCommand::Finish()
{
    const bool finished = TCaBaseCommand::Finish();
    // The copies and their links to sources that may be gone by now.
    FClipboard->Clear();
    if (FMediator && FMediator->GetBluePrint())
        FMediator->ClearSnapPoint();
    return finished;
}

bool TCaFlipCopyCommand::DoExecute()
{
    // Set before the work, as the steps below only ever clear it. DoExecute itself returns true
    // even when copying failed; the outcome is read through GetSuccess() and GetFailureText().
    FSuccess = true;
    CopyAndPaste();
    if (TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr)
        sheet->UnselectAllShapes();
    return true;
}

bool TCaFlipCopyCommand::ConfirmDeleteSources() const
{
    if (OnConfirmDeleteSources)
        return OnConfirmDeleteSources();
    if (IImageForm* view = GetImageForm())
        return view->Confirm("是否要删除原来的图元？") == kYes;
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否要删除原来的图元？", "询问");
}

void TCaFlipCopyCommand::CopySelection(const std::vector<TCaDigitizerShape*>& Shapes)
{
    // Region shapes come from a separate selection list of the sheet and are appended to the
    // placed shapes. FMediator is used unchecked here, so the caller must have tested it, as
    // CopyAndPaste does.
    std::vector<TObject*> selection(Shapes.begin(), Shapes.end());
    if (TCaBluePrint* sheet = FMediator->GetBluePrint())
        for (TCaRegionShape* region : sheet->GetSelectedRegionShapes())
            selection.push_back(region);
    FClipboard->Clear();
    FClipboard->Copy(&selection);
}

void TCaFlipCopyCommand::CopyAndPaste()
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet) {
        FSuccess = false;
        return;
    }
    // Taken as a separate vector before pasting, because PasteCopies clears the selection and the
    // sources are still needed for the deletion at the end.
    const std::vector<TCaDigitizerShape*> sources = sheet->GetSelectedShapes();
    for (TCaDigitizerShape* shape : sources)
        if (!FGirderFlag)
            FGirderFlag = kvld::NeedsHistoryCut(*shape, FMediator->GetComponentOfShape(shape));
    CopySelection(sources);
    PasteCopies();

    // Kept in a field because the clipboard's own messages are cleared below, while
    // GetFailureText() must still return them.
    FFailureText = FClipboard->GetMessagesText();
    if (!HasMessages(FFailureText)) {
        // The user is asked only when every step succeeded; after a failure the sources stay
        // without a question.
        if (FSuccess && ConfirmDeleteSources())
            kvld::RemovePlacedShapes(TCaBaseImageMediator::GetProject(), *sheet, sources);
    } else {
        if (IImageForm* view = GetImageForm())
            view->ShowInfo(FFailureText);
        else
            kvld::ShowInformation(FFailureText);
        FSuccess = false;
    }
    FClipboard->ClearMessages();
    TCaProject* project = TCaBaseImageMediator::GetProject();
    // Rollback is for a failed run with exactly one copy. With three copies of which one is
    // refused, FSuccess is false but the count is 3, so the other two stay and the project is
    // recalculated.
    if (FSuccess || FClipboard->GetCopies().size() != 1) {
        if (project)
            project->Calculate();
    } else {
        kvld::RollbackOpenTransaction();
    }
    // Comes after the deletion and the recalculation, so both are done when the transaction is
    // committed and the history cleared.
    if (FGirderFlag)
        kvld::CommitAndClearHistory();
    if (project)
        project->NotifyObservers(nullptr);
}

void TCaFlipCopyCommand::PasteCopies()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!project || !sheet) {
        FSuccess = false;
        return;
    }
    const std::vector<TObject*>& copies = FClipboard->GetCopies();
    // Objects that are not shapes fail the cast and ask for no scale. If no copy needs one, the
    // scale check is skipped altogether.
    const bool needsScale = std::any_of(copies.begin(), copies.end(), [](TObject* Copy) {
        auto* shape = dynamic_cast<TCaBaseShape*>(Copy);
        return shape && shape->GetIsNeedScale();
    });
    if (needsScale && !FMediator->CheckBluePrintScale(sheet, kPasteDrawMode, 0, nullptr)) {
        FSuccess = false;
        return;
    }
    sheet->UnselectAllShapes();
    // Called from within PasteTo, once the pasted object has been assigned. Objects that are not
    // drawing shapes need no finishing. The handler captures this command and is taken off right
    // after the paste, so that it serves this paste only.
    FClipboard->OnAfterPasteItemAssign = [this](TCaClipBoard*, TObject* Copy, TObject*, TObject* Pasted) {
        if (dynamic_cast<TCaDrawingShape*>(Pasted))
            FinishCopy(Copy, Pasted);
    };
    FClipboard->PasteTo(project, sheet);
    FClipboard->OnAfterPasteItemAssign = nullptr;
    project->ClearCopiedObjects();
}

void TCaFlipCopyCommand::MirrorCopy(TObject* Pasted)
{
    // Without a complete axis the copy stays where it was pasted.
    if (GetPoints().GetCount() < 2)
        return;
    const TCaCommandPoint* a = GetPoints().GetPoint(0);
    const TCaCommandPoint* b = GetPoints().GetPoint(1);
    const std::array<TObject*, 1> shapes{Pasted};
    try {
        // The axis is given in model coordinates. With an axis from (0, 0) to (0, 10), a vertex at
        // (3, 2) lands at (-3, 2). An exception is handled here and leaves FSuccess unchanged, so
        // FinishCopy goes on to its placement check.
        TCaImageProxy::MirrorShapesAboutLine(shapes, a->ModelX, a->ModelY, b->ModelX, b->ModelY);
    } catch (const std::exception&) {
        // A shape that cannot be mirrored stays as pasted; the view shows it.
        if (IImageForm* view = GetImageForm())
            view->RepaintView();
    }
}

void TCaFlipCopyCommand::FinishCopy(TObject* Copy, TObject* Pasted)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    TCaClipProject* clip = FClipboard->GetClipProject();
    if (!Copy || !Pasted || !clip || !project || !sheet) {
        FSuccess = false;
        return;
    }
    // The clip project leads from the clipboard copy back to the shape it was taken from. That
    // shape's component is handed to the placement below; it is null when no digitizer shape is
    // found.
    auto* original = dynamic_cast<TCaDigitizerShape*>(clip->FindOriginalObject(Copy));
    TCaBluePrintComponent* source = original ? FMediator->GetComponentOfShape(original) : nullptr;
    MirrorCopy(Pasted);

    auto* shape = dynamic_cast<TCaDigitizerShape*>(Pasted);
    // Other drawing shapes are finished once mirrored; heights, placement and components concern
    // digitizer shapes only.
    if (!shape)
        return;
    TCaBluePrintComponent* component = FMediator->GetComponentOfShape(shape);
    auto* copyShape = dynamic_cast<TCaDigitizerShape*>(Copy);
    if (component && copyShape && component->GetCompSubClass() == "现浇板") {
        // The heights are read from the clipboard copy, which is not mirrored itself, and written
        // to the pasted slab after its vertices have moved. The slope plane is updated from there,
        // and the slope heights are applied again only if the copied IFE is set.
        kvld::CopyVertexHeights(*copyShape, *shape);
        kvld::UpdateSlopePlane(*shape);
        TCaSlopeBoardData* slope = shape->GetSlopeBoardData();
        const TCaSlopeBoardData* from = copyShape->GetSlopeBoardData();
        if (slope && from) {
            slope->IFE = from->IFE;
            slope->DA = from->DA;
            if (slope->IFE)
                shape->ApplySlopeHeights();
        }
    }
    // The check runs after mirroring, so it judges the final position. A result of 0 means
    // refused: this shape is removed again and FSuccess cleared, while the paste goes on with the
    // remaining copies.
    if (FMediator->CheckPastedShape(shape, FClipboard.get(), 0, 0, true) == 0) {
        kvld::RemovePlacedShapes(project, *sheet, {shape});
        FSuccess = false;
        return;
    }
    if (component) {
        kvld::PlacePastedComponent(*FMediator, *project, *sheet, *shape, source);
        if (component->GetCompCategory() == "梁" || kvld::SameText(component->GetCompSubClass(), "基础梁")) {
            // Beams send one notice before they are calculated and the common one below
            // afterwards, so receivers also hear of the calculated state.
            SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
            shape->Calculate();
        }
    }
    SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
}
