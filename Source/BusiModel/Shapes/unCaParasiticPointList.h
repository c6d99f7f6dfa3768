#pragma once
// The parasitic points hosted on one plan shape: the vertices by which doors,
// windows, lintels and the like sit on it. The points belong to the vertex lists
// of the hosted shapes, not to this list; it keeps their ID paths and resolves
// them through the project on every use, so that a point freed meanwhile is
// never touched. Paths read from the host's element or restored by a memento
// stay pending until they resolve to a parasitic point.
#include "BusiModel/Foundation/kvldIDPathRefs.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaMemento.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseParasiticPoint;
class TCaPoint;

class TCaParasiticPointList : public TCaBaseItem {
    KVLD_CLASS(TCaParasiticPointList, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaParasiticPointList() = default;

    // The item's index; a point not held yet is appended. -1 for nullptr.
    int Add(TCaBaseParasiticPoint* Point);
    // The item leaves the list; its hosted shape loses it ("构造柱" every vertex)
    // and leaves its sheet once it has no vertex left.
    void Delete(int Index);
    // The same for the point, held as an item or a pending path.
    void DeletePoint(TCaBaseParasiticPoint* Point);
    // Every point that resolves through Delete, from the last; the pending
    // paths that name nothing stay.
    void Clear();
    // The greater of the numbers of pending paths and of items.
    int GetCount() const;
    int GetItemCount() const { return FItems.Count(); }
    int GetPendingCount() const { return FPending.Count(); }
    std::string_view GetPendingPath(int Index) const { return FPending.PathAt(Index); }
    // The item's point; nullptr out of range and when it no longer resolves.
    TCaBaseParasiticPoint* GetItem(int Index);
    // The item's ID path; empty out of range.
    std::string GetItemIDPath(int Index) const;
    // The path becomes pending unless held, then the pending paths resolve.
    void AddIDPath(std::string_view Path);
    // With the project reachable: each pending path, from the last, that names
    // a parasitic point becomes an item; the others stay pending.
    void ResolvePending();
    // Forgets the item or the pending path, without side effects; true when held.
    bool RemovePath(std::string_view Path);
    // From the last item: forgets Point, or a point of the same "构造柱" shape
    // as Point; one at most, without side effects.
    void RemoveMatching(TCaBaseParasiticPoint* Point);
    // The points that resolve, items first, then pending paths that name a
    // parasitic point by now (a host read from its file before its hosted
    // shapes keeps them pending).
    std::vector<TCaBaseParasiticPoint*> GetPoints();

    // A host vertex goes: from the last, a point hanging on it at an end of the
    // outline is deleted, any other moves to the neighbouring edge.
    void OnHostVertexDeleted(TCaPoint* Vertex);
    // The points hanging on it take their place again; each hosted lintel or
    // coping ("过梁", "压顶") then fits its ends to its opening once.
    void OnHostVertexMoved(TCaPoint* Vertex);
    // The points whose first host vertex precedes Vertex keep the nearer half.
    void OnHostVertexInserted(TCaPoint* Vertex);
    // Every point takes its place again.
    void UpdateAll();

    // The other list's item paths become this list's pending paths.
    void Assign(TObject* Source) override;
    bool Equals(TObject*) override { return false; }
    // Kept by its shape outside the project's ID registry.
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }

private:
    TCaBaseParasiticPoint* ResolvePath(std::string_view Path);
    // The paths of GetPoints.
    std::vector<std::string> LivePaths();
    // The path goes; its point's hosted shape loses the point as in Delete.
    void DeletePath(const std::string& Path);

    kvld::TIDPathRefs FItems;
    kvld::TIDPathRefs FPending;
};

// The paths of the list's items in order; restoring empties the list and adds
// each path again (AddIDPath).
class TCaParasiticPointListMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaParasiticPointListMemenTo, TCaBaseItemMemoTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    const std::vector<std::string>& GetPaths() const { return FPaths; }

private:
    std::vector<std::string> FPaths;
};
