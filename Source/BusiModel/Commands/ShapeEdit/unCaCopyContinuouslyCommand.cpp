#include "BusiModel/Commands/ShapeEdit/unCaCopyContinuouslyCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/ShapeEdit/kvldPastedComponentPlacement.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaClipProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaCopyContinuouslyCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaCopyContinuouslyCommand>, {})

namespace {

constexpr std::uint8_t kGeometryChanged = 6;
constexpr std::uint8_t kPasteDrawMode = 21;

} // namespace

TCaCopyContinuouslyCommand::TCaCopyContinuouslyCommand() : FClipboard(std::make_unique<TCaClipBoard>())
{
    FClipboard->OnAfterCopyItem = [](TCaClipBoard*, TObject*, TObject*) {};
}

TCaCopyContinuouslyCommand::~TCaCopyContinuouslyCommand() = default;

TCaBluePrint* TCaCopyContinuouslyCommand::Sheet() const { return FMediator ? FMediator->GetBluePrint() : nullptr; }

bool TCaCopyContinuouslyCommand::Start()
{
    // The rotation dialog starts from 0 at every start.
    FRotationAngle = 0;
    const bool started = TCaBaseCommand::Start();
    CollectSelection();
    return started;
}

void TCaCopyContinuouslyCommand::CollectSelection()
{
    FPreviewShapes.clear();
    FNeedsHistoryCut = false;
    TCaBluePrint* sheet = Sheet();
    if (!sheet)
        return;
    std::vector<TObject*> selection;
    for (TCaDigitizerShape* shape : sheet->GetSelectedShapes()) {
        selection.push_back(shape);
        if (!FNeedsHistoryCut && FMediator)
            FNeedsHistoryCut = kvld::NeedsHistoryCut(*shape, FMediator->GetComponentOfShape(shape));
    }
    for (TCaRegionShape* region : sheet->GetSelectedRegionShapes())
        selection.push_back(region);
    FPreviewShapes = selection;
    FClipboard->Copy(&selection);
}

void TCaCopyContinuouslyCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() == 0) {
        GPointF model;
        TCaImagePoint snapped = ImagePoint;
        kvld::SnapPickPoint(FMediator, snapped, model);
        FFirst = {Shift, X, Y, snapped};
    }
    kvld::AddSnappedPoint(*this, FMediator, Shift, X, Y, ImagePoint);
}

void TCaCopyContinuouslyCommand::SetBasePoint(int Shift, int X, TCaImagePoint ImagePoint, int Y)
{
    if (GetPoints().GetCount() == 0)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaCopyContinuouslyCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    if (!kvld::CompleteSecondPoint(*this, FMediator))
        return;
    Execute();
    // The base point stays picked for the next copy.
    Reset();
    const TFirstPoint first = FFirst;
    AddPoint(first.Shift, first.X, first.Y, first.ImagePoint);
}

void TCaCopyContinuouslyCommand::GetHint(std::string& Hint)
{
    Hint = GetState() == 2 ? "请选择复制到的位置" : "请选择基点";
}

void TCaCopyContinuouslyCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        kvld::PickDown(*this, FMediator, Shift, X, Y, ImagePoint, FTarget,
                       {"基点必须为可捕捉吸附的点！", "复制到的点与基点不能是同一点！",
                       "未开启精确定位终点功能,复制到的点必须为可捕捉吸附的点！"});
}

void TCaCopyContinuouslyCommand::MouseMove(int Shift, int, int, TCaImagePoint ImagePoint)
{
    kvld::TrackMouse(*this, FMediator, Shift, ImagePoint, FTarget);
}

void TCaCopyContinuouslyCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    // Only the snap symbol on the sheet follows the release.
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 1)
        return;
    GPointF model;
    kvld::SnapPickPoint(FMediator, ImagePoint, model);
}

void TCaCopyContinuouslyCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    if (GetPoints().GetCount() != 1 || GetState() != 2 || !FProxy || !sheet)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    kvld::PaintPickLine(Buffer, *FProxy, *sheet, {first->ImageX, first->ImageY}, FTarget);
    kvld::DrawDisplaced(Buffer, *FProxy, FPreviewShapes, sheet->ModelToImageX(FTarget.X) - first->ImageX,
                        sheet->ModelToImageY(FTarget.Y) - first->ImageY, false);
}

