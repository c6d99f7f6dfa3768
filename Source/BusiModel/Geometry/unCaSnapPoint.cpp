#include "BusiModel/Geometry/unCaSnapPoint.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>
#include <unordered_map>
#include <vector>

KVLD_DEFINE_CLASS(TCaSnapPoint, TObject, kvld::NewOnHeap<TCaSnapPoint>, {})
KVLD_DEFINE_CLASS(TCaSnapPointList, TObject, kvld::NewOnHeap<TCaSnapPointList>, {})

namespace {

using TPoints = std::vector<std::unique_ptr<TCaSnapPoint>>;

// The points of every list, as of the undo store's last write-back.
struct TPointTable {
    const TCaUndoRedoManager* FStore = nullptr;
    std::uint64_t FRestoreSerial = 0;
    std::unordered_map<const TCaSnapPointList*, TPoints> FLists;
};

TPointTable& Table() noexcept
{
    static TPointTable table;
    return table;
}

// The table after forgetting what a write-back (or another store) left:
// lists may have vanished there without their destructors.
std::unordered_map<const TCaSnapPointList*, TPoints>& CurrentLists()
{
    TPointTable& table = Table();
    const TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    if (table.FStore != &store || table.FRestoreSerial != store.RestoreSerial()) {
        table.FLists.clear();
        table.FStore = &store;
        table.FRestoreSerial = store.RestoreSerial();
    }
    return table.FLists;
}

const TPoints* PointsOf(const TCaSnapPointList* List)
{
    auto& lists = CurrentLists();
    const auto found = lists.find(List);
    return found == lists.end() ? nullptr : &found->second;
}

} // namespace

TCaSnapPointList::TCaSnapPointList() noexcept { Table().FLists.erase(this); }

TCaSnapPointList::~TCaSnapPointList() { Table().FLists.erase(this); }

void TCaSnapPointList::AddSnapPoint(std::string_view Text, double X, double Y)
{
    CurrentLists()[this].push_back(std::make_unique<TCaSnapPoint>(Text, X, Y));
}

void TCaSnapPointList::Clear() { CurrentLists().erase(this); }

int TCaSnapPointList::Count() const
{
    const TPoints* points = PointsOf(this);
    return points ? static_cast<int>(points->size()) : 0;
}

TCaSnapPoint* TCaSnapPointList::GetPoint(int Index) const
{
    const TPoints* points = PointsOf(this);
    if (!points || Index < 0 || Index >= static_cast<int>(points->size()))
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    return (*points)[static_cast<std::size_t>(Index)].get();
}

void TCaSnapPointList::AddIntersections(const TCaSnapLinesList* Lines1, const TCaSnapLinesList* Lines2,
                                        std::string_view Text)
{
    if (!Lines1 || !Lines2)
        return;
    for (int i = 0; i < Lines1->Count(); ++i) {
        const TCaSnapLine* l1 = Lines1->GetLine(i);
        const GLineSeg s1{l1->P0, l1->P1};
        for (int j = 0; j < Lines2->Count(); ++j) {
            const TCaSnapLine* l2 = Lines2->GetLine(j);
            GPointF out;
            if (GetSegmentsCrossPoint(s1, {l2->P0, l2->P1}, out, 0, 0))
                AddSnapPoint(Text, out.X, out.Y);
        }
    }
}
