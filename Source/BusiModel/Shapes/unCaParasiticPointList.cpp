// The parasitic points hosted on a plan shape and how they follow its vertices.
#include "BusiModel/Shapes/unCaParasiticPointList.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaParasiticPointList, TCaBaseItem, kvld::NewModelObject<TCaParasiticPointList>, {})
KVLD_DEFINE_CLASS(TCaParasiticPointListMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaParasiticPointListMemenTo>, {})

namespace {

TCaDigitizerShape* ShapeOf(TCaBaseParasiticPoint* Point)
{
    // One nullptr answer covers a missing point, a point without a shape and a shape of another
    // class, so callers test just the result.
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
    // The path is the identity: adding a held point again returns its existing index and leaves
    // the order alone.
    const std::string path = Point->GetIDPath();
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.PathAt(i) == path)
            return i;
    // A path is to sit in one of the two lists, not both; left pending as well, it would make
    // LivePaths report the point twice.
    FPending.Remove(path);
    FItems.Add(path);
    return FItems.Count() - 1;
}

void TCaParasiticPointList::Delete(int Index)
{
    // Copied out of the entry because RemovePath goes on to search the pending list with the path
    // after the item that supplied it has gone.
    if (Index >= 0 && Index < FItems.Count())
        DeletePath(std::string(FItems.PathAt(Index)));
}

void TCaParasiticPointList::DeletePoint(TCaBaseParasiticPoint* Point)
{
    // Deletes only if the path is held here and leads back to this very object; a different object
    // under the same path is left alone.
    if (Point && ResolvePath(Point->GetIDPath()) == Point)
        DeletePath(Point->GetIDPath());
}

void TCaParasiticPointList::DeletePath(const std::string& Path)
{
    // Resolved before the path is removed, since ResolvePath searches only held paths and would
    // find nothing afterwards.
    TCaBaseParasiticPoint* point = ResolvePath(Path);
    RemovePath(Path);
    TCaDigitizerShape* hosted = ShapeOf(point);
    if (!hosted)
        return;
    if (hosted->GetCompSubClass() == "构造柱") {
        // Counts down so that the indexes still to be visited stay valid as vertices go.
        for (int i = hosted->GetPointCount() - 1; i >= 0; --i)
            hosted->DeletePoint(i);
    } else {
        hosted->RemovePoint(point);
    }
    // Applies to both branches: a shape that has just lost its last vertex leaves its owner,
    // provided the owner is a list.
    if (hosted->GetPointCount() == 0)
        if (auto* sheet = dynamic_cast<IList*>(hosted->GetOwner()))
            sheet->Remove(hosted);
}

void TCaParasiticPointList::Clear()
{
    // Works on a snapshot of paths, not pointers: deleting one point may take others with it, and
    // the fresh ResolvePath before each step skips those.
    const std::vector<std::string> paths = LivePaths();
    for (auto it = paths.rbegin(); it != paths.rend(); ++it)
        if (ResolvePath(*it))
            DeletePath(*it);
}

TCaBaseParasiticPoint* TCaParasiticPointList::ResolvePath(std::string_view Path)
{
    // Items come first, and a path held as an item settles the answer: if it does not resolve, the
    // result is nullptr without a look at the pending list.
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.PathAt(i) == Path)
            return GetItem(i);
    for (int i = 0; i < FPending.Count(); ++i)
        if (FPending.PathAt(i) == Path)
            return dynamic_cast<TCaBaseParasiticPoint*>(FPending.Resolve(*this, i));
    return nullptr;
}

std::vector<std::string> TCaParasiticPointList::LivePaths()
{
    // With items A and B, of which B no longer resolves, and a pending C that does, the result is
    // A, C. Nothing moves between the lists here.
    std::vector<std::string> paths;
    for (int i = 0; i < FItems.Count(); ++i)
        if (GetItem(i))
            paths.emplace_back(FItems.PathAt(i));
    for (int i = 0; i < FPending.Count(); ++i)
        if (dynamic_cast<TCaBaseParasiticPoint*>(FPending.Resolve(*this, i)))
            paths.emplace_back(FPending.PathAt(i));
    return paths;
}

// The maximum, not the sum: 2 items and 5 pending paths give 5, and GetItem answers nullptr for
// indexes 2 to 4.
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
    // Backwards, because each path that resolves leaves the list being walked. Pending A, B, C
    // that all resolve at once therefore become items in the order C, B, A.
    for (int i = FPending.Count() - 1; i >= 0; --i)
        if (dynamic_cast<TCaBaseParasiticPoint*>(FPending.Resolve(*this, i))) {
            // Its own copy, as the path is still needed for FItems after its pending entry has
            // been removed.
            const std::string path(FPending.PathAt(i));
            FPending.Remove(path);
            FItems.Add(path);
        }
}

bool TCaParasiticPointList::RemovePath(std::string_view Path)
{
    // Stored first so that both removals run; joined directly in one condition, a hit among the
    // items would skip the pending list.
    const bool item = FItems.Remove(Path);
    return FPending.Remove(Path) || item;
}

