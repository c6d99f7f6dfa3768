/*
 * Extends two axes to the crossing of their lines, driven by successive left clicks. The first
 * click sets FChosen, a later one sets FSecond and calls Execute, whose inherited undo step
 * encloses DoExecute and ExtendTo. FChosen survives the execution and FSecond does not, so one
 * chosen axis can be joined with several others in turn.
 */
#include "BusiModel/Commands/AxisNet/unCaAxisLineExtendCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

KVLD_DEFINE_CLASS(TCaAxisLineExtendCommand, TCaAxisLineEditCommand, &kvld::NewCommandObject<TCaAxisLineExtendCommand>,
                  {})

namespace {

GLineEquation LineOf(TCaBaseAxis& Axis)
{
    const GPointF b = Axis.GetBeginPoint()->GetGPointF();
    const GPointF e = Axis.GetEndPoint()->GetGPointF();
    return GetLineEquationXY(b.X, b.Y, e.X, e.Y);
}

// The axis reaches the point, its nearer end moved there when it does not.
void ReachPoint(TCaBaseAxis& Axis, const GPointF& Point)
{
    TCaAxisPoint& begin = *Axis.GetBeginPoint();
    TCaAxisPoint& end = *Axis.GetEndPoint();
    // An axis from (0, 0) to (10, 0) already reaches (5, 0) and stays unchanged. For (14, 0) the
    // end is 4 away and the begin 14, so the end moves there.
    if (IsPointOnSegment({begin.GetGPointF(), end.GetGPointF()}, Point, 1e-6, 1e-6))
        return;
    TCaAxisPoint& moved =
        GetPointDistance(end.GetGPointF(), Point) >= GetPointDistance(begin.GetGPointF(), Point) ? begin : end;
    moved.SetXY(Point.X, Point.Y);
    moved.SetChanged(true);
}

} // namespace

void TCaAxisLineExtendCommand::GetHint(std::string& Hint)
{
    Hint = FChosen ? "左键选择与选中轴线延长相交的轴线/右键清除选中轴线" : "左键选择轴线/右键结束";
}

bool TCaAxisLineExtendCommand::Start()
{
    // The selection and the choice are cleared whatever the inherited start returns.
    const bool started = TCaAxisLineEditCommand::Start();
    DeselectNets();
    DropChosen();
    return started;
}

bool TCaAxisLineExtendCommand::DoStart()
{
    FSecond = nullptr;
    GetPoints().Clear();
    return TCaAxisLineEditCommand::DoStart();
}

void TCaAxisLineExtendCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    TCaBaseAxis* axis = PickAxis(ImagePoint);
    if (!axis)
        return;
    // The first axis must be straight, and a click on another kind is ignored. The second may be
    // of any kind.
    if (!FChosen) {
        if (auto* straight = dynamic_cast<TCaBeeLineAxis*>(axis))
            Choose(straight);
        return;
    }
    FSecond = axis;
    Execute();
}

void TCaAxisLineExtendCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (FChosen)
        DropChosen();
    else
        Finish();
}

bool TCaAxisLineExtendCommand::DoExecute()
{
    if (FChosen && FSecond) {
        ExtendTo(*FChosen, *FSecond);
        if (TCaAxisNetList* list = List())
            list->RelayoutAll();
    }
    // Forgotten after each run, so an Execute without a new click extends nothing.
    FSecond = nullptr;
    return true;
}

void TCaAxisLineExtendCommand::ExtendTo(TCaBaseAxis& Chosen, TCaBaseAxis& Second)
{
    GPointF crossing;
    // The crossing is found before either axis moves. With axes (0, 0) to (10, 0) and (15, 5) to
    // (15, 10) it is (15, 0): the first axis moves its end there, the second its begin.
    if (!GetLinesIntersection(LineOf(Chosen), LineOf(Second), crossing))
        return;
    ReachPoint(Chosen, crossing);
    ReachPoint(Second, crossing);
}

bool TCaAxisLineExtendCommand::Finish()
{
    // Dropped here as well, so that no axis keeps its highlight when the command ends with one
    // chosen.
    DropChosen();
    return TCaAxisLineEditCommand::Finish();
}