bool TCaCopyContinuouslyCommand::Finish()
{
    const bool finished = TCaBaseCommand::Finish();
    FClipboard->Clear();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

void TCaCopyContinuouslyCommand::RotatePreview(double AngleDelta)
{
    if (GetPoints().GetCount() != 1)
        return;
    for (TObject* copy : FClipboard->GetCopies()) {
        auto* shape = dynamic_cast<TCaBaseShape*>(copy);
        TCaBluePrint* sheet = shape ? TCaImageMediator::GetShapeBluePrint(shape) : nullptr;
        if (!sheet)
            sheet = Sheet();
        if (!sheet)
            continue;
        double cx = 0;
        double cy = 0;
        sheet->ImageToModel(FFirst.ImagePoint.X, FFirst.ImagePoint.Y, cx, cy);
        const double angle = -AngleDelta * std::numbers::pi / 180;
        if (auto* drawing = dynamic_cast<TCaDrawingShape*>(copy))
            drawing->RotateAndOffset(cx, cy, angle, 0, 0);
        else if (auto* note = dynamic_cast<TCaNote*>(copy))
            note->RotateAndOffset(cx, cy, angle, 0, 0);
    }
}

// ---- The paste ------------------------------------------------------------------

bool TCaCopyContinuouslyCommand::DoExecute()
{
    FPasteOk = true;
    PasteCopies();
    if (TCaBluePrint* sheet = Sheet())
        sheet->UnselectAllShapes();
    return true;
}

void TCaCopyContinuouslyCommand::PasteCopies()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = Sheet();
    if (!project || !sheet || !FMediator)
        return;
    const std::vector<TObject*>& copies = FClipboard->GetCopies();
    const bool needsScale = std::any_of(copies.begin(), copies.end(), [](TObject* Copy) {
        auto* shape = dynamic_cast<TCaBaseShape*>(Copy);
        return shape && shape->GetIsNeedScale();
    });
    if (!copies.empty() && needsScale && !FMediator->CheckBluePrintScale(sheet, kPasteDrawMode, 0, nullptr))
        return;
    FClipboard->OnAfterPasteItemAssign = [this](TCaClipBoard*, TObject* Copy, TObject*, TObject* Pasted) {
        PlacePastedShape(Copy, Pasted);
    };
    FClipboard->PasteTo(project, sheet);
    FClipboard->OnAfterPasteItemAssign = nullptr;
    // The text joins every message kind, collected or not, by line breaks.
    const std::string messages = FClipboard->GetMessagesText();
    if (messages.find_first_not_of("\r\n") != std::string::npos) {
        if (IImageForm* view = GetImageForm()) {
            view->RepaintView();
            view->ShowInfo(messages);
        } else {
            kvld::ShowInformation(messages);
        }
        FPasteOk = false;
    }
    FClipboard->ClearMessages();
    project->ClearCopiedObjects();
    if (FPasteOk || copies.size() != 1)
        project->Calculate();
    else
        kvld::RollbackOpenTransaction();
    if (FNeedsHistoryCut)
        kvld::CommitAndClearHistory();
    project->NotifyObservers(this);
}

void TCaCopyContinuouslyCommand::PlacePastedShape(TObject* Copy, TObject* Pasted)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = Sheet();
    if (!project || !sheet || !Pasted || GetPoints().GetCount() < 2)
        return;
    const TCaCommandPoint* a = GetPoints().GetPoint(0);
    const TCaCommandPoint* b = GetPoints().GetPoint(1);
    if (!kvld::PlacePastedCopy(*FMediator, *project, *sheet, *FClipboard, Copy, Pasted, b->ModelX - a->ModelX,
                               b->ModelY - a->ModelY)) {
        FPasteOk = false;
        return;
    }
    if (auto* shape = dynamic_cast<TCaDigitizerShape*>(Pasted))
        SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
}