void TCaParasiticPointList::RemoveMatching(TCaBaseParasiticPoint* Point)
{
    if (!Point)
        return;
    // Lets one vertex of a construct pillar stand for the whole pillar: if Point itself is not
    // held but another vertex of its shape is, that entry goes. The hosted shape keeps its
    // vertices, unlike in DeletePath.
    TCaDigitizerShape* own = ShapeOf(Point);
    const std::vector<std::string> paths = LivePaths();
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        TCaBaseParasiticPoint* item = ResolvePath(*it);
        TCaDigitizerShape* shape = ShapeOf(item);
        if (item == Point || (shape && shape == own && shape->GetCompSubClass() == "构造柱")) {
            RemovePath(*it);
            return;
        }
    }
}

std::vector<TCaBaseParasiticPoint*> TCaParasiticPointList::GetPoints()
{
    std::vector<TCaBaseParasiticPoint*> points;
    for (const std::string& path : LivePaths())
        points.push_back(ResolvePath(path));
    // The pointers are good only until something is deleted; code that deletes on the way walks
    // LivePaths and resolves each path again.
    return points;
}

void TCaParasiticPointList::OnHostVertexDeleted(TCaPoint* Vertex)
{
    if (!Vertex)
        return;
    // Resolved one by one: deleting a point may free others (a construct
    // pillar loses every vertex).
    const std::vector<std::string> paths = LivePaths();
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        TCaBaseParasiticPoint* point = ResolvePath(*it);
        if (!point || !point->IsHostedBy(Vertex))
            continue;
        // IsFirst and IsLast decide between deleting and moving, so this has to run while the
        // vertex still has its place in the outline.
        if (Vertex->IsFirst() || Vertex->IsLast())
            DeletePath(*it);
        else if (auto* vertex = dynamic_cast<TCaDigitizerPoint*>(Vertex))
            point->OnHostVertexRemoved(vertex);
    }
}

void TCaParasiticPointList::OnHostVertexMoved(TCaPoint* Vertex)
{
    // Gathered without duplicates and fitted after the loop: both ends of one lintel may hang on
    // the vertex, and its ends should be fitted once, from positions that are all up to date.
    std::vector<TCaDigitizerShape*> lintels;
    for (TCaBaseParasiticPoint* point : GetPoints()) {
        if (!point->IsHostedBy(Vertex))
            continue;
        point->HostVertexMoved(Vertex);
        TCaDigitizerShape* hosted = ShapeOf(point);
        // The hosted shape moves without a notice of its own.
        if (hosted)
            kvld::NoteShapeGeometryChanged(*hosted);
        if (IsLintel(hosted) && std::find(lintels.begin(), lintels.end(), hosted) == lintels.end())
            lintels.push_back(hosted);
    }
    for (TCaDigitizerShape* lintel : lintels)
        AdjustLintelEnds(lintel);
}

void TCaParasiticPointList::OnHostVertexInserted(TCaPoint* Vertex)
{
    auto* vertex = dynamic_cast<TCaDigitizerPoint*>(Vertex);
    // The vertex must already be linked into the host. With V inserted between A and B, the points
    // whose first host vertex is A are asked to settle on A-V or V-B; points on other edges are
    // not touched. Without a predecessor no edge was split, and nothing happens.
    TCaPoint* previous = Vertex ? Vertex->GetPrevPoint() : nullptr;
    if (!vertex || !previous)
        return;
    for (TCaBaseParasiticPoint* point : GetPoints())
        if (point->GetFirstPoint() == previous)
            point->OnHostVertexInserted(vertex);
}

void TCaParasiticPointList::UpdateAll()
{
    for (TCaBaseParasiticPoint* point : GetPoints()) {
        // Recomputes regardless of which host vertex changed. Lintel ends are not fitted here;
        // OnHostVertexMoved does that.
        point->UpdatePosition();
        if (TCaDigitizerShape* hosted = ShapeOf(point))
            kvld::NoteShapeGeometryChanged(*hosted);
    }
}

void TCaParasiticPointList::Assign(TObject* Source)
{
    TCaBaseItem::Assign(Source);
    auto* other = dynamic_cast<TCaParasiticPointList*>(Source);
    if (!other || other == this)
        return;
    // Emptied from the end by path, without touching hosted shapes. The self-assignment test above
    // matters here, as the list would otherwise erase its own source.
    while (FItems.Count() > 0)
        FItems.Remove(std::string(FItems.PathAt(FItems.Count() - 1)));
    while (FPending.Count() > 0)
        FPending.Remove(std::string(FPending.PathAt(FPending.Count() - 1)));
    // The paths wait as pending and are not resolved here, so GetItemCount is 0 afterwards;
    // GetPoints nevertheless finds those that resolve.
    for (int i = 0; i < other->FItems.Count(); ++i)
        FPending.Add(other->FItems.PathAt(i));
}

void TCaParasiticPointListMemenTo::SaveState(TObject* Object)
{
    TCaBaseItemMemoTo::SaveState(Object);
    // A memento that is used again starts empty, also when the object turns out not to be such a
    // list.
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
    // RemovePath and not Delete: restoring changes the bookkeeping only, and the hosted shapes
    // must keep their vertices.
    while (list->GetItemCount() > 0)
        list->RemovePath(list->GetItemIDPath(list->GetItemCount() - 1));
    while (list->GetPendingCount() > 0)
        list->RemovePath(std::string(list->GetPendingPath(list->GetPendingCount() - 1)));
    // Added in saved order, each tried at once; a path whose point does not exist yet stays
    // pending.
    for (const std::string& path : FPaths)
        list->AddIDPath(path);
}
