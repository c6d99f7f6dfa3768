#include "BusiModel/Commands/Girders/unCaAlignBySingleSideCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cmath>
#include <limits>
#include <vector>

KVLD_DEFINE_CLASS(TCaAlignBySingleSideCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaAlignBySingleSideCommand>,
                  {})

namespace {

constexpr int kGeometryChanged = 6;
// The target edge: two pixels wide, blue ($00BBGGRR), alpha 200.
constexpr kvld::TColor kHighlightColor = 0xFF0000;
constexpr int kHighlightAlpha = 200;
constexpr const char* kNotParallel = "请选择与目标线平行的边线！";

bool IsPillar(TCaBluePrintComponent& Component)
{
    const std::string subClass = Component.GetCompSubClass();
    return Component.GetCompCategory() == "柱" || subClass == "暗柱" || subClass == "端柱";
}

// The edge of the shape's current-floor outer loops nearest to the point: of
// each loop the closing edge first, then the others in order; an equal
// distance keeps the earlier edge. False without any edge.
bool NearestEdge(TCaDigitizerShape& Shape, const GPointF& Point, GLineSeg& Edge)
{
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    TCaFloorMultiPolygonItem* item = floors ? floors->GetCurrentItem() : nullptr;
    TCaMultiPolygonList* polygons = item ? item->GetMPList() : Shape.GetMultiPolygonList();
    double best = std::numeric_limits<double>::max();
    bool found = false;
    const auto consider = [&](const GPointF& A, const GPointF& B) {
        GPointF foot;
        const double distance = GetPointSegmentDistance(Point, {A, B}, foot);
        if (distance < best) {
            best = distance;
            Edge = {A, B};
            found = true;
        }
    };
    for (int p = 0; polygons && p < polygons->GetCount(); ++p) {
        const TCaMultiPolygon::TBoLoop& loop = polygons->GetPolygon(p)->GetOuterLoop();
        const int count = loop.Count();
        if (count < 2)
            continue;
        const auto at = [&](int Index) { return loop[Index].ToGPointF(); };
        consider(at(0), at(count - 1));
        for (int i = 1; i < count; ++i)
            consider(at(i - 1), at(i));
    }
    return found;
}

} // namespace

void TCaAlignBySingleSideCommand::UnselectAll()
{
    if (TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr)
        sheet->UnselectAllShapes();
}

bool TCaAlignBySingleSideCommand::DoStart()
{
    const bool started = TCaBaseCommand::DoStart();
    if (FMediator)
        FMediator->ClearSnapPoint();
    UnselectAll();
    return started;
}

bool TCaAlignBySingleSideCommand::DoReset()
{
    const bool reset = TCaBaseCommand::DoReset();
    SetState(1);
    UnselectAll();
    FGirder = nullptr;
    return reset;
}

void TCaAlignBySingleSideCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? "按鼠标左键指定对齐的目标柱边线,按鼠标右键或ESC退出。"
                                       : "按鼠标左键选择图元需要对齐的梁边线,按鼠标右键或ESC退出。";
}

void TCaAlignBySingleSideCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    if (GetPoints().GetCount() == 2)
        Execute();
}

void TCaAlignBySingleSideCommand::DropLastPick() { GetPoints().Delete(GetPoints().GetCount() - 1); }

bool TCaAlignBySingleSideCommand::PickEdge(const GPointF& Point)
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    const bool target = GetPoints().GetCount() == 0;
    const char* refusal = target ? "请选择柱边线！" : "请选择梁边线！";
    TCaDigitizerShape* shape = sheet ? kvld::PickPlacedShapeAt(*sheet, Point) : nullptr;
    TCaBluePrintComponent* component = shape ? FMediator->GetComponentOfShape(shape) : nullptr;
    if (target && shape)
        shape->SetSelected(false);
    const bool accepted = component && (target ? IsPillar(*component) : component->GetCompCategory() == "梁");
    if (!accepted) {
        if (shape)
            shape->SetSelected(false);
        kvld::ShowInformation(refusal);
        return false;
    }
    if (!target)
        FGirder = shape;
    auto* drawn = dynamic_cast<TCaDigitizerShape*>(component->GetAddedDigitizerShape());
    return NearestEdge(drawn ? *drawn : *shape, Point, target ? FTargetEdge : FPickedEdge);
}

void TCaAlignBySingleSideCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                            TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = nullptr;
    GPointF point;
    if (!kvld::GirderClick(FMediator, Button, X, Y, ImagePoint, FRight, sheet, point))
        return;
    if (PickEdge(point))
        AddPoint(Shift, X, Y, ImagePoint);
    if (FMediator)
        FMediator->ClearSnapPoint();
}

void TCaAlignBySingleSideCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right || !FRight.At(X, Y))
        return;
    Finish();
    if (FMediator)
        FMediator->EndDrawMode(false);
}

bool TCaAlignBySingleSideCommand::DoExecute()
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    if (!IsSegmentsParallel(FTargetEdge, FPickedEdge, 0)) {
        if (FGirder)
            FGirder->SetSelected(false);
        kvld::ShowInformation(kNotParallel);
        DropLastPick();
        return false;
    }
    const double distance = GetPointLineDistance(FPickedEdge.P0, FTargetEdge);
    const GPointF foot = GetPerpendicularFoot(FTargetEdge.P0, FPickedEdge);
    const double length = GetPointDistance(foot, FTargetEdge.P0);
    if (IsSamePoint(foot, FTargetEdge.P0, 0) || length == 0) {
        kvld::ShowInformation(kNotParallel);
        DropLastPick();
        return false;
    }
    const double dx = distance * (FTargetEdge.P0.X - foot.X) / length;
    const double dy = distance * (FTargetEdge.P0.Y - foot.Y) / length;
    for (TCaDigitizerShape* shape : sheet->GetSelectedShapes()) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent());
        if (component)
            component->CopySectionsForEdit();
        shape->MoveBy(dx, dy);
        if (component) {
            kvld::ClearLabelsAdditionalSteel(*component);
            std::vector<TObject*> crossing;
            sheet->CollectOverlappingComponents(shape, "梁", crossing, "框架梁");
            for (TObject* other : crossing)
                if (auto* girder = dynamic_cast<TCaBluePrintComponent*>(other)) {
                    girder->CopySectionsForEdit();
                    kvld::ClearLabelsAdditionalSteel(*girder);
                }
        }
        SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
    }
    FMediator->UpdateProjectViews();
    Reset();
    return true;
}

void TCaAlignBySingleSideCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (GetPoints().GetCount() != 1 || !sheet || !FProxy)
        return;
    const auto screenX = [&](double X) { return FProxy->ImageToScreenX(sheet->ModelToImageX(X)); };
    const auto screenY = [&](double Y) { return FProxy->ImageToScreenY(sheet->ModelToImageY(Y)); };
    kvld::DrawAlphaLine(Buffer, 2, kHighlightColor, kHighlightAlpha, screenX(FTargetEdge.P0.X),
                        screenY(FTargetEdge.P0.Y), screenX(FTargetEdge.P1.X), screenY(FTargetEdge.P1.Y));
}
