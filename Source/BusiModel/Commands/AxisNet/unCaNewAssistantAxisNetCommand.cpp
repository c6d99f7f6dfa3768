/*
 * Turns pairs of left clicks into assistant axes. Each press is snapped, kept in FPressedPoint and
 * added to the point list; the second point executes the command, which asks for a number and lets
 * AddAxis build the axis in model coordinates. The list is then emptied, so the same command
 * object goes round again until a right click finds no pending point. Mouse moves update the
 * cursor that Paint draws the band to.
 */
#include "BusiModel/Commands/AxisNet/unCaNewAssistantAxisNetCommand.h"

#include "BusiModel/AxisNet/unCaAssistantAxis.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <numbers>

KVLD_DEFINE_CLASS(TCaNewAssistantAxisNetCommand, TCaAxisNetEditCommand,
                  &kvld::NewCommandObject<TCaNewAssistantAxisNetCommand>, {})

void TCaNewAssistantAxisNetCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? "左键选择辅助轴线的起点位置/右键结束"
                                       : "左键选择辅助轴线的终点位置/右键重新布置起点";
}

bool TCaNewAssistantAxisNetCommand::DoStart()
{
    const bool started = TCaAxisNetEditCommand::DoStart();
    // Points left from an earlier run would make the first click count as an end point.
    GetPoints().Clear();
    if (TCaAxisNetList* list = FMediator ? FMediator->GetAxisNetList() : nullptr)
        list->UnselectAll();
    return started;
}

TCaImagePoint TCaNewAssistantAxisNetCommand::Snapped(TCaImagePoint ImagePoint, double& ModelX, double& ModelY) const
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    // Without a sheet no conversion is possible: the pick comes back as it was and ModelX and
    // ModelY keep the caller's values.
    if (!sheet)
        return ImagePoint;
    ModelX = sheet->ImageToModelX(ImagePoint.X);
    ModelY = sheet->ImageToModelY(ImagePoint.Y);
    double x = ModelX;
    double y = ModelY;
    // SnapPoint works on the copies x and y, so a failed snap leaves the plain model position in
    // the results. After a hit the image point is computed back from the crossing, which keeps
    // both coordinate systems on the same spot.
    if (FMediator->SnapPoint(x, y, ModelX, ModelY)) {
        ModelX = x;
        ModelY = y;
        ImagePoint = {sheet->ModelToImageX(x), sheet->ModelToImageY(y)};
    }
    return ImagePoint;
}

void TCaNewAssistantAxisNetCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                              TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    double mx = 0;
    double my = 0;
    const TCaImagePoint point = Snapped(ImagePoint, mx, my);
    // Overwritten by each left press, so AddAxis later looks up the net with the end point of the
    // axis, not its start.
    FPressedPoint->SetXY(point.X, point.Y);
    TCaAxisNetList* list = FMediator ? FMediator->GetAxisNetList() : nullptr;
    // The base point counts Y from the bottom of the image, the pick from the top: with a height
    // of 1000, a pick at Y 300 gives 700. It is set before AddPoint, as the second point would
    // already create the axis.
    if (list && list->GetCount() == 0)
        list->SetBasePoint(point.X, ImageHeight() - point.Y);
    AddPoint(Shift, X, Y, point);
}

void TCaNewAssistantAxisNetCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    double mx = 0;
    double my = 0;
    const TCaImagePoint point = Snapped(ImagePoint, mx, my);
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (sheet) {
        // The cursor is kept in model coordinates and converted again at each painting, so the
        // band's end stays on its model position when the view changes.
        FCursorX = sheet->ImageToModelX(point.X);
        FCursorY = sheet->ImageToModelY(point.Y);
    }
}

void TCaNewAssistantAxisNetCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    // One right click does one thing: with a start pending it is dropped and the command goes on,
    // and a further right click ends it.
    if (GetPoints().GetCount() == 1)
        GetPoints().Clear();
    else if (GetPoints().GetCount() == 0)
        Finish();
}

void TCaNewAssistantAxisNetCommand::DoPointAdded()
{
    TCaAxisNetEditCommand::DoPointAdded();
    if (GetPoints().GetCount() == 2)
        Execute();
}

bool TCaNewAssistantAxisNetCommand::DoExecute()
{
    TCaAxisNetList* list = FMediator ? FMediator->GetAxisNetList() : nullptr;
    std::string axisNo;
    // The prompt stands last in the condition, so the user is asked only when there is a list and
    // both points are present.
    if (list && GetPoints().GetCount() >= 2 && FAxisNoPrompt && FAxisNoPrompt(axisNo))
        AddAxis(axisNo);
    // Emptied after a cancelled prompt too, so that the next click is a start point again.
    GetPoints().Clear();
    return true;
}

void TCaNewAssistantAxisNetCommand::AddAxis(const std::string& AxisNo)
{
    BeginStep("新建辅轴");
    TCaAxisNetList* list = FMediator->GetAxisNetList();
    TCaAssistantAxisNet* net = FMediator->GetAssistantAxisNet(*FPressedPoint);
    if (net) {
        const TCaCommandPoint* first = GetPoints().GetPoint(0);
        const TCaCommandPoint* second = GetPoints().GetPoint(1);
        auto axis = kvld::MakeObject<TCaAssistantAxis>();
        double x = 0;
        double y = 0;
        // The command points hold image coordinates, while the axis stores its ends in the model,
        // so each is converted first.
        FMediator->ImageToModel(x, y, first->ImageX, first->ImageY);
        axis->GetBeginPoint()->SetXY(x, y);
        FMediator->ImageToModel(x, y, second->ImageX, second->ImageY);
        axis->GetEndPoint()->SetXY(x, y);
        axis->GetBeginPoint()->SetChanged(true);
        axis->GetEndPoint()->SetChanged(true);
        axis->SetAxisNo(AxisNo);
        const GLineSeg drawn{axis->GetBeginPoint()->GetGPointF(), axis->GetEndPoint()->GetGPointF()};
        const GLineSeg reference{{0, -1000}, {0, 1000}};
        // The angle against a vertical reference line is turned from radians into degrees and
        // shifted by 90: a result of 0 gives 90, and one of pi/2 gives 180.
        axis->SetAxisAngle(GetSegmentsAngle(drawn, reference, 1e-6) * 180 / std::numbers::pi + 90);
        TCaAxisList& side = net->GetUpAxisList();
        axis->SetOwner(&side);
        // The list takes the axis over only when Add returns an index of 0 or more; otherwise the
        // smart pointer keeps it and deletes it on leaving the block.
        if (side.Add(axis.get()) >= 0)
            axis.release();
        net->SetSelected(true);
        list->SetCurrentAxisNet(net);
    }
    CommitStep();
}

void TCaNewAssistantAxisNetCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (GetPoints().GetCount() != 1 || GetState() != 2 || !FProxy || !sheet)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    kvld::DrawStyledLine(Buffer, 0xFFFF0000, "实线", FProxy->ImageToScreenXF(first->ImageX),
                         FProxy->ImageToScreenYF(first->ImageY), FProxy->ImageToScreenXF(sheet->ModelToImageX(FCursorX)),
                         FProxy->ImageToScreenYF(sheet->ModelToImageY(FCursorY)));
}
