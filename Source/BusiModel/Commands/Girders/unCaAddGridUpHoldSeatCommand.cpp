#include "BusiModel/Commands/Girders/unCaAddGridUpHoldSeatCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaDeduction.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <array>
#include <string_view>

KVLD_DEFINE_CLASS(TCaAddGridUpHoldSeatCommand, TCaBaseDisposeCommand,
                  &kvld::NewCommandObject<TCaAddGridUpHoldSeatCommand>, {})

namespace {

constexpr int kSupportsChanged = 49;

} // namespace

void kvld::SupportSideAreas(TCaDigitizerShape& Girder, TCaDigitizerShape& Support, const GPointF& P, double& Left,
                            double& Right)
{
    Left = 0;
    Right = 0;
    TCaMultiPolygonList covered;
    double area = 0;
    TCaBreakComponent::IntersectArea(Girder.GetMultiPolygonList(), Support.GetMultiPolygonList(), area, covered);
    TCaMultiPolygonList kept;
    for (int i = 0; i < covered.GetCount(); ++i)
        if (TCaMultiPolygon* polygon = covered.GetPolygon(i); polygon->ContainsPoint(0, P.X, P.Y))
            kept.AddCopy(polygon);
    const TCaPointList* points = Girder.GetPointList();
    if (kept.GetCount() == 0 || !points || points->GetCount() < 2)
        return;
    GLineSeg chord;
    points->GetFirstLastSegment(chord);
    // The line through P square to the chord: it cuts the overlap whatever
    // way the girder runs.
    TCaBreakComponent::GetSideAreas(Girder.GetPerpendicularAt(P), kept, P, Left, Right, chord.P1, chord.P0);
}

void TCaAddGridUpHoldSeatCommand::SetGirder(TCaDigitizerShape* Shape)
{
    FGirder = Shape;
    FSpanMediator.SetGirder(Shape);
}

bool TCaAddGridUpHoldSeatCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    auto* current = GetMediator() ? dynamic_cast<TCaDigitizerShape*>(GetMediator()->GetCurrentShape()) : nullptr;
    SetGirder(current && current->GetCompCategory() == FHostWord ? current : nullptr);
    FCandidates.clear();
    return started;
}

void TCaAddGridUpHoldSeatCommand::GetHint(std::string& Hint)
{
    Hint = FGirder ? "请选择要做为支座的图元，按右键确定或ESC退出" : "请选择要添加支座的梁构件;按ESC键退出当前操作";
}

bool TCaAddGridUpHoldSeatCommand::IsSupportKind(TCaDigitizerShape& Shape)
{
    static constexpr std::array<std::string_view, 3> kCategories{"柱", "梁", "墙"};
    static constexpr std::array<std::string_view, 5> kSubClasses{"基础梁", "桩承台", "独立基础", "砖石条基",
                                                                 "砼条基"};
    const std::string category = Shape.GetCompCategory();
    const std::string subClass = Shape.GetCompSubClass();
    return std::find(kCategories.begin(), kCategories.end(), category) != kCategories.end() ||
           std::find(kSubClasses.begin(), kSubClasses.end(), subClass) != kSubClasses.end();
}

bool TCaAddGridUpHoldSeatCommand::PickGirder(const GPointF& Point)
{
    TCaImageMediator* mediator = GetMediator();
    TCaDigitizerShape* girder = mediator->PickComponentShape(
        Point, true, false, {}, FHostWord, kvld::SlabHitScale(GetProxy(), mediator->GetBluePrint()));
    if (!girder)
        return false;
    SetGirder(girder);
    return true;
}

bool TCaAddGridUpHoldSeatCommand::PickSupport(const GPointF& Point)
{
    TCaImageMediator* mediator = GetMediator();
    std::vector<TCaBaseShape*> hits;
    mediator->CollectShapesAt(Point, hits, false, true, kvld::SlabHitScale(GetProxy(), mediator->GetBluePrint()));
    const auto valid = [this](TCaBaseShape* Hit) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(Hit);
        return shape && shape != FGirder && IsSupportKind(*shape) && kvld::IntersectsShape(*FGirder, *shape);
    };
    TCaDigitizerShape* choice = nullptr;
    for (TCaBaseShape* hit : hits)
        if (valid(hit)) {
            auto* shape = static_cast<TCaDigitizerShape*>(hit);
            if (!choice || shape->GetGeometryKind() < choice->GetGeometryKind())
                choice = shape;
        }
    for (TCaBaseShape* hit : hits)
        if (hit != choice && hit != FGirder)
            mediator->SelectShape(hit, false);
    if (!choice) {
        kvld::ShowInformation("请选择与当前梁构件相交的有效图元");
        return false;
    }
    if (std::find(FCandidates.begin(), FCandidates.end(), choice) != FCandidates.end()) {
        kvld::ShowInformation("请不要选择同一个图元");
        return false;
    }
    FCandidates.push_back(choice);
    return true;
}

void TCaAddGridUpHoldSeatCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                            TCaImagePoint ImagePoint)
{
    GPointF model;
    if (!kvld::SupportClickPoint(GetMediator(), Button, ImagePoint, model))
        return;
    if (!FGirder) {
        PickGirder(model);
        FCandidates.clear();
        return;
    }
    if (PickSupport(model))
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAddGridUpHoldSeatCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (!FGirder) {
        kvld::ShowInformation("请选择要添加支座的梁");
    } else {
        if (!FCandidates.empty())
            Execute();
        Finish();
    }
    FCandidates.clear();
}

bool TCaAddGridUpHoldSeatCommand::DoExecute()
{
    bool crossed = false;
    for (TCaDigitizerShape* support : FCandidates) {
        GPointF p;
        int index = -1;
        bool onArc = false;
        if (!kvld::GetCrossPoint(*FGirder, *support, p, index, onArc))
            continue;
        double left = 0;
        double right = 0;
        kvld::SupportSideAreas(*FGirder, *support, p, left, right);
        crossed = FSpanMediator.AddSupport(support, TCaSpanCalcMediator::kAddedSupport, left, right) || crossed;
    }
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (crossed && project) {
        SendManagerChangeNotify(FGirder, cdUpward, kSupportsChanged);
        project->Calculate();
        project->NotifyObservers(this);
    }
    return true;
}

bool TCaAddGridUpHoldSeatCommand::Finish()
{
    if (GetMediator()) {
        for (TCaDigitizerShape* support : FCandidates)
            GetMediator()->SelectShape(support, false);
        if (FGirder)
            GetMediator()->SelectShape(FGirder, false);
    }
    FCandidates.clear();
    SetGirder(nullptr);
    if (TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr)
        sheet->UnselectAllShapes();
    return TCaBaseDisposeCommand::Finish();
}
