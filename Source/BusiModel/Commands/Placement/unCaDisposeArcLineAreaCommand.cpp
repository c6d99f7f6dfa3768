/*
 * Turns three left clicks into one arc shape. MouseDown lets the first click through only if it
 * snaps, AddPoint stores each point through the base class and copies it to the shape in
 * FArcShape, and the third point calls Execute. DoExecute then marks the middle vertex as the arc
 * point and resets the command for the next start. FArcShape is set by the first point and cleared
 * on completion or in DoFinish, so the other methods test it before use.
 */
#include "BusiModel/Commands/Placement/unCaDisposeArcLineAreaCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaDisposeArcLineAreaCommand, TCaBaseDrawShapeCommand,
                  &kvld::NewCommandObject<TCaDisposeArcLineAreaCommand>, {})

namespace {

constexpr std::uint8_t kGeometryChanged = 6;

} // namespace

bool TCaDisposeArcLineAreaCommand::ToModel(const TCaImagePoint& Point, TCaBluePrint*& Sheet, double& X, double& Y) const
{
    Sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (Sheet)
        Sheet->ImageToModel(Point.X, Point.Y, X, Y);
    return Sheet != nullptr;
}

bool TCaDisposeArcLineAreaCommand::DoStart()
{
    // The command waits for its first point without the started state.
    FProject = TCaBaseImageMediator::GetProject();
    return true;
}

void TCaDisposeArcLineAreaCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    // Only the start has to snap. Once a point is stored, later clicks go to AddPoint exactly as
    // clicked.
    if (GetPoints().GetCount() > 0) {
        AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    TCaBluePrint* sheet = nullptr;
    double modelX = 0;
    double modelY = 0;
    if (!ToModel(ImagePoint, sheet, modelX, modelY))
        return;
    TCaImageMediator* mediator = GetMediator();
    double snappedX = 0;
    double snappedY = 0;
    if (!mediator->SnapPoint(snappedX, snappedY, modelX, modelY)) {
        kvld::ShowInformation("请在可捕捉吸附的点上布置起点");
        return;
    }
    // AddPoint takes image points, so the snapped model point is converted back. X and Y keep the
    // raw mouse position.
    AddPoint(Shift, X, Y, {sheet->ModelToImageX(snappedX), sheet->ModelToImageY(snappedY)});
}

void TCaDisposeArcLineAreaCommand::AddToArc(int Shift, const TCaCommandPoint& Point)
{
    // Without a shape, because the start was refused or the current shape is of another type, the
    // point stays in the command's list and nothing is drawn.
    if (FArcShape)
        GetMediator()->AddPointToShape(static_cast<unsigned>(Shift), 1, Point.ModelX, Point.ModelY, FArcShape, 0);
}

void TCaDisposeArcLineAreaCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseDrawShapeCommand::AddPoint(Shift, X, Y, ImagePoint);
    TCaUndoRedoManager::GetInstance().BeginNonUndoable();
    TCaImageMediator* mediator = GetMediator();
    const int count = GetPoints().GetCount();
    // The base call must come first: it stores the point whose model coordinates are read back
    // here, and an empty list would give index -1.
    const TCaCommandPoint& point = *GetPoints().GetPoint(count - 1);
    if (count == 1) {
        // Cleared before the start is tried, so a refused start cannot send points to the previous
        // arc.
        FArcShape = nullptr;
        if (mediator && mediator->StartDrawComponent()) {
            FArcShape = dynamic_cast<TCaDrawingShape*>(mediator->GetCurrentShape());
            if (FArcShape && FArcShape->GetShapeGraphic())
                FArcShape->GetShapeGraphic()->BeginDraw();
            AddToArc(Shift, point);
        } else if (mediator) {
            mediator->EndDrawMode(false);
        }
    } else if (count == 2) {
        AddToArc(Shift, point);
    } else if (count == 3) {
        AddToArc(Shift, point);
        Execute();
    }
}

bool TCaDisposeArcLineAreaCommand::DoExecute()
{
    if (!FArcShape)
        return false;
    if (TCaShapeGraphic* graphic = FArcShape->GetShapeGraphic())
        graphic->EndDraw();
    TCaPointList* points = FArcShape->GetPointList();
    // Picks A, B and C become vertices 0, 1 and 2, so index 1 is B, the point on the arc. The
    // count test guards the whole cast, and a shorter list gives null.
    if (auto* arcPoint = points && points->GetCount() > 1 ? dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(1))
                                                          : nullptr)
        arcPoint->SetArc(true);
    SendManagerChangeNotify(FArcShape, cdUpward, kGeometryChanged);
    if (TCaImageMediator* mediator = GetMediator())
        mediator->UpdateProjectViews();
    // Dropped once complete, so a later DoFinish does not take the finished arc for an unfinished
    // one and remove it.
    FArcShape = nullptr;
    Reset();
    return true;
}

void TCaDisposeArcLineAreaCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = nullptr;
    double modelX = 0;
    double modelY = 0;
    if (!ToModel(ImagePoint, sheet, modelX, modelY))
        return;
    double x = modelX;
    double y = modelY;
    if (!GetMediator()->SnapPoint(x, y, modelX, modelY)) {
        // On a miss the raw model point is put back, so nothing SnapPoint may have left in x and y
        // is used.
        x = modelX;
        y = modelY;
    }
    // The record point follows the mouse only once the shape has a point.
    if (FArcShape && FArcShape->GetPointCount() > 0)
        if (TCaRecordPoint* cursor = FArcShape->GetRecordPoint())
            cursor->SetXY(x, y);
}

bool TCaDisposeArcLineAreaCommand::DoFinish()
{
    // Read before the base DoFinish runs, while the points still tell how far the arc got. One or
    // two mean it is incomplete.
    const int count = GetPoints().GetCount();
    if ((count == 1 || count == 2) && FArcShape)
        if (TCaImageMediator* mediator = GetMediator())
            mediator->RemoveUnfinishedShape(FArcShape);
    FArcShape = nullptr;
    const bool finished = TCaBaseDrawShapeCommand::DoFinish();
    // Only the project the command started on, while it is still open.
    if (FProject && FProject == TCaBaseImageMediator::GetProject())
        FProject->Calculate();
    return finished;
}

void TCaDisposeArcLineAreaCommand::GetHint(std::string& Hint)
{
    switch (GetPoints().GetCount()) {
    case 0:
        Hint = "按鼠标左键指定第一个端点，按右键终止或ESC取消";
        break;
    case 1:
        Hint = "按鼠标左键指定弧形点，按右键终止或ESC取消";
        break;
    default:
        Hint = "按鼠标左键指定终点，按右键终止或ESC取消";
        break;
    }
}

void TCaImageMediator::RemoveUnfinishedShape(TCaBaseShape* Shape)
{
    // The sheet is found from the shape rather than taken as the mediator's current one. A null
    // shape, or one without a sheet, is left alone.
    if (TCaBluePrint* sheet = Shape ? GetShapeBluePrint(Shape) : nullptr)
        RemovePlacedShape(*sheet, Shape);
}
