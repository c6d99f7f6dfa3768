/*
 * Places a bar on a slab edge with two left clicks: the first picks the slab and its edge nearest
 * to the click, the second gives the left direction. MouseDown fills FSlab and FSupport, and
 * DoPointAdded runs Execute once enough points are there. The number of points tells the handlers
 * which step is active, so points, slab and FPicked have to be reset together. A right click drops
 * a half-finished pick, or ends the command when there is none.
 */
#include "BusiModel/Commands/SlabSteel/unCaDisposeByBoardCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldNegativeBar.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeByBoardCommand, TCaDisposeByLineCommand,
                  &kvld::NewCommandObject<TCaDisposeByBoardCommand>, {})

namespace {

using TCommand = TCaDisposeByBoardCommand;

constexpr double kPickTolerance = 1.0;

GPointF VertexAt(TCaPointList& Points, int Index)
{
    return {Points.GetPoint(Index)->GetX(), Points.GetPoint(Index)->GetY()};
}

} // namespace

// "板" is the default; with "基础工程" in this field the hint and the pick turn to rafts.
TCommand::TCaDisposeByBoardCommand() { FCategory = "板"; }

bool TCommand::DoStart()
{
    FPicked.clear();
    FSlab = nullptr;
    return TCaDisposeByLineCommand::DoStart();
}

bool TCommand::DoFinish()
{
    DropSlab();
    FPicked.clear();
    const bool finished = TCaDisposeByLineCommand::DoFinish();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    return finished;
}

void TCommand::GetHint(std::string& Hint)
{
    if (GetPoints().GetCount() > 0)
        Hint = "鼠标左键确定左方向";
    else
        Hint = FCategory == "基础工程" ? "请选择筏板" : "请选择板";
}

void TCommand::DropSlab()
{
    // The slab may have been unselected elsewhere in the meantime, so its state is checked first.
    // The pointer is forgotten either way.
    if (FSlab && FSlab->GetSelected())
        FSlab->SetSelected(false);
    FSlab = nullptr;
}

TCaDigitizerShape* TCommand::PickSlab(const GPointF& At)
{
    TCaImageMediator* mediator = GetMediator();
    const bool raft = FCategory == "基础工程";
    const std::string category = raft ? "基础工程" : FCategory;
    const std::string subClass = raft ? "筏板" : "现浇板";
    std::vector<TCaBaseShape*> shapes;
    if (!mediator || !mediator->CollectShapesAt(At, shapes, true, false, kPickTolerance))
        return nullptr;
    for (TCaBaseShape* shape : shapes) {
        auto* slab = dynamic_cast<TCaDigitizerShape*>(shape);
        if (!slab || slab->GetCompCategory() != category || slab->GetCompSubClass() != subClass)
            continue;
        if (std::find(FPicked.begin(), FPicked.end(), slab) != FPicked.end()) {
            // A repeated slab ends the search at once, so no other slab under the same point is
            // taken in its place.
            kvld::ShowInformation("请不要重复选择构件！");
            return nullptr;
        }
        mediator->SelectShape(slab, true);
        FPicked.push_back(slab);
        return slab;
    }
    return nullptr;
}

std::vector<GLineSeg> TCommand::Edges(TCaDigitizerShape& Slab)
{
    TCaPointList* points = Slab.GetPointList();
    const int count = points ? points->GetCount() : 0;
    if (count < 2)
        return {};
    // The closing edge comes first, then the sides in drawing order: four vertices give 0-3, 0-1,
    // 1-2 and 2-3. Without it the side between the last and the first vertex could not be picked.
    std::vector<GLineSeg> edges{{VertexAt(*points, 0), VertexAt(*points, count - 1)}};
    for (int i = 1; i < count; ++i)
        edges.push_back({VertexAt(*points, i - 1), VertexAt(*points, i)});
    return edges;
}

GLineSeg TCommand::NearestEdge(TCaDigitizerShape& Slab, const GPointF& At)
{
    return kvld::NearestSegment(Edges(Slab), At);
}

GPointF TCommand::ClickedModel(TCaImagePoint& ImagePoint)
{
    GPointF model;
    SnapToModel(ImagePoint, model);
    return model;
}

TCaDigitizerShape* TCommand::PickHost(const GPointF& At) { return PickSlab(At); }

GLineSeg TCommand::HostSegment(TCaDigitizerShape& Host, const GPointF& At) { return NearestEdge(Host, At); }

void TCommand::DropPick()
{
    GetPoints().Clear();
    DropSlab();
    FPicked.clear();
}

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // MouseUp compares its position with this one, so a right button released elsewhere does
        // nothing.
        FRightX = X;
        FRightY = Y;
        return;
    }
    TCaImageMediator* mediator = GetMediator();
    if (Button != TCaMouseButton::Left || !mediator || !mediator->GetBluePrint())
        return;
    const GPointF model = ClickedModel(ImagePoint);
    if (GetPoints().GetCount() == 0) {
        TCaDigitizerShape* host = PickHost(model);
        if (!host)
            return;
        FSlab = host;
        TCaBaseDisposeCommand::AddPoint(Shift, X, Y, ImagePoint);
        const GLineSeg support = HostSegment(*host, model);
        // The click's point has already been added here. If the user declines a repeat, DropPick
        // must remove it with the slab, or the next click would count as the direction.
        if (IsAlreadyPlaced(support) && !ConfirmRepeat()) {
            DropPick();
            return;
        }
        // The edge is stored only once it is accepted; Paint draws it from here while the
        // direction is awaited.
        FSupport = support;
        return;
    }
    if (GetPoints().GetCount() == 1)
        TCaBaseDisposeCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    if (GetPoints().GetCount() < PointsToPlace())
        return;
    // The slab is released only after the bar is placed. Emptying FPicked afterwards lets the same
    // slab be picked again for another edge.
    Execute();
    DropSlab();
    FPicked.clear();
}

void TCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right || X != FRightX || Y != FRightY)
        return;
    // One point means the direction is still open: the pick is undone, the view is repainted to
    // remove its line, and the command goes on.
    if (GetPoints().GetCount() == 1) {
        GetPoints().Clear();
        DropSlab();
        FPicked.clear();
        if (IImageForm* view = GetImageForm())
            view->RepaintView();
        return;
    }
    DropSlab();
    EndOnRight();
}

void TCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    // The line is drawn only between the first and the second click, when FSupport belongs to the
    // current pick.
    if (!sheet || !GetProxy() || GetPoints().GetCount() != 1)
        return;
    // The start is passed in image coordinates and the end in model coordinates, so only P0 is
    // converted here.
    kvld::PaintPickLine(Buffer, *GetProxy(), *sheet,
                        {sheet->ModelToImageX(FSupport.P0.X), sheet->ModelToImageY(FSupport.P0.Y)}, FSupport.P1);
}
