// The parasitic points hosted on a plan shape and how they follow its vertices.
#include "BusiModel/Shapes/unCaParasiticPointList.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaParasiticPointList, TCaBaseItem, kvld::NewModelObject<TCaParasiticPointList>, {})
KVLD_DEFINE_CLASS(TCaParasiticPointListMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaParasiticPointListMemenTo>, {})

namespace {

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

int TCaParasiticPointList::Add(TCaBaseParasiticPoint* Point)
{
    if (!Point)
        return -1;
    const std::string path = Point->GetIDPath();
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.PathAt(i) == path)
            return i;
    FPending.Remove(path);
    FItems.Add(path);
    return FItems.Count() - 1;
}

void TCaParasiticPointList::Delete(int Index)
{
    if (Index < 0 || Index >= FItems.Count())
        return;
    TCaBaseParasiticPoint* point = GetItem(Index);
    FItems.Remove(std::string(FItems.PathAt(Index)));
    TCaDigitizerShape* hosted = ShapeOf(point);
    if (!hosted)
        return;
    if (hosted->GetCompSubClass() == "构造柱") {
        for (int i = hosted->GetPointCount() - 1; i >= 0; --i)
            hosted->DeletePoint(i);
    } else {
        hosted->RemovePoint(point);
    }
    if (hosted->GetPointCount() == 0)
        if (auto* sheet = dynamic_cast<IList*>(hosted->GetOwner()))
            sheet->Remove(hosted);
}

void TCaParasiticPointList::Clear()
{
    for (int i = FItems.Count() - 1; i >= 0; --i)
        Delete(std::min(i, FItems.Count() - 1));
}

int TCaParasiticPointList::GetCount() const { return std::max(FItems.Count(), FPending.Count()); }

TCaBaseParasiticPoint* TCaParasiticPointList::GetItem(int Index)
{
    return dynamic_cast<TCaBaseParasiticPoint*>(FItems.Resolve(*this, Index));
}

std::string TCaParasiticPointList::GetItemIDPath(int Index) const { return std::string(FItems.PathAt(Index)); }

void TCaParasiticPointList::AddIDPath(std::string_view Path)
{
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.PathAt(i) == Path)
            return;
    FPending.Add(Path);
    ResolvePending();
}

void TCaParasiticPointList::ResolvePending()
{
    for (int i = FPending.Count() - 1; i >= 0; --i)
        if (dynamic_cast<TCaBaseParasiticPoint*>(FPending.Resolve(*this, i))) {
            const std::string path(FPending.PathAt(i));
            FPending.Remove(path);
            FItems.Add(path);
        }
}

bool TCaParasiticPointList::RemovePath(std::string_view Path)
{
    const bool item = FItems.Remove(Path);
    return FPending.Remove(Path) || item;
}

void TCaParasiticPointList::RemoveMatching(TCaBaseParasiticPoint* Point)
{
    if (!Point)
        return;
    TCaDigitizerShape* own = ShapeOf(Point);
    for (int i = FItems.Count() - 1; i >= 0; --i) {
        TCaBaseParasiticPoint* item = GetItem(i);
        TCaDigitizerShape* shape = ShapeOf(item);
        if (item == Point || (shape && shape == own && shape->GetCompSubClass() == "构造柱")) {
            FItems.Remove(std::string(FItems.PathAt(i)));
            return;
        }
    }
}

std::vector<TCaBaseParasiticPoint*> TCaParasiticPointList::GetPoints()
{
    std::vector<TCaBaseParasiticPoint*> points;
    for (int i = 0; i < FItems.Count(); ++i)
        if (TCaBaseParasiticPoint* point = GetItem(i))
            points.push_back(point);
    return points;
}

void TCaParasiticPointList::OnHostVertexDeleted(TCaPoint* Vertex)
{
    if (!Vertex)
        return;
    for (int i = FItems.Count() - 1; i >= 0; --i) {
        if (i >= FItems.Count())
            continue; // a deletion took more than one item
        TCaBaseParasiticPoint* point = GetItem(i);
        if (!point || !point->IsHostedBy(Vertex))
            continue;
        if (Vertex->IsFirst() || Vertex->IsLast())
            Delete(i);
        else if (auto* vertex = dynamic_cast<TCaDigitizerPoint*>(Vertex))
            point->OnHostVertexRemoved(vertex);
    }
}

void TCaParasiticPointList::OnHostVertexMoved(TCaPoint* Vertex)
{
    std::vector<TCaDigitizerShape*> lintels;
    for (TCaBaseParasiticPoint* point : GetPoints()) {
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

void TCaParasiticPointList::OnHostVertexInserted(TCaPoint* Vertex)
{
    auto* vertex = dynamic_cast<TCaDigitizerPoint*>(Vertex);
    TCaPoint* previous = Vertex ? Vertex->GetPrevPoint() : nullptr;
    if (!vertex || !previous)
        return;
    for (TCaBaseParasiticPoint* point : GetPoints())
        if (point->GetFirstPoint() == previous)
            point->OnHostVertexInserted(vertex);
}

void TCaParasiticPointList::UpdateAll()
{
    for (TCaBaseParasiticPoint* point : GetPoints())
        point->UpdatePosition();
}

void TCaParasiticPointList::Assign(TObject* Source)
{
    TCaBaseItem::Assign(Source);
    auto* other = dynamic_cast<TCaParasiticPointList*>(Source);
    if (!other || other == this)
        return;
    while (FItems.Count() > 0)
        FItems.Remove(std::string(FItems.PathAt(FItems.Count() - 1)));
    while (FPending.Count() > 0)
        FPending.Remove(std::string(FPending.PathAt(FPending.Count() - 1)));
    for (int i = 0; i < other->FItems.Count(); ++i)
        FPending.Add(other->FItems.PathAt(i));
}

void TCaParasiticPointListMemenTo::SaveState(TObject* Object)
{
    TCaBaseItemMemoTo::SaveState(Object);
    FPaths.clear();
    if (auto* list = dynamic_cast<TCaParasiticPointList*>(Object))
        for (int i = 0; i < list->GetItemCount(); ++i)
            FPaths.push_back(list->GetItemIDPath(i));
}

void TCaParasiticPointListMemenTo::RestoreState(TObject* Object)
{
    TCaBaseItemMemoTo::RestoreState(Object);
    auto* list = dynamic_cast<TCaParasiticPointList*>(Object);
    if (!list)
        return;
    while (list->GetItemCount() > 0)
        list->RemovePath(list->GetItemIDPath(list->GetItemCount() - 1));
    while (list->GetPendingCount() > 0)
        list->RemovePath(std::string(list->GetPendingPath(list->GetPendingCount() - 1)));
    for (const std::string& path : FPaths)
        list->AddIDPath(path);
}
