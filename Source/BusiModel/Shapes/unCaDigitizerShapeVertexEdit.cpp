// Editing single vertices of a plan shape: what must follow a vertex that
// moves, is inserted or goes (the points hosted on it, the sub-shapes, the
// construct pillars on a wall, the host of a hosted shape).
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

namespace {
constexpr std::uint8_t kKindGeometry = 6;
} // namespace

void TCaDigitizerShape::BeforeVertexGoes(TCaPoint* Vertex)
{
    // Call this while the vertex is still in the list: a null vertex or one not found there is
    // ignored.
    TCaPointList* points = GetPointList();
    if (!points || !Vertex || points->IndexOf(Vertex) < 0)
        return;
    OnHostVertexDeleted(Vertex);
    // The vertex may itself sit on a host; that tie is cut after the points hosted on it were
    // told.
    if (auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(Vertex); hosted && IsParasitic())
        hosted->DetachFromHost();
}

bool TCaDigitizerShape::MovePointBy(int Index, double DX, double DY)
{
    // The veto comes before the base moves the vertex, so a refused move changes nothing.
    if (!CanMoveVertex(Index, DX, DY))
        return false;
    const bool moved = TCaDrawingShape::MovePointBy(Index, DX, DY);
    if (!moved)
        return false;
    // Told after the move, so the hosted points can read the vertex's new position.
    if (TCaPointList* points = GetPointList(); points && Index >= 0 && Index < points->GetCount())
        OnHostVertexMoved(points->GetPoint(Index));
    ClipSubShapes();
    RefreshGraphic();
    ReplaceConstructPillars();
    NotifyChanged();
    return moved;
}

int TCaDigitizerShape::InsertPoint(int Index, const kvld::TClassInfo* PointClass, double X, double Y)
{
    if (!IsValidSubPoint(X, Y))
        return -1;
    // The index returned by the base, not the one asked for, finds the new vertex for the notice
    // below; a negative one skips it.
    const int index = TCaDrawingShape::InsertPoint(Index, PointClass, X, Y);
    if (TCaPointList* points = GetPointList(); points && index >= 0 && index < points->GetCount())
        OnHostVertexInserted(points->GetPoint(index));
    RefreshGraphic();
    return index;
}

void TCaDigitizerShape::DeletePoint(int Index)
{
    // Must precede the base call, after which the vertex can no longer be reached by its index.
    if (TCaPointList* points = GetPointList(); points && Index >= 0 && Index < points->GetCount())
        BeforeVertexGoes(points->GetPoint(Index));
    TCaDrawingShape::DeletePoint(Index);
    SubtractSubShapes();
    RefreshGraphic();
    SendChangeNotify(this, cdUpward, kKindGeometry);
}

void TCaDigitizerShape::RemovePoint(TCaPoint* Point)
{
    // Runs first for the same reason as in DeletePoint: its lookup needs the point still in the
    // list.
    BeforeVertexGoes(Point);
    TCaDrawingShape::RemovePoint(Point);
    RefreshGraphic();
    SubtractSubShapes();
    NotifyChanged();
}
