#include "BusiModel/Commands/SlabSteel/unCaDisposeByGirderCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldNegativeBar.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeByGirderCommand, TCaDisposeByBoardCommand,
                  &kvld::NewCommandObject<TCaDisposeByGirderCommand>, {})

namespace {

using TCommand = TCaDisposeByGirderCommand;

constexpr double kPickTolerance = 1.0;

bool IsBeam(TCaDigitizerShape& Shape)
{
    const std::string category = Shape.GetCompCategory();
    return category == "梁" || (category == "基础工程" && Shape.GetCompSubClass() == "基础梁");
}

GPointF PointOf(const TCaPoint& Point) { return {Point.GetX(), Point.GetY()}; }

} // namespace

void TCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() > 0 ? "鼠标左键确定左方向" : "请选择梁";
}

TCaDigitizerShape* TCommand::PickBeam(const GPointF& At)
{
    TCaImageMediator* mediator = GetMediator();
    std::vector<TCaBaseShape*> shapes;
    if (!mediator || !mediator->CollectShapesAt(At, shapes, true, false, kPickTolerance))
        return nullptr;
    // Slabs are drawn over the beams that carry them and lie on top: the
    // first beam under the click is picked, not the slab above it.
    const auto found = std::find_if(shapes.begin(), shapes.end(), [](TCaBaseShape* Shape) {
        auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
        return placed && IsBeam(*placed);
    });
    for (auto other = shapes.begin(); other != found; ++other)
        mediator->SelectShape(*other, false);
    if (found == shapes.end())
        return nullptr;
    auto* beam = static_cast<TCaDigitizerShape*>(*found);
    if (std::find(FPicked.begin(), FPicked.end(), beam) != FPicked.end()) {
        kvld::ShowInformation("请不要重复选择构件！");
        return nullptr;
    }
    mediator->SelectShape(beam, true);
    FPicked.push_back(beam);
    return beam;
}

std::vector<GLineSeg> TCommand::Spans(TCaDigitizerShape& Beam)
{
    std::vector<GLineSeg> spans;
    if (TCaPrjCompSpanList* list = Beam.GetCurrentFloorSpanList())
        for (int i = 0; i < list->GetCount(); ++i)
            if (const TCaPrjCompSpan* span = list->GetSpan(i); span && span->GetStartPoint() && span->GetEndPoint())
                spans.push_back({PointOf(*span->GetStartPoint()), PointOf(*span->GetEndPoint())});
    TCaPointList* points = Beam.GetPointList();
    if (spans.empty() && points && points->GetCount() >= 2)
        spans.push_back({PointOf(*points->GetPoint(0)), PointOf(*points->GetLast())});
    return spans;
}

GLineSeg TCommand::NearestSpan(TCaDigitizerShape& Beam, const GPointF& At)
{
    return kvld::NearestSegment(Spans(Beam), At);
}

void TCommand::TellViews()
{
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->NotifyObservers(nullptr);
}

GPointF TCommand::ClickedModel(TCaImagePoint& ImagePoint)
{
    GPointF model;
    if (TCaImageMediator* mediator = GetMediator(); mediator && mediator->GetBluePrint())
        mediator->GetBluePrint()->ImageToModel(ImagePoint.X, ImagePoint.Y, model.X, model.Y);
    return model;
}

void TCommand::DropPick()
{
    TCaDisposeByBoardCommand::DropPick();
    TellViews();
}

void TCommand::DoPointAdded()
{
    const bool placing = GetPoints().GetCount() >= PointsToPlace();
    TCaDisposeByBoardCommand::DoPointAdded();
    if (placing)
        TellViews();
}
