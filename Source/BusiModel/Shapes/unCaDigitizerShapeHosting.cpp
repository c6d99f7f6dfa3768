// Hosted shapes and their hosts: the parasitic vertices by which a door, a
// window or a lintel sits on a wall, and how they follow the wall.
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"

#include "Library/BaseItem/unListIntf.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMidTol = 5;

TCaDigitizerShape* ShapeOf(TCaBaseParasiticPoint* Point)
{
    return Point ? dynamic_cast<TCaDigitizerShape*>(Point->GetShape()) : nullptr;
}

bool IsLintel(TCaDigitizerShape* Shape)
{
    const std::string kind = Shape ? Shape->GetCompSubClass() : std::string();
    return kind == "过梁" || kind == "压顶";
}

} // namespace

TCaDigitizerShape* TCaDigitizerShape::GetHostShape()
{
    const TCaPointList* points = GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* parasitic = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i)))
            return parasitic->GetHostShape();
    return nullptr;
}

std::vector<TCaBaseParasiticPoint*> TCaDigitizerShape::GetParasiticPoints()
{
    std::vector<TCaBaseParasiticPoint*> points;
    for (int i = 0; i < FParasiticPaths.Count(); ++i)
        if (auto* point = dynamic_cast<TCaBaseParasiticPoint*>(FParasiticPaths.Resolve(*this, i)))
            points.push_back(point);
    return points;
}

void TCaDigitizerShape::CollectHostComponents(std::vector<TObject*>& List)
{
    for (TCaBaseParasiticPoint* point : GetParasiticPoints())
        if (TCaDigitizerShape* hosted = ShapeOf(point))
            if (TObject* component = hosted->GetPrjComponent();
                component && std::find(List.begin(), List.end(), component) == List.end())
                List.push_back(component);
}

void TCaDigitizerShape::OnHostVertexMoved(TCaPoint* Vertex)
{
    std::vector<TCaDigitizerShape*> lintels;
    for (TCaBaseParasiticPoint* point : GetParasiticPoints()) {
        if (!point->IsHostedBy(Vertex))
            continue;
        point->HostVertexMoved(Vertex);
        if (TCaDigitizerShape* hosted = ShapeOf(point);
            IsLintel(hosted) && std::find(lintels.begin(), lintels.end(), hosted) == lintels.end())
            lintels.push_back(hosted);
    }
    for (TCaDigitizerShape* lintel : lintels)
        AdjustLintelEnds(lintel);
}

void TCaDigitizerShape::UpdateParasiticPoints()
{
    for (TCaBaseParasiticPoint* point : GetParasiticPoints())
        point->UpdatePosition();
}

void TCaDigitizerShape::OnHostVertexDeleted(TCaPoint* Vertex)
{
    const std::vector<TCaBaseParasiticPoint*> points = GetParasiticPoints();
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (!(*it)->IsHostedBy(Vertex))
            continue;
        if (Vertex->IsFirst() || Vertex->IsLast())
            DeleteParasiticPoint(*it);
        else if (auto* vertex = dynamic_cast<TCaDigitizerPoint*>(Vertex))
            (*it)->OnHostVertexRemoved(vertex);
    }
}

void TCaDigitizerShape::OnHostVertexInserted(TCaPoint* Vertex)
{
    auto* vertex = dynamic_cast<TCaDigitizerPoint*>(Vertex);
    TCaPoint* previous = Vertex ? Vertex->GetPrevPoint() : nullptr;
    if (!vertex || !previous)
        return;
    for (TCaBaseParasiticPoint* point : GetParasiticPoints())
        if (point->GetFirstPoint() == previous)
            point->OnHostVertexInserted(vertex);
}

void TCaDigitizerShape::RemoveMatchingParasiticPoint(TCaBaseParasiticPoint* Point)
{
    if (!Point)
        return;
    TCaDigitizerShape* own = ShapeOf(Point);
    const std::vector<TCaBaseParasiticPoint*> points = GetParasiticPoints();
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        TCaDigitizerShape* shape = ShapeOf(*it);
        if (*it == Point || (shape && shape == own && shape->GetCompSubClass() == "构造柱")) {
            RemoveParasiticPointPath((*it)->GetIDPath());
            return;
        }
    }
}

void TCaDigitizerShape::DeleteParasiticPoint(TCaBaseParasiticPoint* Point)
{
    if (!Point)
        return;
    RemoveParasiticPointPath(Point->GetIDPath());
    TCaDigitizerShape* hosted = ShapeOf(Point);
    if (!hosted)
        return;
    if (hosted->GetCompSubClass() == "构造柱") {
        for (int i = hosted->GetPointCount() - 1; i >= 0; --i)
            hosted->DeletePoint(i);
    } else {
        hosted->RemovePoint(Point);
    }
    if (hosted->GetPointCount() == 0)
        if (auto* sheet = dynamic_cast<IList*>(hosted->GetOwner()))
            sheet->Remove(hosted);
}

void AdjustLintelEnds(TCaDigitizerShape* Shape)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    TCaDigitizerShape* host = Shape ? Shape->GetHostShape() : nullptr;
    if (!points || points->GetCount() != 2 || !host || host->GetPointCount() == 0)
        return;
    const GPointF m{(points->GetPoint(0)->GetX() + points->GetPoint(1)->GetX()) / 2,
                    (points->GetPoint(0)->GetY() + points->GetPoint(1)->GetY()) / 2};
    TCaDigitizerShape* opening = nullptr;
    for (TCaBaseParasiticPoint* point : host->GetParasiticPoints())
        if (std::abs(point->GetX() - m.X) <= kMidTol && std::abs(point->GetY() - m.Y) <= kMidTol) {
            opening = ShapeOf(point);
            break;
        }
    if (!opening || !opening->GetPrjComponent())
        return;
    ICaShapeParamSection* section = opening->GetParamSection();
    const double c = section ? section->GetSectionWidth() : 0;
    const TCaPoint* first = host->GetPointList()->GetPoint(0);
    const double dx = first->GetX() - m.X;
    const double dy = first->GetY() - m.Y;
    const double d = std::hypot(dx, dy);
    const GPointF u = d > 0 ? GPointF{dx / d, dy / d} : GPointF{};
    const GPointF a{m.X + c / 2 * u.X, m.Y + c / 2 * u.Y};
    const GPointF b{m.X - c / 2 * u.X, m.Y - c / 2 * u.Y};
    Shape->MovePointBy(0, a.X - points->GetPoint(0)->GetX(), a.Y - points->GetPoint(0)->GetY());
    Shape->MovePointBy(1, b.X - points->GetPoint(1)->GetX(), b.Y - points->GetPoint(1)->GetY());
}
