/*
 * Shortens a straight axis in three left clicks: one chooses the axis, one sets the trim point on
 * it, one shows which side goes. State 1 waits for an axis and state 2 has one chosen; within
 * state 2 the point count tells which click is due. MouseUp dispatches on these, and the second
 * point makes DoPointAdded execute. TrimAt does the change from FChosen, FTrimPoint and
 * FSecondClick, which therefore must be set before AddPoint is called.
 */
#include "BusiModel/Commands/AxisNet/unCaPruneAxisLineCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/unCaBufferDraw.h"

KVLD_DEFINE_CLASS(TCaPruneAxisLineCommand, TCaAxisLineEditCommand, &kvld::NewCommandObject<TCaPruneAxisLineCommand>,
                  {})

namespace {

// The blue of the trim mark, 200 opaque.
constexpr kvld::TColor32 kTrimMarkColour = 0xC80000FF;

GLineSeg SegmentOf(TCaBeeLineAxis& Axis)
{
    return {Axis.GetBeginPoint()->GetGPointF(), Axis.GetEndPoint()->GetGPointF()};
}

} // namespace

void TCaPruneAxisLineCommand::GetHint(std::string& Hint)
{
    if (!FChosen)
        Hint = "左键选择需要修剪的轴线/右键结束";
    else if (GetPoints().GetCount() == 0)
        Hint = "左键选择第一个修剪点/右键清除选中轴线";
    else
        Hint = "左键选择要删除的轴线段/右键清除选中轴线";
}

bool TCaPruneAxisLineCommand::Start()
{
    // The inherited start runs first, then selection, points and chosen axis are reset so that the
    // command begins without an axis.
    const bool started = TCaAxisLineEditCommand::Start();
    DeselectNets();
    GetPoints().Clear();
    DropChosen();
    return started;
}

// On a hit both arguments are moved to the snapped position. On a miss the image point is
// unchanged and Model holds the plain pick; without a sheet neither is written.
bool TCaPruneAxisLineCommand::SnapRelease(TCaImagePoint& ImagePoint, GPointF& Model) const
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    double x = 0;
    double y = 0;
    FMediator->ImageToModel(x, y, ImagePoint.X, ImagePoint.Y);
    Model = {x, y};
    double sx = x;
    double sy = y;
    if (!FMediator->SnapPoint(sx, sy, x, y))
        return false;
    Model = {sx, sy};
    FMediator->ModelToImage(ImagePoint.X, ImagePoint.Y, sx, sy);
    return true;
}

void TCaPruneAxisLineCommand::ChooseAxis(TCaImagePoint ImagePoint)
{
    // The cast gives null both for no axis under the pick and for an axis of another kind, and the
    // command then stays in state 1.
    auto* axis = dynamic_cast<TCaBeeLineAxis*>(PickAxis(ImagePoint));
    if (!axis)
        return;
    Choose(axis);
    FSegment = SegmentOf(*axis);
    SetState(2);
}

void TCaPruneAxisLineCommand::TakeTrimPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    GPointF model;
    if (!SnapRelease(ImagePoint, model)) {
        kvld::ShowInformation("第一个修剪点必须为可捕捉吸附的点！");
        return;
    }
    // The point must lie strictly between the ends, within a tolerance of 1e-6. At an end, one of
    // the two parts would have no length and there would be nothing to trim.
    if (!IsPointInsideSegment(SegmentOf(*FChosen), model, 1e-6, 1e-6)) {
        kvld::ShowInformation("第一个修剪点必须在所选轴线上，且不能是轴线端点！");
        return;
    }
    FTrimPoint = model;
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaPruneAxisLineCommand::TakeSecondClick(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    GPointF model;
    // The result is ignored on purpose of the different rule for this click: it only points at a
    // side, so it need not snap or lie on the axis.
    SnapRelease(ImagePoint, model);
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    // Compared after snapping, so two clicks at slightly different pixels that snap to the same
    // crossing count as the same point and are refused.
    if (ImagePoint.X == first->ImageX && ImagePoint.Y == first->ImageY) {
        kvld::ShowInformation("您选中的位置与第一个修剪点同点，请重新选择！");
        return;
    }
    FSecondClick = model;
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaPruneAxisLineCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // In state 2 a right click gives up the axis and any trim point but keeps the command
        // running; in state 1 it ends the command.
        if (GetState() == 2) {
            GetPoints().Clear();
            DropChosen();
            SetState(1);
        } else {
            Finish();
        }
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    if (GetState() == 1)
        ChooseAxis(ImagePoint);
    else if (GetState() == 2 && FChosen && GetPoints().GetCount() == 0)
        TakeTrimPoint(Shift, X, Y, ImagePoint);
    else if (GetState() == 2 && FChosen && GetPoints().GetCount() == 1)
        TakeSecondClick(Shift, X, Y, ImagePoint);
}

void TCaPruneAxisLineCommand::DoPointAdded()
{
    TCaAxisLineEditCommand::DoPointAdded();
    if (GetPoints().GetCount() != 2)
        return;
    Execute();
    // The points go but the axis stays chosen, so the next click sets a new trim point on the
    // shortened axis.
    GetPoints().Clear();
    SetState(2);
}

bool TCaPruneAxisLineCommand::TrimAt()
{
    if (!FChosen || GetPoints().GetCount() < 2)
        return true;
    TCaAxisPoint& begin = *FChosen->GetBeginPoint();
    TCaAxisPoint& end = *FChosen->GetEndPoint();
    GPointF nearest;
    const double d1 = GetPointSegmentDistance(FSecondClick, {begin.GetGPointF(), FTrimPoint}, nearest);
    const double d2 = GetPointSegmentDistance(FSecondClick, {FTrimPoint, end.GetGPointF()}, nearest);
    // The end on the clicked side moves to the trim point. For an axis from (0, 0) to (10, 0)
    // trimmed at (4, 0), a click at (7, 0) gives d1 = 3 and d2 = 0, so the end moves and the part
    // from 0 to 4 remains. With equal distances the begin point moves.
    TCaAxisPoint& moved = d1 > d2 ? end : begin;
    moved.SetXY(FTrimPoint.X, FTrimPoint.Y);
    moved.SetChanged(true);
    // The stored segment is refreshed from the moved ends, as it was taken when the axis was
    // chosen.
    FSegment = SegmentOf(*FChosen);
    if (TCaAxisNetList* list = List())
        list->RelayoutAll();
    return true;
}

void TCaPruneAxisLineCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    if (GetState() != 2 || GetPoints().GetCount() != 1 || !FProxy)
        return;
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    const double hs = sheet && sheet->GetHorzScale() != 0 ? sheet->GetHorzScale() : 1.0;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    const double x = FProxy->ImageToScreenXF(first->ImageX);
    const double y = FProxy->ImageToScreenYF(first->ImageY);
    // The zoom affects the centre of the cross but not its size; a horizontal scale of 2 gives
    // arms reaching 10 pixels each way.
    const double half = 20 / hs;
    TCaBufferDraw draw;
    draw.DrawLine(Buffer, kTrimMarkColour, x - half, y - half, x + half, y + half, kTrimMarkColour, 2);
    draw.DrawLine(Buffer, kTrimMarkColour, x - half, y + half, x + half, y - half, kTrimMarkColour, 2);
}

bool TCaPruneAxisLineCommand::Finish()
{
    // The inherited result is kept and returned after the chosen axis and the snap mark have been
    // cleared, whatever that result is.
    const bool done = TCaAxisLineEditCommand::Finish();
    DropChosen();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return done;
}
