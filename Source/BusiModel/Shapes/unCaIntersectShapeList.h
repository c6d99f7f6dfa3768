#pragma once
// The plan shapes that intersect or host one plan shape, kept as their ID paths
// and resolved through the project on every use, so that a neighbour freed
// meanwhile is never touched: its entry just stops resolving (a dead entry).
// The shapes are not owned. Stored as the "ISSL" element.
#include "BusiModel/Foundation/kvldIDPathRefs.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>

class TCaDigitizerShape;

class TCaIntersectShapeList : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaIntersectShapeList, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaIntersectShapeList() = default;

    // Raises "不能添加空对象或不是数字化图形的对象！" for nullptr or an object that
    // is no plan shape; -1 for the list's owner or a shape held already; else
    // the new entry's index.
    int AddShape(TObject* Shape);
    // The former index of the shape's entry, -1 when it had none.
    int RemoveShape(TObject* Shape);
    int IndexOfShape(TObject* Shape);
    // The entry's shape; nullptr out of range and for a dead entry.
    TCaDigitizerShape* GetShape(int Index);
    std::string_view GetPath(int Index) const { return FPaths.PathAt(Index); }
    int GetCount() const { return FPaths.Count(); }
    void Delete(int Index);
    void Clear();
    // Ascending by the shapes' sort order (1000000 for a dead entry), then by
    // their index in their owning lists; stable otherwise.
    void Sort();

    std::string GetElementName() override { return "ISSL"; }
    // <ISSL><Item IDPATH="..."/>...</ISSL>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes&) override {}
    // An Item child appends its IDPATH, which it must carry.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::TIDPathRefs FPaths;
};

// From the last entry to the first (a dead one is dropped): the first concrete
// pillar whose floor polygons hold (X, Y) and that shares a floor with the
// list's owner; nullptr.
TCaDigitizerShape* FindPillarAt(TCaIntersectShapeList* List, double X, double Y);
// An entry is a concrete or brick wall on a sheet holding (X, Y) in its floor
// polygons, with a fill-up point there (within 1), whose fill-up line's slope
// differs from Line's by more than 0.05.
bool WallCrossesLineAt(TCaIntersectShapeList* List, const GLineSeg& Line, double X, double Y);

namespace kvld {
// The index of Item in the list that owns it (through IList); -1 without one.
int IndexInOwningList(TCaBaseItem* Item);
} // namespace kvld
